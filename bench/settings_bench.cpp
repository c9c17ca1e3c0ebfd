// Loading and saving the nine settings through the settings store, beside one read and one
// atomic write of the same settings file's bytes.

#include "platform/qt/std_text.h"
#include "platform/qt/ini_file_settings_store.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const std::u16string application = u"Quillet";
const std::u16string section = u"Screen Layout";
// The setup write and the timed loops share this list, so each key loadSettings reads has been
// stored before.
const std::vector<platform::SettingsEntry> entries = {
    {u"WindowLeft", u"7965"}, {u"WindowTop", u"1125"}, {u"WindowHeight", u"5055"},
    {u"WindowWidth", u"3285"}, {u"FontSize", u"8.25"}, {u"Font", u"MS Sans Serif"},
    {u"StayOnTop", u"No"},    {u"LinesPerPage", u"60"}, {u"WordWrapPos", u"60"}};

// A store in a temporary folder, filled before timing starts. The folder must be declared before
// the store: members are built in that order, the store needs its path, and the folder is then
// removed last.
struct Store {
    Store() { store.write(application, section, entries); }
    QTemporaryDir root;
    platform::qt::IniFileSettingsStore store{root.path()};
};

// One iteration is nine reads, one per entry, so the time is for the full set.
void loadSettings(benchmark::State& state)
{
    Store settings;
    for (auto _ : state) {
        for (const platform::SettingsEntry& entry : entries)
            benchmark::DoNotOptimize(settings.store.read(application, section, entry.key, {}));
    }
}

// One iteration passes all nine entries in one call, with the values already stored.
void saveSettings(benchmark::State& state)
{
    Store settings;
    for (auto _ : state)
        settings.store.write(application, section, entries);
}

void readFileOnce(benchmark::State& state)
{
    // Building this writes the entries, so the loop has their file to read.
    Store settings;
    const QString file = settings.store.fileFor(platform::qt::toQString(application));
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::readFileBytes(platform::qt::stdView(file)));
}

void writeFileOnce(benchmark::State& state)
{
    Store settings;
    const QString file = settings.store.fileFor(platform::qt::toQString(application));
    // Read ahead of the loop so that only the save is timed; each pass writes the same text again.
    const QString text = QString::fromUtf8(platform::readFileBytes(platform::qt::stdView(file)));
    for (auto _ : state)
        platform::saveTextAtomically(platform::qt::stdView(file), {platform::qt::stdView(text)}, platform::TextEncoding::Utf8);
}

} // namespace

BENCHMARK(readFileOnce)->Unit(benchmark::kMicrosecond);
BENCHMARK(loadSettings)->Unit(benchmark::kMicrosecond);
BENCHMARK(writeFileOnce)->Unit(benchmark::kMicrosecond);
BENCHMARK(saveSettings)->Unit(benchmark::kMicrosecond);
