#include "core/embed/InlineScript.h"

#include "core/embed/EmbedOutput.h"
#include "core/text/TextRules.h"

#include <QCoreApplication>

namespace {

const QString kStartTag = QStringLiteral("<script");
const QString kEndTag = QStringLiteral("</script");

// HTML's blanks, which end a tag name.
bool isHtmlSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\f') ||
           c == QLatin1Char('\r');
}

// Whether the tag name that starts at `at` (just after "<script" or "</script") ends there.
bool tagNameEndsAt(const QString &text, qsizetype at)
{
    return at < text.size() &&
           (isHtmlSpace(text.at(at)) || text.at(at) == QLatin1Char('>') || text.at(at) == QLatin1Char('/'));
}

// The position of the ">" that closes the tag whose attributes start at `from`; quoted attribute
// values may hold a ">" of their own. -1 when the tag never closes.
qsizetype tagEnd(const QString &text, qsizetype from)
{
    QChar quote;
    for (qsizetype i = from; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('>')) {
            return i;
        }
    }
    return -1;
}

// Whether the start tag's attributes name a src: then the element loads a file and has no inline text.
bool hasSourceAttribute(const QString &attributes)
{
    const QString lower = asciiLowered(attributes);
    for (qsizetype at = lower.indexOf(QStringLiteral("src")); at >= 0;
         at = lower.indexOf(QStringLiteral("src"), at + 1)) {
        const bool startsName = at == 0 || isHtmlSpace(lower.at(at - 1)) || lower.at(at - 1) == QLatin1Char('/');
        qsizetype after = at + 3;
        while (after < lower.size() && isHtmlSpace(lower.at(after)))
            ++after;
        const bool endsName = after >= lower.size() || lower.at(after) == QLatin1Char('=') ||
                              lower.at(after) == QLatin1Char('/') || lower.at(after) == QLatin1Char('>') ||
                              after > at + 3;
        if (startsName && endsName)
            return true;
    }
    return false;
}

} // namespace

InlineScript InlineScript::find(const QString &code)
{
    InlineScript script;
    script.element = controlTrimmed(code);
    if (script.element.isEmpty())
        return script;
    script.check = Check::NotOneScript;
    const QString &e = script.element;
    if (!e.startsWith(kStartTag, Qt::CaseInsensitive) || !tagNameEndsAt(e, kStartTag.size()))
        return script;
    const qsizetype startTagEnd = tagEnd(e, kStartTag.size());
    if (startTagEnd < 0 || hasSourceAttribute(e.mid(kStartTag.size(), startTagEnd - kStartTag.size())))
        return script;
    // The script's text runs to the first end tag, whatever it looks like inside a string.
    qsizetype endTag = e.indexOf(kEndTag, startTagEnd + 1, Qt::CaseInsensitive);
    while (endTag >= 0 && !tagNameEndsAt(e, endTag + kEndTag.size()))
        endTag = e.indexOf(kEndTag, endTag + 1, Qt::CaseInsensitive);
    if (endTag < 0)
        return script;
    // Nothing may follow the element: a second script, or text the export would drop.
    if (tagEnd(e, endTag + kEndTag.size()) != e.size() - 1)
        return script;
    script.check = Check::Ok;
    script.attributesStart = kStartTag.size();
    script.bodyStart = startTagEnd + 1;
    script.body = e.mid(script.bodyStart, endTag - script.bodyStart);
    return script;
}

QString InlineScript::problemText(Check check)
{
    switch (check) {
    case Check::Ok:
        break;
    case Check::Empty:
        return EmbedOutput::generateFirstWarning();
    case Check::NotOneScript:
        return QCoreApplication::translate("InlineScript",
                                           "The embed code must be one <script>…</script> element with nothing "
                                           "else around it. Click \"Generate Code\" to get it back.");
    }
    return {};
}
