#pragma once
// The program's message box: its text, an OK button and no icon, sized to its text but never
// larger than the available area of its screen; text that does not fit scrolls.

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QScrollArea;

namespace platform::qt {

class MessageDialog : public QDialog {
public:
    MessageDialog(const QString& title, const QString& text, QWidget* parent);

private:
    void fitScreen(QLabel& label, QScrollArea& area, QDialogButtonBox& buttons);
};

} // namespace platform::qt
