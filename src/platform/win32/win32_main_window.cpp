/*
 * Puts up the program's main window, turns a menu design into a menu bar with shortcut keys, and
 * passes what the user does on to handlers. The constructor makes the window and the text box in
 * it; buildMenuBar then gives each command row a number, which ties together the menu item, its
 * keys, its handler and its name. Messages taken by run reach windowProcedure, which finds the
 * object through the window's user data and calls handle, where the number leads back to the
 * handler. Positions are held by the system, not here: getters and setters read the frame in
 * pixels and convert to or from twips at the window's present resolution.
 */
#include "platform/win32/win32_main_window.h"

#include "platform/text_codec.h"
#include "platform/win32/accelerator_keys.h"
#include "platform/win32/dpi.h"
#include "platform/win32/wide_text.h"

#include <stdexcept>

namespace platform::win32 {
namespace {

// A text of this program's own, in UTF-8 in the source (menu captions, key names).
std::u16string programText(std::string_view text)
{
    return platform::decodeText(text, platform::TextEncoding::Utf8);
}

constexpr wchar_t windowClass[] = L"Quillet";
constexpr DWORD windowStyle = WS_OVERLAPPEDWINDOW;
// Menu command identifiers start here, above those the system uses.
constexpr WORD firstCommand = 100;
// The program's icon in its resources.
constexpr WORD iconResource = 1;

void registerWindowClass(HINSTANCE instance, WNDPROC procedure)
{
    WNDCLASSEXW description{};
    description.cbSize = sizeof description;
    description.lpfnWndProc = procedure;
    description.hInstance = instance;
    description.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(iconResource));
    description.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(iconResource), IMAGE_ICON,
                                                        GetSystemMetrics(SM_CXSMICON),
                                                        GetSystemMetrics(SM_CYSMICON), 0));
    description.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // The system takes a colour index plus one in place of a brush, since index 0 is a valid
    // colour and a null brush means no background.
    description.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    description.lpszClassName = windowClass;
    // The result is not looked at: a class already registered by this process serves as well, and
    // with no class at all CreateWindowExW fails and the constructor throws.
    RegisterClassExW(&description);
}

} // namespace

// Messages already arrive while CreateWindowExW runs, and windowProcedure sets window_ from the
// pointer passed last. Until the text box is built text1_ is null, which is why handle tests it.
Win32MainWindow::Win32MainWindow(EventDelivery& delivery) : delivery_(delivery)
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    registerWindowClass(instance, &Win32MainWindow::windowProcedure);
    window_ = CreateWindowExW(0, windowClass, L"Quillet", windowStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, this);
    if (!window_)
        throw std::runtime_error("the main window cannot be created");
    text1_ = std::make_unique<Win32TextBox>(window_);
    const double tpp = perPixel();
    SetWindowPos(text1_->handle(), nullptr, 0, 0, twipsToPixels(designClientWidth - designText1Inset, tpp),
                 twipsToPixels(designClientHeight - designText1Inset, tpp), SWP_NOZORDER | SWP_NOACTIVATE);
}

Win32MainWindow::~Win32MainWindow()
{
    if (accelerators_)
        DestroyAcceleratorTable(accelerators_);
    // The window may be gone already, if the user closed it. Otherwise the user data is cleared
    // first, so messages sent during destruction go to DefWindowProcW instead of this
    // half-destroyed object, and no quit message is posted.
    if (IsWindow(window_)) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
}

