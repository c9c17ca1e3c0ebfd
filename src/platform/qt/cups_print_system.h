#pragma once
// The print system as the printer surface meets it: the default printer, asked whether it will
// print and on what paper, and the hand-over of a finished document to it. Every exchange has a
// bound of a few seconds: a print system that does not answer within it is reported, not waited
// for. Failures throw RuntimeError with a message for the user.

#include <QByteArray>
#include <QMarginsF>
#include <QPageSize>
#include <QSizeF>
#include <QString>

namespace platform::qt {

struct DefaultPrinter {
    QString name;
    QByteArray uri;
    // Its default paper, A4 where the print system names none.
    QPageSize paper = QPageSize(QPageSize::A4);
    // The least margins it prints within, in millimetres; zero where it reports none.
    QMarginsF leastMargins;
};

// The default printer, once the print system has said that it is there, running and accepting
// jobs. Nothing else may ask the print system anything before this has answered.
DefaultPrinter readyDefaultPrinter();

// Hands a PDF document to the printer and returns once the print system has taken it whole.
void handOver(const DefaultPrinter& printer, const QByteArray& pdf);

} // namespace platform::qt
