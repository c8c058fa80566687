/*
 * Qt Test cases drive EmbedGenerator::generate with EmbedSettings and inspect the EmbedResult it
 * returns, that is, the failure code and the script text. Nearly every case starts from
 * withMessage, applies a Tweak lambda carried in its data row, generates, and then looks for exact
 * fragments or their absence. Escaped string literals are read back with scriptString, so a check
 * covers both the text as written and the value the browser would get. The cases cover delay
 * parsing and range, failure priority and warnings, placeholder values, escaping, the visitor
 * script's option parts, the sound catalog and translation. No case keeps state for another;
 * translated removes its translator through a scope guard.
 */
#include "core/embed/EmbedGenerator.h"
#include "core/embed/EmbedTemplate.h"
#include "core/embed/SoundCatalog.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>

#include <functional>

using Tweak = std::function<void(EmbedSettings &)>;
// Registers the std::function type so QTest data columns can hold it through addColumn<Tweak> and
// hand it back through QFETCH.
Q_DECLARE_METATYPE(Tweak)

namespace {

// Gives default settings with a non-blank message, because a blank message is itself a failure
// (see the "blank message" row); the default text appears verbatim in the expected placeholder and
// worked-example output.
EmbedSettings withMessage(const QString &message = QStringLiteral("Come back!"))
{
    EmbedSettings s;
    s.message = message;
    return s;
}

// Reads back the single-quoted script string assigned to `var name`, undoing the escapes, the way
// the browser will; returns a null string when the literal is malformed.
QString scriptString(const QString &code, const QString &name)
{
    // The pattern includes the opening quote, so start + head.size() is the first character inside
    // the literal; only the first assignment to the name is read.
    const QString head = QStringLiteral("var %1 = '").arg(name);
    const qsizetype start = code.indexOf(head);
    if (start < 0)
        return {};
    // Starts as a non-null empty string, so an empty literal such as qb_RedirectUrl = '' can be
    // told apart by isNull from the null string returned on malformed input.
    QString out = QStringLiteral("");
    for (qsizetype i = start + head.size(); i < code.size(); ++i) {
        const QChar c = code.at(i);
        // An unescaped quote ends the literal, and it counts only when followed by ';', so 'a'b';
        // yields a null string rather than "a".
        if (c == QLatin1Char('\'')) {
            return code.mid(i, 2) == QStringLiteral("';") ? out : QString();
        }
        // A raw '<' is refused, so a passing round trip proves that every '<' in the value reached
        // the script escaped.
        if (c == QLatin1Char('<') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return {}; // would end the script element or the string
        if (c != QLatin1Char('\\')) {
            out += c;
            continue;
        }
        // Steps past the backslash to the escape letter; the switch then decodes it and the loop's
        // ++i moves on.
        const QChar e = code.at(++i);
        switch (e.unicode()) {
        case 'n':
            out += QLatin1Char('\n');
            break;
        case 'r':
            out += QLatin1Char('\r');
            break;
        case 't':
            out += QLatin1Char('\t');
            break;
        // Two hex digits follow \x: "\x3C" reads "3C", gives U+003C, and i += 2 skips the digits.
        case 'x':
            out += QChar(code.mid(i + 1, 2).toUShort(nullptr, 16));
            i += 2;
            break;
        case 'u':
            out += QChar(code.mid(i + 1, 4).toUShort(nullptr, 16));
            i += 4;
            break;
        default:
            out += e;
            break;
        }
    }
    // Reached when the input ends before a closing quote.
    return {};
}

// Stands in for a translation: every text comes back marked with its context, so a list the program
// still reads numbers from, or a text that misses the translator, shows up.
class MarkingTranslator : public QTranslator
{
public:
    // Reports itself non-empty so the application consults it for every lookup.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // Ignores disambiguation and plural count: context "EmbedGenerator" with "forever" gives
        // "[EmbedGenerator] forever".
        return QStringLiteral("[%1] %2").arg(QString::fromUtf8(context), QString::fromUtf8(sourceText));
    }
};

} // namespace

// Each data-driven slot xxx runs once per row added by xxx_data; the remaining slots run once.
class TestGenerator : public QObject
{
    Q_OBJECT

private slots:
    void delays_data();
    void delays();
    void failures_data();
    void failures();
    void placeholders_data();
    void placeholders();
    void escaping_data();
    void escaping();
    void noCascade();
    void workedExample();
    void soundCatalog();
    void translated();
    void visitorScript_data();
    void visitorScript();
    void visitorTemplateParts();
    void visitorScriptSize();
};

