#pragma once
// Form1 on screen: a resizable window titled "Quillet" with the menu bar and Text1 at the top
// left of the client area. Its outer Height and Width in twips are the client area below the
// menu bar plus the design's own allowances (690 high, 120 wide), so that the resize rule keeps
// the text box inside the client area under any window manager, even before the first show.
// Top and Left are the frame's top-left corner.

#include "platform/menus.h"
#include "platform/qt/qt_text_box.h"
#include "platform/window.h"

#include <QHash>
#include <QMainWindow>
#include <functional>
#include <vector>

class QAction;

namespace platform {
class EventDelivery;
}

namespace platform::qt {

class QtMainWindow : public QMainWindow, public platform::Window, public platform::Menus {
public:
    explicit QtMainWindow(platform::EventDelivery& delivery);

    QtTextBox& text1() { return *text1_; }
    // Builds the menu bar and places the window as designed.
    void buildMenuBar(const std::vector<platform::MenuEntry>& design);
    void setResizeHandler(std::function<void()> handler) { resizeHandler_ = std::move(handler); }

    float top() const override;
    float left() const override;
    float height() const override;
    float width() const override;
    void setTop(float twips) override;
    void setLeft(float twips) override;
    void setHeight(float twips) override;
    void setWidth(float twips) override;
    WindowHandle hWnd() const override;

    void setChecked(const std::u16string& item, bool checked) override;

    void setStaysOnTop(bool on);

    void setVisible(bool visible) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeAsDesigned();
    void placeWithinReach();
    int menuBarHeight() const;
    double perPixel() const;

    platform::EventDelivery& delivery_;
    QtTextBox* text1_;
    QHash<QString, QAction*> items_;
    std::function<void()> resizeHandler_;
    bool placedWithinReach_ = false;
};

} // namespace platform::qt
