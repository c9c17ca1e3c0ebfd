/*
 * Runs the shared lower-casing checks against the Qt implementation.
 */
#include "platform/qt/qt_text_case.h"
#include "support/text_case_rows.h"

TEST(QtTextCase, LowerCasesEveryScriptAndLeavesTheRestAlone)
{
    support::expectLowerCasesEveryScriptAndLeavesTheRestAlone(platform::qt::QtTextCase());
}
