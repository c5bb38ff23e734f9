// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the program takes from its process start until its window is
// shown and painted, and how much memory it holds then, against a bare
// window with the same controls, style and font (bare_window). The moment
// of the first paint is the toolkit's first "Flushing" report of the
// window's backing store. Medians of several runs, the two programs taking
// turns. On a display, for example under Xvfb:
//   build/tests/bench_startup build/desktop/dornavel build/tests/bare_window 21
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Start
{
    double milliseconds = 0.0;
    double resident_mib = 0.0;
};

double resident_mib(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0.0;
}

bool start_once(const QString &program, Start &start)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.widgets.painting.info=true"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    QByteArray said;
    while (process.waitForReadyRead(10000)) {
        said += process.readAll();
        if (said.contains("Flushing")) {
            start.milliseconds = clock.nsecsElapsed() / 1e6;
            start.resident_mib = resident_mib(process.processId());
            process.kill();
            process.waitForFinished();
            return true;
        }
    }
    std::fprintf(stderr, "bench_startup: %s showed no painted window\n", qPrintable(program));
    process.kill();
    process.waitForFinished();
    return false;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: bench_startup PROGRAM BARE_WINDOW [RUNS]\n");
        return 2;
    }
    const QString programs[] = {arguments[1], arguments[2]};
    const int runs = arguments.size() > 3 ? arguments[3].toInt() : 21;
    std::vector<double> times[2], memory[2];
    for (int run = 0; run < runs; ++run) {
        for (int which = 0; which < 2; ++which) {
            Start start;
            if (!start_once(programs[which], start))
                return 1;
            times[which].push_back(start.milliseconds);
            memory[which].push_back(start.resident_mib);
        }
    }
    double time_median[2], memory_median[2];
    for (int which = 0; which < 2; ++which) {
        time_median[which] = median(times[which]);
        memory_median[which] = median(memory[which]);
        std::printf("%-40s start until painted %7.1f ms (median of %d), resident %6.2f MiB\n",
                    qPrintable(programs[which]), time_median[which], runs, memory_median[which]);
    }
    std::printf("program / bare window: %.3f x the time, %+.2f MiB\n", time_median[0] / time_median[1],
                memory_median[0] - memory_median[1]);
    return 0;
}
