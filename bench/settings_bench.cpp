// Loading and saving the nine settings through the settings store, beside one read and one
// atomic write of the same settings file's bytes.

#include "platform/qt/qt_settings_store.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QString application = QStringLiteral("Quillet");
const QString section = QStringLiteral("Screen Layout");
const QStringList keys = {"WindowLeft", "WindowTop", "WindowHeight", "WindowWidth", "FontSize",
                          "Font", "StayOnTop", "LinesPerPage", "WordWrapPos"};
const QStringList values = {"7965", "1125", "5055", "3285", "8.25", "MS Sans Serif", "No", "60", "60"};

struct Store {
    Store()
    {
        for (qsizetype i = 0; i < keys.size(); ++i)
            store.write(application, section, keys[i], values[i]);
    }
    QTemporaryDir root;
    platform::qt::QtSettingsStore store{root.path()};
};

void loadSettings(benchmark::State& state)
{
    Store settings;
    for (auto _ : state) {
        for (const QString& key : keys)
            benchmark::DoNotOptimize(settings.store.read(application, section, key, QString()));
    }
}

void saveSettings(benchmark::State& state)
{
    Store settings;
    for (auto _ : state) {
        for (qsizetype i = 0; i < keys.size(); ++i)
            settings.store.write(application, section, keys[i], values[i]);
    }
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
        platform::saveTextAtomically(file, {text}, platform::TextEncoding::Utf8);
}

} // namespace

BENCHMARK(readFileOnce)->Unit(benchmark::kMicrosecond);
BENCHMARK(loadSettings)->Unit(benchmark::kMicrosecond);
BENCHMARK(writeFileOnce)->Unit(benchmark::kMicrosecond);
BENCHMARK(saveSettings)->Unit(benchmark::kMicrosecond);
