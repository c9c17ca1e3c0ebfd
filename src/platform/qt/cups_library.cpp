/*
 * Binds the CUPS client functions at run time and gives callers one shared table of pointers to
 * them. The first call to cups() opens the library, looks up each function by its exported name
 * and keeps the filled table; later calls only return it. A missing library or function throws
 * RuntimeError, so no partly filled table gets out.
 */
#include "platform/qt/cups_library.h"

#include "platform/qt/std_text.h"
#include "platform/runtime_error.h"

#include <QLibrary>

namespace platform::qt {
namespace {

class Loader {
public:
    // The 2 is the library's major version: on Linux this looks for libcups.so.2, not the
    // unversioned name that development packages install.
    Loader() : library_(QStringLiteral("cups"), 2)
    {
        if (!library_.load())
            throw RuntimeError(toStdText(QStringLiteral("Cannot print: the print system's library is missing (%1).")
                                   .arg(library_.errorString())));
    }

    // Function is deduced from the field, so the cast takes its signature from the CUPS header.
    // Nothing checks that the name belongs to that field.
    template <typename Function>
    void resolve(Function& function, const char* name)
    {
        function = reinterpret_cast<Function>(library_.resolve(name));
        if (!function)
            throw RuntimeError(toStdText(QStringLiteral("Cannot print: the print system's library has no %1.")
                                   .arg(QLatin1String(name))));
    }

private:
    QLibrary library_;
};

CupsLibrary load()
{
    // The pointers outlive this local: destroying a QLibrary does not unload the library.
    Loader loader;
    // Fields start null, so one added to the struct without a resolve line here stays null and
    // reports no error.
    CupsLibrary cups{};
    loader.resolve(cups.getNamedDest, "cupsGetNamedDest");
    loader.resolve(cups.freeDests, "cupsFreeDests");
    loader.resolve(cups.getOption, "cupsGetOption");
    loader.resolve(cups.lastErrorString, "cupsLastErrorString");
    loader.resolve(cups.server, "cupsServer");
    loader.resolve(cups.encryption, "cupsEncryption");
    loader.resolve(cups.doRequest, "cupsDoRequest");
    loader.resolve(cups.port, "ippPort");
    loader.resolve(cups.newRequest, "ippNewRequest");
    loader.resolve(cups.addString, "ippAddString");
    loader.resolve(cups.findAttribute, "ippFindAttribute");
    loader.resolve(cups.getString, "ippGetString");
    loader.resolve(cups.deleteMessage, "ippDelete");
    loader.resolve(cups.connect, "httpConnect2");
    loader.resolve(cups.close, "httpClose");
    loader.resolve(cups.setTimeout, "httpSetTimeout");
    loader.resolve(cups.copyDestInfo, "cupsCopyDestInfo");
    loader.resolve(cups.freeDestInfo, "cupsFreeDestInfo");
    loader.resolve(cups.findDestDefault, "cupsFindDestDefault");
    loader.resolve(cups.getDestMediaByName, "cupsGetDestMediaByName");
    loader.resolve(cups.sendRequest, "cupsSendRequest");
    loader.resolve(cups.writeRequestData, "cupsWriteRequestData");
    loader.resolve(cups.getResponse, "cupsGetResponse");
    loader.resolve(cups.statusCode, "ippGetStatusCode");
    loader.resolve(cups.getInteger, "ippGetInteger");
    loader.resolve(cups.getCollection, "ippGetCollection");
    loader.resolve(cups.addInteger, "ippAddInteger");
    loader.resolve(cups.addBoolean, "ippAddBoolean");
    loader.resolve(cups.user, "cupsUser");
    return cups;
}

} // namespace

const CupsLibrary& cups()
{
    static const CupsLibrary loaded = load(); // a failed load is tried again at the next call
    return loaded;
}

} // namespace platform::qt
