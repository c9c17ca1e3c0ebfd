#include "platform/qt/qt_main_window.h"

#include "platform/event_delivery.h"
#include "platform/qt/std_text.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_placement.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

namespace platform::qt {
namespace {

constexpr float heightAllowance = 690;
constexpr float widthAllowance = 120;

} // namespace

QtMainWindow::QtMainWindow(platform::EventDelivery& delivery)
    : delivery_(delivery), text1_(nullptr)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quillet"));
    auto* client = new QWidget(this);
    setCentralWidget(client);
    text1_ = new QtTextBox(client);
    text1_->move(0, 0);
    text1_->setHeight(designClientHeight - designText1Inset);
    text1_->setWidth(designClientWidth - designText1Inset);
    setFocusProxy(text1_);
}

// As designed, the client area below the menu bar is placed; the frame is the window manager's and
// comes around it. The menu bar's height is known once it holds its menus.
void QtMainWindow::placeAsDesigned()
{
    const double tpp = perPixel();
    const int menuHeight = menuBarHeight();
    setGeometry(twipsToPixels(designClientLeft, tpp), twipsToPixels(designClientTop, tpp) - menuHeight,
                twipsToPixels(designClientWidth, tpp), twipsToPixels(designClientHeight, tpp) + menuHeight);
}

void QtMainWindow::buildMenuBar(const std::vector<platform::MenuEntry>& design)
{
    std::vector<QMenu*> open; // open[d] receives the entries of depth d + 1
    QList<QKeySequence> shortcuts;
    for (std::size_t i = 0; i < design.size(); ++i) {
        const platform::MenuEntry& entry = design[i];
        const QString name = QString::fromLatin1(entry.name);
        const QString caption = QString::fromUtf8(entry.caption);
        open.resize(std::size_t(entry.depth));
        const bool hasSubmenu = i + 1 < design.size() && design[i + 1].depth > entry.depth;
        QAction* action = nullptr;
        if (hasSubmenu) {
            QMenu* menu = entry.depth == 0 ? menuBar()->addMenu(caption) : open.back()->addMenu(caption);
            menu->setObjectName(name);
            action = menu->menuAction();
            open.push_back(menu);
        } else if (caption == QLatin1String("-")) {
            action = open.back()->addSeparator();
        } else {
            action = entry.depth == 0 ? menuBar()->addAction(caption) : open.back()->addAction(caption);
            QList<QKeySequence> keys; // the first is the one the menu shows
            for (const char* key : {entry.shortcut, entry.extraShortcut}) {
                if (*key != '\0')
                    keys.append(QKeySequence(QString::fromLatin1(key), QKeySequence::PortableText));
            }
            action->setShortcuts(keys);
            action->setShortcutContext(Qt::WindowShortcut);
            shortcuts.append(keys);
            if (entry.click) {
                connect(action, &QAction::triggered, this,
                        [this, click = entry.click] { delivery_.deliver(click); });
            }
        }
        action->setObjectName(name);
        items_.insert(name, action);
    }
    text1_->setMenuShortcuts(std::move(shortcuts));
    text1_->setEditCommands({items_.value(QStringLiteral("mnucopy")), items_.value(QStringLiteral("mnucut")),
                             items_.value(QStringLiteral("mnupaste")), items_.value(QStringLiteral("mnuDelete"))});
    placeAsDesigned();
}

double QtMainWindow::perPixel() const
{
    return twipsPerPixel(*this);
}

int QtMainWindow::menuBarHeight() const
{
    const int forWidth = menuBar()->heightForWidth(QMainWindow::width());
    return forWidth > 0 ? forWidth : menuBar()->sizeHint().height();
}

float QtMainWindow::top() const
{
    return pixelsToTwips(pos().y(), perPixel());
}

float QtMainWindow::left() const
{
    return pixelsToTwips(pos().x(), perPixel());
}

float QtMainWindow::height() const
{
    return pixelsToTwips(QMainWindow::height() - menuBarHeight(), perPixel()) + heightAllowance;
}

float QtMainWindow::width() const
{
    return pixelsToTwips(QMainWindow::width(), perPixel()) + widthAllowance;
}

void QtMainWindow::setTop(float twips)
{
    move(pos().x(), twipsToPixels(twips, perPixel()));
}

void QtMainWindow::setLeft(float twips)
{
    move(twipsToPixels(twips, perPixel()), pos().y());
}

void QtMainWindow::setHeight(float twips)
{
    const int client = std::max(0, twipsToPixels(twips - heightAllowance, perPixel()));
    resize(QMainWindow::width(), client + menuBarHeight());
}

void QtMainWindow::setWidth(float twips)
{
    resize(std::max(1, twipsToPixels(twips - widthAllowance, perPixel())), QMainWindow::height());
}

WindowHandle QtMainWindow::hWnd() const
{
    return reinterpret_cast<WindowHandle>(static_cast<const QWidget*>(this));
}

void QtMainWindow::setChecked(const std::u16string& item, bool checked)
{
    QAction* action = items_.value(toQString(item));
    Q_ASSERT_X(action, "QtMainWindow::setChecked", qPrintable(toQString(item)));
    if (!action)
        return;
    // Only a marked item is checkable, so unmarked ones look as designed.
    if (checked)
        action->setCheckable(true);
    action->setChecked(checked);
    if (!checked)
        action->setCheckable(false);
}

// Changing a shown widget's window flags re-creates its native window, which moves it and
// hides it; on the native window the change only updates the window manager's state.
void QtMainWindow::setStaysOnTop(bool on)
{
    QWindow* native = windowHandle();
    if (native && isVisible())
        native->setFlag(Qt::WindowStaysOnTopHint, on);
    else
        setWindowFlag(Qt::WindowStaysOnTopHint, on);
}

// Before the window first appears, a layout saved on a larger screen or on one no longer there
// is brought within reach; the stored layout itself changes only when the user saves. This runs
// before the native window exists, while a move still places the frame's corner.
void QtMainWindow::setVisible(bool visible)
{
    if (visible && !placedWithinReach_) {
        placedWithinReach_ = true;
        placeWithinReach();
    }
    QMainWindow::setVisible(visible);
}

void QtMainWindow::placeWithinReach()
{
    const QMargins margins = frameMargins(*this);
    const QRect frame(pos(), size().grownBy(margins));
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    const QRect placed = reachableFrame(frame, margins, areas);
    if (placed == frame)
        return;
    move(placed.topLeft());
    resize(placed.size().shrunkBy(margins));
}

void QtMainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (resizeHandler_)
        delivery_.deliver(resizeHandler_);
}

} // namespace platform::qt
