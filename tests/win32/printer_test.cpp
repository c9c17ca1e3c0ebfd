#include "platform/win32/win32_printer.h"

#include "platform/runtime_error.h"

#include <gtest/gtest.h>

using platform::win32::Win32Printer;

// wine_session.sh gives Wine no print system, so the system has no default printer.
TEST(Win32Printer, NoDefaultPrinterFailsAtTheFirstLineAndStartsNoDocument)
{
    Win32Printer printer;
    try {
        printer.printLine(u"a line");
        FAIL() << "printing did not fail";
    } catch (const platform::RuntimeError& error) {
        EXPECT_EQ(error.message(), u"Cannot print: the system has no default printer.");
    }
    EXPECT_EQ(printer.page(), 1);
    EXPECT_NO_THROW(printer.endDoc());
    EXPECT_THROW(printer.newPage(), platform::RuntimeError);
}
