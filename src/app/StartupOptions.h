#pragma once

#include <QString>
#include <QStringList>

// What a start of the window includes. A normal start includes everything; a benchmark build
// (QUORBLE_BENCH_SWITCHES) reads QUORBLE_BENCH_OFF, a comma-separated list of ingredients to leave
// out, so that bench/cost-table.sh can measure what each one costs. main() hands each option to the
// code it concerns.
struct StartupOptions
{
    bool dataFile = true;     // "windows": the dialogs' start-up work, which is reading (or writing) the data file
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

    static StartupOptions parse(const QString &offList);
    // The options of this build's start: all on, or in a benchmark build what QUORBLE_BENCH_OFF says.
    static StartupOptions fromEnvironment();
};
