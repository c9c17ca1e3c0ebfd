#include "platform/qt/qt_printer.h"

#include "platform/qt/cups_print_system.h"
#include "platform/runtime_error.h"

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QTextLayout>
#include <cmath>

namespace platform::qt {
namespace {

constexpr int dotsPerInch = 1200;
constexpr int tabColumns = 8;
// Room kept on each side where the printer reports no margin of its own there.
constexpr double fewMillimetres = 5;

double fromPoints(double points)
{
    return points * dotsPerInch / 72;
}

double fromMillimetres(double millimetres)
{
    return millimetres * dotsPerInch / 25.4;
}

// Characters that stand for no text of their own on paper: they never begin a row.
bool isUnprinted(char16_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Other_Control || category == QChar::Separator_Line
        || category == QChar::Separator_Paragraph || QChar::isNonCharacter(c);
}

// The visible symbol of an unprinted character, as the screen shows a kept CR, or 0.
char16_t symbolFor(char16_t c)
{
    if (c < 0x20)
        return char16_t(0x2400 + c); // the control pictures
    return c == 0x7f ? char16_t(0x2421) : char16_t(0);
}

// Characters that a fixed-pitch face prints one to a column, with no shaping.
bool takesOneColumn(char16_t c)
{
    if (c < 0x80)
        return true;
    if (QChar::isSurrogate(c) || QChar::isMark(c))
        return false;
    const QChar::Script script = QChar::script(c);
    return script == QChar::Script_Common || script == QChar::Script_Latin
        || script == QChar::Script_Greek || script == QChar::Script_Cyrillic;
}

} // namespace

struct QtPrinter::Face {
    QFont font;
    QRawFont raw;
    bool fixedPitch;
    double advance;  // of one column
    double ascent;
    double spacing;  // the face's own line spacing
    double size;     // its size, the least spacing of its lines
};

// One row on paper. A row of one face in its columns is a glyph run; any other (fallback faces,
// scripts that need shaping) is a line of a text layout of its own.
struct QtPrinter::PaperRow {
    const Face* face;
    double x;       // from the left of the printable area
    double ascent;
    double spacing;
    QGlyphRun glyphs;
    std::shared_ptr<QTextLayout> layout;
    int line = -1;
};

namespace {

// The line as it goes on paper: tabs turned into the spaces up to their stops, unprinted
// characters into their symbols where the face has them, or left out.
QString cellsOf(const QString& text, int marginColumns, const QRawFont& raw)
{
    QString cells;
    cells.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c == u'\t') {
            const qsizetype column = std::max<qsizetype>(0, cells.size() - marginColumns);
            cells.append(QString(tabColumns - column % tabColumns, QLatin1Char(' ')));
        } else if (!isUnprinted(c)) {
            cells.append(ch);
        } else if (const char16_t symbol = symbolFor(c); symbol && raw.supportsCharacter(symbol)) {
            cells.append(QChar(symbol));
        }
    }
    return cells;
}

} // namespace

QtPrinter::QtPrinter() = default;

QtPrinter::QtPrinter(PdfFile file) : pdfFile_(std::move(file)) {}

QtPrinter::~QtPrinter()
{
    abandonDocument();
}

QString QtPrinter::deviceName() const
{
    return pdfFile_ ? pdfFile_->path : printer_ ? printer_->name : QString();
}

