// The notes text through the real window, offscreen: Save (F2) of 50 MB and 200 MB read out of
// the real text box and written by the real save, beside one plain write and fsync of the same
// bytes and beside the toolkit's own read of its document; and a start-up's loading of a file of
// old Mac lines (each ended by a lone CR) beside the same text with CR LF.

#include "bench_text.h"
#include "platform/event_delivery.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_user32.h"
#include "shell/form1.h"
#include "support/fakes.h"

#include <QApplication>
#include <QDir>
#include <benchmark/benchmark.h>

namespace {

// Form1 on the real window and text box; the other services are the tests' fakes.
struct Window {
    Window()
    {
        window.buildMenuBar(form.menuDesign());
    }
    // Started on a notes file of these bytes.
    explicit Window(const QByteArray& notes) : Window()
    {
        desktop.writeNotes(notes.toStdString());
        form.Form_Load();
    }
    fakes::Desktop desktop;
    platform::EventDelivery delivery{desktop.app, desktop.messageBox};
    platform::qt::QtMainWindow window{delivery};
    platform::qt::QtUser32 user32{window};
    Form1 form{{desktop.app, window, window.text1(), window, desktop.messageBox, desktop.settings, user32,
                desktop.printer, desktop.clock, desktop.clipboard, desktop.screen, desktop.textCase}};
};

void plainWriteAndSync(benchmark::State& state)
{
    const QByteArray& bytes = bench::notesBytes(state.range(0));
    Window place;
    const QByteArray path = QDir(place.desktop.directory.path()).filePath("plain.txt").toLocal8Bit();
    for (auto _ : state)
        if (!bench::writeAndSync(path, bytes))
            state.SkipWithError("write failed");
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void saveFromWindow(benchmark::State& state)
{
    const QByteArray& bytes = bench::notesBytes(state.range(0));
    Window w(bytes);
    for (auto _ : state)
        w.form.mnuSave_Click();
    if (w.desktop.notes() != bytes.toStdString())
        state.SkipWithError("the save changed the notes");
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// The text out of the box alone, as Save, Print and Copy read it.
void textOutOfBox(benchmark::State& state)
{
    const QByteArray& bytes = bench::notesBytes(state.range(0));
    Window w(bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(w.window.text1().text().data());
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// The toolkit's own read of the same document, the floor of any way out of it.
void rawTextOfDocument(benchmark::State& state)
{
    const QByteArray& bytes = bench::notesBytes(state.range(0));
    Window w(bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(w.window.text1().document()->toRawText().constData());
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// From the notes file to the shown window with its text laid out.
template <bool loneCr>
void startWithNotes(benchmark::State& state)
{
    QByteArray bytes = bench::notesBytes(state.range(0));
    if (loneCr)
        bytes.replace("\r\n", "\r");
    for (auto _ : state) {
        Window w(bytes);
        w.window.show();
        QApplication::processEvents();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void saveSizes(benchmark::internal::Benchmark* b)
{
    b->Arg(50 << 20)->Arg(200 << 20)->Unit(benchmark::kMillisecond)->Iterations(3);
}

void startSizes(benchmark::internal::Benchmark* b)
{
    b->Arg(100 << 10)->Arg(500 << 10)->Arg(2 << 20)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(plainWriteAndSync)->Apply(saveSizes);
BENCHMARK(saveFromWindow)->Apply(saveSizes);
BENCHMARK(textOutOfBox)->Apply(saveSizes);
BENCHMARK(rawTextOfDocument)->Apply(saveSizes);
BENCHMARK(startWithNotes<false>)->Name("startWithNotes/crlf")->Apply(startSizes);
BENCHMARK(startWithNotes<true>)->Name("startWithNotes/lone_cr")->Apply(startSizes);
