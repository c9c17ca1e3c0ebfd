/*
 * Wraps a multi-line EDIT control and translates between its pixels and the program's twips and
 * points. A change of font name, size or resolution ends in applyFont, which builds a new font
 * from fontName_ and fontSize_, while the getters report what is really in effect. Width and
 * height are read from the window rectangle and scaled at the current resolution on each call, so
 * no cached size can go stale.
 */
#include "platform/win32/win32_text_box.h"

#include "platform/win32/dpi.h"
#include "platform/win32/wide_text.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

namespace platform::win32 {
namespace {

constexpr COLORREF backgroundColour = RGB(192, 192, 192);
// Dialog template units are a quarter of the font's average character width.
constexpr int tabStopUnits = 8 * 4;

// The platform's default font: the one that message boxes use.
LOGFONTW messageFont()
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        return metrics.lfMessageFont;
    LOGFONTW font{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    return font;
}

} // namespace

Win32TextBox::Win32TextBox(HWND parent)
    : edit_(CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                            WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE |
                                ES_AUTOVSCROLL | ES_WANTRETURN | ES_NOHIDESEL,
                            0, 0, 0, 0, parent, nullptr, GetModuleHandleW(nullptr), nullptr)),
      background_(CreateSolidBrush(backgroundColour))
{
    // Zero asks for the largest limit the control supports; the default would stop typing at about
    // 32,000 characters.
    SendMessageW(edit_, EM_SETLIMITTEXT, 0, 0);
    const LOGFONTW initial = messageFont();
    fontName_ = fromWide(initial.lfFaceName, std::wcslen(initial.lfFaceName));
    // The metrics' height is in the system resolution's pixels.
    fontSize_ = float(std::abs(initial.lfHeight)) * 72.0f / float(systemDpi());
    applyFont();
}

// The edit window is not destroyed here: as a child window it goes with its parent.
Win32TextBox::~Win32TextBox()
{
    DeleteObject(background_);
    if (font_)
        DeleteObject(font_);
}

std::u16string Win32TextBox::text() const
{
    // Straight into the string the caller gets: a large text is copied once, by the control.
    const int length = GetWindowTextLengthW(edit_);
    std::u16string text(std::size_t(length), u'\0');
    // The reported length can exceed the real one, so the string is cut to the count copied. The
    // extra one is for the terminator, which lands on the string's own.
    text.resize(std::size_t(GetWindowTextW(edit_, reinterpret_cast<wchar_t*>(text.data()), length + 1)));
    return text;
}

// The control takes its text null-terminated, which a view need not be.
void Win32TextBox::setText(std::u16string_view text)
{
    SetWindowTextW(edit_, wideText(std::u16string(text)));
}

std::u16string Win32TextBox::fontName() const
{
    HDC dc = GetDC(edit_);
    // Selecting the font makes GDI settle on a real face, so a substitute's name is returned when
    // the requested face is not installed.
    const HGDIOBJ old = SelectObject(dc, font_);
    wchar_t face[LF_FACESIZE] = {};
    const int length = GetTextFaceW(dc, LF_FACESIZE, face);
    SelectObject(dc, old);
    ReleaseDC(edit_, dc);
    return length > 0 ? fromWide(face, std::wcslen(face)) : fontName_;
}

void Win32TextBox::setFontName(const std::u16string& name)
{
    fontName_ = name;
    applyFont();
}

// The size in effect: the whole pixels of the font's height at the resolution in use.
float Win32TextBox::fontSize() const
{
    LOGFONTW font{};
    GetObjectW(font_, sizeof font, &font);
    return float(std::abs(font.lfHeight)) * 72.0f / float(windowDpi(edit_));
}

void Win32TextBox::setFontSize(float points)
{
    // A size of zero or less keeps the previous one.
    if (points > 0)
        fontSize_ = points;
    applyFont();
}

void Win32TextBox::applyFont()
{
    LOGFONTW font{};
    // A negative height means character height without internal leading, which is what points
    // measure. At 96 dpi, 10 points give -13, and fontSize() then reports 9.75.
    font.lfHeight = -std::lround(fontSize_ * float(windowDpi(edit_)) / 72.0f);
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = CLEARTYPE_QUALITY;
    wcsncpy_s(font.lfFaceName, LF_FACESIZE, wideText(fontName_), _TRUNCATE);
    HFONT created = CreateFontIndirectW(&font);
    // The old font stays in use on failure, though the requested name and size remain stored for
    // the next call.
    if (!created)
        return;
    SendMessageW(edit_, WM_SETFONT, WPARAM(created), TRUE);
    // The tab stops are in units of the font's width, so they follow it.
    const int stops = tabStopUnits;
    SendMessageW(edit_, EM_SETTABSTOPS, 1, LPARAM(&stops));
    InvalidateRect(edit_, nullptr, TRUE);
    // WM_SETFONT does not pass ownership, so the old font is deleted here, once the control has
    // stopped using it.
    if (font_)
        DeleteObject(font_);
    font_ = created;
}

void Win32TextBox::dpiChanged()
{
    applyFont();
}

double Win32TextBox::perPixel() const
{
    return twipsPerPixel(windowDpi(edit_));
}

SIZE Win32TextBox::pixelSize() const
{
    RECT frame{};
    GetWindowRect(edit_, &frame);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

void Win32TextBox::resize(int widthPixels, int heightPixels)
{
    SetWindowPos(edit_, nullptr, 0, 0, std::max(0, widthPixels), std::max(0, heightPixels),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

float Win32TextBox::height() const
{
    return pixelsToTwips(pixelSize().cy, perPixel());
}

float Win32TextBox::width() const
{
    return pixelsToTwips(pixelSize().cx, perPixel());
}

void Win32TextBox::setHeight(float twips)
{
    resize(pixelSize().cx, twipsToPixels(twips, perPixel()));
}

void Win32TextBox::setWidth(float twips)
{
    resize(twipsToPixels(twips, perPixel()), pixelSize().cy);
}

std::u16string Win32TextBox::selText() const
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit_, EM_GETSEL, WPARAM(&start), LPARAM(&end));
    if (end <= start)
        return {};
    // The control's offsets count CR LF as two units, as text() does, so they index it directly.
    return text().substr(start, end - start);
}

void Win32TextBox::setSelText(const std::u16string& text)
{
    // TRUE lets the user undo the replacement; with nothing selected, the text goes in at the
    // caret.
    SendMessageW(edit_, EM_REPLACESEL, TRUE, LPARAM(wideText(text)));
}

HBRUSH Win32TextBox::colour(HDC dc) const
{
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, backgroundColour);
    // The brush still belongs to this object, so the caller must not delete it.
    return background_;
}

} // namespace platform::win32
