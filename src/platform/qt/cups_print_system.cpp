#include "platform/qt/cups_print_system.h"

#include "platform/qt/cups_library.h"
#include "platform/qt/std_text.h"
#include "platform/runtime_error.h"

#include <QSizeF>
#include <algorithm>
#include <memory>

namespace platform::qt {
namespace {

constexpr int answerMilliseconds = 5000;

RuntimeError noAnswer()
{
    return RuntimeError(toStdText(QStringLiteral("Cannot print: the print system at %1 does not answer.")
                            .arg(QString::fromUtf8(cups().server()))));
}

// One connection to the print system, on which every request gives up once the print system
// has been silent for the bound.
class Connection {
public:
    Connection()
        : http_(cups().connect(cups().server(), cups().port(), nullptr, AF_UNSPEC,
                               cups().encryption(), 1, answerMilliseconds, nullptr))
    {
        if (!http_)
            throw noAnswer();
        cups().setTimeout(http_, answerMilliseconds / 1000.0, &Connection::giveUp, this);
    }
    ~Connection() { cups().close(http_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    http_t* http() const { return http_; }

    // The failure of the last request: the silence, where it was that, or the given problem
    // with the print system's reason.
    RuntimeError failure(const QString& problem) const
    {
        if (silent_)
            return noAnswer();
        return RuntimeError(toStdText(QStringLiteral("%1 (%2).").arg(problem,
                                                           QString::fromUtf8(cups().lastErrorString()))));
    }
    bool silent() const { return silent_; }

private:
    static int giveUp(http_t*, void* connection)
    {
        static_cast<Connection*>(connection)->silent_ = true;
        return 0;
    }

    http_t* http_;
    bool silent_ = false;
};

using Dest = std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)>;

// What the print system says about a printer's state, such as the reason it was stopped with.
QString stateMessage(const Connection& connection, const char* printerUri)
{
    if (!printerUri)
        return {};
    ipp_t* request = cups().newRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cups().addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri);
    cups().addString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                     "printer-state-message");
    ipp_t* response = cups().doRequest(connection.http(), request, "/");
    if (connection.silent())
        throw noAnswer();
    ipp_attribute_t* message = cups().findAttribute(response, "printer-state-message", IPP_TAG_TEXT);
    const QString text =
        message ? QString::fromUtf8(cups().getString(message, 0, nullptr)).trimmed() : QString();
    cups().deleteMessage(response);
    return text;
}

void checkReady(const Connection& connection, const cups_dest_t& dest, const QString& name)
{
    const auto option = [&dest](const char* key) {
        return cups().getOption(key, dest.num_options, dest.options);
    };
    const bool stopped = QByteArray(option("printer-state")).toInt() == IPP_PSTATE_STOPPED;
    const bool rejecting = qstrcmp(option("printer-is-accepting-jobs"), "false") == 0;
    if (!stopped && !rejecting)
        return;
    QString reason = stateMessage(connection, option("printer-uri-supported"));
    if (reason.isEmpty())
        reason = QString::fromUtf8(option("printer-state-reasons"));
    const QString because =
        reason.isEmpty() || reason == QLatin1String("none") ? QString() : " (" + reason + ")";
    const QString problem =
        stopped ? QStringLiteral("is stopped") : QStringLiteral("is not accepting jobs");
    throw RuntimeError(toStdText(
        QStringLiteral("Cannot print on %1: the printer %2%3.").arg(name, problem, because)));
}

// A number of hundredths of millimetres in the collection, 0 where it has none.
int hundredths(ipp_t* collection, const char* name)
{
    return collection ? cups().getInteger(cups().findAttribute(collection, name, IPP_TAG_INTEGER), 0) : 0;
}

// The size and margins of the printer's default media, where the print system gives them: as
// its default media's description (which a printer set up by its paper size has alone), else by
// the default media's name.
void readPaper(const Connection& connection, cups_dest_t* dest, DefaultPrinter& printer)
{
    cups_dinfo_t* info = cups().copyDestInfo(connection.http(), dest);
    if (connection.silent())
        throw noAnswer();
    if (!info)
        return;
    cups_size_t size{};
    ipp_attribute_t* described = cups().findDestDefault(connection.http(), dest, info, "media-col");
    ipp_t* media = described ? cups().getCollection(described, 0) : nullptr;
    ipp_attribute_t* dimensions = media ? cups().findAttribute(media, "media-size", IPP_TAG_BEGIN_COLLECTION) : nullptr;
    ipp_t* sizes = dimensions ? cups().getCollection(dimensions, 0) : nullptr;
    size.width = hundredths(sizes, "x-dimension");
    size.length = hundredths(sizes, "y-dimension");
    size.left = hundredths(media, "media-left-margin");
    size.top = hundredths(media, "media-top-margin");
    size.right = hundredths(media, "media-right-margin");
    size.bottom = hundredths(media, "media-bottom-margin");
    if (size.width <= 0 || size.length <= 0) {
        // The library's own default media call answers Letter whatever the printer's default.
        const char* name = cups().getString(cups().findDestDefault(connection.http(), dest, info, "media"), 0, nullptr);
        if (!name || !cups().getDestMediaByName(connection.http(), dest, info, name, 0, &size))
            size = {};
    }
    cups().freeDestInfo(info);
    if (connection.silent())
        throw noAnswer();
    if (size.width <= 0 || size.length <= 0)
        return;
    printer.paper.size = QPageSize(QSizeF(size.width / 100.0, size.length / 100.0), QPageSize::Millimeter, {},
                                   QPageSize::FuzzyMatch);
    printer.paper.leastMargins =
        QMarginsF(size.left / 100.0, size.top / 100.0, size.right / 100.0, size.bottom / 100.0);
}

// The default printer, once the print system has said that it is there, running and accepting
// jobs.
DefaultPrinter readyDefaultPrinter()
{
    const Connection connection;
    const Dest dest(cups().getNamedDest(connection.http(), nullptr, nullptr),
                    [](cups_dest_t* d) { cups().freeDests(1, d); });
    if (!dest) {
        throw connection.failure(
            QStringLiteral("Cannot print: the print system has no default printer"));
    }
    DefaultPrinter printer;
    printer.name = QString::fromUtf8(dest->name);
    printer.uri = cups().getOption("printer-uri-supported", dest->num_options, dest->options);
    checkReady(connection, *dest, printer.name);
    readPaper(connection, dest.get(), printer);
    return printer;
}

ipp_t* jobRequest(ipp_op_t operation, const DefaultPrinter& printer)
{
    ipp_t* request = cups().newRequest(operation);
    cups().addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printer.uri.constData());
    cups().addString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cups().user());
    return request;
}

