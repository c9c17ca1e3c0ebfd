#include "platform/win32/win32_printer.h"

#include "platform/win32/system_error.h"
#include "platform/win32/wide_text.h"
#include "print/rows_on_sheets.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <winspool.h>

namespace platform::win32 {
namespace {

// Room kept on each side where the printer reports no margin of its own there.
constexpr double fewMillimetres = 5;

std::u16string defaultPrinter()
{
    DWORD size = 0;
    GetDefaultPrinterW(nullptr, &size);
    if (size == 0)
        fail(u"Cannot print: the system has no default printer.");
    std::wstring name(size, L'\0');
    if (!GetDefaultPrinterW(name.data(), &size))
        fail(u"Cannot print: the system has no default printer (" + lastErrorMessage() + u").");
    name.resize(size > 0 ? size - 1 : 0);
    return fromWide(name);
}

// The printable area, less a few millimetres on each side where the printer can print up to the
// paper's edge, in the printable area's coordinates.
RECT textArea(HDC dc)
{
    const int offsetX = GetDeviceCaps(dc, PHYSICALOFFSETX);
    const int offsetY = GetDeviceCaps(dc, PHYSICALOFFSETY);
    const int width = GetDeviceCaps(dc, HORZRES);
    const int height = GetDeviceCaps(dc, VERTRES);
    const int rightEdge = GetDeviceCaps(dc, PHYSICALWIDTH) - width - offsetX;
    const int bottomEdge = GetDeviceCaps(dc, PHYSICALHEIGHT) - height - offsetY;
    const auto side = [](int least, int perInch) {
        return least > 0 ? 0 : int(std::lround(fewMillimetres / 25.4 * perInch));
    };
    const int dpiX = GetDeviceCaps(dc, LOGPIXELSX);
    const int dpiY = GetDeviceCaps(dc, LOGPIXELSY);
    RECT area{side(offsetX, dpiX), side(offsetY, dpiY), width - side(rightEdge, dpiX),
              height - side(bottomEdge, dpiY)};
    if (area.right <= area.left || area.bottom <= area.top)
        area = {0, 0, width, height};
    return area;
}

// The tab stops of a row that starts the given distance after the lines' own margin ends
// (negative: before it), from the row's start, every 8 characters from the margin's end, across
// the width.
std::vector<int> tabStops(int afterMargin, int tabWidth, int width)
{
    std::vector<int> stops;
    if (tabWidth <= 0)
        return stops;
    const int first = ((-afterMargin) % tabWidth + tabWidth) % tabWidth;
    for (int stop = first > 0 ? first : tabWidth; stop <= width + tabWidth; stop += tabWidth)
        stops.push_back(stop);
    return stops;
}

// How many code units of the text, from its start, fit the width with those tab stops; at least
// one character, never half of a surrogate pair.
int fittingUnits(HDC dc, const wchar_t* text, int length, int width, std::vector<int>& stops)
{
    const auto widthOf = [&](int count) {
        return int(LOWORD(GetTabbedTextExtentW(dc, text, count, int(stops.size()), stops.data())));
    };
    int low = 1;
    int high = length;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (widthOf(middle) <= width)
            low = middle;
        else
            high = middle - 1;
    }
    if (low < length && IS_HIGH_SURROGATE(text[low - 1]) && IS_LOW_SURROGATE(text[low]))
        low = low > 1 ? low - 1 : low + 1;
    return low;
}

} // namespace

Win32Printer::~Win32Printer()
{
    abandonDocument();
}

void Win32Printer::beginDocument()
{
    const std::u16string name = defaultPrinter();
    HDC dc = CreateDCW(L"WINSPOOL", wideText(name), nullptr, nullptr);
    if (!dc)
        fail(u"Cannot print on " + name + u": " + lastErrorMessage());
    DOCINFOW document{};
    document.cbSize = sizeof document;
    document.lpszDocName = L"quillet.txt";
    if (StartDocW(dc, &document) <= 0) {
        const std::u16string reason = lastErrorMessage();
        DeleteDC(dc);
        fail(u"Cannot start a print job on " + name + u": " + reason);
    }
    if (StartPage(dc) <= 0) {
        const std::u16string reason = lastErrorMessage();
        AbortDoc(dc);
        DeleteDC(dc);
        fail(u"Cannot start a print job on " + name + u": " + reason);
    }
    dc_ = dc;
    printerName_ = name;
    area_ = textArea(dc);
    page_ = 1;
}

