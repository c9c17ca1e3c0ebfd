#pragma once
// Form1 on screen: a resizable window titled "Quillet" with the menu bar and Text1 at the top
// left of its client area. Top, Left, Height and Width are the outer frame as the system reports
// it, in twips at the resolution of the monitor the window is on. The menu bar is built from the
// menu design; the keys of its items are an accelerator table that the message loop applies
// before Text1 sees a key, so each command runs once.

#include "platform/event_delivery.h"
#include "platform/menus.h"
#include "platform/window.h"
#include "platform/win32/win32_text_box.h"
#include "platform/win32/windows_api.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::win32 {

class Win32MainWindow : public Window, public Menus {
public:
    // Every command and the resize handler run through the delivery.
    explicit Win32MainWindow(EventDelivery& delivery);
    ~Win32MainWindow();
    Win32MainWindow(const Win32MainWindow&) = delete;
    Win32MainWindow& operator=(const Win32MainWindow&) = delete;

    HWND handle() const { return window_; }
    Win32TextBox& text1() { return *text1_; }
    // Builds the menu bar and places the window as designed.
    void buildMenuBar(const std::vector<MenuEntry>& design);
    void setResizeHandler(std::function<void()> handler) { resizeHandler_ = std::move(handler); }

    float top() const override;
    float left() const override;
    float height() const override;
    float width() const override;
    void setTop(float twips) override;
    void setLeft(float twips) override;
    void setHeight(float twips) override;
    void setWidth(float twips) override;
    WindowHandle hWnd() const override { return reinterpret_cast<WindowHandle>(window_); }

    void setChecked(const std::u16string& item, bool checked) override;
    bool checked(const std::u16string& item) const;

    void show(int showCommand);
    // Delivers messages until the program ends; gives the exit code.
    int run();

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void placeAsDesigned();
    RECT frame() const;
    double perPixel() const;
    void place(int x, int y, int width, int height);

    EventDelivery& delivery_;
    HWND window_ = nullptr;
    std::unique_ptr<Win32TextBox> text1_;
    HACCEL accelerators_ = nullptr;
    std::map<WORD, std::function<void()>> commands_;
    std::map<std::u16string, WORD> items_;
    std::function<void()> resizeHandler_;
};

} // namespace platform::win32
