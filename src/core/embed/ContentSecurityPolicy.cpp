/*
 * Reads the embed code's own text to work out what a site's Content-Security-Policy must allow for
 * it, and builds the two other ways onto a strict site: a nonce placeholder in the start tag, or
 * the body served as a file with a Subresource Integrity hash. Helpers in the anonymous namespace
 * pull string and number assignments out of the code with regular expressions and turn a sound
 * address into a source expression. policyLines puts a script-src hash of the script body first,
 * then the media-src and img-src directives read from the whole element. Each function that takes
 * an InlineScript returns an empty value when the script is not usable.
 */
#include "core/embed/ContentSecurityPolicy.h"

#include "core/embed/InlineScript.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QRegularExpression>
#include <QUrl>

namespace {

// The value of a JavaScript string literal, its escapes undone (the generator writes \\, \', \x3C,
// \r, \n, \t, \uXXXX; a hand edit may use others).
QString unescapeScriptString(const QString &literal)
{
    QString out;
    out.reserve(literal.size());
    for (qsizetype i = 0; i < literal.size(); ++i) {
        const QChar c = literal.at(i);
        // A backslash that is the last character has nothing to escape, so it is kept as it is.
        if (c != QLatin1Char('\\') || i + 1 >= literal.size()) {
            out += c;
            continue;
        }
        const QChar e = literal.at(++i);
        // Reads `digits` hex digits after the escape letter; on success it appends that code unit
        // and moves i past the digits. The bounds test rejects a literal that ends before the last
        // digit.
        const auto hex = [&](qsizetype digits) {
            bool ok = false;
            const uint code = literal.mid(i + 1, digits).toUInt(&ok, 16);
            if (!ok || i + digits >= literal.size())
                return false;
            out += QChar(char16_t(code));
            i += digits;
            return true;
        };
        switch (e.unicode()) {
        case u'n':
            out += QLatin1Char('\n');
            break;
        case u'r':
            out += QLatin1Char('\r');
            break;
        case u't':
            out += QLatin1Char('\t');
            break;
        case u'x':
            // Without usable digits only the letter stays and the scan resumes after it: "\xZ"
            // becomes "xZ".
            if (!hex(2))
                out += e;
            break;
        case u'u':
            if (!hex(4))
                out += e;
            break;
        default:
            out += e;
            break; // \\, \', \" and the rest stand for themselves
        }
    }
    return out;
}

// The value the code assigns to a variable, when it is a string literal; a null string otherwise.
QString assignedString(const QString &code, const QString &variable)
{
    // Matches the name at a word boundary, '=' with optional blanks, then an opening quote (group
    // 1) and a body of escaped characters or of any other character that is not that quote (group
    // 2), up to the same quote. Only the first match counts. Example: qb_SoundFile = 'a\'b.mp3'
    // captures a\'b.mp3, which unescapes to a'b.mp3.
    const QRegularExpression re(
        QStringLiteral(R"(\b%1\s*=\s*(['"])((?:\\.|(?!\1)[^\\])*)\1)").arg(QRegularExpression::escape(variable)));
    const QRegularExpressionMatch m = re.match(code);
    return m.hasMatch() ? unescapeScriptString(m.captured(2)) : QString();
}

// The number the code assigns to a variable; -1 when it assigns none.
int assignedNumber(const QString &code, const QString &variable)
{
    // Only plain decimal digits count, so a qb_DoSound set from an expression reads as -1, the
    // same as no assignment at all.
    const QRegularExpression re(QStringLiteral(R"(\b%1\s*=\s*(\d+)\b)").arg(QRegularExpression::escape(variable)));
    const QRegularExpressionMatch m = re.match(code);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The source that allows loading `address` from a page, whatever site the page is on.
QString sourceFor(const QString &address)
{
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty())
        return {};
    // A URL with a scheme keeps its scheme, host and port; user info, path, query and fragment are
    // dropped. A relative path gives 'self', and a scheme with no host gives just "scheme:".
    const QUrl url(trimmed);
    if (url.scheme().isEmpty()) {
        // "//host/file" keeps the page's scheme; a path is on the page's own site.
        if (trimmed.startsWith(QStringLiteral("//")) && !url.host().isEmpty())
            return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
                .toString(QUrl::FullyEncoded)
                .mid(2);
        return QStringLiteral("'self'");
    }
    if (url.host().isEmpty())
        return url.scheme().toLower() + QLatin1Char(':'); // data:, blob:
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
        .toString(QUrl::FullyEncoded);
}

