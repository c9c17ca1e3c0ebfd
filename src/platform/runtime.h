#pragma once
// The runtime services that the main window's logic is given, all held by reference.

namespace platform {

class Application;
class Window;
class TextBox;
class Menus;
class MessageBox;
class SettingsStore;
class User32;
class Printer;
class Clock;
class Clipboard;
class Screen;
class TextCase;

struct Runtime {
    Application& app;
    Window& window;
    TextBox& text1;
    Menus& menus;
    MessageBox& messageBox;
    SettingsStore& settings;
    User32& user32;
    Printer& printer;
    Clock& clock;
    Clipboard& clipboard;
    Screen& screen;
    TextCase& textCase;
};

} // namespace platform
