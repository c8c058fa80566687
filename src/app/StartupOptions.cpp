/*
 * Turns a comma-separated list of ingredient names into options with each named ingredient
 * switched off. Names it cannot honour are collected in two lists, which problems() joins into one
 * message.
 */
#include "StartupOptions.h"

#include <QtGlobal>

QString StartupOptions::problems() const
{
    QStringList lines = refused;
    for (const QString &name : unknown)
        lines << QStringLiteral(
                     "\"%1\" is no start-up ingredient (windows, settings, darkstyle, fonts, icons, network)")
                     .arg(name);
    return lines.join(QLatin1Char('\n'));
}

StartupOptions StartupOptions::parse(const QString &offList)
{
    StartupOptions s;
    // Entries are split on commas with empty ones skipped, then trimmed and lower-cased, so "
    // Fonts ,,icons" turns off appFont and icons. An entry of only spaces survives the split and
    // is dropped by the check below. A repeated name just clears the same flag again.
    for (const QString &entry : offList.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString name = entry.trimmed().toLower();
        if (name.isEmpty())
            continue;
        if (name == QLatin1String("windows"))
            s.dataFile = false;
        else if (name == QLatin1String("settings"))
            s.settingsFile = false;
        else if (name == QLatin1String("darkstyle"))
            s.darkStyle = false;
        else if (name == QLatin1String("fonts"))
            s.appFont = false;
        else if (name == QLatin1String("icons"))
            s.icons = false;
        else if (name == QLatin1String("network"))
            s.network = false;
        // Decided deeper than start-up reaches; a silent full start would be measured as a saving of
        // nothing.
        else if (name == QLatin1String("firststart"))
            s.refused << QStringLiteral("\"firststart\" cannot be left out: writing the first-start data file is part "
                                        "of reading it at start (\"windows\" leaves out both; "
                                        "bench/cost-table.sh starts with the data file already there instead)");
        else
            s.unknown << name;
    }
    return s;
}