void TestGenerator::delays_data()
{
    // Text is typed into a delay field; script is the millisecond value the generator must write,
    // which is the seconds value times 1000.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("script"); // empty: the field is refused
    QTest::newRow("zero") << "0"
                          << "0";
    QTest::newRow("negative") << "-2"
                              << "-2000";
    QTest::newRow("blanks around") << " \t7 "
                                   << "7000";
    QTest::newRow("plus") << "+5"
                          << "5000";
    QTest::newRow("leading zeros") << "007"
                                   << "7000";
    // A leading '$' marks hex: 1A is 26 seconds, written as 26000.
    QTest::newRow("hex") << "$1A"
                         << "26000";
    // 2147483 seconds is 2147483000 ms, the largest whole-second value that still fits in a 32-bit
    // int (2147483647); one more second, 2147484000 ms, does not fit, hence the next rows.
    QTest::newRow("largest") << "2147483"
                             << "2147483000";
    QTest::newRow("smallest") << "-2147483"
                              << "-2147483000";
    QTest::newRow("past the range") << "2147484"
                                    << "";
    QTest::newRow("below the range") << "-2147484"
                                     << "";
    // FFFFFFF hex is 268435455 seconds, far past the range once multiplied by 1000.
    QTest::newRow("hex past the range") << "$FFFFFFF"
                                        << "";
    QTest::newRow("fraction") << "1.5"
                              << "";
    QTest::newRow("unit") << "5s"
                          << "";
    QTest::newRow("two signs") << "--5"
                               << "";
    QTest::newRow("inner blank") << "1 2"
                                 << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestGenerator::delays()
{
    QFETCH(QString, text);
    QFETCH(QString, script);
    // Pairs each delay field, through a pointer to member, with the script variable it fills and
    // the failure reported when it is refused.
    const struct
    {
        QString EmbedSettings::*field;
        const char *var;
        EmbedFailure failure;
    } fields[] = {
        {&EmbedSettings::activationDelay, "qb_Start", EmbedFailure::ActivationDelay},
        {&EmbedSettings::pulseDelay, "qb_PulseDelay", EmbedFailure::PulseDelay},
        {&EmbedSettings::soundDelay, "qb_SoundPulseDelay", EmbedFailure::SoundDelay},
    };
    for (const auto &f : fields) {
        EmbedSettings s = withMessage();
        // Sets only this field through the member pointer; the other delays keep their valid
        // defaults, so any refusal belongs to this field.
        s.*(f.field) = text;
        const EmbedResult r = EmbedGenerator::generate(s);
        // An empty expected value means refusal: the field's own failure code and no script at
        // all.
        if (script.isEmpty()) {
            QCOMPARE(r.failure, f.failure);
            QVERIFY(r.code.isEmpty());
        } else {
            QCOMPARE(r.failure, EmbedFailure::None);
            // Checks the full assignment, so " \t7 " must give exactly "var qb_Start = 7000;"; the
            // variable name is the failure message.
            QVERIFY2(r.code.contains(QStringLiteral("var %1 = %2;").arg(QLatin1String(f.var), script)), f.var);
        }
    }
}

void TestGenerator::failures_data()
{
    // The failure column is kept as int and compared as int.
    QTest::addColumn<Tweak>("tweak");
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("warning");
    // Whether the failure belongs to the main settings; only the sound delay failure gives false.
    QTest::addColumn<bool>("showsStep1");
    const QString act = QStringLiteral("The activation delay value is invalid. Enter a number value. Example: 3");
    const QString pulse = QStringLiteral("The Pulsating delay value is invalid. Enter a number value. Example: 1");
    const QString sound = QStringLiteral("The sound delay value is invalid. Enter a number value. Example: 30");
    const QString msg = QStringLiteral("You must enter a page title message");
    QTest::newRow("activation") << Tweak([](EmbedSettings &s) { s.activationDelay = QStringLiteral("x"); })
                                << int(EmbedFailure::ActivationDelay) << act << true;
    QTest::newRow("pulsating") << Tweak([](EmbedSettings &s) { s.pulseDelay = QStringLiteral("x"); })
                               << int(EmbedFailure::PulseDelay) << pulse << true;
    QTest::newRow("sound delay") << Tweak([](EmbedSettings &s) { s.soundDelay = QStringLiteral("x"); })
                                 << int(EmbedFailure::SoundDelay) << sound << false;
    // Whitespace-only text, line breaks included, counts as no message.
    QTest::newRow("blank message") << Tweak([](EmbedSettings &s) { s.message = QStringLiteral(" \t\r\n "); })
                                   << int(EmbedFailure::Message) << msg << true;
    // Rows with several bad fields fix the check order: activation, then pulsating, then sound
    // delay, then message, and only the first failure is reported.
    QTest::newRow("activation before the rest") << Tweak([](EmbedSettings &s) {
        s.activationDelay = QStringLiteral("x");
        s.pulseDelay = QStringLiteral("x");
        s.message.clear();
    }) << int(EmbedFailure::ActivationDelay) << act
                                                << true;
    QTest::newRow("pulsating before sound") << Tweak([](EmbedSettings &s) {
        s.pulseDelay = QStringLiteral("x");
        s.soundDelay = QStringLiteral("x");
    }) << int(EmbedFailure::PulseDelay) << pulse
                                            << true;
    QTest::newRow("sound before message") << Tweak([](EmbedSettings &s) {
        s.soundDelay = QStringLiteral("x");
        s.message.clear();
    }) << int(EmbedFailure::SoundDelay) << sound
                                          << false;
}

// Checks in one pass the failure code, the empty code, warningText and failureShowsMainSettings
// for the reported failure.
void TestGenerator::failures()
{
    QFETCH(Tweak, tweak);
    QFETCH(int, failure);
    QFETCH(QString, warning);
    QFETCH(bool, showsStep1);
    EmbedSettings s = withMessage();
    tweak(s);
    const EmbedResult r = EmbedGenerator::generate(s);
    QCOMPARE(int(r.failure), failure);
    QVERIFY(r.code.isEmpty());
    QCOMPARE(EmbedGenerator::warningText(r.failure), warning);
    QCOMPARE(EmbedGenerator::failureShowsMainSettings(r.failure), showsStep1);
}

void TestGenerator::placeholders_data()
{
    QTest::addColumn<Tweak>("tweak");
    QTest::addColumn<QStringList>("expected");
    // Default soundIndex picks the first catalog entry; index 13 picks the same file as index 5
    // (see soundCatalog).
    const QString sound1 = SoundCatalog::baseUrl() + QStringLiteral("/file-sounds-1108-slow-spring-board.mp3");
    const QString plucky = SoundCatalog::baseUrl() + QStringLiteral("/file-sounds-1101-plucky.mp3");
    // The untouched defaults and the placeholder values each one must produce.
    QTest::newRow("design values") << Tweak([](EmbedSettings &) {})
                                   << QStringList{"var qb_Start = 3000;",
                                                  "var qb_DoOnce = 0;",
                                                  "var qb_DoPulse = 1;",
                                                  "var qb_PulseDelay = 1000;",
                                                  "var qb_DoSound = 1;",
                                                  "var qb_SoundTotal = 3;",
                                                  "var qb_SoundPulseDelay = 30000;",
                                                  "var qb_SoundVolume = 8;",
                                                  "var qb_Message = 'Come back!';",
                                                  "var qb_RedirectUrl = '';",
                                                  "var qb_SoundFile = '" + sound1 + "';"};
    QTest::newRow("flags flipped") << Tweak([](EmbedSettings &s) {
        s.once = true;
        s.pulsate = false;
        s.enableSound = false;
    })
                                   << QStringList{"var qb_DoOnce = 1;", "var qb_DoPulse = 0;", "var qb_DoSound = 0;",
                                                  "var qb_SoundFile = '" + sound1 + "';"};
    // An empty sound delay is not refused while sound is off, and the script still gets the 30000
    // value.
    QTest::newRow("unused sound delay while sound is off") << Tweak([](EmbedSettings &s) {
        s.enableSound = false;
        s.soundDelay = QString();
    }) << QStringList{"var qb_DoSound = 0;", "var qb_SoundPulseDelay = 30000;"};
    // repeatIndex selects from 0, 1, 2, 3, 5, 10, 20, 30, 50 (as listed in translated): index 0 is
    // 0, meaning forever, and index 8 is 50.
    QTest::newRow("forever") << Tweak([](EmbedSettings &s) { s.repeatIndex = 0; })
                             << QStringList{"var qb_SoundTotal = 0;"};
    QTest::newRow("1 time") << Tweak([](EmbedSettings &s) { s.repeatIndex = 1; })
                            << QStringList{"var qb_SoundTotal = 1;"};
    QTest::newRow("50 times") << Tweak([](EmbedSettings &s) { s.repeatIndex = 8; })
                              << QStringList{"var qb_SoundTotal = 50;"};
    // Volume index 10 is written as 10.
    QTest::newRow("volume 0% and 100%") << Tweak([](EmbedSettings &s) { s.volumeIndex = 10; })
                                        << QStringList{"var qb_SoundVolume = 10;"};
    QTest::newRow("sound 14 is sound 6") << Tweak([](EmbedSettings &s) { s.soundIndex = 13; })
                                         << QStringList{"var qb_SoundFile = '" + plucky + "';"};
    // A custom sound, once trimmed, wins over the catalog choice at soundIndex.
    QTest::newRow("custom sound trimmed and preferred") << Tweak([](EmbedSettings &s) {
        s.soundIndex = 5;
        s.customSound = QStringLiteral("  /sounds/alert.mp3 \t");
    }) << QStringList{"var qb_SoundFile = '/sounds/alert.mp3';"};
    QTest::newRow("redirect trimmed") << Tweak([](EmbedSettings &s) {
        s.redirectUrl = QStringLiteral(" https://shop.example/order \n");
    }) << QStringList{"var qb_RedirectUrl = 'https://shop.example/order';"};
    QTest::newRow("message trimmed") << Tweak([](EmbedSettings &s) { s.message = QStringLiteral("\t Sale! \r\n"); })
                                     << QStringList{"var qb_Message = 'Sale!';"};
}

// Besides each expected fragment, the whole script must be free of CR, LF and tab, and must not
// contain "%QB_" in any letter case, so no placeholder is left unfilled.
void TestGenerator::placeholders()
{
    QFETCH(Tweak, tweak);
    QFETCH(QStringList, expected);
    EmbedSettings s = withMessage();
    tweak(s);
    const EmbedResult r = EmbedGenerator::generate(s);
    QCOMPARE(r.failure, EmbedFailure::None);
    for (const QString &e : expected)
        QVERIFY2(r.code.contains(e), qPrintable(e));
    QVERIFY(!r.code.contains(QLatin1Char('\r')));
    QVERIFY(!r.code.contains(QLatin1Char('\n')));
    QVERIFY(!r.code.contains(QLatin1Char('\t')));
    QVERIFY(!r.code.contains(QStringLiteral("%QB_"), Qt::CaseInsensitive));
}

void TestGenerator::escaping_data()
{
    QTest::addColumn<QString>("value");
    // Only the message literal is compared to the literal column; all three fields are checked by
    // round trip.
    QTest::addColumn<QString>("literal"); // as written into the script; empty: only the round trip is checked
    QTest::newRow("apostrophe") << QStringLiteral("It's the end") << QStringLiteral("It\\'s the end");
    QTest::newRow("trailing backslash") << QStringLiteral("back\\") << QStringLiteral("back\\\\");
    QTest::newRow("backslash n as text") << QStringLiteral("a\\nb") << QStringLiteral("a\\\\nb");
    // Every '<' becomes \x3C, so no "</script" or "<!--" can form inside the string.
    QTest::newRow("end of script") << QStringLiteral("</script><b>x</b>")
                                   << QStringLiteral("\\x3C/script>\\x3Cb>x\\x3C/b>");
    QTest::newRow("comment opener") << QStringLiteral("<!-- hi") << QStringLiteral("\\x3C!-- hi");
    QTest::newRow("quotes") << QStringLiteral("say \"hi\" 'there'") << QStringLiteral("say \"hi\" \\'there\\'");
    QTest::newRow("line separators") << QStringLiteral("a\u2028b\u2029c") << QStringLiteral("a\\u2028b\\u2029c");
    QTest::newRow("inner breaks and tab") << QStringLiteral("a\r\nb\tc") << QStringLiteral("a\\r\\nb\\tc");
    // Control characters become \x escapes with two lowercase hex digits, DEL (0x7f) included.
    QTest::newRow("control characters") << QStringLiteral("a\x01\x1f\x7f"
                                                          "b")
                                        << QStringLiteral("a\\x01\\x1f\\x7fb");
    // Printable non-ASCII text, including a character outside the BMP, passes through unescaped.
    QTest::newRow("emoji and scripts") << QStringLiteral("\U0001F600 \u4e2d\u6587 \u0639\u0631\u0628\u064a")
                                       << QStringLiteral("\U0001F600 \u4e2d\u6587 \u0639\u0631\u0628\u064a");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + QStringLiteral("x") << QStringLiteral("\\ud800x");
}

void TestGenerator::escaping()
{
    QFETCH(QString, value);
    QFETCH(QString, literal);
    // The same value goes into the message, the redirect URL and, prefixed with "x", the custom
    // sound, so all three string fields share one escaping rule.
    EmbedSettings s = withMessage(value);
    s.redirectUrl = value;
    s.customSound = QStringLiteral("x") + value; // the sound field falls back when empty
    const EmbedResult r = EmbedGenerator::generate(s);
    QCOMPARE(r.failure, EmbedFailure::None);
    QVERIFY(r.code.contains(QStringLiteral("var qb_Message = '") + literal + QStringLiteral("';")));
    QCOMPARE(scriptString(r.code, QStringLiteral("qb_Message")), value);
    QCOMPARE(scriptString(r.code, QStringLiteral("qb_RedirectUrl")), value);
    QCOMPARE(scriptString(r.code, QStringLiteral("qb_SoundFile")), QStringLiteral("x") + value);
    // One script element, and nothing that ends it early.
    QCOMPARE(r.code.count(QStringLiteral("<script>")), 1);
    // Counted case-insensitively, so no "</SCRIPT" variant hides inside a value; with the endsWith
    // check below, the only closing tag is the last one.
    QCOMPARE(r.code.count(QStringLiteral("</script"), Qt::CaseInsensitive), 1);
    QVERIFY(r.code.endsWith(QStringLiteral("</script>")));
    QVERIFY(!r.code.contains(QStringLiteral("<!--")));
}

void TestGenerator::noCascade()
{
    // Each field holds another field's placeholder name in a different letter case; all must come
    // back literally, so inserted text is never scanned again for placeholders.
    EmbedSettings s = withMessage(QStringLiteral("%qb_soundfile% and %QB_REDIRECTURL%"));
    s.redirectUrl = QStringLiteral("https://a.example/%QB_SoundFile%");
    s.customSound = QStringLiteral("/%qb_message%.mp3");
    const EmbedResult r = EmbedGenerator::generate(s);
    QCOMPARE(scriptString(r.code, QStringLiteral("qb_Message")), s.message);
    QCOMPARE(scriptString(r.code, QStringLiteral("qb_RedirectUrl")), s.redirectUrl);
    QCOMPARE(scriptString(r.code, QStringLiteral("qb_SoundFile")), s.customSound);
}

void TestGenerator::workedExample()
{
    // An apostrophe plus a custom sound exercises escaping and the custom-sound choice in one
    // exact output.
    EmbedSettings s = withMessage(QStringLiteral("Don't miss out!"));
    s.customSound = QStringLiteral("/sounds/alert.mp3");
    const EmbedResult r = EmbedGenerator::generate(s);
    QCOMPARE(r.failure, EmbedFailure::None);
    // The exact opening: variables in fixed order, the apostrophe escaped, and then the template
    // body, whose leading run of eight spaces is expected verbatim.
    const QString begin = QStringLiteral(
        "<script>(function(){var qb_Start = 3000;var qb_DoOnce = 0;var qb_DoPulse = 1;var qb_PulseDelay = 1000;"
        "var qb_DoSound = 1;var qb_SoundTotal = 3;var qb_SoundPulseDelay = 30000;var qb_SoundVolume = 8;"
        "var qb_Message = 'Don\\'t miss out!';var qb_RedirectUrl = '';var qb_SoundFile = '/sounds/alert.mp3';"
        "        var isPaused = false;var qb_PageTitle = document.title;");
    // On a mismatch the message shows the same-length start of the actual code.
    QVERIFY2(r.code.startsWith(begin), qPrintable(r.code.left(begin.size())));
    QVERIFY(r.code.endsWith(QStringLiteral("}})();</script>")));
    // The timer is started with the activation delay variable.
    QVERIFY(r.code.contains(QStringLiteral(" },qb_Start);")));
    // A second run gives the same text: nothing is kept between clicks.
    QCOMPARE(EmbedGenerator::generate(s).code, r.code);
}

void TestGenerator::soundCatalog()
{
    // 20 entries; out-of-range indices, negative or at count, give empty strings.
    QCOMPARE(SoundCatalog::count(), 20);
    QCOMPARE(SoundCatalog::fileUrl(0),
             QStringLiteral("https://notificationsounds.com/storage/sounds/file-sounds-1108-slow-spring-board.mp3"));
    QCOMPARE(SoundCatalog::fileUrl(19),
             QStringLiteral("https://notificationsounds.com/storage/sounds/file-sounds-948-just-like-magic.mp3"));
    // Entries 13 and 5 share one file, so the 20 entries hold 19 distinct URLs.
    QCOMPARE(SoundCatalog::fileUrl(13), SoundCatalog::fileUrl(5));
    QVERIFY(SoundCatalog::fileUrl(-1).isEmpty());
    QVERIFY(SoundCatalog::fileUrl(20).isEmpty());
    QStringList distinct;
    for (int i = 0; i < SoundCatalog::count(); ++i) {
        if (!distinct.contains(SoundCatalog::fileUrl(i)))
            distinct << SoundCatalog::fileUrl(i);
    }
    QCOMPARE(distinct.size(), 19);
}

void TestGenerator::translated()
{
    MarkingTranslator translator;
    // Installation must succeed or every marked comparison below would be meaningless.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Removes the translator on every exit, including the early return of a failing QCOMPARE, so
    // later cases see untranslated text.
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });

    QCOMPARE(EmbedGenerator::repeatItems().at(0), "[EmbedGenerator] forever");
    QCOMPARE(EmbedGenerator::repeatItems().at(4), "[EmbedGenerator] 5 times");
    // An entry name is built from two separately translated pieces, the numbered prefix and the
    // sound's own name.
    QCOMPARE(SoundCatalog::entryNames().at(19), "[SoundCatalog] Sound 20 - [SoundCatalog] just like magic");
    QCOMPARE(EmbedGenerator::warningText(EmbedFailure::Message),
             "[EmbedGenerator] You must enter a page title message");
    // The script's sound total comes from the numbers behind the list, whatever the list says.
    for (int i = 0; i < EmbedGenerator::repeatItems().size(); ++i)
        QCOMPARE(EmbedGenerator::soundTotal(i), (QStringList{"0", "1", "2", "3", "5", "10", "20", "30", "50"}.at(i)));
    // Under translation, repeat index 5 still writes 10 into the script.
    EmbedSettings s = withMessage();
    s.repeatIndex = 5;
    QVERIFY(EmbedGenerator::generate(s).code.contains("var qb_SoundTotal = 10;"));
}

