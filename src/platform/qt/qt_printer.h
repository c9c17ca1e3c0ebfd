#pragma once

#include "platform/printer.h"

namespace platform::qt {

class QtPrinter : public platform::Printer {
public:
    QString fontName() const override { return fontName_; }
    void setFontName(const QString& name) override { fontName_ = name; }
    float fontSize() const override { return fontSize_; }
    void setFontSize(float points) override { fontSize_ = points; }
    bool fontBold() const override { return fontBold_; }
    void setFontBold(bool bold) override { fontBold_ = bold; }
    int page() const override { return 1; }
    void printLine(const QString& text) override;
    void newPage() override;
    void endDoc() override;

private:
    QString fontName_;
    float fontSize_ = 10;
    bool fontBold_ = false;
};

} // namespace platform::qt
