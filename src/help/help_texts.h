#pragma once
// The usage text and the About text, built afresh from their rows: each row followed by one line
// break, an empty row giving an empty line. The web page and the e-mail address are settings of
// the build.

#include "platform/application.h"

#include <QString>

namespace help {

// "Quillet v" and the major, minor and revision numbers in plain decimal: "Quillet v1.6.7".
QString versionString(const platform::Version& version);

QString usageText(const QString& lineBreak);

QString aboutText(const platform::Version& version, const QString& lineBreak);

} // namespace help
