#pragma once

#include <QString>
#include <QStringList>

// Start-up ingredients that a benchmark build (QUORBLE_BENCH_SWITCHES) can leave out, so that
// bench/cost-table.sh can measure what each one costs. The names come from QUORBLE_BENCH_OFF, a
// comma-separated list; main() hands the result to the code that skips. Only such a build has it.
struct BenchSwitches
{
    bool dialogs = true;      // "windows": the dialogs' start-up work, which is reading (or writing) the data file
    bool settingsFile = true; // "settings": the settings file is neither looked for nor read
    bool darkStyle = true;    // "darkstyle": Fusion, focus rings and the dark palette
    bool appFont = true;      // "fonts": the application's default font instead of Verdana's match
    bool icons = true;        // "icons": no built-in icon or picture (every one comes out empty)
    bool network = true;      // "network": no online request at all (Welcome, banner, version check)

    // Names that are understood but cannot be left out from start-up, each with the reason.
    QStringList refused;
    // Names that mean nothing.
    QStringList unknown;

    bool isValid() const { return refused.isEmpty() && unknown.isEmpty(); }
    // Empty when valid; otherwise one line for each name that cannot be honoured.
    QString problems() const;

    static BenchSwitches parse(const QString &offList);
    static BenchSwitches fromEnvironment();
};
