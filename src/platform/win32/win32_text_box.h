#pragma once
// Text1 on screen: the system's multi-line EDIT control, light grey with black text, wrapped at
// its edge, with a vertical scroll bar only, no length limit and tab stops every 8 characters.
// Its text is CR LF separated, as the control itself keeps it.

#include "platform/win32/windows_api.h"

#include <string>

namespace platform::win32 {

class Win32TextBox {
public:
    // A child of the window at the top left of its client area.
    explicit Win32TextBox(HWND parent);
    ~Win32TextBox();
    Win32TextBox(const Win32TextBox&) = delete;
    Win32TextBox& operator=(const Win32TextBox&) = delete;

    HWND handle() const { return edit_; }

    std::u16string text() const;
    void setText(const std::u16string& text);
    std::u16string fontName() const;
    void setFontName(const std::u16string& name);
    float fontSize() const; // points
    void setFontSize(float points);
    float height() const; // twips
    float width() const;
    void setHeight(float twips);
    void setWidth(float twips);
    std::u16string selText() const;
    void setSelText(const std::u16string& text);

    // For the parent window's WM_CTLCOLOREDIT: the colours of the control, and its brush.
    HBRUSH colour(HDC dc) const;
    // The font again at the resolution of the monitor the window went to.
    void dpiChanged();

private:
    void applyFont();
    void resize(int widthPixels, int heightPixels);
    SIZE pixelSize() const;

    HWND edit_;
    HBRUSH background_;
    HFONT font_ = nullptr;
    std::u16string fontName_;
    float fontSize_;
};

} // namespace platform::win32
