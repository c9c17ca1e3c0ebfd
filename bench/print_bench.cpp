// The print job from F7 until the print system has taken the document, beside the print
// system's own text-to-PDF filter (cupsfilter -m application/pdf) on the same notes, measured in
// the same run: 100 KB, 1 MB and 10 MB of notes, RUNS times each (5 unless set), medians and the
// ratio job / filter. Run by print_bench.sh, which gives it a print system of its own.
//   usage: print_bench WORK_FOLDER

#include "bench_text.h"
#include "platform/qt/cups_print_system.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/std_text.h"
#include "shell/form1.h"
#include "support/fakes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One F7 on the notes, through the printer surface to the default printer.
double printJobMilliseconds(const QString& notes)
{
    fakes::Desktop desktop;
    platform::qt::DefaultPrinterDestination defaultPrinter;
    platform::qt::QtPrinter printer(defaultPrinter);
    Form1 form(desktop.runtimeWith(printer));
    desktop.writeNotes("notes\r\n");
    desktop.storeSetting(u"LinesPerPage", u"60");
    desktop.storeSetting(u"WordWrapPos", u"75");
    form.Form_Load();
    desktop.text1.text_ = platform::qt::toStdText(notes);
    QElapsedTimer timer;
    timer.start();
    form.mnuPrint_Click();
    return double(timer.nsecsElapsed()) / 1e6;
}

double filterMilliseconds(const QString& path)
{
    QProcess filter;
    filter.setStandardOutputFile(QProcess::nullDevice());
    filter.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    filter.start(QStringLiteral("cupsfilter"), {QStringLiteral("-m"), QStringLiteral("application/pdf"), path});
    if (!filter.waitForFinished(600000) || filter.exitCode() != 0) {
        std::fprintf(stderr, "cupsfilter failed: %s\n", qPrintable(filter.errorString()));
        std::exit(1);
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: print_bench WORK_FOLDER\n");
        return 2;
    }
    const int runs = std::max(1, qEnvironmentVariableIntValue("RUNS") ? qEnvironmentVariableIntValue("RUNS") : 5);
    std::printf("%-10s %12s %12s %8s\n", "notes", "job ms", "filter ms", "ratio");
    for (const long long size : {100LL << 10, 1LL << 20, 10LL << 20}) {
        const QByteArray& bytes = bench::notesBytes(size);
        const QString path = QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("notes.txt"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 1;
        file.close();
        const QString notes = QString::fromUtf8(bytes);
        std::vector<double> job, filter;
        for (int run = 0; run < runs; ++run) {
            filter.push_back(filterMilliseconds(path));
            job.push_back(printJobMilliseconds(notes));
        }
        std::printf("%-10lld %12.1f %12.1f %8.2f\n", size, median(job), median(filter),
                    median(job) / median(filter));
    }
    return 0;
}
