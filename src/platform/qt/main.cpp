// Wires the Qt backend to Form1 and runs the event loop.

#include "platform/event_delivery.h"
#include "platform/menus.h"
#include "platform/qt/cups_print_system.h"
#include "platform/qt/ini_file_settings_store.h"
#include "platform/qt/platform_choice.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_clock.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_screen.h"
#include "platform/qt/qt_text_case.h"
#include "platform/qt/qt_user32.h"
#include "shell/form1.h"

#include <QApplication>
#include <QByteArray>
#include <QIcon>

int main(int /*argc*/, char* argv[])
{
    const std::string_view qtPlatform = platform::qt::chosenQtPlatform(platform::qt::currentDisplayEnvironment());
    if (!qtPlatform.empty())
        qputenv("QT_QPA_PLATFORM", QByteArray(qtPlatform.data(), qsizetype(qtPlatform.size())));
    // The program takes no arguments, the toolkit's own options (-title, -geometry, -style, ...)
    // included: the title and the stored layout are the program's.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication qtApp(qtArgc, qtArgv);
    QApplication::setApplicationName(QStringLiteral("Quillet"));
    // The name of the menu entry that desktop-entry.sh writes, so the desktop matches the two.
    QApplication::setDesktopFileName(QStringLiteral("quillet"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/quillet-16.png"));
    icon.addFile(QStringLiteral(":/icons/quillet-32.png"));
    QApplication::setWindowIcon(icon);

    platform::qt::QtApplication app;
    platform::qt::QtMessageBox messageBox;
    platform::EventDelivery delivery(app, messageBox);
    platform::qt::QtMainWindow window(delivery);
    messageBox.setParent(&window);
    platform::qt::IniFileSettingsStore settings;
    platform::qt::QtUser32 user32(window);
    platform::qt::DefaultPrinterDestination defaultPrinter;
    platform::qt::QtPrinter printer(defaultPrinter);
    platform::qt::QtClock clock;
    platform::qt::QtClipboard clipboard;
    platform::qt::QtScreen screen;
    platform::qt::QtTextCase textCase;

    Form1 form({app, window, window.text1(), window, messageBox, settings, user32, printer, clock,
                clipboard, screen, textCase});
    window.buildMenuBar(form.menuDesign());
    window.setResizeHandler([&form] { form.Form_Resize(); });

    // A notes file that exists but cannot be read ends the program after its message, so that
    // nothing can later be saved over it.
    {
        const platform::qt::IniFileSettingsStore::Hold oneReadOfTheSettings(settings);
        if (!delivery.deliver([&form] { form.Form_Load(); }) || app.ended())
            return app.ended() ? 0 : 1;
    }
    window.show();
    return QApplication::exec();
}
