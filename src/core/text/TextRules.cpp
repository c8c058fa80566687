#include "core/text/TextRules.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUrl>

QString controlTrimmed(const QString &s)
{
    qsizetype first = 0;
    qsizetype last = s.size() - 1;
    while (first <= last && s.at(first).unicode() <= 32)
        ++first;
    while (last >= first && s.at(last).unicode() <= 32)
        --last;
    return s.mid(first, last - first + 1);
}

QString asciiLowered(const QString &s)
{
    QString r = s;
    for (QChar &c : r) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return r;
}

QString replacedIgnoringCase(const QString &s, const QString &oldPattern, const QString &newPattern)
{
    if (s.isEmpty() || oldPattern.isEmpty())
        return s;
    QString result;
    result.reserve(s.size());
    qsizetype from = 0;
    while (true) {
        const qsizetype at = s.indexOf(oldPattern, from, Qt::CaseInsensitive);
        if (at < 0)
            break;
        result += QStringView(s).mid(from, at - from);
        result += newPattern;
        from = at + oldPattern.size();
    }
    result += QStringView(s).mid(from);
    return result;
}

QString removedIgnoringCase(const QString &s, const QString &sub)
{
    if (sub.isEmpty())
        return s;
    // One pass instead of searching the whole text again after every deletion (quadratic on the
    // embed template): the first occurrence to end is the leftmost one, and text joined by a
    // deletion is matched as the copy goes on, so the result is that of deleting leftmost first.
    const QString lowSub = asciiLowered(sub);
    const QChar *pattern = lowSub.constData();
    const qsizetype m = lowSub.size();
    QString result(s.size(), Qt::Uninitialized);
    QChar *out = result.data();
    qsizetype n = 0;
    for (const QChar c : s) {
        out[n++] = c;
        if (n < m)
            continue;
        qsizetype k = m;
        while (k > 0) {
            QChar t = out[n - m + k - 1];
            if (t >= QLatin1Char('A') && t <= QLatin1Char('Z'))
                t = QChar(t.unicode() + ('a' - 'A'));
            if (t != pattern[k - 1])
                break;
            --k;
        }
        if (k == 0)
            n -= m;
    }
    result.truncate(n);
    return result;
}

QString withoutLineBreaks(const QString &s)
{
    QString r = removedIgnoringCase(s, QStringLiteral("\n\r"));
    r = removedIgnoringCase(r, QStringLiteral("\r\n"));
    r = removedIgnoringCase(r, QStringLiteral("\n"));
    r = removedIgnoringCase(r, QStringLiteral("\r"));
    return controlTrimmed(r);
}

QString folderPart(const QString &path)
{
    // On this system only "/" separates folders; a colon or a backslash is part of a file's name.
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString withExtension(const QString &fullname, const QString &ftype)
{
    const QString folder = folderPart(fullname);
    QString name = fullname.mid(folder.size());
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name = name.left(dot + 1) + ftype;
    else
        name += QLatin1Char('.') + ftype;
    return folder + name;
}

bool hasExtension(const QString &fname, const QString &ext)
{
    QString st = controlTrimmed(fname);
    st.remove(0, st.lastIndexOf(QLatin1Char('.')) + 1); // through the last dot, if any
    return asciiLowered(st) == asciiLowered(ext);
}

QString unrecognizedExtensionWarning(const QString &ext)
{
    return QCoreApplication::translate("TextRules",
                                       "Unrecognized file. You must load a file with the following extention: %1")
        .arg(ext);
}

QUrl openableUrl(const QString &item)
{
    if (item.isEmpty())
        return {};
    // A scheme needs at least two letters, so a Windows drive letter is never taken for one.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(item).hasMatch())
        return QUrl(item, QUrl::TolerantMode);
    return QUrl::fromLocalFile(item);
}
