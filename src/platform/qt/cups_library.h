#pragma once
// The print system's client library, loaded when the program first asks the print system
// something rather than at start-up, which it would slow by the many libraries it brings along.

#include <cups/cups.h>

namespace platform::qt {

struct CupsLibrary {
    decltype(&::cupsGetNamedDest) getNamedDest;
    decltype(&::cupsFreeDests) freeDests;
    decltype(&::cupsGetOption) getOption;
    decltype(&::cupsLastErrorString) lastErrorString;
    decltype(&::cupsServer) server;
    decltype(&::cupsEncryption) encryption;
    decltype(&::cupsDoRequest) doRequest;
    decltype(&::ippPort) port;
    decltype(&::ippNewRequest) newRequest;
    decltype(&::ippAddString) addString;
    decltype(&::ippFindAttribute) findAttribute;
    decltype(&::ippGetString) getString;
    decltype(&::ippDelete) deleteMessage;
    decltype(&::httpConnect2) connect;
    decltype(&::httpClose) close;
    decltype(&::httpSetTimeout) setTimeout;
    decltype(&::cupsCopyDestInfo) copyDestInfo;
    decltype(&::cupsFreeDestInfo) freeDestInfo;
    decltype(&::cupsFindDestDefault) findDestDefault;
    decltype(&::cupsGetDestMediaByName) getDestMediaByName;
    decltype(&::cupsSendRequest) sendRequest;
    decltype(&::cupsWriteRequestData) writeRequestData;
    decltype(&::cupsGetResponse) getResponse;
    decltype(&::ippGetStatusCode) statusCode;
    decltype(&::ippGetInteger) getInteger;
    decltype(&::ippGetCollection) getCollection;
    decltype(&::ippAddInteger) addInteger;
    decltype(&::ippAddBoolean) addBoolean;
    decltype(&::cupsUser) user;
};

// Loads the library on the first call; throws RuntimeError when it is not there.
const CupsLibrary& cups();

} // namespace platform::qt