// Supplies main with a QCoreApplication and no GUI; translated needs the application object to
// install its translator.
QTEST_GUILESS_MAIN(TestGenerator)
// Which script each set of visitor options gives, and which parts of the visitor script come with
// each option: an option brings only its own.
void TestGenerator::visitorScript_data()
{
    // Every present fragment must appear and no absent fragment may appear.
    QTest::addColumn<Tweak>("tweak");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    // The classic script is recognised by this line together with the absence of the visitor tick
    // function.
    const QString classic = QStringLiteral("var qb_DoSound = 1;");
    const QString visitor = QStringLiteral("function qb_Tick(){");
    // Counted timing is shared by options that do not ask for clock timing, so it is left out of
    // parts; the clock-timing row expects it gone.
    const QString counted = QStringLiteral("qb_T += next;");
    const QString clock = QStringLiteral("Date.now() - qb_T");
    const QString motion = QStringLiteral("prefers-reduced-motion");
    const QString badge = QStringLiteral("qb_Mark(true)");
    const QString stop = QStringLiteral("var qb_StopAfter");
    const QString alerted = QStringLiteral("qb_Alerted");
    const QString sound = QStringLiteral("qb_Sound.play()");
    const QString told = QStringLiteral("quorble:");
    const QString placeholder = QStringLiteral("split('{title}')");
    const QString greeting = QStringLiteral("qb_Greet");
    const QString ready = QStringLiteral("qb_Ready");
    const QString session = QStringLiteral("window.sessionStorage");
    const QString days = QStringLiteral("window.localStorage");
    const QString languages = QStringLiteral("navigator.languages");
    // Fragments each owned by exactly one option; without(x) lists all the others, so a row shows
    // its option adds only its own fragment.
    const QStringList parts{clock,       motion,   badge, stop,    alerted, told,
                            placeholder, greeting, ready, session, days,    languages};
    const auto without = [&](const QStringList &these) {
        QStringList rest = parts;
        for (const QString &p : these)
            rest.removeAll(p);
        return rest;
    };
    // The next rows show that rotation with no non-blank messages, and texts kept while their
    // option is off, still give the classic script.
    QTest::newRow("all off: the classic script")
        << Tweak([](EmbedSettings &) {}) << QStringList{classic} << QStringList{visitor};
    QTest::newRow("rotation without messages")
        << Tweak([](EmbedSettings &s) { s.rotate = true; }) << QStringList{classic} << QStringList{visitor};
    QTest::newRow("rotation with blank messages only") << Tweak([](EmbedSettings &s) {
        s.rotate = true;
        s.rotateMessages = QStringList{QStringLiteral(" "), QString()};
    }) << QStringList{classic} << QStringList{visitor};
    QTest::newRow("messages kept while rotation is off")
        << Tweak([](EmbedSettings &s) { s.rotateMessages = QStringList{QStringLiteral("Two")}; })
        << QStringList{classic} << QStringList{visitor};
    // Sound is on by default, so the visitor script also carries the play call.
    QTest::newRow("reduced motion") << Tweak([](EmbedSettings &s) { s.reducedMotion = true; })
                                    << QStringList{visitor, counted, motion, sound} << without({motion});
    QTest::newRow("stop after") << Tweak([](EmbedSettings &s) { s.stopAfter = true; })
                                << QStringList{visitor, counted, QStringLiteral("var qb_StopAfter = 300000;")}
                                << without({stop});
    QTest::newRow("stop after 1 minute") << Tweak([](EmbedSettings &s) {
        s.stopAfter = true;
        s.stopAfterIndex = 0;
    }) << QStringList{QStringLiteral("var qb_StopAfter = 60000;")}
                                         << QStringList{};
    QTest::newRow("stop after an index outside the list: 5 minutes") << Tweak([](EmbedSettings &s) {
        s.stopAfter = true;
        s.stopAfterIndex = 99;
    }) << QStringList{QStringLiteral("var qb_StopAfter = 300000;")} << QStringList{};
    QTest::newRow("redirect only alerted") << Tweak([](EmbedSettings &s) { s.redirectOnlyAlerted = true; })
                                           << QStringList{visitor, alerted} << without({alerted});
    // The rotation list starts with the main message, trims each entry, drops empty ones and
    // escapes like the message; rotation alone brings none of the owned fragments.
    QTest::newRow("rotation, escaped like the message") << Tweak([](EmbedSettings &s) {
        s.rotate = true;
        s.rotateMessages = QStringList{QStringLiteral(" It's "), QString(), QStringLiteral("</script>\u2028")};
    }) << QStringList{QStringLiteral("var qb_Messages = ['Come back!','It\\'s','\\x3C/script>\\u2028'];")}
                                                        << parts;
    QTest::newRow("favicon badge") << Tweak([](EmbedSettings &s) { s.faviconBadge = true; })
                                   << QStringList{visitor, badge, QStringLiteral("toDataURL")} << without({badge});
    // Clock timing replaces the counted step with elapsed time from Date.now().
    QTest::newRow("clock timing") << Tweak([](EmbedSettings &s) { s.clockTiming = true; })
                                  << QStringList{visitor, clock} << QStringList{counted, motion, badge, stop, alerted};
    QTest::newRow("analytics") << Tweak([](EmbedSettings &s) { s.analytics = true; })
                               << QStringList{visitor, told, QStringLiteral("dataLayer")} << without({told});
    QTest::newRow("{title}") << Tweak([](EmbedSettings &s) { s.titlePlaceholder = true; })
                             << QStringList{visitor, placeholder} << without({placeholder});
    // The welcome text is trimmed and escaped, placeholder-looking text stays literal, and
    // welcomeIndex 4 gives 5000 ms.
    QTest::newRow("welcome back, escaped like the message")
        << Tweak([](EmbedSettings &s) {
               s.welcomeBack = true;
               s.welcomeMessage = QStringLiteral(" It's </script> %qb_start% ");
               s.welcomeIndex = 4;
           })
        << QStringList{visitor, greeting,
                       QStringLiteral("var qb_Welcome = 'It\\'s \\x3C/script> %qb_start%', qb_WelcomeMs = 5000,")}
        << without({greeting});
    // With {title} on, the welcome text goes through split('{title}') instead of being set as the
    // title directly; an index outside the list gives 3000 ms.
    QTest::newRow("welcome back with {title}") << Tweak([](EmbedSettings &s) {
        s.welcomeBack = s.titlePlaceholder = true;
        s.welcomeIndex = 99; // outside the list: 3 seconds
    }) << QStringList{QStringLiteral("qb_Welcome.split('{title}')"), QStringLiteral("qb_WelcomeMs = 3000,")}
                                               << QStringList{QStringLiteral("qb_Title(qb_Welcome);")};
    QTest::newRow("welcome back without text: the classic script") << Tweak([](EmbedSettings &s) {
        s.welcomeBack = true;
        s.welcomeMessage = QStringLiteral(" \t");
    }) << QStringList{classic} << QStringList{visitor};
    QTest::newRow("welcome text kept while the option is off")
        << Tweak([](EmbedSettings &s) { s.welcomeMessage = QStringLiteral("Hi"); }) << QStringList{classic}
        << QStringList{visitor};
    // Sound waits for a first click or touch: the ready part, a touchstart listener and a muted
    // start.
    QTest::newRow("sound after the first click")
        << Tweak([](EmbedSettings &s) { s.soundAfterClick = true; })
        << QStringList{visitor, ready, QStringLiteral("'touchstart'"), QStringLiteral("qb_Sound.muted = true;")}
        << without({ready});
    // Without sound the option has nothing to do, so the classic script results.
    QTest::newRow("sound after the first click without sound: the classic script") << Tweak([](EmbedSettings &s) {
        s.soundAfterClick = true;
        s.enableSound = false;
    }) << QStringList{QStringLiteral("var qb_DoSound = 0;")} << QStringList{visitor};
    // Scope index 1 keeps the once mark in sessionStorage and index 2 keeps it in localStorage for
    // a number of days.
    QTest::newRow("once each browser session") << Tweak([](EmbedSettings &s) {
        s.once = true;
        s.onceScopeIndex = 1;
    }) << QStringList{visitor, session, QStringLiteral("'__quorble_once'")}
                                               << without({session});
    // Day index 364 is 365 days; index 365 is outside the list and falls back to 1 day.
    QTest::newRow("once every 365 days") << Tweak([](EmbedSettings &s) {
        s.once = true;
        s.onceScopeIndex = 2;
        s.onceDaysIndex = 364;
    }) << QStringList{visitor, days, QStringLiteral("var qb_OnceDays = 365;")}
                                         << without({days});
    QTest::newRow("once, days outside the list: 1 day") << Tweak([](EmbedSettings &s) {
        s.once = true;
        s.onceScopeIndex = 2;
        s.onceDaysIndex = 365;
    }) << QStringList{QStringLiteral("var qb_OnceDays = 1;")}
                                                        << QStringList{};
    // Scope 0 (each page view), a scope without once, or a scope index outside the list leave the
    // classic script.
    QTest::newRow("a scope without once: the classic script")
        << Tweak([](EmbedSettings &s) { s.onceScopeIndex = 2; }) << QStringList{classic} << QStringList{visitor};
    QTest::newRow("once each page view: the classic script")
        << Tweak([](EmbedSettings &s) { s.once = true; }) << QStringList{classic} << QStringList{visitor};
    QTest::newRow("a scope outside the list: each page view") << Tweak([](EmbedSettings &s) {
        s.once = true;
        s.onceScopeIndex = 3;
    }) << QStringList{classic} << QStringList{visitor};
    // Entries are "tag=text", split at the first '=' and trimmed around it; tags are lowercased,
    // the first of two equal tags wins, and entries with an empty text, no '=' or an unaccepted
    // tag are dropped; pairs are written flat into one array.
    QTest::newRow("messages by language, escaped like the message; refused entries left out")
        << Tweak([](EmbedSettings &s) {
               s.languages = true;
               s.languageMessages = QStringList{QStringLiteral("fr-CA = It's </script>\u2028 "),
                                                QStringLiteral("german=Komm"),
                                                QStringLiteral("it="),
                                                QStringLiteral("FR-ca=Second"),
                                                QStringLiteral("no entry"),
                                                QStringLiteral("de=A=B")};
           })
        << QStringList{visitor, languages,
                       QStringLiteral("var qb_Langs = ['fr-ca','It\\'s \\x3C/script>\\u2028','de','A=B'];")}
        << without({languages});
    QTest::newRow("messages by language, all refused: the classic script") << Tweak([](EmbedSettings &s) {
        s.languages = true;
        s.languageMessages = QStringList{QStringLiteral("german=Komm")};
    }) << QStringList{classic} << QStringList{visitor};
    QTest::newRow("messages by language kept while the option is off")
        << Tweak([](EmbedSettings &s) { s.languageMessages = QStringList{QStringLiteral("de=Komm")}; })
        << QStringList{classic} << QStringList{visitor};
    // With sound off, the visitor script contains no audio code at all.
    QTest::newRow("no sound: no sound part") << Tweak([](EmbedSettings &s) {
        s.clockTiming = true;
        s.enableSound = false;
    }) << QStringList{visitor} << QStringList{QStringLiteral("qb_Sound"), QStringLiteral("audio")};
    // Hidden tabs wake once a second at best, and the visitor script divides by both delays.
    QTest::newRow("delays under a second become one second") << Tweak([](EmbedSettings &s) {
        // Both delays below one second, 0 and -3, are raised to 1000 ms in the visitor script,
        // while the classic script below keeps 0.
        s.clockTiming = true;
        s.pulseDelay = QStringLiteral("0");
        s.soundDelay = QStringLiteral("-3");
    }) << QStringList{QStringLiteral("var qb_PulseDelay = 1000;"), QStringLiteral("var qb_SoundPulseDelay = 1000;")}
                                                             << QStringList{};
    QTest::newRow("the classic script keeps them as typed")
        << Tweak([](EmbedSettings &s) { s.pulseDelay = QStringLiteral("0"); })
        << QStringList{QStringLiteral("var qb_PulseDelay = 0;")} << QStringList{};
}

