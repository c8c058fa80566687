#include "text/TextRules.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUrl>

QString Trim(const QString &s)
{
    qsizetype first = 0;
    qsizetype last = s.size() - 1;
    while (first <= last && s.at(first).unicode() <= 32)
        ++first;
    while (last >= first && s.at(last).unicode() <= 32)
        --last;
    return s.mid(first, last - first + 1);
}

QString AsciiLower(const QString &s)
{
    QString r = s;
    for (QChar &c : r) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return r;
}

QString myReplace(const QString &s, const QString &oldPattern, const QString &newPattern)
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

int LastPos(const QString &SubStr, const QString &S)
{
    for (qsizetype p = S.size(); p >= 1; --p) {
        if (QStringView(S).mid(p - 1, SubStr.size()) == SubStr)
            return int(p);
    }
    return 0;
}

QString deletesub(const QString &sub, const QString &s)
{
    if (sub.isEmpty())
        return s;
    // One pass instead of searching the whole text again after every deletion (quadratic on the
    // embed template): the first occurrence to end is the leftmost one, and text joined by a
    // deletion is matched as the copy goes on, so the result is that of deleting leftmost first.
    const QString lowSub = AsciiLower(sub);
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

QString RemoveNewLines(const QString &s)
{
    QString r = deletesub(QStringLiteral("\n\r"), s);
    r = deletesub(QStringLiteral("\r\n"), r);
    r = deletesub(QStringLiteral("\n"), r);
    r = deletesub(QStringLiteral("\r"), r);
    return Trim(r);
}

QString FolderPart(const QString &path)
{
    // On this system only "/" separates folders; a colon or a backslash is part of a file's name.
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString ForceExtension(const QString &fullname, const QString &ftype)
{
    const QString folder = FolderPart(fullname);
    QString name = fullname.mid(folder.size());
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name = name.left(dot + 1) + ftype;
    else
        name += QLatin1Char('.') + ftype;
    return folder + name;
}

bool CheckFileExtention(const QString &fname, const QString &ext)
{
    QString st = Trim(fname);
    st.remove(0, LastPos(QStringLiteral("."), st));
    return AsciiLower(st) == AsciiLower(ext);
}

QString unrecognizedExtensionWarning(const QString &ext)
{
    return QCoreApplication::translate("TextRules",
                                       "Unrecognized file. You must load a file with the following extention: %1")
        .arg(ext);
}

QUrl ToOpenableUrl(const QString &item)
{
    if (item.isEmpty())
        return {};
    // A scheme needs at least two letters, so a Windows drive letter is never taken for one.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(item).hasMatch())
        return QUrl(item, QUrl::TolerantMode);
    return QUrl::fromLocalFile(item);
}
