/*
 * Reduces HTML from the welcome answer to a small subset a label can show. sanitize scans text and
 * tags from left to right. It keeps listed elements, allows href only for web or mail links and
 * color only as a plain word, and drops script-like elements with their content. br and row ends
 * become line breaks, and cell ends become spaces. Writer escapes '<' and '>' in text and tracks
 * the open elements. It keeps the output within kMaxLength, closing tags included, and nesting
 * within kMaxDepth. closeAll balances what remains open.
 */
#include "core/online/WelcomeText.h"

#include <QList>
#include <QStringView>

namespace {

bool isKept(QStringView name)
{
    // sanitize drops any other element but keeps its text.
    static const QStringView kept[] = {u"b",  u"i",  u"u",  u"em", u"strong", u"p",  u"div", u"span", u"font",
                                       u"h1", u"h2", u"h3", u"h4", u"ul",     u"ol", u"li",  u"a"};
    for (QStringView k : kept) {
        if (name == k)
            return true;
    }
    return false;
}

// Elements whose content is no text to show.
bool dropsContent(QStringView name)
{
    // sanitize skips from such an opening tag past its matching closer.
    return name == u"script" || name == u"style" || name == u"head" || name == u"title" || name == u"textarea" ||
           name == u"object" || name == u"template";
}

// Entities are left as written (the label decodes them); only what could end the value or the tag is
// replaced.
QString escapeAttribute(QStringView value)
{
    QString out;
    for (QChar c : value) {
        switch (c.unicode()) {
        case '"':
            out += u"&quot;";
            break;
        case '<':
            out += u"&lt;";
            break;
        case '>':
            out += u"&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

bool isSafeLink(const QString &href)
{
    const QString h = href.trimmed().toLower();
    return h.startsWith(u"http://") || h.startsWith(u"https://") || h.startsWith(u"mailto:");
}

bool isPlainColor(const QString &color)
{
    // Only ASCII letters, digits and '#', at most 20 characters: "red" and "#ff0000" pass,
    // "rgb(1,2,3)" fails on '(', and no quote can end the attribute.
    if (color.isEmpty() || color.size() > 20)
        return false;
    for (QChar c : color) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'#')
            return false;
    }
    return true;
}

struct Tag
{
    QString name; // lower case
    bool closing = false;
    QList<std::pair<QString, QString>> attributes; // names in lower case
};

bool isNameChar(QChar c)
{
    // Limited to ASCII, so a non-ASCII letter ends the name.
    return c.unicode() < 128 && (c.isLetterOrNumber() || c == u'-' || c == u':' || c == u'_');
}

// Reads the tag starting at html[pos] == '<'; pos ends after its '>' (or at the end).
Tag readTag(const QString &html, qsizetype &pos)
{
    Tag tag;
    const qsizetype n = html.size();
    ++pos;
    if (pos < n && html.at(pos) == u'/') {
        tag.closing = true;
        ++pos;
    }
    const qsizetype nameStart = pos;
    while (pos < n && isNameChar(html.at(pos)))
        ++pos;
    tag.name = html.mid(nameStart, pos - nameStart).toLower();
    while (pos < n && html.at(pos) != u'>') {
        const QChar c = html.at(pos);
        // Spaces and '/' between attributes are skipped, so "<br/>" reads as br.
        if (c.isSpace() || c == u'/') {
            ++pos;
            continue;
        }
        const qsizetype attrStart = pos;
        while (pos < n && !html.at(pos).isSpace() && html.at(pos) != u'=' && html.at(pos) != u'>')
            ++pos;
        QString name = html.mid(attrStart, pos - attrStart).toLower();
        QString value;
        while (pos < n && html.at(pos).isSpace())
            ++pos;
        if (pos < n && html.at(pos) == u'=') {
            ++pos;
            while (pos < n && html.at(pos).isSpace())
                ++pos;
            // A quote that is never closed takes the rest of the input as the value and ends the
            // scan.
            if (pos < n && (html.at(pos) == u'"' || html.at(pos) == u'\'')) {
                const QChar quote = html.at(pos++);
                const qsizetype end = html.indexOf(quote, pos);
                const qsizetype stop = end < 0 ? n : end;
                value = html.mid(pos, stop - pos);
                pos = end < 0 ? n : end + 1;
            } else {
                const qsizetype valueStart = pos;
                while (pos < n && !html.at(pos).isSpace() && html.at(pos) != u'>')
                    ++pos;
                value = html.mid(valueStart, pos - valueStart);
            }
        }
        if (attrStart == pos && value.isEmpty())
            ++pos; // a stray '=' or the like
        tag.attributes.append({name, value});
    }
    // Without a '>' the position stays at the end, which ends sanitize's loop.
    if (pos < n)
        ++pos; // the '>'
    return tag;
}

QString attribute(const Tag &tag, QStringView name)
{
    for (const auto &[n, v] : tag.attributes) {
        // The first attribute with this name wins; duplicates are ignored.
        if (n == name)
            return v;
    }
    return {};
}

class Writer
{
public:
    QString out;
    QList<QString> open;

    // Room for the closing tags of every open element is always kept.
    bool fits(qsizetype more) const { return out.size() + more + closersLength() <= WelcomeText::kMaxLength; }

    void text(QStringView t)
    {
        for (QChar c : t) {
            // Only '<' and '>' are escaped; '&' passes, so entities in the text stay for the label
            // to decode.
            const QStringView piece = c == u'<'   ? QStringView(u"&lt;")
                                      : c == u'>' ? QStringView(u"&gt;")
                                                  : QStringView();
            const qsizetype size = piece.isEmpty() ? 1 : piece.size();
            // The first character that does not fit drops the rest of the text.
            if (!fits(size))
                return;
            if (piece.isEmpty())
                out += c;
            else
                out += piece;
        }
    }

    void raw(const QString &markup)
    {
        // Markup that does not fit is dropped whole, so no tag is cut in half.
        if (fits(markup.size()))
            out += markup;
    }

    void openElement(const QString &name, const QString &markup)
    {
        // The +3 counts the "</" and ">" of its own closer. When an element is refused, its
        // content is still written and its closer finds nothing open to close.
        if (open.size() >= WelcomeText::kMaxDepth || !fits(markup.size() + name.size() + 3))
            return;
        out += markup;
        open.append(name);
    }

    void closeElement(const QString &name)
    {
        // Closes the innermost match and everything opened inside it: "<b><i>x</b>" gives
        // "<b><i>x</i></b>"; a closer with nothing open to match is dropped.
        const qsizetype at = open.lastIndexOf(name);
        if (at < 0)
            return;
        while (open.size() > at)
            out += QStringLiteral("</") + open.takeLast() + u'>';
    }

    void closeAll()
    {
        // These closers always fit, because fits kept room for them.
        while (!open.isEmpty())
            out += QStringLiteral("</") + open.takeLast() + u'>';
    }

private:
    qsizetype closersLength() const
    {
        qsizetype total = 0;
        for (const QString &name : open)
            total += name.size() + 3;
        return total;
    }
};

} // namespace

namespace WelcomeText {

QString sanitize(const QString &html)
{
    Writer w;
    const qsizetype n = html.size();
    qsizetype pos = 0;
    while (pos < n && w.out.size() < kMaxLength) {
        const qsizetype lt = html.indexOf(u'<', pos);
        const qsizetype textEnd = lt < 0 ? n : lt;
        w.text(QStringView(html).mid(pos, textEnd - pos));
        pos = textEnd;
        if (pos >= n)
            break;
        const QChar next = pos + 1 < n ? html.at(pos + 1) : QChar();
        // A comment is skipped to "-->", anything else to the next '>'; an unterminated one
        // swallows the rest of the input.
        if (next == u'!' || next == u'?') { // comment, declaration or processing instruction
            const bool comment = QStringView(html).mid(pos, 4) == u"<!--";
            const qsizetype end = comment ? html.indexOf(u"-->", pos + 4) : html.indexOf(u'>', pos);
            pos = end < 0 ? n : end + (comment ? 3 : 1);
            continue;
        }
        // A '<' not followed by an ASCII letter or '/' is plain text: "a < b" gives "a &lt; b".
        if (!(next.unicode() < 128 && next.isLetter()) && next != u'/') {
            w.text(u"<");
            ++pos;
            continue;
        }
        const Tag tag = readTag(html, pos);
        // Nameless tags such as "</>" or "</ b>" are dropped.
        if (tag.name.isEmpty())
            continue;
        if (!tag.closing && dropsContent(tag.name)) {
            // The case-insensitive search for the closer ends the output when none follows;
            // readTag below then consumes the closer.
            const qsizetype end = html.indexOf(QStringLiteral("</") + tag.name, pos, Qt::CaseInsensitive);
            if (end < 0)
                break;
            pos = end;
            readTag(html, pos);
            continue;
        }
        if (tag.name == u"br") {
            w.raw(QStringLiteral("<br>"));
        } else if (tag.name == u"td" || tag.name == u"th") {
            // Cell ends become spaces and row ends line breaks, so a table reads as lines of
            // words.
            if (tag.closing)
                w.text(u" ");
        } else if (tag.name == u"tr") {
            if (tag.closing)
                w.raw(QStringLiteral("<br>"));
        } else if (isKept(tag.name)) {
            if (tag.closing) {
                w.closeElement(tag.name);
                continue;
            }
            QString markup = u'<' + tag.name;
            if (tag.name == u"a") {
                const QString href = attribute(tag, u"href");
                // The href is trimmed and escaped; when it fails the check, a bare <a> is kept.
                if (isSafeLink(href))
                    markup += QStringLiteral(" href=\"") + escapeAttribute(href.trimmed()) + u'"';
            } else if (tag.name == u"font") {
                const QString color = attribute(tag, u"color");
                if (isPlainColor(color))
                    markup += QStringLiteral(" color=\"") + color + u'"';
            }
            markup += u'>';
            w.openElement(tag.name, markup);
        }
        // Anything else (pictures, tables, frames, forms, links to style sheets) is dropped, its text kept.
    }
    w.closeAll();
    return w.out;
}

} // namespace WelcomeText
