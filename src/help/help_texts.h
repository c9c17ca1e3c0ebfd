#pragma once
// The usage text and the About text, built afresh from their rows: each row followed by one line
// break, an empty row giving an empty line. The web page and the e-mail address are settings of
// the build.

#include "platform/application.h"

#include <string>
#include <string_view>

namespace help {

// "Quillet v" and the major, minor and revision numbers in plain decimal: "Quillet v1.6.7".
std::u16string versionString(const platform::Version& version);

std::u16string usageText(std::u16string_view lineBreak);

std::u16string aboutText(const platform::Version& version, std::u16string_view lineBreak);

} // namespace help
