/*
 * Tests how generated embed code is fitted to a page's Content Security Policy. InlineScript::find
 * picks out the single inline script element and its body. ContentSecurityPolicy then hashes that
 * body into a script-src source and reads the sound address and badge flag from the script text to
 * add media-src and img-src lines. It can also rewrite the element with a nonce placeholder, or
 * move the body to a file loaded by a tag with an integrity hash. Most tests pass
 * InlineScript::find's result straight to the policy functions, so a change in how the element is
 * found shows up in several tests at once. The last test checks that the paste guides' texts go
 * through the translator.
 */
#include "core/embed/ContentSecurityPolicy.h"
#include "core/embed/EmbedGenerator.h"
#include "core/embed/InlineScript.h"
#include "core/embed/PasteGuides.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include <functional>

using SettingsTweak = std::function<void(EmbedSettings &)>;
Q_DECLARE_METATYPE(SettingsTweak)
Q_DECLARE_METATYPE(InlineScript::Check)

namespace {

// The generated code for the defaults with one change.
QString generated(const SettingsTweak &tweak)
{
    // Starts from EmbedSettings' defaults with a message set, then lets the tweak change one field
    // before generating; only the code text of the result is kept, so the result's failure is
    // never looked at here.
    EmbedSettings s;
    s.message = "Come back";
    tweak(s);
    return EmbedGenerator::generate(s).code;
}

// A script whose sound address and sound switch are given.
QString withSound(const QString &literal, int doSound = 1)
{
    // The literal goes in exactly as written, quotes and escapes included, so a case can test
    // single or double quoting; passing 0 for the switch keeps the address but turns the sound
    // off.
    return QStringLiteral("<script>(function(){var qb_DoSound = %1;var qb_SoundFile = %2;})();</script>")
        .arg(doSound)
        .arg(literal);
}

// Translates every text of one context into "T:" and the source, so a text that skips the
// translator shows.
class MarkingTranslator : public QTranslator
{
public:
    // Only the pointer is stored, so the context string must outlive the translator; here it is
    // always a literal.
    explicit MarkingTranslator(const char *context)
        : m_context(context)
    {}
    // A QTreanslator with no file loaded reports itself empty, and this one loads none, so it
    // claims otherwise.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // An empty result for any other context leaves that text to other translators or its
        // source, while a text of the checked context comes back marked, for example "Name" as
        // "T:Name"; the context is compared by content with qstrcmp, not by pointer.
        return qstrcmp(context, m_context) == 0 ? QStringLiteral("T:") + QString::fromUtf8(sourceText) : QString();
    }

private:
    const char *m_context;
};

} // namespace

class TestContentSecurityPolicy : public QObject
{
    Q_OBJECT

private slots:
    void findInlineScript_data();
    void findInlineScript();
    void hashSource_data();
    void hashSource();
    void directives_data();
    void directives();
    void noncePlaceholder_data();
    void noncePlaceholder();
    void scriptFileTag_data();
    void scriptFileTag();
    void pasteGuidesAreTranslated();
};

// The rows set out what counts as exactly one inline script: blanks around the element are
// dropped, blanks inside the body are kept, tag names match in any case, a quoted > inside an
// attribute does not end the tag, and any src attribute rules the element out.
void TestContentSecurityPolicy::findInlineScript_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<InlineScript::Check>("check");
    QTest::addColumn<QString>("body");
    using C = InlineScript::Check;
    QTest::newRow("generated form") << "<script>a();</script>" << C::Ok << "a();";
    QTest::newRow("blanks around are not part of it") << "\r\n <script>a();</script> \n" << C::Ok << "a();";
    QTest::newRow("blanks inside are") << "<script>\n  a(); \n</script>" << C::Ok << "\n  a(); \n";
    QTest::newRow("tags in capitals") << "<SCRIPT>a();</Script >" << C::Ok << "a();";
    QTest::newRow("attributes, one quoting a >")
        << "<script type=\"text/javascript\" data-x='1>2'>a();</script>" << C::Ok << "a();";
    // The tag name must end right after "script", so "</scripts>" is body text and not the closing
    // tag.
    QTest::newRow("a longer tag name inside is text")
        << "<script>s='</scripts>';</script>" << C::Ok << "s='</scripts>';";
    QTest::newRow("a data-src attribute is no src") << "<script data-src=\"x\">a();</script>" << C::Ok << "a();";
    QTest::newRow("empty element") << "<script></script>" << C::Ok << "";
    QTest::newRow("nothing") << "" << C::Empty << "";
    QTest::newRow("only blanks") << " \r\n\t " << C::Empty << "";
    QTest::newRow("plain text") << "a();" << C::NotOneScript << "";
    QTest::newRow("another element") << "<scripts>a();</scripts>" << C::NotOneScript << "";
    QTest::newRow("never closed") << "<script>a();" << C::NotOneScript << "";
    // The unclosed quote runs to the end of the text, so the start tag never closes and no body is
    // found.
    QTest::newRow("start tag never ends") << "<script type=\"x>a();</script>" << C::NotOneScript << "";
    QTest::newRow("two scripts") << "<script>a();</script><script>b();</script>" << C::NotOneScript << "";
    QTest::newRow("text after") << "<script>a();</script> thanks" << C::NotOneScript << "";
    QTest::newRow("text before") << "Paste this: <script>a();</script>" << C::NotOneScript << "";
    // With src the browser loads the file and ignores any inline text, so there is no body to
    // hash; this holds even for a src with no value, as in the next row.
    QTest::newRow("a file, no inline text") << "<script src=\"q.js\"></script>" << C::NotOneScript << "";
    QTest::newRow("a src without a value") << "<script async src></script>" << C::NotOneScript << "";
}

