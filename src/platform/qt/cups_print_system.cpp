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
    // Throws where the print system has fallen silent on this connection.
    void checkAnswered() const
    {
        if (silent_)
            throw noAnswer();
    }

private:
    static int giveUp(http_t*, void* connection)
    {
        static_cast<Connection*>(connection)->silent_ = true;
        return 0;
    }

    http_t* http_;
    bool silent_ = false;
};

// What the library hands over, each freed by the library's own call.
struct FreeDest {
    void operator()(cups_dest_t* dest) const { cups().freeDests(1, dest); }
};
struct FreeDestInfo {
    void operator()(cups_dinfo_t* info) const { cups().freeDestInfo(info); }
};
struct DeleteMessage {
    void operator()(ipp_t* message) const { cups().deleteMessage(message); }
};
using Dest = std::unique_ptr<cups_dest_t, FreeDest>;
using DestInfo = std::unique_ptr<cups_dinfo_t, FreeDestInfo>;
using Message = std::unique_ptr<ipp_t, DeleteMessage>;

// Whether the print system answered the request with success.
bool succeeded(const Message& response)
{
    return response && cups().statusCode(response.get()) <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

// What the print system says about a printer's state, such as the reason it was stopped with.
QString stateMessage(const Connection& connection, const char* printerUri)
{
    if (!printerUri)
        return {};
    ipp_t* request = cups().newRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cups().addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri);
    cups().addString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                     "printer-state-message");
    const Message response(cups().doRequest(connection.http(), request, "/"));
    connection.checkAnswered();
    ipp_attribute_t* message = cups().findAttribute(response.get(), "printer-state-message", IPP_TAG_TEXT);
    return message ? QString::fromUtf8(cups().getString(message, 0, nullptr)).trimmed() : QString();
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

// The size and margins of the default media as its description gives them (which a printer set
// up by its paper size has alone); zero where it gives none.
cups_size_t describedDefaultMedia(const Connection& connection, cups_dest_t* dest, cups_dinfo_t* info)
{
    ipp_attribute_t* described = cups().findDestDefault(connection.http(), dest, info, "media-col");
    ipp_t* media = described ? cups().getCollection(described, 0) : nullptr;
    ipp_attribute_t* dimensions = media ? cups().findAttribute(media, "media-size", IPP_TAG_BEGIN_COLLECTION) : nullptr;
    ipp_t* sizes = dimensions ? cups().getCollection(dimensions, 0) : nullptr;
    cups_size_t size{};
    size.width = hundredths(sizes, "x-dimension");
    size.length = hundredths(sizes, "y-dimension");
    size.left = hundredths(media, "media-left-margin");
    size.top = hundredths(media, "media-top-margin");
    size.right = hundredths(media, "media-right-margin");
    size.bottom = hundredths(media, "media-bottom-margin");
    return size;
}

// The size and margins of the default media by its name; zero where it has none. (The library's
// own default media call answers Letter whatever the printer's default.)
cups_size_t namedDefaultMedia(const Connection& connection, cups_dest_t* dest, cups_dinfo_t* info)
{
    cups_size_t size{};
    const char* name = cups().getString(cups().findDestDefault(connection.http(), dest, info, "media"), 0, nullptr);
    if (!name || !cups().getDestMediaByName(connection.http(), dest, info, name, 0, &size))
        return {};
    return size;
}

// The printer's default paper and its margins, where the print system gives them.
Paper defaultPaper(const Connection& connection, cups_dest_t* dest)
{
    const DestInfo info(cups().copyDestInfo(connection.http(), dest));
    connection.checkAnswered();
    if (!info)
        return {};
    cups_size_t size = describedDefaultMedia(connection, dest, info.get());
    if (size.width <= 0 || size.length <= 0)
        size = namedDefaultMedia(connection, dest, info.get());
    connection.checkAnswered();
    if (size.width <= 0 || size.length <= 0)
        return {};
    return {QPageSize(QSizeF(size.width / 100.0, size.length / 100.0), QPageSize::Millimeter, {},
                      QPageSize::FuzzyMatch),
            QMarginsF(size.left / 100.0, size.top / 100.0, size.right / 100.0, size.bottom / 100.0)};
}

// The default printer, once the print system has said that it is there, running and accepting
// jobs.
DefaultPrinter readyDefaultPrinter()
{
    const Connection connection;
    const Dest dest(cups().getNamedDest(connection.http(), nullptr, nullptr));
    if (!dest) {
        throw connection.failure(
            QStringLiteral("Cannot print: the print system has no default printer"));
    }
    DefaultPrinter printer;
    printer.name = QString::fromUtf8(dest->name);
    printer.uri = cups().getOption("printer-uri-supported", dest->num_options, dest->options);
    checkReady(connection, *dest, printer.name);
    printer.paper = defaultPaper(connection, dest.get());
    return printer;
}

ipp_t* jobRequest(ipp_op_t operation, const DefaultPrinter& printer)
{
    ipp_t* request = cups().newRequest(operation);
    cups().addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printer.uri.constData());
    cups().addString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cups().user());
    return request;
}

// A new job's number, or 0 where the print system made none.
int createJob(const Connection& connection, const DefaultPrinter& printer, const QByteArray& resource)
{
    ipp_t* create = jobRequest(IPP_OP_CREATE_JOB, printer);
    cups().addString(create, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, "quillet.txt");
    const Message response(cups().doRequest(connection.http(), create, resource.constData()));
    return succeeded(response)
        ? cups().getInteger(cups().findAttribute(response.get(), "job-id", IPP_TAG_INTEGER), 0)
        : 0;
}

// Whether the print system took the job's one document whole: it answered it with success.
bool sendDocument(const Connection& connection, const DefaultPrinter& printer, const QByteArray& resource, int job,
                  const QByteArray& pdf)
{
    const Message send(jobRequest(IPP_OP_SEND_DOCUMENT, printer));
    cups().addInteger(send.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    cups().addString(send.get(), IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, CUPS_FORMAT_PDF);
    cups().addBoolean(send.get(), IPP_TAG_OPERATION, "last-document", 1);
    http_status_t status =
        cups().sendRequest(connection.http(), send.get(), resource.constData(), CUPS_LENGTH_VARIABLE);
    constexpr qsizetype chunk = 1 << 16;
    for (qsizetype at = 0; status == HTTP_STATUS_CONTINUE && at < pdf.size(); at += chunk) {
        status = cups().writeRequestData(connection.http(), pdf.constData() + at,
                                         size_t(std::min(chunk, pdf.size() - at)));
    }
    return status == HTTP_STATUS_CONTINUE
        && succeeded(Message(cups().getResponse(connection.http(), resource.constData())));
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
    const int job = createJob(connection, printer, resource);
    if (job == 0 || !sendDocument(connection, printer, resource, job, pdf))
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
