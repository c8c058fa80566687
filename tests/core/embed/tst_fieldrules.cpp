/*
 * Tests FieldRules' verdict for each field, a level of Fine, Warning or Blocking plus a hint, and
 * its reading of address schemes. Each verdict is checked against EmbedGenerator::generate: a
 * blocking verdict on a delay field must stop generation with that field's failure, and the
 * failure's key must match the field's setting key. Warnings and address fields never stop
 * generation. setField and failureOf map each Field to its EmbedSettings member and its
 * EmbedFailure.
 */
#include "core/embed/EmbedGenerator.h"
#include "core/embed/FieldRules.h"

#include <QTest>

using FieldRules::Field;
using FieldRules::Level;
Q_DECLARE_METATYPE(Field)
Q_DECLARE_METATYPE(Level)

namespace {

// The switch has no default, so a Field added to the enum leaves the settings untouched here until
// it gets a case.
void setField(EmbedSettings &s, Field field, const QString &text)
{
    switch (field) {
    case Field::ActivationDelay:
        s.activationDelay = text;
        break;
    case Field::PulseDelay:
        s.pulseDelay = text;
        break;
    case Field::SoundDelay:
        s.soundDelay = text;
        break;
    case Field::RedirectUrl:
        s.redirectUrl = text;
        break;
    case Field::CustomSound:
        s.customSound = text;
        break;
    }
}

// Only the three delay fields have a failure of their own.
EmbedFailure failureOf(Field field)
{
    switch (field) {
    case Field::ActivationDelay:
        return EmbedFailure::ActivationDelay;
    case Field::PulseDelay:
        return EmbedFailure::PulseDelay;
    case Field::SoundDelay:
        return EmbedFailure::SoundDelay;
    default:
        return EmbedFailure::None; // addresses never stop generation
    }
}

} // namespace

class TestFieldRules : public QObject
{
    Q_OBJECT

private slots:
    void verdicts_data();
    void verdicts();
    void schemes_data();
    void schemes();
};

void TestFieldRules::verdicts_data()
{
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<Level>("level");
    QTest::addColumn<QString>("hint"); // a part of the hint's text; empty: no hint

    const Field act = Field::ActivationDelay, pulse = Field::PulseDelay, sound = Field::SoundDelay;
    const Field redirect = Field::RedirectUrl, custom = Field::CustomSound;
    QTest::newRow("delay fine") << act << "3" << true << Level::Fine << "";
    QTest::newRow("delay blanks around") << act << " 3 " << true << Level::Fine << "";
    // A $ prefix reads the digits as hexadecimal, and this counts as fine.
    QTest::newRow("delay hex") << pulse << "$10" << true << Level::Fine << "";
    // A zero or negative delay only warns, so generation still goes ahead with the value as typed.
    QTest::newRow("delay zero") << act << "0" << true << Level::Warning << "starts at once";
    QTest::newRow("delay negative") << act << "-5" << true << Level::Warning << "starts at once";
    QTest::newRow("pulse zero") << pulse << "0" << true << Level::Warning << "at once";
    QTest::newRow("sound delay negative") << sound << "-1" << true << Level::Warning << "at once";
    QTest::newRow("delay decimal") << act << "1.5" << true << Level::Blocking << "Whole seconds";
    QTest::newRow("delay decimal comma") << pulse << "2,5" << true << Level::Blocking << "Whole seconds";
    QTest::newRow("delay leading point") << sound << ".5" << true << Level::Blocking << "Whole seconds";
    QTest::newRow("delay empty") << act << "" << true << Level::Blocking << "Enter the number of seconds";
    QTest::newRow("delay word") << pulse << "5s" << true << Level::Blocking << "Not a number";
    // 2147483 seconds times 1000 is 2147483000, which still fits a signed 32-bit int (at most
    // 2147483647); one more second goes past it.
    QTest::newRow("delay past the range") << act << "2147484" << true << Level::Blocking << "at most 2147483";
    QTest::newRow("delay at the range's end") << act << "2147483" << true << Level::Fine << "";
    // The sound delay matters only while the sound is on, so the same bad text warns here and
    // blocks in the next row.
    QTest::newRow("sound delay bad while sound off")
        << sound << "x" << false << Level::Warning << "not used while the sound is off";
    QTest::newRow("sound delay bad while sound on") << sound << "x" << true << Level::Blocking << "Not a number";
    QTest::newRow("address empty") << redirect << "" << true << Level::Fine << "";
    QTest::newRow("address https") << redirect << " https://shop.example/order " << true << Level::Fine << "";
    QTest::newRow("address HTTP capitals") << custom << "HTTP://SITE.EXAMPLE/A.MP3" << true << Level::Fine << "";
    QTest::newRow("address scheme-relative") << custom << "//cdn.example/a.mp3" << true << Level::Fine << "";
    // The hints for relative addresses show where the browser would resolve them: against the
    // visitor's page, or against the site root for a leading slash.
    QTest::newRow("redirect without scheme") << redirect << "example.com/pricing" << true << Level::Warning
                                             << "visitors would be sent to <their page>/example.com/pricing";
    QTest::newRow("redirect site path") << redirect << "/order" << true << Level::Warning
                                        << "visitors would be sent to <their site>/order";
    QTest::newRow("sound without scheme")
        << custom << "site.example/a.mp3" << true << Level::Warning << "looked for at <their page>/site.example/a.mp3";
    QTest::newRow("redirect javascript") << redirect << "javascript:alert(1)" << true << Level::Warning
                                         << "\"javascript:\" is no web address";
    // Tabs and line breaks inside a scheme are ignored when it is read, as URL parsers strip them,
    // so these still count as javascript.
    QTest::newRow("redirect javascript split by a tab")
        << redirect << "java\tscript:alert(1)" << true << Level::Warning << "\"javascript:\"";
    QTest::newRow("redirect javascript split by line breaks, blanks around")
        << redirect << " \njav\r\nascript:alert(1)" << true << Level::Warning << "\"javascript:\"";
    QTest::newRow("redirect JavaScript capitals")
        << redirect << "JavaScript:x" << true << Level::Warning << "\"javascript:\"";
    QTest::newRow("sound data address") << custom << "data:audio/mp3;base64,AAAA" << true << Level::Warning
                                        << "\"data:\"";
    QTest::newRow("redirect ftp") << redirect << "ftp://files.example/" << true << Level::Warning << "\"ftp:\"";
}