// problemText is called with the expected check, so it must be empty exactly for Ok. For an Ok
// script, the body must also sit at bodyStart inside element, which is where withNoncePlaceholder
// and the other helpers rely on finding it.
void TestContentSecurityPolicy::findInlineScript()
{
    QFETCH(QString, code);
    QFETCH(InlineScript::Check, check);
    QFETCH(QString, body);
    const InlineScript script = InlineScript::find(code);
    QCOMPARE(script.check, check);
    QCOMPARE(script.body, body);
    QCOMPARE(script.problemText(check).isEmpty(), check == InlineScript::Check::Ok);
    if (check == InlineScript::Check::Ok)
        QCOMPARE(script.element.mid(script.bodyStart, body.size()), body);
}

// Each source is the quoted form a policy uses: sha256- followed by the base64 digest of the
// body's bytes.
void TestContentSecurityPolicy::hashSource_data()
{
    // Digests worked out apart from Qt (Python's hashlib).
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("source");
    QTest::newRow("empty") << ""
                           << "'sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU='";
    QTest::newRow("ASCII") << "alert(1)"
                           << "'sha256-bhHHL3z2vDgxUt0W3dWQOrprscmda2Y5pLsLg4GF+pI='";
    // é is two bytes in UTF-8 but one 16-bit unit in UTF-16, so hashing the wrong encoding gives a
    // different digest.
    QTest::newRow("UTF-8 bytes, not UTF-16") << "\u00e9"
                                             << "'sha256-SplVfkAzw1Od4utlRyAXytX5VX96BiWgnxw/biumnEw='";
    QTest::newRow("line feed") << "a\nb"
                               << "'sha256-fhj3NzEbLcOy8mndeDlrA1HxT7Zu+oefdoyyMYGIPHg='";
    // The browser's parser turns CR LF and a lone CR into a line feed before it hashes.
    QTest::newRow("CR LF as the browser reads it") << "a\r\nb"
                                                   << "'sha256-fhj3NzEbLcOy8mndeDlrA1HxT7Zu+oefdoyyMYGIPHg='";
    // All three line-break rows share one digest, so hashSource must turn CR LF and a lone CR into
    // LF before hashing.
    QTest::newRow("lone CR as the browser reads it") << "a\rb"
                                                     << "'sha256-fhj3NzEbLcOy8mndeDlrA1HxT7Zu+oefdoyyMYGIPHg='";
}

void TestContentSecurityPolicy::hashSource()
{
    QFETCH(QString, body);
    QFETCH(QString, source);
    QCOMPARE(ContentSecurityPolicy::hashSource(body), source);
    // The directive carries only the hash source, with no other sources after it.
    QCOMPARE(ContentSecurityPolicy::scriptSrcDirective(body), "script-src " + source);
}

