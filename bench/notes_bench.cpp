// Reading and writing the notes file at growing sizes, each beside its floor on the same bytes:
// a memchr scan for line ends for reading, one plain write for saving.

#include "bench_text.h"
#include "notes/notes_text.h"
#include "platform/qt/std_text.h"
#include "platform/text_codec.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>

namespace {

const std::u16string crLf = u"\r\n";

void countLineEnds(benchmark::State& state)
{
    const QByteArray& bytes = bench::notesBytes(state.range(0));
    for (auto _ : state) {
        std::size_t lines = 0;
        const char* p = bytes.constData();
        const char* end = p + bytes.size();
        while ((p = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p)))) != nullptr) {
            ++lines;
            ++p;
        }
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void readNotes(benchmark::State& state)
{
    const QByteArray& bytes = bench::notesBytes(state.range(0));
    for (auto _ : state) {
        platform::DecodedText decoded = platform::decodeText(platform::qt::bytesView(bytes));
        std::u16string text = notes::textFromFileText(std::move(decoded.text), crLf);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// The toolkit's own decoding of the same bytes, as the floor program reads a file: at 50 MB both
// this and readNotes are dominated by the first touch of a fresh 100 MB string's pages.
void decodeLikeTheFloor(benchmark::State& state)
{
    const QByteArray& bytes = bench::notesBytes(state.range(0));
    for (auto _ : state) {
        const QString text = QString::fromUtf8(bytes);
        benchmark::DoNotOptimize(text.constData());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// The line rules alone, on text already decoded.
void lineRules(benchmark::State& state)
{
    const QByteArray& bytes = bench::notesBytes(state.range(0));
    const std::u16string decoded = platform::decodeText(platform::qt::bytesView(bytes)).text;
    for (auto _ : state) {
        state.PauseTiming();
        std::u16string text = decoded;
        state.ResumeTiming();
        text = notes::textFromFileText(std::move(text), crLf);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// One write of the bytes to a new file, flushed to the disk as a save is.
void writeOnce(benchmark::State& state)
{
    const QByteArray& bytes = bench::notesBytes(state.range(0));
    QTemporaryDir dir;
    const QByteArray path = QDir(dir.path()).filePath("plain.txt").toLocal8Bit();
    for (auto _ : state)
        if (!bench::writeAndSync(path, bytes))
            state.SkipWithError("write failed");
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void saveNotes(benchmark::State& state)
{
    const QByteArray& bytes = bench::notesBytes(state.range(0));
    const std::u16string text = platform::decodeText(platform::qt::bytesView(bytes)).text;
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("quillet.txt");
    for (auto _ : state)
        platform::saveTextAtomically(platform::qt::stdView(path), {text, crLf}, platform::TextEncoding::Utf8);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(1 << 10)->Arg(10 << 20)->Arg(50 << 20)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(countLineEnds)->Apply(sizes);
BENCHMARK(readNotes)->Apply(sizes);
BENCHMARK(decodeLikeTheFloor)->Apply(sizes);
BENCHMARK(lineRules)->Apply(sizes);
BENCHMARK(writeOnce)->Apply(sizes);
BENCHMARK(saveNotes)->Apply(sizes);
