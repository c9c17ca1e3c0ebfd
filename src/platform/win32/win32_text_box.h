#pragma once
// Text1 on screen: the system's multi-line EDIT control, light grey with black text, wrapped at
// its edge, with a vertical scroll bar only, no length limit and tab stops every 8 characters.
// Its text is CR LF separated, as the control itself keeps it.

#include "platform/text_box.h"
#include "platform/win32/windows_api.h"

#include <string>

namespace platform::win32 {

class Win32TextBox : public TextBox {
public:
    // A child of the window at the top left of its client area.
    explicit Win32TextBox(HWND parent);
    ~Win32TextBox();
    Win32TextBox(const Win32TextBox&) = delete;
    Win32TextBox& operator=(const Win32TextBox&) = delete;

    HWND handle() const { return edit_; }

    std::u16string text() const override;
    void setText(std::u16string_view text) override;
    std::u16string fontName() const override;
    void setFontName(const std::u16string& name) override;
    float fontSize() const override; // points
    void setFontSize(float points) override;
    float height() const override; // twips
    float width() const override;
    void setHeight(float twips) override;
    void setWidth(float twips) override;
    std::u16string selText() const override;
    void setSelText(const std::u16string& text) override;

    // For the parent window's WM_CTLCOLOREDIT: the colours of the control, and its brush.
    HBRUSH colour(HDC dc) const;
    // The font again at the resolution of the monitor the window went to.
    void dpiChanged();

private:
    void applyFont();
    void resize(int widthPixels, int heightPixels);
    SIZE pixelSize() const;
    double perPixel() const;

    HWND edit_;
    HBRUSH background_;
    HFONT font_ = nullptr;
    std::u16string fontName_;
    float fontSize_;
};

} // namespace platform::win32
