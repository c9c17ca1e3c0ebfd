#include "platform/qt/qt_printer.h"

#include "platform/runtime_error.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>
#include <QTextOption>
#include <memory>

#if QUILLET_HAVE_CUPS
#include "platform/qt/cups_library.h"
#else
#include <QPrinterInfo>
#endif

namespace platform::qt {
namespace {

// Room around the text on every side, where the printer itself needs no more; 75 characters and
// the margin of 10-point Courier fit between them across A4 and Letter.
constexpr double pageMarginMillimetres = 15;

#if QUILLET_HAVE_CUPS

// What the print system says about a printer's state, such as the reason it was stopped with.
QString stateMessage(const char* printerUri)
{
    if (!printerUri)
        return {};
    ipp_t* request = cups().newRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cups().addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri);
    cups().addString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                     "printer-state-message");
    ipp_t* response = cups().doRequest(CUPS_HTTP_DEFAULT, request, "/");
    ipp_attribute_t* message = cups().findAttribute(response, "printer-state-message", IPP_TAG_TEXT);
    const QString text =
        message ? QString::fromUtf8(cups().getString(message, 0, nullptr)).trimmed() : QString();
    cups().deleteMessage(response);
    return text;
}

// The name of the default destination, once the print system has said that it is there and
// will print: Qt's print engine hands the document over without reporting a refusal.
QString readyDefaultPrinter()
{
    cups_dest_t* dest = cups().getNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!dest) {
        const QString reason = QString::fromUtf8(cups().lastErrorString());
        // Without an answer from the print system, its absence is the reason to give.
        http_t* http = cups().connect(cups().server(), cups().port(), nullptr, AF_UNSPEC,
                                      cups().encryption(), 1, 10000, nullptr);
        if (!http) {
            throw RuntimeError(
                QStringLiteral("Cannot print: the print system at %1 does not answer.")
                    .arg(QString::fromUtf8(cups().server())));
        }
        cups().close(http);
        throw RuntimeError(
            QStringLiteral("Cannot print: the print system has no default printer (%1).")
                .arg(reason));
    }
    const std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)> owned(
        dest, [](cups_dest_t* d) { cups().freeDests(1, d); });
    const auto option = [dest](const char* key) {
        return cups().getOption(key, dest->num_options, dest->options);
    };
    QString name = QString::fromUtf8(dest->name);
    if (dest->instance)
        name += QLatin1Char('/') + QString::fromUtf8(dest->instance);

    const bool stopped = QByteArray(option("printer-state")).toInt() == IPP_PSTATE_STOPPED;
    const bool rejecting = qstrcmp(option("printer-is-accepting-jobs"), "false") == 0;
    if (!stopped && !rejecting)
        return name;
    QString reason = stateMessage(option("printer-uri-supported"));
    if (reason.isEmpty())
        reason = QString::fromUtf8(option("printer-state-reasons"));
    const QString because =
        reason.isEmpty() || reason == QLatin1String("none") ? QString() : " (" + reason + ")";
    const QString problem =
        stopped ? QStringLiteral("is stopped") : QStringLiteral("is not accepting jobs");
    throw RuntimeError(
        QStringLiteral("Cannot print on %1: the printer %2%3.").arg(name, problem, because));
}

#else

QString readyDefaultPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        throw RuntimeError(QStringLiteral("Cannot print: the system has no default printer."));
    if (info.state() == QPrinter::Aborted || info.state() == QPrinter::Error)
        throw RuntimeError(QStringLiteral("Cannot print on %1: the printer is not ready.")
                               .arg(info.printerName()));
    return info.printerName();
}

#endif

} // namespace

QtPrinter::QtPrinter() = default;

QtPrinter::QtPrinter(PdfFile file) : pdfFile_(std::move(file)) {}

QtPrinter::~QtPrinter()
{
    abandonDocument();
}

QString QtPrinter::deviceName() const
{
    return pdfFile_ ? pdfFile_->path : device_ ? device_->printerName() : QString();
}

