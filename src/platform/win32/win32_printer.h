#pragma once
// The printer surface: documents of lines on the system's default printer through GDI. The text
// fills the printer's printable area, a few millimetres in from the paper's edge where the printer
// reports no margin there. A page's rows are held until the page ends: where they do not fit at
// their faces' own spacing, the space between them narrows, never below a face's size, and rows
// beyond even that go on at the top of a new sheet, which page() counts. A line wider than the
// printable area goes on one row lower at the end of the lines' own margin. Tabs stop every 8
// characters from that margin.

#include "platform/printer.h"
#include "platform/win32/windows_api.h"

#include <string>
#include <vector>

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
    struct Face {
        std::u16string name;
        float size;
        bool bold;
        bool operator==(const Face&) const = default;
    };
    // One row on paper, its text from the left of the area at x.
    struct PaperRow {
        Face face;
        int x;
        std::wstring text;
        std::vector<int> tabStops;
        int spacing; // the face's own line spacing
        int least;   // the face's size, the least spacing of its rows
    };

    void beginDocument();
    void setPage();
    void nextSheet();
    void abandonDocument() noexcept;
    void selectFont(const Face& face);
    void releaseFont();
    int pointsToPixels(float points) const;

    HDC dc_ = nullptr;
    HFONT font_ = nullptr;
    std::u16string printerName_;
    RECT area_{}; // where the text goes, in the printable area's device pixels
    std::u16string fontName_ = u"Courier New";
    float fontSize_ = 10;
    bool fontBold_ = false;
    int marginColumns_ = 0;
    int page_ = 1;
    std::vector<PaperRow> rows_; // of the page, not yet set
};

} // namespace platform::win32
