#pragma once
// The printer surface: documents of lines on the system's default printer through GDI. The text
// fills the printer's printable area, a few millimetres in from the paper's edge where the printer
// reports no margin there. A page's rows are held until the page ends: where they do not fit at
// their faces' own spacing, the space between them narrows, never below a face's size, and rows
// beyond even that go on at the top of a new sheet, which page() counts. A line wider than the
// printable area goes on one row lower at the end of the lines' own margin. Tabs stop every 8
// characters from that margin.

#include "platform/printer_state.h"
#include "platform/win32/windows_api.h"

#include <string>
#include <vector>

namespace platform::win32 {

class Win32Printer : public PrinterState {
public:
    Win32Printer() = default;
    ~Win32Printer() override;
    Win32Printer(const Win32Printer&) = delete;
    Win32Printer& operator=(const Win32Printer&) = delete;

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
    std::vector<PaperRow> rows_; // of the page, not yet set
};

} // namespace platform::win32