// Whichever script is chosen, it is wrapped in one immediately invoked function inside one script
// element, and no "//?" part marker, placeholder or raw tab and line break may be left.
void TestGenerator::visitorScript()
{
    QFETCH(Tweak, tweak);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    EmbedSettings s = withMessage();
    tweak(s);
    const EmbedResult r = EmbedGenerator::generate(s);
    QCOMPARE(r.failure, EmbedFailure::None);
    for (const QString &p : present)
        QVERIFY2(r.code.contains(p), qPrintable(p));
    for (const QString &a : absent)
        QVERIFY2(!r.code.contains(a), qPrintable(a));
    QVERIFY(r.code.startsWith(QStringLiteral("<script>(function(){")));
    QVERIFY(r.code.endsWith(QStringLiteral("})();</script>")));
    for (const QString &left : {QStringLiteral("//?"), QStringLiteral("%QB_"), QStringLiteral("\t"),
                                QStringLiteral("\n"), QStringLiteral("\r")})
        QVERIFY2(!r.code.contains(left), qPrintable(left));
}

// A part name the generator does not know would drop its lines without a word.
void TestGenerator::visitorTemplateParts()
{
    // Every part name the generator handles; a template marker naming anything else fails the case
    // with that name.
    const QStringList known{QStringLiteral("snd"),     QStringLiteral("rm"),    QStringLiteral("stop"),
                            QStringLiteral("alerted"), QStringLiteral("badge"), QStringLiteral("clock"),
                            QStringLiteral("ev"),      QStringLiteral("tt"),    QStringLiteral("wb"),
                            QStringLiteral("click"),   QStringLiteral("keep"),  QStringLiteral("sess"),
                            QStringLiteral("days"),    QStringLiteral("lang")};
    // Multiline, so ^ matches at each line start; group 1 is the run of non-space characters after
    // "//?".
    const QRegularExpression mark(QStringLiteral("^//\\?(\\S+)"), QRegularExpression::MultilineOption);
    int marked = 0;
    // The for increment counts each marker line that is read.
    for (auto it = mark.globalMatch(visitorScriptTemplate()); it.hasNext(); ++marked) {
        for (QString part : it.next().captured(1).split(QLatin1Char(','))) {
            // '!' characters are stripped before the name is looked up.
            part.remove(QLatin1Char('!'));
            QVERIFY2(known.contains(part), qPrintable(part));
        }
    }
    // At least one marker must match, so an empty template or a pattern that matches nothing
    // cannot pass silently.
    QVERIFY(marked > 0);
}