void QtPrinter::beginDocument()
{
    QPageSize paper;
    QMarginsF least;
    std::unique_ptr<QIODevice> output;
    if (pdfFile_) {
        paper = pdfFile_->pageSize;
        least = pdfFile_->leastMargins;
        auto file = std::make_unique<QFile>(pdfFile_->path);
        if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw RuntimeError(QStringLiteral("Cannot write %1: %2").arg(pdfFile_->path, file->errorString()));
        output = std::move(file);
    } else {
        // Before anything else asks the print system, so that nothing waits on a silent one.
        printer_ = std::make_unique<DefaultPrinter>(readyDefaultPrinter());
        paper = printer_->paper;
        least = printer_->leastMargins;
        output = std::make_unique<QBuffer>();
        output->open(QIODevice::WriteOnly);
    }
    const auto side = [](double millimetres) {
        return fromMillimetres(millimetres > 0 ? millimetres : fewMillimetres);
    };
    margins_ = QMarginsF(side(least.left()), side(least.top()), side(least.right()), side(least.bottom()));

    auto writer = std::make_unique<QPdfWriter>(output.get());
    writer->setResolution(dotsPerInch);
    writer->setPageSize(paper);
    writer->setPageMargins(QMarginsF());
    writer->setTitle(QStringLiteral("quillet.txt"));
    writer->setCreator(QStringLiteral("Quillet"));
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(writer.get()))
        throw RuntimeError(QStringLiteral("Cannot start a print job on %1.").arg(deviceName()));
    output_ = std::move(output);
    writer_ = std::move(writer);
    painter_ = std::move(painter);
    page_ = 1;
}

const QtPrinter::Face& QtPrinter::face()
{
    for (const auto& known : faces_) {
        if (known->font.family() == fontName_ && known->font.bold() == fontBold_
            && (fontSize_ <= 0 || known->font.pointSizeF() == fontSize_))
            return *known;
    }
    QFont font(fontName_);
    if (fontSize_ > 0)
        font.setPointSizeF(fontSize_);
    font.setBold(fontBold_);
    // Where the face is missing, a fixed-pitch one stands in, so that columns still line up.
    font.setStyleHint(QFont::TypeWriter);
    // Paper has no pixels to fit glyphs to: the design's own outlines and metrics at every size.
    font.setHintingPreference(QFont::PreferNoHinting);
    const double size = fromPoints(fontSize_ > 0 ? fontSize_ : QFontInfo(font).pointSizeF());
    QRawFont raw = QRawFont::fromFont(font);
    raw.setPixelSize(size);
    const QList<QPointF> advances =
        raw.advancesForGlyphIndexes(raw.glyphIndexesForString(QStringLiteral(" ")), QRawFont::UseDesignMetrics);
    const QFontMetricsF metrics(font, writer_.get());
    auto made = std::make_unique<Face>(Face{font, raw, QFontInfo(font).fixedPitch(), advances.value(0).x(),
                                            metrics.ascent(), metrics.lineSpacing(), size});
    faces_.push_back(std::move(made));
    return *faces_.back();
}

void QtPrinter::printLine(const QString& text)
{
    if (!painter_)
        beginDocument();
    const Face& f = face();
    const double width = writer_->width() - margins_.left() - margins_.right();
    const QString cells = cellsOf(text, marginColumns_, f.raw);

    QList<quint32> glyphs(cells.size());
    int count = int(cells.size());
    const bool known = f.raw.glyphIndexesForChars(cells.constData(), count, glyphs.data(), &count);
    const bool inColumns = known && f.fixedPitch && f.advance > 0 && count == cells.size()
        && std::all_of(cells.begin(), cells.end(), [](QChar c) { return takesOneColumn(c.unicode()); })
        && !glyphs.contains(0u);
    const double indent = std::min(marginColumns_ * f.advance, width / 2);

    if (inColumns) {
        const qsizetype columns = std::max<qsizetype>(1, qsizetype(width / f.advance + 1e-6));
        const qsizetype rest = std::max<qsizetype>(1, qsizetype((width - indent) / f.advance + 1e-6));
        qsizetype at = 0;
        do {
            const qsizetype first = at == 0 ? 0 : marginColumns_;
            const qsizetype take = std::min(cells.size() - at, at == 0 ? columns : rest);
            QList<quint32> shown;
            QList<QPointF> positions;
            // Spaces need no ink.
            for (qsizetype i = 0; i < take; ++i) {
                if (cells[at + i] != QLatin1Char(' ')) {
                    shown.append(glyphs[at + i]);
                    positions.append(QPointF(double(i) * f.advance, 0));
                }
            }
            QGlyphRun run;
            run.setRawFont(f.raw);
            run.setGlyphIndexes(shown);
            run.setPositions(positions);
            rows_.push_back({&f, at == 0 ? 0 : std::min(double(first) * f.advance, indent), f.ascent, f.spacing,
                             std::move(run), nullptr});
            at += take;
        } while (at < cells.size());
        return;
    }

    auto layout = std::make_shared<QTextLayout>(cells, f.font, writer_.get());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAnywhere);
    layout->setTextOption(option);
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        const bool first = line.lineNumber() == 0;
        line.setLineWidth(first ? width : width - indent);
        line.setPosition(QPointF());
    }
    layout->endLayout();
    for (int i = 0; i < std::max(1, layout->lineCount()); ++i) {
        const QTextLine line = layout->lineAt(i);
        const bool drawn = line.isValid() && line.textLength() > 0;
        rows_.push_back({&f, i == 0 ? 0 : indent, drawn ? line.ascent() : f.ascent,
                         drawn ? std::max(f.spacing, line.height()) : f.spacing, QGlyphRun(),
                         drawn ? layout : nullptr, drawn ? i : -1});
    }
}

