#pragma once
// The print system as the printer surface meets it: the default printer as the destination of
// its documents. Each document begins by asking the print system whether the default printer
// will print and on what paper, and ends handed over to it. Every exchange has a bound of a few
// seconds: a print system that does not answer within it is reported, not waited for. Failures
// throw RuntimeError with a message for the user.

#include "platform/qt/pdf_destination.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform::qt {

// The default printer as the print system describes it.
struct DefaultPrinter {
    QString name;
    QByteArray uri;
    // Its default paper, A4 where the print system names none.
    Paper paper;
};

class DefaultPrinterDestination : public PdfDestination {
public:
    // The default printer's paper, once the print system has said that the printer is there,
    // running and accepting jobs. Nothing else asks the print system anything before this.
    Paper paperForDocument() override;
    // Returns once the print system has taken the document whole.
    void take(const QByteArray& pdf) override;

private:
    std::optional<DefaultPrinter> printer_; // as described when the document began
};

} // namespace platform::qt
