// The floor for start-up figures: a bare window with one plain-text box that reads the file in
// one read and shows it. Nothing a notepad could do with Qt takes less.

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QPlainTextEdit text;
    if (argc > 1) {
        QFile file(QString::fromLocal8Bit(argv[1]));
        if (file.open(QIODevice::ReadOnly))
            text.setPlainText(QString::fromUtf8(file.readAll()));
    }
    text.resize(225, 240);
    text.show();
    return QApplication::exec();
}
