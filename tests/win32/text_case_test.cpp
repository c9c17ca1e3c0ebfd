/*
 * Applies the shared lower-casing expectations to a temporary Win32TextCase.
 */
#include "platform/win32/win32_text_case.h"
#include "support/text_case_rows.h"

TEST(Win32TextCase, LowerCasesEveryScriptAndLeavesTheRestAlone)
{
    support::expectLowerCasesEveryScriptAndLeavesTheRestAlone(platform::win32::Win32TextCase());
}