QString base64Digest(const QByteArray &bytes, QCryptographicHash::Algorithm algorithm)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, algorithm).toBase64());
}

} // namespace

namespace ContentSecurityPolicy {

QString hashSource(const QString &scriptBody)
{
    QString text = scriptBody;
    // CRLF has to be replaced before lone CR. Done the other way round, each CRLF would become two
    // line feeds and the hash would not match the text the browser hashes.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return QStringLiteral("'sha256-%1'").arg(base64Digest(text.toUtf8(), QCryptographicHash::Sha256));
}

QString scriptSrcDirective(const QString &scriptBody)
{
    return QStringLiteral("script-src ") + hashSource(scriptBody);
}

QString soundSource(const QString &code)
{
    // Only an explicit 0 turns the sound off. A missing assignment still leads to the sound file,
    // and with no qb_SoundFile the source comes out empty.
    if (assignedNumber(code, QStringLiteral("qb_DoSound")) == 0)
        return {};
    return sourceFor(assignedString(code, QStringLiteral("qb_SoundFile")));
}

bool drawsBadge(const QString &code)
{
    // A plain substring test: any occurrence counts, even inside a comment.
    return code.contains(QStringLiteral("qb_Badge"));
}

QStringList otherDirectives(const QString &code)
{
    QStringList lines;
    const QString sound = soundSource(code);
    if (!sound.isEmpty())
        lines << QStringLiteral("media-src ") + sound;
    if (drawsBadge(code))
        lines << QStringLiteral("img-src data:");
    return lines;
}

QStringList policyLines(const InlineScript &script)
{
    if (!script.isOk())
        return {};
    // The hash covers only the body, while the other directives are read from the whole element.
    return QStringList{scriptSrcDirective(script.body)} + otherDirectives(script.element);
}

QString policyValue(const InlineScript &script)
{
    return policyLines(script).join(QStringLiteral("; "));
}

QString noncePlaceholder()
{
    return QStringLiteral("{{NONCE}}");
}

QString withNoncePlaceholder(const InlineScript &script)
{
    if (!script.isOk())
        return {};
    QString element = script.element;
    // Inserting at attributesStart makes the nonce the first attribute of the start tag.
    element.insert(script.attributesStart, QStringLiteral(" nonce=\"%1\"").arg(noncePlaceholder()));
    return element;
}

QByteArray scriptFile(const InlineScript &script)
{
    return script.isOk() ? script.body.toUtf8() : QByteArray();
}

QString integrity(const QByteArray &fileBytes)
{
    // Hashes the bytes exactly as given, with no line-break normalization, because the browser
    // checks the fetched file byte for byte.
    return QStringLiteral("sha384-") + base64Digest(fileBytes, QCryptographicHash::Sha384);
}

QString scriptFileTag(const QString &address, const QByteArray &fileBytes)
{
    QString escaped = address.toHtmlEscaped();
    // toHtmlEscaped leaves the single quote alone, so it is escaped here as well.
    escaped.replace(QLatin1Char('\''), QStringLiteral("&#39;"));
    return QStringLiteral("<script src=\"%1\" integrity=\"%2\" crossorigin=\"anonymous\"></script>")
        .arg(escaped, integrity(fileBytes));
}

QString hashWarning()
{
    return QCoreApplication::translate("ContentSecurityPolicy",
                                       "Any change to the pasted code breaks the hash, even one space: a minifier or "
                                       "an editor that re-indents makes the browser refuse it.");
}

} // namespace ContentSecurityPolicy