// Every option on, with a message and two rotating ones of usual length: the code stays small.
void TestGenerator::visitorScriptSize()
{
    // The emoji takes four bytes in UTF-8, which is why the size is measured in UTF-8 bytes rather
    // than QString length.
    EmbedSettings s = withMessage(QStringLiteral("Don't forget your cart! 🛒"));
    s.redirectUrl = QStringLiteral("https://shop.example/cart?from=tab");
    s.reducedMotion = s.stopAfter = s.redirectOnlyAlerted = s.rotate = s.faviconBadge = s.clockTiming = true;
    s.analytics = s.titlePlaceholder = s.welcomeBack = s.soundAfterClick = s.once = true;
    // Scope index 2 with day index 364 gives 365 days.
    s.onceScopeIndex = 2; // the longest scope: days
    s.onceDaysIndex = 364;
    s.languages = true; // two languages
    s.languageMessages = QStringList{QStringLiteral("de=Vergiss deinen Warenkorb nicht!"),
                                     QStringLiteral("fr-CA=N'oubliez pas votre panier!")};
    s.rotateMessages = QStringList{QStringLiteral("Your cart misses you"), QStringLiteral("10% off, today only")};
    const EmbedResult r = EmbedGenerator::generate(s);
    QCOMPARE(r.failure, EmbedFailure::None);
    const qsizetype bytes = r.code.toUtf8().size();
    // Prints the size on every run, not only on failure.
    qInfo("every option on: %lld bytes", qlonglong(bytes));
    // The limit is 7 KiB, 7168 bytes; on failure the message carries the actual count.
    QVERIFY2(bytes < 7 * 1024, qPrintable(QString::number(bytes)));
}

#include "tst_generator.moc"
