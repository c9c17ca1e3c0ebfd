// A key typed into the notes text box, offscreen, with documents from 1 KB to 50 MB in it, beside
// the same key typed into a bare plain-text box holding the same text: the time a key press
// takes must not grow with the document more than the toolkit's own box does.

#include "bench_text.h"
#include "platform/qt/qt_text_box.h"
#include "platform/qt/std_text.h"
#include "platform/text_codec.h"

#include <QApplication>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

namespace {

void fill(platform::qt::QtTextBox& box, const QString& text)
{
    box.setText(platform::qt::stdView(text));
}

void fill(QPlainTextEdit& box, const QString& text)
{
    box.setPlainText(text);
}

template <typename Box>
void typeAKey(benchmark::State& state)
{
    Box box;
    box.resize(225, 240);
    fill(box, platform::qt::toQString(platform::decodeText(platform::qt::bytesView(bench::notesBytes(state.range(0)))).text));
    box.show();
    QTextCursor middle = box.textCursor();
    middle.setPosition(box.document()->characterCount() / 2);
    box.setTextCursor(middle);
    QApplication::processEvents();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(&box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(&box, &release);
        QApplication::processEvents();
    }
}

} // namespace

BENCHMARK(typeAKey<QPlainTextEdit>)->Name("typeAKey/bare")->Arg(1 << 10)->Arg(10 << 20)->Arg(50 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(typeAKey<platform::qt::QtTextBox>)->Name("typeAKey/notes")->Arg(1 << 10)->Arg(10 << 20)->Arg(50 << 20)->Unit(benchmark::kMicrosecond);
