// The generated code stays one script element whose string literals hold exactly the user's texts.
#include "core/embed/EmbedGenerator.h"
#include "core/text/TextRules.h"
#include "FuzzCheck.h"

namespace {

// Decodes the single-quoted string that starts after `from`, and moves `from` past its closing
// quotation mark; a character that would end the element or the string early makes it fail.
std::optional<QString> quoted(const QString &code, qsizetype &from)
{
    // Walks forward copying plain characters and decoding escapes, and returns at the first
    // unescaped quotation mark; failing on a raw '<' makes sure the generator escapes every '<',
    // so no closing tag can appear inside a string.
    QString out;
    for (qsizetype i = from; i < code.size(); ++i) {
        const char16_t c = code.at(i).unicode();
        if (c == u'\'') {
            from = i + 1;
            return out;
        }
        if (c == u'<' || c == u'\r' || c == u'\n' || c == 0x2028 || c == 0x2029)
            return std::nullopt;
        // A high surrogate must be followed by a low one; both are copied and the loop skips past
        // the pair.
        if (QChar::isSurrogate(c)) {
            // Only whole pairs may stand unescaped: a lone half cannot be written as UTF-8.
            if (!QChar::isHighSurrogate(c) || i + 1 >= code.size() || !code.at(i + 1).isLowSurrogate())
                return std::nullopt;
            out += code.at(i);
            out += code.at(++i);
            continue;
        }
        if (c != u'\\') {
            out += QChar(c);
            continue;
        }
        // A backslash as the last character cannot start a complete escape.
        if (++i >= code.size())
            return std::nullopt;
        bool ok = true;
        switch (code.at(i).unicode()) {
        case u'n':
            out += QLatin1Char('\n');
            break;
        case u'r':
            out += QLatin1Char('\r');
            break;
        case u't':
            out += QLatin1Char('\t');
            break;
        case u'\\':
            out += QLatin1Char('\\');
            break;
        case u'\'':
            out += QLatin1Char('\'');
            break;
        case u'x':
            out += QChar(code.mid(i + 1, 2).toUShort(&ok, 16));
            i += 2;
            break;
        case u'u':
            out += QChar(code.mid(i + 1, 4).toUShort(&ok, 16));
            i += 4;
            break;
        default:
            return std::nullopt; // an escape the script would read differently
        }
        if (!ok)
            return std::nullopt;
    }
    // The text ended without a closing quotation mark.
    return std::nullopt;
}

// The literal that follows "var <name> = '", ended by `end`.
std::optional<QString> literal(const QString &code, const QString &name, QChar end = QLatin1Char(';'))
{
    const QString head = QStringLiteral("var %1 = '").arg(name);
    const qsizetype start = code.indexOf(head);
    if (start < 0)
        return std::nullopt;
    qsizetype at = start + head.size();
    const std::optional<QString> value = quoted(code, at);
    // The character right after the closing quote must be `end`, so a string that closed early and
    // left text behind fails; for example 'a'b'; is refused because b follows the first close.
    return value && code.mid(at, 1) == QString(end) ? value : std::nullopt;
}

// The strings of the array literal that follows "var <name> = [".
std::optional<QStringList> literals(const QString &code, const QString &name)
{
    const QString head = QStringLiteral("var %1 = [").arg(name);
    const qsizetype start = code.indexOf(head);
    if (start < 0)
        return std::nullopt;
    QStringList out;
    // Elements must follow one another with a bare comma and end with "];": ['a','b']; reads as
    // two strings, while ['a', 'b']; fails at the space.
    for (qsizetype at = start + head.size();;) {
        if (code.mid(at, 1) != QStringLiteral("'"))
            return std::nullopt;
        ++at;
        const std::optional<QString> value = quoted(code, at);
        if (!value)
            return std::nullopt;
        out << *value;
        if (code.mid(at, 2) == QStringLiteral("];"))
            return out;
        if (code.mid(at, 1) != QStringLiteral(","))
            return std::nullopt;
        ++at;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The first byte selects the encodings, so an empty input gives nothing to test.
    if (size == 0)
        return 0;
    // The bytes after the first are split at 0xFF into at least four texts, the missing ones
    // empty.
    const QList<QByteArray> p = fuzz::parts(data + 1, size - 1, 4);
    // Each text takes its encoding from one base-3 digit of this byte; for example 5 gives Latin-1
    // for the message (5 % 3 = 2), UTF-8 for the redirect (5 / 3 = 1) and UTF-16 for the sound and
    // the fourth text (both 0).
    const int how = data[0];
    const QString message = fuzz::anyText(p.at(0), how);
    const QString redirect = fuzz::anyText(p.at(1), how / 3);
    const QString sound = fuzz::anyText(p.at(2), how / 9);
    // With the high bit, the visitor script, with a fourth text as rotating message, welcome-back
    // message and message by language.
    const bool visitor = (how & 0x80) != 0;
    const QString rotating = fuzz::anyText(p.at(3), how / 27);

    // The escaped text alone decodes to exactly the input.
    const QString probe =
        QStringLiteral("var x = '") + EmbedGenerator::escapeScriptString(message) + QStringLiteral("';");
    // The probe tests escapeScriptString apart from the template: decoding its output must give
    // back the untrimmed message exactly.
    const std::optional<QString> back = literal(probe, QStringLiteral("x"));
    FUZZ_CHECK(back.has_value() && *back == message);

    EmbedSettings s;
    s.message = message;
    s.redirectUrl = redirect;
    s.customSound = sound;
    // Sound index from 0 to 19, for example 5 for a first byte of 5.
    s.soundIndex = how % 20;
    if (visitor) {
        s.rotate = s.faviconBadge = true;
        s.rotateMessages = QStringList{rotating};
        s.welcomeBack = s.languages = true;
        s.welcomeMessage = rotating;
        s.languageMessages = QStringList{QStringLiteral("de=") + rotating};
    }
    const EmbedResult r = EmbedGenerator::generate(s);
    // A message that is empty once control characters are trimmed must make generation fail with
    // the Message failure, and nothing more is checked.
    if (controlTrimmed(message).isEmpty()) {
        FUZZ_CHECK(r.failure == EmbedFailure::Message);
        return 0;
    }
    FUZZ_CHECK(r.failure == EmbedFailure::None);
    const QString &code = r.code;
    FUZZ_CHECK(code.startsWith(QStringLiteral("<script>")));
    FUZZ_CHECK(code.endsWith(QStringLiteral("</script>")));
    // Counted without regard to case, so a "</SCRIPT" from user text would push the count past the
    // generator's one pair of tags.
    FUZZ_CHECK(code.count(QStringLiteral("<script"), Qt::CaseInsensitive) == 1);
    FUZZ_CHECK(code.count(QStringLiteral("</script"), Qt::CaseInsensitive) == 1);
    FUZZ_CHECK(!code.contains(QStringLiteral("<!--")));
    FUZZ_CHECK(!code.contains(QLatin1Char('\r')) && !code.contains(QLatin1Char('\n')));
    if (visitor) {
        // The message always opens the rotation, and the fourth text follows only when something
        // is left of it after trimming.
        QStringList expected{controlTrimmed(message)};
        if (!controlTrimmed(rotating).isEmpty())
            expected << controlTrimmed(rotating);
        FUZZ_CHECK(literals(code, QStringLiteral("qb_Messages")) == std::optional<QStringList>(expected));
        if (!controlTrimmed(rotating).isEmpty()) {
            // The welcome literal is followed by a comma rather than a semicolon, so it is read
            // with ',' as its end.
            FUZZ_CHECK(literal(code, QStringLiteral("qb_Welcome"), QLatin1Char(',')) ==
                       std::optional<QString>(controlTrimmed(rotating)));
            // The "de=" entry must come out as the code "de" followed by the trimmed text.
            FUZZ_CHECK(literals(code, QStringLiteral("qb_Langs")) ==
                       std::optional<QStringList>(QStringList{QStringLiteral("de"), controlTrimmed(rotating)}));
        }
    } else {
        FUZZ_CHECK(literal(code, QStringLiteral("qb_Message")) == std::optional<QString>(controlTrimmed(message)));
    }
    FUZZ_CHECK(literal(code, QStringLiteral("qb_RedirectUrl")) == std::optional<QString>(controlTrimmed(redirect)));
    // The sound file's literal is checked only when the sound text keeps something after trimming.
    if (!controlTrimmed(sound).isEmpty())
        FUZZ_CHECK(literal(code, QStringLiteral("qb_SoundFile")) == std::optional<QString>(controlTrimmed(sound)));
    return 0;
}