void Win32Printer::selectFont(const Face& face)
{
    LOGFONTW font{};
    font.lfHeight = -pointsToPixels(face.size);
    font.lfWeight = face.bold ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    // Where the face is missing, a fixed-pitch one stands in, so that columns still line up.
    font.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    wcsncpy_s(font.lfFaceName, LF_FACESIZE, wideText(face.name), _TRUNCATE);
    HFONT created = CreateFontIndirectW(&font);
    if (!created)
        fail(u"Cannot print on " + printerName_ + u": the font " + face.name + u" cannot be made.");
    SelectObject(dc_, created);
    if (font_)
        DeleteObject(font_);
    font_ = created;
    // Text is drawn on the paper as it is, with no background box behind it.
    SetBkMode(dc_, TRANSPARENT);
}

void Win32Printer::releaseFont()
{
    if (font_) {
        SelectObject(dc_, GetStockObject(SYSTEM_FONT));
        DeleteObject(font_);
    }
    font_ = nullptr;
}

void Win32Printer::nextSheet()
{
    if (EndPage(dc_) <= 0 || StartPage(dc_) <= 0) {
        const std::u16string reason = lastErrorMessage();
        const std::u16string name = printerName_;
        abandonDocument();
        fail(u"Cannot start a new page on " + name + u": " + reason);
    }
    ++page_;
}

int Win32Printer::pointsToPixels(float points) const
{
    return int(std::lround(points * float(GetDeviceCaps(dc_, LOGPIXELSY)) / 72.0f));
}

void Win32Printer::printLine(std::u16string_view text)
{
    if (!dc_)
        beginDocument();
    const Face face{fontName_, fontSize_, fontBold_};
    selectFont(face);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc_, &metrics);
    SIZE space{};
    GetTextExtentPoint32W(dc_, L" ", 1, &space);
    const int tabWidth = 8 * space.cx;
    const int width = area_.right - area_.left;
    const int indent = std::min(marginColumns_ * int(space.cx), width / 2);
    const int spacing = metrics.tmHeight + metrics.tmExternalLeading;
    const int least = std::min(spacing, pointsToPixels(face.size));
    const wchar_t* rest = wideData(text);
    int left = int(text.size());
    // An empty text still takes its row.
    for (bool first = true; first || left > 0; first = false) {
        const int x = first ? 0 : indent;
        std::vector<int> stops = tabStops(x - indent, tabWidth, width - x);
        const int count = left > 0 ? fittingUnits(dc_, rest, left, width - x, stops) : 0;
        rows_.push_back({face, x, std::wstring(rest, std::size_t(count)), std::move(stops), spacing, least});
        rest += count;
        left -= count;
    }
}

// Sets the page's rows on its sheets, every row within the printable area.
void Win32Printer::setPage()
{
    std::vector<print::RowHeight> heights;
    heights.reserve(rows_.size());
    for (const PaperRow& row : rows_)
        heights.push_back({double(row.spacing), double(row.least)});
    const std::vector<print::RowPlace> places = print::placeRowsOnSheets(heights, area_.bottom - area_.top);
    const Face* selected = nullptr;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (places[i].onNextSheet) {
            nextSheet();
            selected = nullptr; // a driver may give a new page its own font
        }
        const PaperRow& row = rows_[i];
        if (!selected || *selected != row.face) {
            selectFont(row.face);
            selected = &row.face;
        }
        if (!row.text.empty()) {
            const int x = area_.left + row.x;
            TabbedTextOutW(dc_, x, area_.top + int(std::lround(places[i].y)), row.text.data(),
                           int(row.text.size()), int(row.tabStops.size()), row.tabStops.data(), x);
        }
    }
    rows_.clear();
}

void Win32Printer::newPage()
{
    if (!dc_)
        beginDocument();
    setPage();
    nextSheet();
}

void Win32Printer::endDoc()
{
    if (!dc_)
        return;
    setPage();
    const std::u16string name = printerName_;
    releaseFont();
    const bool ended = EndPage(dc_) > 0 && EndDoc(dc_) > 0;
    const std::u16string reason = ended ? std::u16string() : lastErrorMessage();
    DeleteDC(dc_);
    dc_ = nullptr;
    page_ = 1;
    if (!ended)
        fail(u"Cannot finish the print job on " + name + u": " + reason);
}

// A document cut short is not handed to the printer.
void Win32Printer::abandonDocument() noexcept
{
    if (dc_) {
        releaseFont();
        AbortDoc(dc_);
        DeleteDC(dc_);
    }
    dc_ = nullptr;
    rows_.clear();
    page_ = 1;
}

} // namespace platform::win32
