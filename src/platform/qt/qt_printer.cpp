#include "platform/qt/qt_printer.h"

#include "platform/runtime_error.h"

namespace platform::qt {

void QtPrinter::printLine(const QString&)
{
    throw RuntimeError(QStringLiteral("Printing is not available in this build."));
}

void QtPrinter::newPage() {}

void QtPrinter::endDoc() {}

} // namespace platform::qt