void Win32MainWindow::buildMenuBar(const std::vector<MenuEntry>& design)
{
    HMENU bar = CreateMenu();
    std::vector<HMENU> open; // open[d] receives the rows of depth d + 1
    std::vector<ACCEL> keys;
    for (std::size_t i = 0; i < design.size(); ++i) {
        const MenuEntry& row = design[i];
        // Cuts the stack back to the row's ancestors. With depths 0, 1, 1, 0 the first row opens a
        // submenu, the next two go into open[0], and the last empties the stack and returns to the
        // bar. A row may be at most one level deeper than the row before it, or the stack would be
        // filled up with null menus.
        open.resize(std::size_t(row.depth));
        HMENU parent = row.depth == 0 ? bar : open.back();
        std::u16string caption = programText(row.caption);
        // A row followed by a deeper one becomes a submenu. It gets no command number, so its
        // click and shortcuts are not used and setChecked does not know its name.
        const bool hasSubmenu = i + 1 < design.size() && design[i + 1].depth > row.depth;
        if (hasSubmenu) {
            HMENU submenu = CreatePopupMenu();
            AppendMenuW(parent, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(submenu), wideText(caption));
            open.push_back(submenu);
            continue;
        }
        if (caption == u"-") {
            AppendMenuW(parent, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        // The number comes from the row's place in the whole design, so submenus and separators
        // leave gaps: row 7 is command 107.
        const WORD command = WORD(firstCommand + i);
        if (*row.shortcut != '\0')
            caption += u'\t' + programText(row.shortcut);
        AppendMenuW(parent, MF_STRING, command, wideText(caption));
        // Both keys send the same command, but the caption shows just the first, after the tab.
        for (const char* shortcut : {row.shortcut, row.extraShortcut}) {
            if (*shortcut == '\0')
                continue;
            const std::optional<ACCEL> key = acceleratorFor(shortcut, command);
            if (!key)
                throw std::logic_error(std::string("the menu design names an unknown key: ") + shortcut);
            keys.push_back(*key);
        }
        if (row.click)
            commands_[command] = row.click;
        items_[programText(row.name)] = command;
    }
    SetMenu(window_, bar);
    if (accelerators_)
        DestroyAcceleratorTable(accelerators_);
    // Without any keys this gives null, which run and the destructor allow for.
    accelerators_ = CreateAcceleratorTableW(keys.data(), int(keys.size()));
    placeAsDesigned();
}

// As designed, the client area below the menu bar is placed, and the frame comes around it.
void Win32MainWindow::placeAsDesigned()
{
    const unsigned dpi = windowDpi(window_);
    const double tpp = twipsPerPixel(dpi);
    RECT client{twipsToPixels(designClientLeft, tpp), twipsToPixels(designClientTop, tpp), 0, 0};
    // The width is converted by itself and added to the left edge, so rounding cannot make the
    // size depend on the position.
    client.right = client.left + twipsToPixels(designClientWidth, tpp);
    client.bottom = client.top + twipsToPixels(designClientHeight, tpp);
    const RECT outer = frameAround(client, windowStyle, 0, true, dpi);
    place(outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top);
}

RECT Win32MainWindow::frame() const
{
    RECT outer{};
    GetWindowRect(window_, &outer);
    return outer;
}

double Win32MainWindow::perPixel() const
{
    return twipsPerPixel(windowDpi(window_));
}

void Win32MainWindow::place(int x, int y, int width, int height)
{
    // A size change sends WM_SIZE before this call returns, so the resize handler can run inside
    // any of the setters.
    SetWindowPos(window_, nullptr, x, y, std::max(1, width), std::max(1, height),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

float Win32MainWindow::top() const
{
    return pixelsToTwips(frame().top, perPixel());
}

float Win32MainWindow::left() const
{
    return pixelsToTwips(frame().left, perPixel());
}

float Win32MainWindow::height() const
{
    const RECT outer = frame();
    return pixelsToTwips(outer.bottom - outer.top, perPixel());
}

float Win32MainWindow::width() const
{
    const RECT outer = frame();
    return pixelsToTwips(outer.right - outer.left, perPixel());
}

void Win32MainWindow::setTop(float twips)
{
    // The other three values go back as the pixels just read, so that setting one property cannot
    // shift the others through rounding.
    const RECT outer = frame();
    place(outer.left, twipsToPixels(twips, perPixel()), outer.right - outer.left, outer.bottom - outer.top);
}

void Win32MainWindow::setLeft(float twips)
{
    const RECT outer = frame();
    place(twipsToPixels(twips, perPixel()), outer.top, outer.right - outer.left, outer.bottom - outer.top);
}

void Win32MainWindow::setHeight(float twips)
{
    const RECT outer = frame();
    place(outer.left, outer.top, outer.right - outer.left, twipsToPixels(twips, perPixel()));
}

void Win32MainWindow::setWidth(float twips)
{
    const RECT outer = frame();
    place(outer.left, outer.top, twipsToPixels(twips, perPixel()), outer.bottom - outer.top);
}

void Win32MainWindow::setChecked(const std::u16string& item, bool checked)
{
    const auto found = items_.find(item);
    if (found == items_.end())
        throw std::logic_error("no menu item of that name");
    CheckMenuItem(GetMenu(window_), found->second, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

bool Win32MainWindow::checked(const std::u16string& item) const
{
    const auto found = items_.find(item);
    return found != items_.end() &&
           (GetMenuState(GetMenu(window_), found->second, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

void Win32MainWindow::show(int showCommand)
{
    ShowWindow(window_, showCommand);
    UpdateWindow(window_);
    SetFocus(text1_->handle());
}

int Win32MainWindow::run()
{
    MSG message;
    // GetMessageW gives 0 for the quit message and -1 for an error; both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (accelerators_ && TranslateAcceleratorW(window_, accelerators_, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return int(message.wParam);
}

LRESULT CALLBACK Win32MainWindow::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Win32MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    // Messages that come before WM_NCCREATE find no object here and get the default handling.
    auto* self = reinterpret_cast<Win32MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return self ? self->handle(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT Win32MainWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND: {
        const auto command = commands_.find(LOWORD(wParam));
        // The high word is 0 from a menu and 1 from an accelerator; notifications from a control
        // carry its window in lParam and are left to the default.
        if (HIWORD(wParam) <= 1 && lParam == 0 && command != commands_.end()) {
            delivery_.deliver(command->second);
            return 0;
        }
        break;
    }
    case WM_CTLCOLOREDIT:
        if (text1_ && reinterpret_cast<HWND>(lParam) == text1_->handle())
            return reinterpret_cast<LRESULT>(text1_->colour(reinterpret_cast<HDC>(wParam)));
        break;
    case WM_SIZE:
        // Minimizing leaves an empty client area, so the handler is not asked to lay it out.
        if (resizeHandler_ && wParam != SIZE_MINIMIZED)
            delivery_.deliver(resizeHandler_);
        return 0;
    // Text1 is the only control, so it has the keyboard focus whenever the window is active.
    case WM_SETFOCUS:
        if (text1_)
            SetFocus(text1_->handle());
        return 0;
    case WM_DPICHANGED: {
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        // Moving comes first, so a resize handler called from here runs before the text box has
        // taken up the new resolution.
        place(suggested->left, suggested->top, suggested->right - suggested->left,
              suggested->bottom - suggested->top);
        if (text1_)
            text1_->dpiChanged();
        return 0;
    }
    case WM_DESTROY:
        // Ends the loop in run with exit code 0; the object itself lives on until its owner
        // destroys it.
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

} // namespace platform::win32
