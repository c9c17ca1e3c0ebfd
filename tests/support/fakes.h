#pragma once
// Fakes of the runtime services for logic tests. Each records what the logic asked of it, in
// order, so a test can check both effects and sequences.

#include "platform/application.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/text_case.h"
#include "platform/menus.h"
#include "platform/message_box.h"
#include "platform/runtime.h"
#include "platform/settings_store.h"
#include "platform/text_box.h"
#include "platform/user32.h"
#include "platform/window.h"
#include "support/fake_printer.h"
#include "support/temporary_folder.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fakes {

class Application : public platform::Application {
public:
    std::u16string programDirectory() const override { return directory; }
    bool previousInstance() override { return anotherRunning; }
    platform::Version version() const override { return {1, 6, 7}; }
    void endProgram() override { isEnded = true; }
    bool ended() const override { return isEnded; }

    std::u16string directory;
    bool anotherRunning = false;
    bool isEnded = false;
};

class Window : public platform::Window {
public:
    float top() const override { return top_; }
    float left() const override { return left_; }
    float height() const override { return height_; }
    float width() const override { return width_; }
    void setTop(float twips) override { top_ = twips; }
    void setLeft(float twips) override { left_ = twips; }
    void setHeight(float twips) override { height_ = twips; }
    void setWidth(float twips) override { width_ = twips; }
    platform::WindowHandle hWnd() const override { return 4242; }

    // As designed: client 3165 x 4365 plus the allowances of the frame and menu bar.
    float top_ = 1125, left_ = 7965, height_ = 5055, width_ = 3285;
};

class TextBox : public platform::TextBox {
public:
    std::u16string text() const override { return text_; }
    void setText(std::u16string_view text) override
    {
        text_ = text;
        ++assignments;
    }
    std::u16string fontName() const override { return fontName_; }
    void setFontName(const std::u16string& name) override { fontName_ = name; }
    // Like a real font, the size in effect may differ from the one set.
    float fontSize() const override { return reportedSize ? *reportedSize : fontSize_; }
    void setFontSize(float points) override { fontSize_ = points; }
    float height() const override { return height_; }
    float width() const override { return width_; }
    void setHeight(float twips) override { height_ = twips; }
    void setWidth(float twips) override { width_ = twips; }
    std::u16string selText() const override { return text_.substr(selStart, selLength); }
    void setSelText(const std::u16string& text) override
    {
        text_.replace(selStart, selLength, text);
        selStart += text.size();
        selLength = 0;
    }
    void select(std::size_t start, std::size_t length)
    {
        selStart = start;
        selLength = length;
    }

    std::u16string text_;
    std::size_t selStart = 0, selLength = 0;
    int assignments = 0;
    std::u16string fontName_ = u"Design Sans";
    float fontSize_ = 10;
    std::optional<float> reportedSize;
    float height_ = 4335, width_ = 3135;
};

class Menus : public platform::Menus {
public:
    void setChecked(const std::u16string& item, bool on) override;
    bool isChecked(const std::u16string& item) const { return checked.contains(item); }

    std::set<std::u16string> checked;
    std::vector<std::u16string> writes; // item names in the order their marks were written
};

struct Message {
    std::u16string text;
    std::optional<std::u16string> title;
};

class MessageBox : public platform::MessageBox {
public:
    void show(const std::u16string& text, const std::optional<std::u16string>& title) override
    {
        shown.push_back({text, title});
    }
    std::vector<Message> shown;
};

class SettingsStore : public platform::SettingsStore {
public:
    std::u16string read(const std::u16string& application, const std::u16string& section,
                        const std::u16string& key, const std::u16string& defaultValue) const override;
    void write(const std::u16string& application, const std::u16string& section,
               const std::vector<platform::SettingsEntry>& entries) override;

    // Keys are "application/section/key".
    std::map<std::u16string, std::u16string> values;
    mutable std::vector<std::u16string> reads;
    std::vector<std::u16string> writes;   // the keys written, in order
    int writeCalls = 0;   // each stored all its keys or none
    bool failWrites = false;
    std::function<void()> beforeWrite; // run as each write begins
};

struct SetWindowPosCall {
    platform::WindowHandle hWnd, insertAfter;
    int x, y, cx, cy;
    unsigned flags;
};

class User32 : public platform::User32 {
public:
    bool SetWindowPos(platform::WindowHandle hWnd, platform::WindowHandle insertAfter, int x, int y,
                      int cx, int cy, unsigned flags) override
    {
        calls.push_back({hWnd, insertAfter, x, y, cx, cy, flags});
        return true;
    }
    std::vector<SetWindowPosCall> calls;
};

class Clock : public platform::Clock {
public:
    std::u16string shortDate() const override { return date; }
    std::u16string longTime() const override { return time; }
    std::u16string date = u"21/12/1998";
    std::u16string time = u"14:05:09";
};

// Lower-cases the letters A to Z alone, so that a test sees which text went through it.
class TextCase : public platform::TextCase {
public:
    std::u16string toLower(std::u16string_view text) const override;
};

// Holds plain text or, standing for any other format, a picture.
class Clipboard : public platform::Clipboard {
public:
    void clear() override
    {
        text_.clear();
        hasPicture = false;
        log.push_back(u"clear");
    }
    void setText(const std::u16string& text) override
    {
        text_ = text;
        log.push_back(u"set " + text_);
    }
    std::u16string text() const override { return text_; }

    std::u16string text_;
    bool hasPicture = false;
    std::vector<std::u16string> log;
};

// The focused control is the text box, unless a test takes the focus away.
class Screen : public platform::Screen {
public:
    explicit Screen(platform::Control& focused) : focused_(&focused) {}
    platform::Control& activeControl() override;
    void setFocus(platform::Control* control) { focused_ = control; }
    void setBusy(bool on) override { busy.push_back(on); }

    std::vector<bool> busy; // every change of the pointer, in order

private:
    platform::Control* focused_;
};

// All fakes together, with a program directory of the test's own.
struct Desktop {
    Desktop();

    platform::Runtime runtime();
    // The same services with a real printer of the caller's in place of the fake one.
    platform::Runtime runtimeWith(platform::Printer& realPrinter);
    std::filesystem::path notesPath() const;
    void writeNotes(const std::string& bytes) const;
    std::string notes() const;
    void storeSetting(const std::u16string& key, const std::u16string& value);
    std::u16string storedSetting(const std::u16string& key) const;

    TemporaryFolder directory;
    Application app;
    Window window;
    TextBox text1;
    Menus menus;
    MessageBox messageBox;
    SettingsStore settings;
    User32 user32;
    Printer printer;
    Clock clock;
    Clipboard clipboard;
    Screen screen{text1};
    TextCase textCase;
};

} // namespace fakes
