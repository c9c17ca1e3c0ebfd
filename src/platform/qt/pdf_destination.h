#pragma once
// Where the printer surface's documents go, one PDF document at a time: the destination says on
// what paper a document is to be drawn when it begins, and takes it whole when it ends. The
// program's destination is the default printer (cups_print_system.h).

#include <QByteArray>
#include <QMarginsF>
#include <QPageSize>

namespace platform::qt {

struct Paper {
    QPageSize size = QPageSize(QPageSize::A4);
    // The least margins that the destination prints within, in millimetres; zero where it
    // reports none.
    QMarginsF leastMargins;
};

class PdfDestination {
public:
    virtual ~PdfDestination() = default;

    // Asked when a document begins, before anything else is done for it. Throws RuntimeError,
    // with a message for the user, where no document can go there now.
    virtual Paper paperForDocument() = 0;
    // Takes the finished document, or throws RuntimeError with a message for the user.
    virtual void take(const QByteArray& pdf) = 0;
};

} // namespace platform::qt