void TestFieldRules::verdicts()
{
    QFETCH(Field, field);
    QFETCH(QString, text);
    QFETCH(bool, soundOn);
    QFETCH(Level, level);
    QFETCH(QString, hint);
    EmbedSettings s;
    s.message = QStringLiteral("Come back!");
    s.enableSound = soundOn;
    setField(s, field, text);
    const FieldRules::Verdict v = FieldRules::check(s, field);
    QCOMPARE(v.level, level);
    if (hint.isEmpty())
        QVERIFY(v.text.isEmpty());
    else
        QVERIFY2(v.text.contains(hint), qPrintable(v.text));

    // "Generate Code" stops exactly on a blocking verdict, and keeps a warned value as typed.
    const EmbedResult r = EmbedGenerator::generate(s);
    // This compares the verdict with the real generator, so FieldRules and EmbedGenerator cannot
    // drift apart on which values stop generation.
    QCOMPARE(r.failure, v.blocks() ? failureOf(field) : EmbedFailure::None);
    if (r.failure != EmbedFailure::None)
        QCOMPARE(EmbedGenerator::failureKey(r.failure), FieldRules::settingKey(field));
}

void TestFieldRules::schemes_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<bool>("web");
    QTest::newRow("https") << "https://a.example/"
                           << "https" << true;
    QTest::newRow("http capitals, blanks around") << "  HTTP://A.EXAMPLE "
                                                  << "http" << true;
    QTest::newRow("https split by a tab") << "ht\ttps://a.example/"
                                          << "https" << true;
    QTest::newRow("no scheme") << "example.com/pricing"
                               << "" << false;
    // A space, unlike a tab or line break, is not stripped, so this text has no valid scheme.
    QTest::newRow("blank inside is no scheme") << "java script:x"
                                               << "" << false;
    QTest::newRow("javascript split by a newline") << "javas\ncript:void(0)"
                                                   << "javascript" << false;
    QTest::newRow("file") << "file:///etc/passwd"
                          << "file" << false;
    QTest::newRow("mailto") << "mailto:a@example.com"
                            << "mailto" << false;
    // A scheme-relative address is not a web address here, yet as a custom sound its verdict above
    // is Fine, so verdicts do not depend on isWebAddress alone.
    QTest::newRow("scheme-relative") << "//a.example/"
                                     << "" << false;
    QTest::newRow("empty") << ""
                           << "" << false;
}

void TestFieldRules::schemes()
{
    QFETCH(QString, address);
    QFETCH(QString, scheme);
    QFETCH(bool, web);
    QCOMPARE(FieldRules::scheme(address), scheme);
    QCOMPARE(FieldRules::isWebAddress(address), web);
    // Every address that is not a web address, empty and scheme-relative ones included, must come
    // with a warning text.
    if (!web)
        QVERIFY(!FieldRules::notWebAddressWarning(address).isEmpty());
}

QTEST_MAIN(TestFieldRules)
#include "tst_fieldrules.moc"