// Sets the page's rows on its sheets. Every row's ink stays within the printable area: where the
// rows do not fit at their faces' own spacing, the space between them narrows, and the last row
// keeps its full height.
void QtPrinter::setPage()
{
    const double height = writer_->height() - margins_.top() - margins_.bottom();
    double natural = 0;
    for (const PaperRow& row : rows_)
        natural += row.spacing;
    const double last = rows_.empty() ? 0 : rows_.back().spacing;
    const double narrowing = natural > height && natural > last ? (height - last) / (natural - last) : 1;
    double y = 0;
    for (const PaperRow& row : rows_) {
        if (y > 0 && y + row.spacing > height * (1 + 1e-9))
            nextSheet(), y = 0;
        const QPointF origin(margins_.left() + row.x, margins_.top() + y + row.ascent);
        if (row.layout) {
            const QTextLine line = row.layout->lineAt(row.line);
            line.draw(painter_.get(), origin - QPointF(0, line.ascent()));
        } else if (!row.glyphs.glyphIndexes().isEmpty()) {
            painter_->drawGlyphRun(origin, row.glyphs);
        }
        y += std::max(row.face->size, row.spacing * narrowing);
    }
    rows_.clear();
}

void QtPrinter::nextSheet()
{
    if (!writer_->newPage()) {
        const QString name = deviceName();
        abandonDocument();
        throw RuntimeError(QStringLiteral("Cannot start a new page on %1.").arg(name));
    }
    ++page_;
}

void QtPrinter::newPage()
{
    if (!painter_)
        beginDocument();
    setPage();
    nextSheet();
}

void QtPrinter::endDoc()
{
    if (!painter_)
        return;
    setPage();
    const QString name = deviceName();
    const bool ended = painter_->end();
    painter_.reset();
    writer_.reset();
    const std::unique_ptr<QIODevice> output = std::move(output_);
    page_ = 1;
    if (!ended)
        throw RuntimeError(QStringLiteral("Cannot finish the print job on %1.").arg(name));
    if (auto* buffer = dynamic_cast<QBuffer*>(output.get()))
        handOver(*printer_, buffer->data());
    else if (!static_cast<QFile*>(output.get())->flush())
        throw RuntimeError(QStringLiteral("Cannot write %1: %2").arg(name, output->errorString()));
}

// A document cut short is not handed to the printer.
void QtPrinter::abandonDocument() noexcept
{
    if (painter_)
        painter_->end();
    rows_.clear();
    painter_.reset();
    writer_.reset();
    output_.reset();
    page_ = 1;
}

} // namespace platform::qt
