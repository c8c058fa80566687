/*
 * Checks the committed Qt Linguist .ts files against the sources. initTestCase runs the project's
 * update script into a temporary folder. isCurrent compares each committed file with its refreshed
 * copy by message key. isTranslated checks every message of the refreshed files in a language
 * other than the source one. readTs pulls each message out of the XML, and the helpers extract
 * what a translation must keep from its source: tokens, shortcut marks and newlines at both ends.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <memory>

namespace {

struct Message
{
    QString context;
    QString source;
    QString comment;
    QString type;             // empty when finished; "unfinished", "vanished" or "obsolete"
    QStringList translations; // one, or the plural forms
    // The three fields are joined with a separator, so texts split differently give different
    // keys, as long as the texts themselves do not contain it.
    QString key() const { return context + QLatin1Char('\x1f') + source + QLatin1Char('\x1f') + comment; }
    QString name() const
    {
        QString shown = source;
        // Newlines are shown as \n, so a data row's name stays on one line.
        shown.replace(QLatin1Char('\n'), QLatin1String("\\n"));
        return QStringLiteral("%1 \"%2\"").arg(context, shown);
    }
};

struct TsFile
{
    QString language;
    QString sourceLanguage;
    QList<Message> messages;
    QString error;
    // The file of the sources' own language holds nothing to translate.
    bool isSourceLanguage() const { return language.section(QLatin1Char('_'), 0, 0) == sourceLanguage; }
};

// A single running Message is used throughout. A <message> start tag resets it with the current
// context, its children fill it, and its end tag appends it. Messages read before a parse error
// are kept alongside the error text.
TsFile readTs(const QString &path)
{
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = file.errorString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message m;
    bool plural = false;
    while (!xml.atEnd()) {
        xml.readNext();
        // This check comes before the start-element filter, because an end tag never passes that
        // filter.
        if (xml.isEndElement() && xml.name() == QLatin1String("message"))
            ts.messages << m;
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
            ts.sourceLanguage = xml.attributes().value(QLatin1String("sourcelanguage")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            m = Message{context, {}, {}, {}, {}};
            // numerus="yes" marks the message as plural, which decides how its <translation> is
            // read.
            plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            m.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            // Plural forms come as <numerusform> children, a plain translation as text.
            if (!plural)
                m.translations << xml.readElementText();
        } else if (name == QLatin1String("numerusform")) {
            m.translations << xml.readElementText();
        }
    }
    if (xml.hasError())
        ts.error = xml.errorString();
    return ts;
}

// What a translation keeps exactly as the source has it: placeholders, command-line options,
// address schemes, template variables.
QStringList keptTokens(const QString &text)
{
    // Matches %1, %L1 and %n, long options such as --into, http and https addresses up to
    // whitespace or a quote, and {{UPPER_CASE}} variables.
    static const QRegularExpression tokens(
        QStringLiteral("%L?\\d+|%n|--[a-z%][a-z0-9-]*|https?://[^\\s\"]*|\\{\\{[A-Z_]+\\}\\}"));
    QStringList found;
    static const QRegularExpression sentenceEnd(QStringLiteral("[.,;:]+$"));
    for (const QRegularExpressionMatch &m : tokens.globalMatch(text))
        found << m.captured().remove(sentenceEnd);
    // Sorting lets a translation reorder tokens but not change them: "%2 of %1" matches "%1 ...
    // %2".
    std::sort(found.begin(), found.end());
    return found;
}

// The shortcut marks: "&x", not "&&" (a literal ampersand) nor "& " (an ampersand in a sentence).
int mnemonicCount(QString text)
{
    // Doubled ampersands go first: "&Save && close" counts 1, and "Save & close" counts 0.
    text.remove(QLatin1String("&&"));
    static const QRegularExpression mark(QStringLiteral("&[^&\\s]"));
    return int(text.count(mark));
}

// Counts the \n characters before the first other character: "\n\nHi" gives 2, and text made only
// of newlines gives its whole length.
int leadingNewlines(const QString &text)
{
    return int(std::find_if(text.cbegin(), text.cend(), [](QChar c) { return c != QLatin1Char('\n'); }) -
               text.cbegin());
}

int trailingNewlines(const QString &text)
{
    // Counts the same way from the end: "Hi\n" gives 1.
    return int(std::find_if(text.crbegin(), text.crend(), [](QChar c) { return c != QLatin1Char('\n'); }) -
               text.crbegin());
}

} // namespace

// The committed translations/*.ts against the sources: lupdate run into a copy (by the same script
// that refreshes them) must find nothing new and nothing gone, and every message of a translation
// must be finished and keep what the program fills in or the user types.
class TestTranslationFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void isCurrent_data();
    void isCurrent();
    void isTranslated_data();
    void isTranslated();

private:
    QStringList m_files; // file names in translations/
    // Holds the refreshed copies for the whole run and is deleted with the test object.
    QTemporaryDir m_refreshed;
};

// The lupdate binary is passed to the script through LUPDATE, and --into sends its output to the
// temporary folder. Output is merged so that a failure shows it, and the script gets 120,000 ms.
void TestTranslationFiles::initTestCase()
{
    const QDir dir(QStringLiteral(QUORBLE_SOURCE_DIR "/translations"));
    // Sorted by name, so the data rows come in a stable order.
    m_files = dir.entryList({QStringLiteral("quorble_*.ts")}, QDir::Files, QDir::Name);
    QVERIFY2(!m_files.isEmpty(), qPrintable(dir.path()));
    QVERIFY(m_refreshed.isValid());
    QProcess script;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LUPDATE"), QStringLiteral(QUORBLE_LUPDATE));
    script.setProcessEnvironment(env);
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(QStringLiteral("bash"), {QStringLiteral(QUORBLE_SOURCE_DIR "/scripts/update-translations.sh"),
                                          QStringLiteral("--into"), m_refreshed.path()});
    QVERIFY(script.waitForFinished(120000));
    const QByteArray output = script.readAll();
    QVERIFY2(script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0, output.constData());
}

void TestTranslationFiles::isCurrent_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &f : std::as_const(m_files))
        QTest::newRow(qPrintable(f)) << f;
}

void TestTranslationFiles::isCurrent()
{
    QFETCH(QString, file);
    const TsFile committed = readTs(QStringLiteral(QUORBLE_SOURCE_DIR "/translations/") + file);
    const TsFile refreshed = readTs(m_refreshed.filePath(file));
    QVERIFY2(committed.error.isEmpty(), qPrintable(committed.error));
    QVERIFY2(refreshed.error.isEmpty(), qPrintable(refreshed.error));
    // Messages match by context, source and comment, so a changed comment counts as one message
    // gone and one new; translation state is not compared here.
    QSet<QString> before;
    for (const Message &m : committed.messages)
        before << m.key();
    QSet<QString> after;
    for (const Message &m : refreshed.messages)
        after << m.key();
    QStringList problems;
    for (const Message &m : refreshed.messages) {
        if (!before.contains(m.key()))
            problems << QStringLiteral("  new in the sources: ") + m.name();
    }
    for (const Message &m : committed.messages) {
        if (!after.contains(m.key()))
            problems << QStringLiteral("  no longer in the sources: ") + m.name();
    }
    QVERIFY2(problems.isEmpty(),
             qPrintable(QStringLiteral("translations/%1 does not match the texts under src/ (run "
                                       "scripts/update-translations.sh, then translate what is unfinished):\n%2")
                            .arg(file, problems.join(QLatin1Char('\n')))));
}

void TestTranslationFiles::isTranslated_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("translations");
    // The refreshed copies, so a text new in the sources shows here as unfinished, by name.
    for (const QString &f : std::as_const(m_files)) {
        const TsFile ts = readTs(m_refreshed.filePath(f));
        // Only the language prefix is compared: with source language "en", a file for "en_GB" is
        // skipped.
        if (ts.isSourceLanguage())
            continue;
        for (const Message &m : ts.messages)
            QTest::addRow("%s: %s", qPrintable(ts.language), qPrintable(m.name()))
                << m.type << m.source << m.translations;
    }
}

// The type must be empty, so unfinished, vanished and obsolete all fail. Every form, including
// each plural form, is then checked against the single source text.
void TestTranslationFiles::isTranslated()
{
    QFETCH(QString, type);
    QFETCH(QString, source);
    QFETCH(QStringList, translations);
    QVERIFY2(type.isEmpty(), qPrintable(QStringLiteral("the translation is %1").arg(type)));
    // A message without a <translation>, or a plural one without <numerusform> children, has an
    // empty list.
    QVERIFY(!translations.isEmpty());
    for (const QString &t : std::as_const(translations)) {
        QVERIFY2(!t.isEmpty(), "the translation is empty");
        QCOMPARE(keptTokens(t), keptTokens(source));
        QCOMPARE(mnemonicCount(t), mnemonicCount(source));
        // Counting '<' keeps the number of rich-text tags equal without parsing them.
        QCOMPARE(t.count(QLatin1Char('<')), source.count(QLatin1Char('<')));
        QCOMPARE(leadingNewlines(t), leadingNewlines(source));
        QCOMPARE(trailingNewlines(t), trailingNewlines(source));
    }
}

QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "tst_translationfiles.moc"
