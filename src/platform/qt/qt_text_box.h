#pragma once
// Text1 on screen: a plain-text box, light grey with black text, wrapped at its edge, with a
// vertical scroll bar only. Key sequences that belong to the menu are left to the menu.

#include "platform/text_box.h"

#include <QKeySequence>
#include <QList>
#include <QPlainTextEdit>

namespace platform::qt {

class QtTextBox : public QPlainTextEdit, public platform::TextBox {
public:
    explicit QtTextBox(QWidget* parent = nullptr);

    void setMenuShortcuts(QList<QKeySequence> shortcuts) { menuShortcuts_ = std::move(shortcuts); }

    QString text() const override;
    void setText(const QString& text) override;
    QString fontName() const override;
    void setFontName(const QString& name) override;
    float fontSize() const override;
    void setFontSize(float points) override;
    float height() const override;
    float width() const override;
    void setHeight(float twips) override;
    void setWidth(float twips) override;
    QString selText() const override;
    void setSelText(const QString& text) override;

protected:
    bool event(QEvent* event) override;

private:
    bool belongsToMenu(const QKeyEvent& key) const;

    QList<QKeySequence> menuShortcuts_;
};

} // namespace platform::qt