// The job's number from the print system's answer, or 0 where it did not succeed.
int jobOf(ipp_t* response)
{
    const bool succeeded = response && cups().statusCode(response) <= IPP_STATUS_OK_EVENTS_COMPLETE;
    const int job = succeeded ? cups().getInteger(cups().findAttribute(response, "job-id", IPP_TAG_INTEGER), 0) : 0;
    cups().deleteMessage(response);
    return job;
}

bool succeeded(ipp_t* response)
{
    const bool ok = response && cups().statusCode(response) <= IPP_STATUS_OK_EVENTS_COMPLETE;
    cups().deleteMessage(response);
    return ok;
}

// The job is made first and its document sent once the print system has answered, both on the
// bounded connection (the library's own job calls look the printer up again on a connection
// that waits as long as the print system likes). A print system that stops before the document
// goes then never holds part of it.
void handOver(const DefaultPrinter& printer, const QByteArray& pdf)
{
    const Connection connection;
    const QString notTaken =
        QStringLiteral("Cannot print on %1: the print system did not take the document").arg(printer.name);
    const QByteArray resource = "/printers/" + printer.name.toUtf8();
    ipp_t* create = jobRequest(IPP_OP_CREATE_JOB, printer);
    cups().addString(create, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, "quillet.txt");
    const int job = jobOf(cups().doRequest(connection.http(), create, resource.constData()));
    if (job == 0)
        throw connection.failure(notTaken);

    ipp_t* send = jobRequest(IPP_OP_SEND_DOCUMENT, printer);
    cups().addInteger(send, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    cups().addString(send, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, CUPS_FORMAT_PDF);
    cups().addBoolean(send, IPP_TAG_OPERATION, "last-document", 1);
    http_status_t status = cups().sendRequest(connection.http(), send, resource.constData(), CUPS_LENGTH_VARIABLE);
    constexpr qsizetype chunk = 1 << 16;
    for (qsizetype at = 0; status == HTTP_STATUS_CONTINUE && at < pdf.size(); at += chunk) {
        status = cups().writeRequestData(connection.http(), pdf.constData() + at,
                                         size_t(std::min(chunk, pdf.size() - at)));
    }
    cups().deleteMessage(send);
    // Taken: the print system answered the document with success.
    if (status != HTTP_STATUS_CONTINUE || !succeeded(cups().getResponse(connection.http(), resource.constData())))
        throw connection.failure(notTaken);
}

} // namespace

Paper DefaultPrinterDestination::paperForDocument()
{
    printer_ = readyDefaultPrinter();
    return printer_->paper;
}

void DefaultPrinterDestination::take(const QByteArray& pdf)
{
    const DefaultPrinter printer = printer_.value();
    printer_.reset();
    handOver(printer, pdf);
}

} // namespace platform::qt