// The others column lists what otherDirectives reads from the script text. The sound address gives
// a media-src origin: scheme, lowercased host and any port written out. A relative path gives
// 'self', a scheme-relative address gives the host alone, and a data address gives data:.
void TestContentSecurityPolicy::directives_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("others"); // the lines after script-src
    QTest::newRow("generated, built-in sound")
        << generated([](EmbedSettings &) {}) << QStringList{"media-src https://notificationsounds.com"};
    QTest::newRow("generated, sound off")
        << generated([](EmbedSettings &s) { s.enableSound = false; }) << QStringList{};
    // The port stays in the origin, while the path, apostrophe and all, is dropped.
    QTest::newRow("generated, custom sound with a port and an apostrophe")
        << generated([](EmbedSettings &s) { s.customSound = "http://127.0.0.1:8080/it's here.wav"; })
        << QStringList{"media-src http://127.0.0.1:8080"};
    QTest::newRow("generated, custom sound with a < in its query")
        << generated([](EmbedSettings &s) { s.customSound = "https://a.example/x.mp3?q=<b>"; })
        << QStringList{"media-src https://a.example"};
    QTest::newRow("path on the site itself") << withSound("'/sounds/ding.mp3'") << QStringList{"media-src 'self'"};
    QTest::newRow("file name only") << withSound("'ding.mp3'") << QStringList{"media-src 'self'"};
    QTest::newRow("scheme-relative") << withSound("'//cdn.example/ding.mp3'") << QStringList{"media-src cdn.example"};
    // User name and password are dropped and capitals lowered, but the default port 443 stays
    // because the address spells it out.
    QTest::newRow("user, capitals and default port")
        << withSound("'HTTPS://me:pw@Media.Example:443/a.mp3'") << QStringList{"media-src https://media.example:443"};
    // The JavaScript escape in the literal is decoded first, so ü reaches the origin as its
    // punycode label.
    QTest::newRow("international host as the policy spells it")
        << withSound("'https://b\\u00fccher.example/a.mp3'") << QStringList{"media-src https://xn--bcher-kva.example"};
    QTest::newRow("data address") << withSound("'data:audio/wav;base64,UklGRg=='") << QStringList{"media-src data:"};
    QTest::newRow("double quotes, escaped quote inside")
        << withSound("\"https://d.example/say \\\"hi\\\".mp3\"") << QStringList{"media-src https://d.example"};
    // With qb_DoSound 0 no media-src appears, even though an address is given.
    QTest::newRow("sound switched off by hand") << withSound("'https://d.example/a.mp3'", 0) << QStringList{};
    QTest::newRow("no sound address") << withSound("''") << QStringList{};
    // The badge variable is added inside the function, and its img-src line comes after media-src.
    QTest::newRow("badge and sound")
        << withSound("'https://d.example/a.mp3'").replace("})();", "var qb_Badge = 1;})();")
        << QStringList{"media-src https://d.example", "img-src data:"};
    QTest::newRow("badge alone") << "<script>var qb_Badge = 1;</script>" << QStringList{"img-src data:"};
}

// policyLines always puts the script-src line first, and policyValue joins the lines with "; ".
// Code that is not one script, built here by adding text before the element, gives no lines at
// all.
void TestContentSecurityPolicy::directives()
{
    QFETCH(QString, code);
    QFETCH(QStringList, others);
    QCOMPARE(ContentSecurityPolicy::otherDirectives(code), others);
    const InlineScript script = InlineScript::find(code);
    QVERIFY(script.isOk());
    const QStringList lines = QStringList{ContentSecurityPolicy::scriptSrcDirective(script.body)} + others;
    QCOMPARE(ContentSecurityPolicy::policyLines(script), lines);
    QCOMPARE(ContentSecurityPolicy::policyValue(script), lines.join("; "));
    QCOMPARE(ContentSecurityPolicy::policyLines(InlineScript::find("a();" + code)), QStringList{});
}

// The nonce attribute goes right after the tag name and keeps the tag's own capitals and later
// attributes. The element is trimmed first, a start tag inside the body is left alone, and an
// Empty or NotOneScript result gives an empty string.
void TestContentSecurityPolicy::noncePlaceholder_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("variant");
    QTest::newRow("generated form") << "<script>a();</script>"
                                    << "<script nonce=\"{{NONCE}}\">a();</script>";
    QTest::newRow("trimmed like Copy") << "\n <script>a();</script>\n\n"
                                       << "<script nonce=\"{{NONCE}}\">a();</script>";
    QTest::newRow("attributes stay after it") << "<SCRIPT type=\"module\">a();</SCRIPT>"
                                              << "<SCRIPT nonce=\"{{NONCE}}\" type=\"module\">a();</SCRIPT>";
    QTest::newRow("a start tag in the text stays") << "<script>s='<script>';</script>"
                                                   << "<script nonce=\"{{NONCE}}\">s='<script>';</script>";
    QTest::newRow("empty") << " "
                           << "";
    QTest::newRow("not one script") << "<p>a</p>"
                                    << "";
}

