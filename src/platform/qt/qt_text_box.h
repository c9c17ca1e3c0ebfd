#pragma once
// Text1 on screen: a plain-text box, light grey with black text, wrapped at its edge, with a
// vertical scroll bar only. Key sequences that belong to the menu are left to the menu, and the
// box's own ways to the clipboard (its context menu, Ctrl+Insert, Shift+Insert) run the window's
// Edit commands, so that every way out of the box gives the same plain text.

#include "platform/text_box.h"

#include <QKeySequence>
#include <QList>
#include <QPlainTextEdit>

class QAction;

namespace platform::qt {

class QtTextBox : public QPlainTextEdit, public platform::TextBox {
public:
    // The window's Edit menu items that the box's own editing paths trigger.
    struct EditCommands {
        QAction* copy = nullptr;
        QAction* cut = nullptr;
        QAction* paste = nullptr;
        QAction* remove = nullptr;
    };

    explicit QtTextBox(QWidget* parent = nullptr);

    void setMenuShortcuts(QList<QKeySequence> shortcuts) { menuShortcuts_ = std::move(shortcuts); }
    void setEditCommands(const EditCommands& commands) { editCommands_ = commands; }

    std::u16string text() const override;
    // The caret goes to the top. Replacing a text is one step that undo takes back; filling the
    // box when there is nothing to take back is not.
    // The document copies the text, as it would a QString's.
    void setText(std::u16string_view text) override;
    std::u16string fontName() const override;
    void setFontName(const std::u16string& name) override;
    float fontSize() const override;
    void setFontSize(float points) override;
    float height() const override;
    float width() const override;
    void setHeight(float twips) override;
    void setWidth(float twips) override;
    std::u16string selText() const override;
    void setSelText(const std::u16string& text) override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void keepCaretOffMarks();
    bool belongsToMenu(const QKeyEvent& key) const;
    bool runEditCommand(const QKeyEvent& key);
    bool deleteMarkedCharacter(const QKeyEvent& key);
    void insertTyped(const QString& text);

    QList<QKeySequence> menuShortcuts_;
    EditCommands editCommands_;
};

} // namespace platform::qt
