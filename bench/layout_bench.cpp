// Word wrap and pagination of a printout, per byte of text. Baselines: a megabyte of short lines
// that need no wrap, and a megabyte of short lines that all wrap. One line of a megabyte, with
// spaces and without, must wrap about as fast per byte as the short wrapped lines, and at any
// length (time linear in the text). Each result is reported in MB/s and as ratios of the
// baselines' time per byte, all measured in the same run.

#include "platform/qt/std_text.h"
#include "print/page_layout.h"

#include <QString>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <unistd.h>

namespace {

constexpr qsizetype megabyte = 1 << 20;

// Text of about the given size, ASCII, so that a character is a byte.
QString repeatedTo(const QString& unit, qsizetype size)
{
    return unit.repeated(std::max<qsizetype>(1, size / unit.size()));
}

void layOut(benchmark::State& state, const QString& text)
{
    for (auto _ : state) {
        auto pages = print::layOutPages(platform::qt::stdView(text), 60, 60);
        benchmark::DoNotOptimize(pages.data());
    }
    state.SetBytesProcessed(state.iterations() * text.size());
    state.SetComplexityN(text.size());
}

// Lines of 47 characters, as notes mostly are: none is wrapped.
void shortLines(benchmark::State& state)
{
    layOut(state,
           repeatedTo(QStringLiteral("call the plumber about the sink on tuesday 9am\r\n"), megabyte));
}

// Lines of 98 characters, each wrapped into two.
void wrappedLines(benchmark::State& state)
{
    const QString line = QStringLiteral("lorem ipsum dolor sit amet consectetur adipiscing elit sed do "
                                        "eiusmod tempor incididunt ut labore et\r\n");
    layOut(state, repeatedTo(line, megabyte));
}

void oneLineOfWords(benchmark::State& state)
{
    const QString words = QStringLiteral("lorem ipsum dolor sit amet ");
    layOut(state, repeatedTo(words, state.range(0)) + "\r\n");
}

void oneLineWithoutSpaces(benchmark::State& state)
{
    layOut(state, QString(state.range(0), QLatin1Char('x')) + "\r\n");
}

BENCHMARK(shortLines)->Unit(benchmark::kMillisecond);
BENCHMARK(wrappedLines)->Unit(benchmark::kMillisecond);
BENCHMARK(oneLineOfWords)
    ->RangeMultiplier(4)
    ->Range(64 << 10, 4 * megabyte)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(oneLineWithoutSpaces)
    ->RangeMultiplier(4)
    ->Range(64 << 10, 4 * megabyte)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The console report, then each result's time per byte against the baseline's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions, the median stands for the benchmark.
        for (const Run& run : runs) {
            const auto bytes = run.counters.find("bytes_per_second");
            if (run.error_occurred || bytes == run.counters.end())
                continue;
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians_.insert(name);
            else if (run.run_type != Run::RT_Iteration || medians_.count(name))
                continue;
            bytesPerSecond_[name] = bytes->second.value;
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto rate = [this](const char* name) {
            const auto found = bytesPerSecond_.find(name);
            return found == bytesPerSecond_.end() ? 0.0 : found->second;
        };
        const double shortRate = rate("shortLines");
        const double wrappedRate = rate("wrappedLines");
        if (shortRate == 0 || wrappedRate == 0)
            return;
        std::printf("\nTime per byte against lines that need no wrap and against lines that all do:\n");
        std::printf("%-32s %10s %14s %14s\n", "benchmark", "MB/s", "/ shortLines", "/ wrappedLines");
        for (const auto& [name, bytes] : bytesPerSecond_) {
            std::printf("%-32s %10.1f %14.2f %14.2f\n", name.c_str(), bytes / 1e6, shortRate / bytes,
                        wrappedRate / bytes);
        }
    }

private:
    std::map<std::string, double> bytesPerSecond_;
    std::set<std::string> medians_;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