void QtPrinter::beginDocument()
{
    auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (pdfFile_) {
        device->setOutputFormat(QPrinter::PdfFormat);
        device->setOutputFileName(pdfFile_->path);
        device->setPageSize(pdfFile_->pageSize);
    } else {
        const QString name = readyDefaultPrinter();
        device->setPrinterName(name);
        // An unknown name turns the device into a PDF writer; that must never happen unseen.
        if (device->outputFormat() != QPrinter::NativeFormat || device->printerName() != name) {
            throw RuntimeError(
                QStringLiteral("Cannot print on %1: Qt's print support does not offer this printer.")
                    .arg(name));
        }
    }
    device->setDocName(QStringLiteral("quillet.txt"));
    device->setCreator(QStringLiteral("Quillet"));
    QPageLayout layout = device->pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    const QMarginsF least = layout.minimumMargins();
    layout.setMargins(QMarginsF(std::max(least.left(), pageMarginMillimetres),
                                std::max(least.top(), pageMarginMillimetres),
                                std::max(least.right(), pageMarginMillimetres),
                                std::max(least.bottom(), pageMarginMillimetres)));
    device->setPageLayout(layout);

    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(device.get())) {
        if (pdfFile_) {
            QFile file(pdfFile_->path);
            const QString reason = file.open(QIODevice::WriteOnly) ? QStringLiteral("unknown error")
                                                                   : file.errorString();
            throw RuntimeError(QStringLiteral("Cannot write %1: %2").arg(pdfFile_->path, reason));
        }
        throw RuntimeError(
            QStringLiteral("Cannot start a print job on %1.").arg(device->printerName()));
    }
    device_ = std::move(device);
    painter_ = std::move(painter);
    page_ = 1;
    y_ = 0;
}

void QtPrinter::nextSheet()
{
    if (!device_->newPage()) {
        const QString name = deviceName();
        abandonDocument();
        throw RuntimeError(QStringLiteral("Cannot start a new page on %1.").arg(name));
    }
    ++page_;
    y_ = 0;
}

void QtPrinter::printLine(const QString& text)
{
    if (!painter_)
        beginDocument();
    QFont font(fontName_);
    if (fontSize_ > 0)
        font.setPointSizeF(fontSize_);
    font.setBold(fontBold_);
    // Where the face is missing, a fixed-pitch one stands in, so that columns still line up.
    font.setStyleHint(QFont::TypeWriter);
    painter_->setFont(font);
    const QFontMetricsF metrics(font, device_.get());
    const double width = device_->width();
    const double height = device_->height();

    QTextLayout layout(text, font, device_.get());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAnywhere);
    option.setTabStopDistance(8 * metrics.horizontalAdvance(QLatin1Char(' ')));
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(width);
    layout.endLayout();

    // An empty text still takes its line.
    const int rows = std::max(1, layout.lineCount());
    for (int row = 0; row < rows; ++row) {
        if (y_ > 0 && y_ + metrics.height() > height)
            nextSheet();
        if (row < layout.lineCount()) {
            const QTextLine line = layout.lineAt(row);
            line.draw(painter_.get(), QPointF(-line.x(), y_ - line.y()));
        }
        y_ += metrics.lineSpacing();
    }
}

void QtPrinter::newPage()
{
    if (!painter_)
        beginDocument();
    nextSheet();
}

void QtPrinter::endDoc()
{
    if (!painter_)
        return;
    const QString name = deviceName();
    const bool ended = painter_->end();
    painter_.reset();
    device_.reset();
    page_ = 1;
    y_ = 0;
    if (!ended)
        throw RuntimeError(QStringLiteral("Cannot finish the print job on %1.").arg(name));
}

// A document cut short is not handed to the printer.
void QtPrinter::abandonDocument() noexcept
{
    if (painter_) {
        device_->abort();
        painter_->end();
    }
    painter_.reset();
    device_.reset();
    page_ = 1;
    y_ = 0;
}

} // namespace platform::qt
