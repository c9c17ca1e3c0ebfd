#pragma once
// The printer surface: documents of lines on the system's default printer through GDI. The text
// keeps a margin of its own from the paper's edges where the printer needs less; nothing printed
// is lost off the paper: a line that would pass the bottom of the printable area goes on at the
// top of a new sheet, which page() counts, and a line wider than the printable area goes on one
// line lower at the end of the lines' own margin. Tabs stop every 8 characters from that margin.

#include "platform/printer.h"
#include "platform/win32/windows_api.h"

#include <string>

namespace platform::win32 {

class Win32Printer : public Printer {
public:
    Win32Printer() = default;
    ~Win32Printer() override;
    Win32Printer(const Win32Printer&) = delete;
    Win32Printer& operator=(const Win32Printer&) = delete;

    // The face name reads back as it was set, whichever face prints it.
    std::u16string fontName() const override { return fontName_; }
    void setFontName(const std::u16string& name) override { fontName_ = name; }
    float fontSize() const override { return fontSize_; }
    void setFontSize(float points) override { fontSize_ = points; }
    bool fontBold() const override { return fontBold_; }
    void setFontBold(bool bold) override { fontBold_ = bold; }
    // The lines' own margin, in columns of their face, 0 until set.
    void setMarginColumns(int columns) override { marginColumns_ = columns; }
    int page() const override { return page_; }

    void printLine(std::u16string_view text) override;
    void newPage() override;
    void endDoc() override;

private:
    void beginDocument();
    void nextSheet();
    void abandonDocument() noexcept;
    void selectFont();
    void releaseFont();

    HDC dc_ = nullptr;
    HFONT font_ = nullptr;
    std::u16string printerName_;
    RECT area_{}; // where the text goes, in the printable area's device pixels
    std::u16string fontName_ = u"Courier New";
    float fontSize_ = 10;
    bool fontBold_ = false;
    int marginColumns_ = 0;
    int page_ = 1;
    int y_ = 0; // device pixels from the top of the area to the next line's top
};

} // namespace platform::win32
