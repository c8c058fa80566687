// Event-loop latency while the online requests wait. Builds the real windows in-process, in the
// program's own order, against a loopback maker's server that stalls (or refuses), and reports the
// longest gap between two ticks of a 10 ms timer. A responsive window stays under 50 ms.
//
//   bench_eventloop [--refused] [--duration MS] [--first-client-timeout MS]
//
// With the program's own time-outs only the first client waits during the first seconds; a short
// --first-client-timeout brings the second client (a worker thread) into the measured span as well.
#include "app/AppWindows.h"
#include "core/program/ProgramContext.h"
#include "FakeDesktop.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/widgets/DarkStyle.h"
#include "StallServer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

struct Options
{
    bool refused = false;
    int durationMs = 5000;
    int firstClientTimeoutMs = -1; // the program's own
};

bool parse(const QStringList &args, Options *o)
{
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args.at(i);
        bool ok = true;
        if (a == QLatin1String("--refused"))
            o->refused = true;
        else if (a == QLatin1String("--duration") && i + 1 < args.size())
            o->durationMs = args.at(++i).toInt(&ok);
        else if (a == QLatin1String("--first-client-timeout") && i + 1 < args.size())
            o->firstClientTimeoutMs = args.at(++i).toInt(&ok);
        else
            return false;
        if (!ok)
            return false;
    }
    return o->durationMs > 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Options options;
    if (!parse(QCoreApplication::arguments(), &options)) {
        std::fprintf(stderr, "usage: bench_eventloop [--refused] [--duration MS] [--first-client-timeout MS]\n");
        return 2;
    }
    applyDarkStyle(app);

    FakeDesktop desktop; // nothing may open a real dialog or browser
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;

    StallServer server;
    quint16 port = 0;
    if (options.refused) {
        port = refusingLoopbackPort();
    } else if (server.listenOnLoopback()) {
        port = server.serverPort();
    }
    if (port == 0) {
        std::fprintf(stderr, "no loopback port\n");
        return 1;
    }
    ProgramContext context =
        ProgramContext::forExecutableDir(dir.path(), QStringLiteral("https://127.0.0.1:%1").arg(port));
    if (options.firstClientTimeoutMs > 0)
        context.fetchSettings.firstClientTimeoutMs = options.firstClientTimeoutMs;

    QElapsedTimer clock;
    clock.start();
    // As the program starts: the Code Generator tab is made just after the first paint.
    auto windows = std::make_unique<AppWindows>(context, desktop, MainWindow::Build::CodeGeneratorAfterFirstPaint);
    const double createMs = double(clock.nsecsElapsed()) / 1e6;
    windows->mainWindow().show();

    // The ticks start with the event loop, so the first paint and the start of every request count.
    qint64 last = clock.nsecsElapsed();
    const qint64 start = last;
    qint64 maxGap = 0;
    qint64 maxGapAt = 0;
    int ticks = 0;
    int over50 = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, &ticker, [&] {
        const qint64 now = clock.nsecsElapsed();
        const qint64 gap = now - last;
        if (gap > maxGap) {
            maxGap = gap;
            maxGapAt = now - start;
        }
        if (gap > 50'000'000)
            ++over50;
        ++ticks;
        last = now;
    });
    ticker.start();
    QTimer::singleShot(options.durationMs, &ticker, [&] {
        ticker.stop();
        QCoreApplication::quit();
    });
    app.exec();

    // Closing while the requests still wait must not freeze either.
    clock.restart();
    windows->mainWindow().close();
    windows.reset();
    const double closeMs = double(clock.nsecsElapsed()) / 1e6;

    std::printf("server=%s duration_ms=%d create_ms=%.1f ticks=%d max_gap_ms=%.1f max_gap_at_ms=%.0f "
                "gaps_over_50ms=%d close_ms=%.1f\n",
                options.refused ? "refused" : "stalled", options.durationMs, createMs, ticks, double(maxGap) / 1e6,
                double(maxGapAt) / 1e6, over50, closeMs);
    return 0;
}
