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

const QString application = QStringLiteral("Quillet");
const QString section = QStringLiteral("Screen Layout");
const std::vector<platform::SettingsEntry> entries = {
    {"WindowLeft", "7965"}, {"WindowTop", "1125"}, {"WindowHeight", "5055"},
    {"WindowWidth", "3285"}, {"FontSize", "8.25"}, {"Font", "MS Sans Serif"},
    {"StayOnTop", "No"},    {"LinesPerPage", "60"}, {"WordWrapPos", "60"}};

struct Store {
    Store() { store.write(application, section, entries); }
    QTemporaryDir root;
    platform::qt::IniFileSettingsStore store{root.path()};
};

void loadSettings(benchmark::State& state)
{
    Store settings;
    for (auto _ : state) {
        for (const platform::SettingsEntry& entry : entries)
            benchmark::DoNotOptimize(settings.store.read(application, section, entry.key, QString()));
    }
}

void saveSettings(benchmark::State& state)
{
    Store settings;
    for (auto _ : state)
        settings.store.write(application, section, entries);
}

void readFileOnce(benchmark::State& state)
{
    Store settings;
    const QString file = settings.store.fileFor(application);
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::readFileBytes(file));
}

void writeFileOnce(benchmark::State& state)
{
    Store settings;
    const QString file = settings.store.fileFor(application);
    const QString text = QString::fromUtf8(platform::readFileBytes(file));
    for (auto _ : state)
        platform::saveTextAtomically(file, {platform::qt::stdView(text)}, platform::TextEncoding::Utf8);
}

} // namespace

BENCHMARK(readFileOnce)->Unit(benchmark::kMicrosecond);
BENCHMARK(loadSettings)->Unit(benchmark::kMicrosecond);
BENCHMARK(writeFileOnce)->Unit(benchmark::kMicrosecond);
BENCHMARK(saveSettings)->Unit(benchmark::kMicrosecond);