void TestContentSecurityPolicy::noncePlaceholder()
{
    QFETCH(QString, code);
    QFETCH(QString, variant);
    QCOMPARE(ContentSecurityPolicy::withNoncePlaceholder(InlineScript::find(code)), variant);
}

// The src value is escaped for an HTML attribute (& " ' < >), and integrity holds the sha384
// digest of the file's bytes. The first three rows share one digest because their file bytes are
// the same.
void TestContentSecurityPolicy::scriptFileTag_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("tag");
    QTest::newRow("plain address")
        << "<script>alert(1)</script>"
        << "quorble.js" << QByteArray("alert(1)")
        << "<script src=\"quorble.js\" "
           "integrity=\"sha384-HT2E9NfWiuQ/w1PRai+hTyqW16NIoCGA/m8VQDUopfAtcz6YQjtsMmQd5uRbVDpW\" "
           "crossorigin=\"anonymous\"></script>";
    QTest::newRow("address with characters an attribute must escape")
        << " <script>alert(1)</script>\n"
        << "https://cdn.example/q.js?a=1&b=\"2\"&c='3'<>" << QByteArray("alert(1)")
        << "<script src=\"https://cdn.example/q.js?a=1&amp;b=&quot;2&quot;&amp;c=&#39;3&#39;&lt;&gt;\" "
           "integrity=\"sha384-HT2E9NfWiuQ/w1PRai+hTyqW16NIoCGA/m8VQDUopfAtcz6YQjtsMmQd5uRbVDpW\" "
           "crossorigin=\"anonymous\"></script>";
    // Percent placeholders in the address come out unchanged, so building the tag must not run the
    // address through a later QString::arg.
    QTest::newRow("placeholders in the address stay text")
        << "<script>alert(1)</script>"
        << "%1%2.js" << QByteArray("alert(1)")
        << "<script src=\"%1%2.js\" "
           "integrity=\"sha384-HT2E9NfWiuQ/w1PRai+hTyqW16NIoCGA/m8VQDUopfAtcz6YQjtsMmQd5uRbVDpW\" "
           "crossorigin=\"anonymous\"></script>";
    // An empty tag means only the file bytes are checked: UTF-8 without a byte-order mark, with
    // the body's leading and trailing line breaks kept.
    QTest::newRow("body as UTF-8, without a byte-order mark, blanks kept")
        << "<script>\n t='\u00e9';\n</script>"
        << "q.js" << QByteArray("\n t='\xC3\xA9';\n") << QString();
}

void TestContentSecurityPolicy::scriptFileTag()
{
    QFETCH(QString, code);
    QFETCH(QString, address);
    QFETCH(QByteArray, file);
    QFETCH(QString, tag);
    const QByteArray bytes = ContentSecurityPolicy::scriptFile(InlineScript::find(code));
    QCOMPARE(bytes, file);
    if (!tag.isEmpty())
        QCOMPARE(ContentSecurityPolicy::scriptFileTag(address, bytes), tag);
}

// The translator is installed only while PasteGuides::all() runs, so only texts translated during
// that call get the T: prefix; any text built earlier would come through unmarked.
void TestContentSecurityPolicy::pasteGuidesAreTranslated()
{
    MarkingTranslator translator("PasteGuides");
    QCoreApplication::installTranslator(&translator);
    const QList<PasteGuides::Guide> guides = PasteGuides::all();
    QCoreApplication::removeTranslator(&translator);
    // Five guides are expected, so adding or removing a guide means changing this count.
    QCOMPARE(guides.size(), 5);
    for (const PasteGuides::Guide &g : guides) {
        QVERIFY2(g.name.startsWith("T:"), qPrintable(g.name));
        QVERIFY2(g.policy.startsWith("T:"), qPrintable(g.policy));
        // Every guide must have at least one step, so the step loop below is never empty.
        QVERIFY(!g.steps.isEmpty());
        for (const QString &step : g.steps)
            QVERIFY2(step.startsWith("T:"), qPrintable(step));
    }
}

// A QCoreApplication is enough here: translators are installed on it and no GUI is needed.
QTEST_GUILESS_MAIN(TestContentSecurityPolicy)
#include "tst_contentsecuritypolicy.moc"
