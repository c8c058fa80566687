#pragma once

#include "core/embed/EmbedGenerator.h"
#include "core/messages/DataFileCodec.h"
#include "core/messages/MessageGrid.h"
#include "core/messages/TextFileCodec.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The two contents faults_saver alternates between. Large enough that a save takes a while, so a
// kill often lands in the middle of one; different in every line, so a mix would show.
inline EmbedSettings saverSettings(int which)
{
    EmbedSettings s;
    const QChar c = which ? QLatin1Char('B') : QLatin1Char('A');
    s.message = QString(2000, c);
    s.redirectUrl = QStringLiteral("https://") + QString(2000, c);
    s.customSound = QString(2000, c);
    s.activationDelay = which ? QStringLiteral("7") : QStringLiteral("3");
    s.soundIndex = which ? 5 : 0;
    return s;
}

inline QStringList saverLines(int which)
{
    QStringList lines;
    for (int i = 0; i < 20000; ++i)
        lines << QStringLiteral("%1 message number %2 of the saved list").arg(which ? u'B' : u'A').arg(i);
    return lines;
}

inline QByteArray saverBytes(const QString &kind, int which)
{
    if (kind == QLatin1String("textfile"))
        return TextFileCodec::encodeLines(saverLines(which));
    MessageGrid grid;
    for (const QString &l : saverLines(which))
        grid.append(l);
    return DataFileCodec::encode(grid);
}
