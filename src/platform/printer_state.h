#pragma once
// What a real printer keeps for the print job between its calls: the font as it was set (the
// face name reads back as set, whichever face prints it), the lines' margin and the number of the
// page being printed. A backend's printer derives from it and does the drawing.

#include "platform/printer.h"

#include <string>

namespace platform {

class PrinterState : public Printer {
public:
    std::u16string fontName() const override { return fontName_; }
    void setFontName(const std::u16string& name) override { fontName_ = name; }
    float fontSize() const override { return fontSize_; }
    void setFontSize(float points) override { fontSize_ = points; }
    bool fontBold() const override { return fontBold_; }
    void setFontBold(bool bold) override { fontBold_ = bold; }
    void setMarginColumns(int columns) override { marginColumns_ = columns; }
    int page() const override { return page_; }

protected:
    std::u16string fontName_ = u"Courier New";
    float fontSize_ = 10;
    bool fontBold_ = false;
    int marginColumns_ = 0;
    int page_ = 1;
};

} // namespace platform
