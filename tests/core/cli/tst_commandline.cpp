/*
 * Qt Test suite for the program's command line: each row passes an argument list through
 * CommandLine::run and checks the exit code, standard output and standard error it returns.
 * Expected code is not written out by hand; it comes from EmbedGenerator::generate on default
 * settings changed by a SettingsTweak, and the policy hash is recomputed with SHA-256 over the
 * text between the script tags. init gives every row a new temporary folder and resets
 * m_ownFileAsked. The private run helper replaces {dir} in the arguments and counts each request
 * for the program's own settings file. Other slots check the option tables, the help and man page
 * texts, how argument bytes are decoded, and that --output refuses anything that is not a regular
 * file or that is a settings file.
 */
#include "core/cli/CommandLine.h"
#include "core/cli/CommandLineOptions.h"
#include "core/cli/ManPage.h"
#include "core/embed/EmbedGenerator.h"
#include "core/embed/EmbedOutput.h"
#include "core/settings/SettingsModel.h"
#include "TestFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using SettingsTweak = std::function<void(EmbedSettings &)>;
// Lets a std::function be a QTest data column, so each row states only what it changes in default
// EmbedSettings and not the whole set of expected settings.
Q_DECLARE_METATYPE(SettingsTweak)

namespace {

// Settings in the ini layout the program reads, with CRLF line ends under the [SETTINGS] group.
// siteSettings sets the same values on EmbedSettings, so the two must change together. WorkingDir
// has no counterpart there.
const QByteArray kSiteIni = "[SETTINGS]\r\nActivationDelayEdit=7\r\nOnceCBX=1\r\nPulsateCBX=0\r\nPulseDelayEdit=2\r\n"
                            "MessageEdit=From the file\r\nRedirectEdit=https://shop.example/\r\nEnableSoundCBX=0\r\n"
                            "VolumeCB=4\r\nSoundCB=6\r\nRepeatCB=0\r\nSoundDelayEdit=12\r\n"
                            "CustomSoundEdit=https://my.example/ding.mp3\r\nWorkingDir=/tmp\r\n";

// Default settings except for the message, for tests whose expected output is simply the code for
// one message.
EmbedSettings withMessage(const QString &message)
{
    EmbedSettings s;
    s.message = message;
    return s;
}

// The EmbedSettings that kSiteIni should load into. List values are kept as indices, as the file
// stores them (VolumeCB=4 becomes volumeIndex 4), not as the words the options take.
void siteSettings(EmbedSettings &s)
{
    s.activationDelay = "7";
    s.once = true;
    s.pulsate = false;
    s.pulseDelay = "2";
    s.message = "From the file";
    s.redirectUrl = "https://shop.example/";
    s.enableSound = false;
    s.volumeIndex = 4;
    s.soundIndex = 6;
    s.repeatIndex = 0;
    s.soundDelay = "12";
    s.customSound = "https://my.example/ding.mp3";
}

// The entry of the option `names` ("--sound N") in a help text: its description lines joined;
// nothing when the help does not list it.
std::optional<QString> helpEntry(const QString &help, const QString &names)
{
    // Splits the help into lines so that an entry's first line and its wrapped continuation lines
    // can be walked in order.
    const QStringList lines = help.split('\n');
    // An entry starts on a line indented by spaces, optionally with a short name such as "-h, "
    // before the given names. The names must be followed by a space or the end of the line, so
    // names that are the start of a longer option's line do not match it.
    const QRegularExpression start("^ +(-\\w, )?" + QRegularExpression::escape(names) + "( |$)");
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!start.match(lines.at(i)).hasMatch())
            continue;
        // The description begins after the names on the same line; the names can appear there only
        // after the leading spaces and the optional short name.
        QString entry = lines.at(i).mid(lines.at(i).indexOf(names) + names.size());
        // Lines indented by at least 28 spaces are taken as the wrapped rest of the description.
        // The first line with less indentation ends the entry.
        for (qsizetype k = i + 1; k < lines.size() && lines.at(k).startsWith(QString(28, ' ')); ++k)
            entry += ' ' + lines.at(k);
        // simplified collapses the column padding and the joins into single spaces, so a caller
        // can test endsWith(' ' + defaults) on one line of text.
        return entry.simplified();
    }
    // No line matched: this is how commandHelpShowsDefaults tells that "generate --help" leaves an
    // option out.
    return std::nullopt;
}

// The text of the man page's entry for the option whose first name is `option` ("--sound"), unescaped.
QString manEntry(const QString &page, const QString &option)
{
    // The page is split into lines because an entry is recognised by a request line, a tag line
    // and a description line in sequence.
    const QStringList lines = page.split('\n');
    // In the page, each dash of an option name is escaped as \- and the name is set in bold
    // between \fB and \fR, so "--sound" becomes \fB\-\-sound\fR.
    const QString tag = "\\fB" + QString(option).replace('-', "\\-") + "\\fR";
    // Starts at 1 and stops one line before the end, because each match reads the line before it
    // (.TP) and the line after it (the description).
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
        // The tag may stand alone or be followed by a space and the value's placeholder. Only the
        // single line after the tag is returned, with \- turned back into plain dashes.
        if (lines.at(i - 1) == ".TP" && (lines.at(i) == tag || lines.at(i).startsWith(tag + ' ')))
            return QString(lines.at(i + 1)).replace("\\-", "-");
    }
    // Empty when no entry matches; commandHelpShowsDefaults then fails on its isEmpty check.
    return {};
}

} // namespace

// Each slot ending in _data supplies the rows for the slot of the same name, and QTest calls init
// before every row.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void startsWindow_data();
    void startsWindow();
    void helpAndVersion_data();
    void helpAndVersion();
    void everySettingHasItsOptions();
    void helpAndManPageListEveryOption();
    void commandHelpShowsDefaults_data();
    void commandHelpShowsDefaults();
    void codeForSettings_data();
    void codeForSettings();
    void formats_data();
    void formats();
    void outputFile();
    void policyLines_data();
    void policyLines();
    void exitCodes_data();
    void exitCodes();
    void checksNameTheirOption_data();
    void checksNameTheirOption();
    void ownSettingsFileIsNeverWritten_data();
    void ownSettingsFileIsNeverWritten();
    void decodeArgument_data();
    void decodeArgument();
    void outputNeverReplacesWhatIsNoFileOfCode_data();
    void outputNeverReplacesWhatIsNoFileOfCode();

private:
    CommandOutcome run(QStringList arguments);
    // Absolute path of a name inside the row's temporary folder; it is meaningful only after init
    // has made m_dir.
    QString path(const QString &name) const { return m_dir->filePath(name); }

    // Replaced in every init call. Destroying the previous QTemporaryDir removes its folder, so
    // every row starts from an empty folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    // How many times the command line called the environment's function for its own settings path.
    // helpAndVersion expects 0 and ownSettingsFileIsNeverWritten expects exactly 1.
    int m_ownFileAsked = 0;
};

void TestCommandLine::init()
{
    // A new folder per row keeps files made by one row (own.ini, site.ini, FIFOs, links) from
    // changing the outcome of the next.
    m_dir = std::make_unique<QTemporaryDir>();
    // If the folder cannot be made, the row fails here, before any path built on it is used.
    QVERIFY(m_dir->isValid());
    // The counter is a member that survives between rows, so it must be reset together with the
    // folder.
    m_ownFileAsked = 0;
}

// Runs the command line with the program's own settings file at own.ini in the test's folder;
// "{dir}" in an argument stands for that folder.
CommandOutcome TestCommandLine::run(QStringList arguments)
{
    // Substitution happens before the call, so the command line sees real paths. Expected error
    // texts that contain {dir} are replaced separately by exitCodes and checksNameTheirOption.
    for (QString &a : arguments)
        a.replace("{dir}", m_dir->path());
    // The first argument stands for the program's path, as argv[0] would; the command line's
    // parsing starts after it.
    arguments.prepend("/opt/somewhere/quorble");
    // The version string ends up in the help and --version output. The path function counts its
    // calls, so a test can tell whether the command line looked for its own settings file at all.
    const CommandLine::Environment environment{"1.0.0.9", [this] {
                                                   ++m_ownFileAsked;
                                                   return path("own.ini");
                                               }};
    return CommandLine::run(arguments, environment);
}

void TestCommandLine::startsWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("window");
    QTest::newRow("no arguments") << QStringList{} << true;
    // Toolkit options, with or without their values, still open the window. The program's own
    // words, and any word that is not a toolkit option, keep it closed so the command line can
    // answer.
    QTest::newRow("the toolkit's platform option") << QStringList{"-platform", "offscreen"} << true;
    QTest::newRow("the toolkit's style option") << QStringList{"-style", "fusion"} << true;
    QTest::newRow("generate") << QStringList{"generate"} << false;
    QTest::newRow("--help") << QStringList{"--help"} << false;
    QTest::newRow("-h") << QStringList{"-h"} << false;
    QTest::newRow("-v") << QStringList{"-v"} << false;
    QTest::newRow("an option before the command") << QStringList{"--settings", "a.ini", "generate"} << false;
    QTest::newRow("an unknown word") << QStringList{"frobnicate"} << false;
    QTest::newRow("the toolkit's option with =") << QStringList{"-platform=offscreen"} << true;
    QTest::newRow("two toolkit options") << QStringList{"-platform", "offscreen", "-reverse"} << true;
    // The word after -style is taken as its value even though it looks like an option, so here
    // -help does not ask for help.
    QTest::newRow("a toolkit option's value may look like anything") << QStringList{"-style", "-help"} << true;
    // -help on its own is not a toolkit option, so it goes to the command line; exitCodes shows
    // the command line refusing it with a suggestion.
    QTest::newRow("-help") << QStringList{"-help"} << false;
    QTest::newRow("-version") << QStringList{"-version"} << false;
    QTest::newRow("-output and a value") << QStringList{"-output", "x"} << false;
    // A command that follows toolkit options still selects the command line instead of the window.
    QTest::newRow("a toolkit option, then the command") << QStringList{"-platform", "offscreen", "generate"} << false;
}

void TestCommandLine::startsWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, window);
    // Index zero stands for the program name, as in argv, so the rows list only the words after
    // it.
    arguments.prepend("quorble");
    QCOMPARE(CommandLine::startsWindow(arguments), window);
}

void TestCommandLine::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("help");
    QTest::newRow("--help") << QStringList{"--help"} << true;
    QTest::newRow("-h") << QStringList{"-h"} << true;
    // --help anywhere after the command still asks for help, even after other options and their
    // values.
    QTest::newRow("help after the command") << QStringList{"generate", "--message", "x", "--help"} << true;
    QTest::newRow("--version") << QStringList{"--version"} << false;
    QTest::newRow("-v") << QStringList{"-v"} << false;
}

void TestCommandLine::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, help);
    // The own settings file is written first so the test can show afterwards that help and version
    // neither read it nor change it.
    writeBytes(path("own.ini"), kSiteIni);
    const CommandOutcome outcome = run(arguments);
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.standardError, QString());
    if (help) {
        QVERIFY(outcome.standardOutput.startsWith("Quorble 1.0.0.9 - "));
        QVERIFY(outcome.standardOutput.contains("Usage: quorble "));
        // Checks the layout helpEntry relies on: an option name at the start of an indented line,
        // followed by its placeholder and padding before the description.
        QVERIFY(outcome.standardOutput.contains("\n      --settings FILE  "));
    } else {
        // --version prints only the name and version followed by one newline.
        QCOMPARE(outcome.standardOutput, QByteArray("Quorble 1.0.0.9\n"));
    }
    // Neither looks for the settings file, nor touches the folder.
    QCOMPARE(m_ownFileAsked, 0);
    // Only own.ini is in the folder, so neither help nor version created anything beside it.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"own.ini"});
    QCOMPARE(readBytes(path("own.ini")), kSiteIni);
}

// A setting added to the table without an option would be out of reach of the command line.
void TestCommandLine::everySettingHasItsOptions()
{
    using CommandLineOptions::Action;
    // For each setting this gathers the actions of every option bound to it; valueOption keeps the
    // last option found whose action is SetValue.
    for (const SettingsModel::Setting &setting : SettingsModel::table()) {
        QList<Action> actions;
        const CommandLineOptions::Option *valueOption = nullptr;
        for (const CommandLineOptions::Option &option : CommandLineOptions::table()) {
            if (option.setting != setting.id)
                continue;
            actions << option.action;
            if (option.action == Action::SetValue)
                valueOption = &option;
        }
        switch (setting.kind()) {
        case SettingsModel::Kind::Flag:
            // A flag needs exactly two options, one that turns it on and one that turns it off, as
            // --once and --no-once do.
            QVERIFY2(actions.contains(Action::TurnOn) && actions.contains(Action::TurnOff) && actions.size() == 2,
                     qPrintable(setting.key));
            break;
        case SettingsModel::Kind::ListIndex:
            // A list setting takes exactly one option. choices is tested before it is called, and
            // it must give one word per list entry.
            QVERIFY2(valueOption && valueOption->choices && actions.size() == 1, qPrintable(setting.key));
            // Each list entry needs a word. removeDuplicates returns how many words it dropped, so
            // 0 means no word maps to two entries.
            QCOMPARE(valueOption->choices().size(), qsizetype(setting.listSize));
            QCOMPARE(valueOption->choices().removeDuplicates(), qsizetype(0));
            break;
        case SettingsModel::Kind::Text:
        case SettingsModel::Kind::TextList:
            // Text settings take their value as given, so the option has no list of choices.
            QVERIFY2(valueOption && !valueOption->choices && actions.size() == 1, qPrintable(setting.key));
            break;
        }
    }
    // Collects every name of every option; all must be distinct, otherwise one word on the command
    // line could match two options.
    QStringList names;
    for (const CommandLineOptions::Option &option : CommandLineOptions::table()) {
        names << option.names;
    }
    QCOMPARE(names.removeDuplicates(), qsizetype(0));
}

void TestCommandLine::helpAndManPageListEveryOption()
{
    // Fixed version and date arguments make the help and page text independent of the build and of
    // the current day.
    const QString help = CommandLine::helpText("1.0.0.9");
    const QString page = ManPage::roff("1.0.0.9", "2024-06-01");
    // The .TH line gives the upper-case name, section 1, the passed-in date and the version, in
    // the order roff expects them.
    QVERIFY(page.startsWith(".TH QUORBLE 1 \"2024-06-01\" \"Quorble 1.0.0.9\" \"User Commands\"\n"));
    for (const CommandLineOptions::Option &option : CommandLineOptions::table()) {
        // An option that takes a value must be followed by a space in the help, where its
        // placeholder goes. This stops "--sound" from being found only as the start of
        // "--sound-delay".
        QVERIFY2(help.contains("--" + option.longName() + (option.takesValue() ? " " : "")),
                 qPrintable(option.longName()));
        QVERIFY2(page.contains("\\fB\\-\\-" + QString(option.longName()).replace('-', "\\-") + "\\fR"),
                 qPrintable(option.longName()));
    }
    // No line of the page starts with something roff would take for a request by mistake.
    for (const QString &line : page.split('\n')) {
        // A line that starts with '.' must be one of the requests this page uses. Text that begins
        // with a dot, such as an example value, would otherwise be read as a roff request.
        if (line.startsWith('.'))
            QVERIFY2(QRegularExpression("^\\.(TH|SH|TP|PP|B|I|br|nf|fi)( |$)").match(line).hasMatch(),
                     qPrintable(line));
        // roff also treats a leading apostrophe as a control character, so no line of the page may
        // start with one.
        QVERIFY2(!line.startsWith('\''), qPrintable(line));
    }
}

void TestCommandLine::commandHelpShowsDefaults_data()
{
    QTest::addColumn<QString>("names");    // as the help lists them
    QTest::addColumn<bool>("listed");      // by "generate --help"
    QTest::addColumn<QString>("defaults"); // what ends its entry there and in the man page; empty: no default

    // Numbers and texts show the setting's default in the option's own words, so an empty message
    // reads "empty".
    QTest::newRow("a number of seconds") << "--activation-delay SECONDS" << true << "(default: 3)";
    QTest::newRow("another number") << "--sound-delay SECONDS" << true << "(default: 30)";
    QTest::newRow("empty text") << "--message TEXT" << true << "(default: empty)";
    // List settings show the word the option takes, not the stored index: the volume list shows
    // 80, and the sound list, counted from one, shows 1.
    QTest::newRow("a list, by the value the option takes") << "--volume PERCENT" << true << "(default: 80)";
    QTest::newRow("a list counted from one") << "--sound N" << true << "(default: 1)";
    QTest::newRow("a list of counts") << "--repeat COUNT" << true << "(default: 3)";
    QTest::newRow("a list of minutes") << "--stop-after MINUTES" << true << "(default: 5)";
    QTest::newRow("a list of texts") << "--rotate-message TEXT" << true << "(default: none)";
    // In a pair of switches, only the option that gives the default state carries "(default)", and
    // its opposite shows no default at all.
    QTest::newRow("a switch on by default") << "--pulsate" << true << "(default)";
    QTest::newRow("its opposite") << "--no-pulsate" << true << "";
    QTest::newRow("a switch off by default") << "--once" << true << "";
    QTest::newRow("its opposite, the default") << "--no-once" << true << "(default)";
    // --settings sets no setting, so it has no default to show.
    QTest::newRow("an option that sets no setting") << "--settings FILE" << true << "";
    // -h and -v belong to the program's help only. "generate --help" leaves them out, and the
    // false value makes the test stop after checking that.
    QTest::newRow("the program's --help") << "-h, --help" << false << "";
    QTest::newRow("the program's --version") << "-v, --version" << false << "";
}

void TestCommandLine::commandHelpShowsDefaults()
{
    QFETCH(QString, names);
    QFETCH(bool, listed);
    QFETCH(QString, defaults);
    // Help for the command itself, which lists only the command's options.
    const CommandOutcome outcome = run({"generate", "--help"});
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.standardError, QString());
    const QString help = QString::fromUtf8(outcome.standardOutput);
    QVERIFY(help.contains("Usage: quorble generate [options]\n"));
    // "--help generate" must print the same bytes, so the command may come before or after --help.
    QCOMPARE(run({"--help", "generate"}).standardOutput, outcome.standardOutput);

    const std::optional<QString> entry = helpEntry(help, names);
    QCOMPARE(entry.has_value(), listed);
    // The program's help lists every option as it always has, without defaults.
    const std::optional<QString> programEntry = helpEntry(QString::fromUtf8(run({"--help"}).standardOutput), names);
    QVERIFY(programEntry);
    QVERIFY2(!programEntry->contains("(default"), qPrintable(*programEntry));
    if (!listed)
        return;
    // The first word of the names, for example "--sound" from "--sound N", is what tags the option
    // in the man page. Rows that start with a short name are unlisted and have already returned.
    const QString page = manEntry(ManPage::roff("1.0.0.9", "2024-06-01"), names.section(' ', 0, 0));
    QVERIFY(!page.isEmpty());
    // Without a default, neither text may mention one. Otherwise both must end with it after one
    // space, for example "... (default: 3)".
    if (defaults.isEmpty()) {
        QVERIFY2(!entry->contains("(default"), qPrintable(*entry));
        QVERIFY2(!page.contains("(default"), qPrintable(page));
    } else {
        QVERIFY2(entry->endsWith(' ' + defaults), qPrintable(*entry));
        QVERIFY2(page.endsWith(' ' + defaults), qPrintable(page));
    }
}

void TestCommandLine::codeForSettings_data()
{
    QTest::addColumn<QByteArray>("ownFile"); // null: the program has no settings file yet
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<SettingsTweak>("expected"); // applied to the defaults

    const SettingsTweak message = [](EmbedSettings &s) { s.message = "Hi"; };
    // With no own.ini the command line starts from the defaults. A message must be given, because
    // the "3: no message" row shows that generating without one fails.
    QTest::newRow("no settings file: defaults")
        << QByteArray() << QStringList{"generate", "--message", "Hi"} << message;
    // own.ini holds kSiteIni, and with no options the code must match siteSettings.
    QTest::newRow("the program's own settings file")
        << kSiteIni << QStringList{"generate"} << SettingsTweak(siteSettings);
    // --settings replaces the own file entirely: own.ini says MessageEdit=Own, yet the expected
    // settings are those of site.ini, which the test slot writes from kSiteIni.
    QTest::newRow("--settings instead of the own file")
        << QByteArray("[SETTINGS]\nMessageEdit=Own\n") << QStringList{"generate", "--settings", "{dir}/site.ini"}
        << SettingsTweak(siteSettings);
    // Every option is given on top of site.ini. List options map their word to an index (--volume
    // 100 to 10, --sound 20 to 19, --repeat 50 to 8), and texts are kept as given, surrounding
    // spaces and empty values included.
    QTest::newRow("every override beats the file") << QByteArray()
                                                   << QStringList{"generate",
                                                                  "--settings",
                                                                  "{dir}/site.ini",
                                                                  "--activation-delay",
                                                                  " 9 ",
                                                                  "--no-once",
                                                                  "--pulsate",
                                                                  "--pulse-delay",
                                                                  "4",
                                                                  "--message",
                                                                  "Come back",
                                                                  "--redirect",
                                                                  "",
                                                                  "--enable-sound",
                                                                  "--volume",
                                                                  "100",
                                                                  "--sound",
                                                                  "20",
                                                                  "--repeat",
                                                                  "50",
                                                                  "--sound-delay",
                                                                  "0",
                                                                  "--custom-sound",
                                                                  ""}
                                                   << SettingsTweak([](EmbedSettings &s) {
                                                          siteSettings(s);
                                                          s.activationDelay = " 9 ";
                                                          s.once = false;
                                                          s.pulsate = true;
                                                          s.pulseDelay = "4";
                                                          s.message = "Come back";
                                                          s.redirectUrl.clear();
                                                          s.enableSound = true;
                                                          s.volumeIndex = 10;
                                                          s.soundIndex = 19;
                                                          s.repeatIndex = 8;
                                                          s.soundDelay = "0";
                                                          s.customSound.clear();
                                                      });
    // The lowest words select index 0 of each list: --volume 0, --sound 1 and --repeat forever.
    QTest::newRow("flags on, lists at their first entries")
        << QByteArray() << QStringList{"generate", "--message", "Hi",      "--once", "--no-pulsate", "--no-sound",
                                       "--volume", "0",         "--sound", "1",      "--repeat",     "forever"}
        << SettingsTweak([](EmbedSettings &s) {
               s.message = "Hi";
               s.once = true;
               s.pulsate = false;
               s.enableSound = false;
               s.volumeIndex = 0;
               s.soundIndex = 0;
               s.repeatIndex = 0;
           });
    // A repeated value option is not refused: the later value counts, so --repeat 5 gives index 4.
    QTest::newRow("the last of a repeated option wins")
        << QByteArray()
        << QStringList{"generate", "--message", "first", "--message", "second", "--repeat", "1", "--repeat", "5"}
        << SettingsTweak([](EmbedSettings &s) {
               s.message = "second";
               s.repeatIndex = 4;
           });
    // The argument comes from raw bytes through decodeArgument. A byte-order mark at the start is
    // data here and reaches the message as U+FEFF.
    QTest::newRow("a leading byte-order mark stays in the message")
        << QByteArray() << QStringList{"generate", "--message", CommandLine::decodeArgument("\xef\xbb\xbfHi")}
        << SettingsTweak([](EmbedSettings &s) { s.message = QString(QChar(0xfeff)) + "Hi"; });
    // --message=value joins name and value in one word, so the value may start with dashes. A
    // separate value after --redirect may also look like an option. The characters are escaped by
    // the generator on both sides of the comparison.
    QTest::newRow("text that needs escaping, and option-like values")
        << QByteArray()
        << QStringList{"generate", "--message=--no-sound </script> \\ 'q' \u00e9\U0001F600", "--redirect", "-x"}
        << SettingsTweak([](EmbedSettings &s) {
               s.message = "--no-sound </script> \\ 'q' \u00e9\U0001F600";
               s.redirectUrl = "-x";
           });
}

void TestCommandLine::codeForSettings()
{
    QFETCH(QByteArray, ownFile);
    QFETCH(QStringList, arguments);
    QFETCH(SettingsTweak, expected);
    // A null ownFile leaves own.ini absent, which is the case of a program that has no settings
    // file yet.
    if (!ownFile.isNull())
        writeBytes(path("own.ini"), ownFile);
    // site.ini is written for every row but is read only by the rows that name it with --settings.
    writeBytes(path("site.ini"), kSiteIni);

    EmbedSettings settings;
    expected(settings);
    // The expected output is whatever the generator makes of the expected settings. The test
    // therefore checks how files and options are turned into settings, not the code itself.
    const EmbedResult want = EmbedGenerator::generate(settings);
    // If the expected settings failed a check themselves, the comparison below would have no code
    // to compare against.
    QCOMPARE(want.failure, EmbedFailure::None);

    const CommandOutcome outcome = run(arguments);
    // Some rows give values the window marks with a hint (checksNameTheirOption has their texts);
    // standard error holds those and nothing else.
    for (const QString &line : outcome.standardError.split('\n', Qt::SkipEmptyParts))
        QVERIFY2(line.startsWith("quorble: warning: --"), qPrintable(line));
    QCOMPARE(outcome.exitCode, 0);
    // The code is printed followed by exactly one newline.
    QCOMPARE(outcome.standardOutput, want.code.toUtf8() + '\n');
}

void TestCommandLine::formats_data()
{
    QTest::addColumn<QStringList>("format");
    QTest::addColumn<bool>("element");
    // Without --format the output is the same as with "--format inline".
    QTest::newRow("inline by default") << QStringList{} << true;
    QTest::newRow("inline") << QStringList{"--format", "inline"} << true;
    QTest::newRow("js") << QStringList{"--format", "js"} << false;
}

void TestCommandLine::formats()
{
    QFETCH(QStringList, format);
    QFETCH(bool, element);
    const QString code = EmbedGenerator::generate(withMessage("Hi")).code;
    const CommandOutcome outcome = run(QStringList{"generate", "--message", "Hi"} + format);
    QCOMPARE(outcome.exitCode, 0);
    const QString out = QString::fromUtf8(outcome.standardOutput);
    if (element) {
        // inline gives the whole script element as generated.
        QCOMPARE(out, code + '\n');
    } else {
        // js gives only the script text, an immediately invoked function, and the test checks that
        // neither an opening nor a closing tag is left in it.
        QCOMPARE(out, EmbedOutput::scriptBody(code) + '\n');
        QVERIFY(out.startsWith("(function(){"));
        QVERIFY(out.endsWith("})();\n"));
        QVERIFY(!out.contains("script>"));
    }
}

void TestCommandLine::outputFile()
{
    const QString target = path("partials/quorble.html");
    // The folder is made first because a missing output folder is a file error with exit code 4,
    // not something the command line creates.
    QVERIFY(QDir().mkpath(path("partials")));
    // The old content is far longer than the new code, so a write that did not truncate the file
    // would leave its tail behind.
    writeBytes(target, "old content that is longer than a line of code would ever be... " + QByteArray(20000, 'x'));
    const CommandOutcome outcome = run({"generate", "--message", "Caf\u00e9", "--output", target});
    QCOMPARE(outcome.exitCode, 0);
    // With --output the code goes only to the file; both streams stay empty when no hints apply.
    QCOMPARE(outcome.standardOutput, QByteArray());
    QCOMPARE(outcome.standardError, QString());
    // UTF-8 without a byte-order mark, the whole file replaced, nothing left beside it.
    const QByteArray bytes = readBytes(target);
    // The file holds exactly the code and one newline, with no byte-order mark before it.
    QCOMPARE(bytes, EmbedGenerator::generate(withMessage("Caf\u00e9")).code.toUtf8() + '\n');
    QVERIFY(bytes.startsWith("<script>"));
    // The é of the message is stored as its two UTF-8 bytes, C3 A9.
    QVERIFY(bytes.contains("Caf\xC3\xA9"));
    // Hidden entries are included so that a leftover temporary or backup file beside the target
    // would show up.
    QCOMPARE(QDir(path("partials")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
             QStringList{"quorble.html"});
}

void TestCommandLine::policyLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("others"); // the lines after script-src
    QTest::addColumn<bool>("toFile");    // --output: the code goes to a file, the lines still to standard output
    // The built-in sound is loaded from an outside host, so media-src names that host.
    QTest::newRow("the built-in sound") << QStringList{} << "media-src https://notificationsounds.com\n" << false;
    // Without sound, script-src is the only line.
    QTest::newRow("no sound") << QStringList{"--no-sound"} << "" << false;
    // A sound path on the site itself gives media-src 'self'.
    QTest::newRow("a sound on the site itself")
        << QStringList{"--custom-sound", "/sounds/ding.mp3"} << "media-src 'self'\n"
        << false;
    // Same settings as the first row, with the code written to a file instead of standard output.
    QTest::newRow("code to a file") << QStringList{} << "media-src https://notificationsounds.com\n" << true;
}

void TestCommandLine::policyLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, others);
    QFETCH(bool, toFile);
    const QString target = path("quorble.html");
    // The --output pair is appended to both runs below, so the run with --csp and the run without
    // it differ only in --csp.
    if (toFile)
        arguments << "--output" << target;
    const CommandOutcome outcome = run(QStringList{"generate", "--message", "Hi", "--csp"} + arguments);
    QCOMPARE(outcome.exitCode, 0);
    // The same code and hints as without --csp, and the hash of the text between its tags.
    const CommandOutcome plain = run(QStringList{"generate", "--message", "Hi"} + arguments);
    QCOMPARE(outcome.standardError, plain.standardError);
    // When the code went to a file, it is read back from the file written by the last run, which
    // is the same code.
    const QByteArray code = toFile ? readBytes(target) : plain.standardOutput;
    QVERIFY(code.startsWith("<script>") && code.endsWith("</script>\n"));
    // 8 and 10 are the lengths of "<script>" and "</script>\n", so body is exactly the text
    // between the tags, which is what the hash covers.
    const QByteArray body = code.mid(8, code.size() - 8 - 10);
    // 'sha256-' followed by the base64 of the SHA-256 of the body's UTF-8 bytes. Then come the
    // other lines, each ending with a newline.
    const QString lines =
        "script-src 'sha256-" + QCryptographicHash::hash(body, QCryptographicHash::Sha256).toBase64() + "'\n" + others;
    // With --csp the code is printed first and the lines after it. When the code went to a file,
    // standard output holds only the lines.
    QCOMPARE(QString::fromUtf8(outcome.standardOutput), toFile ? lines : QString::fromUtf8(code) + lines);
}

void TestCommandLine::exitCodes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("error"); // for 0 and 3 the whole of standard error, else a part of it

    // What the window says, after the option it concerns.
    const auto warning = [](EmbedFailure f) {
        return QStringLiteral("quorble: --%1: %2\n")
            .arg(QString(f == EmbedFailure::ActivationDelay ? "activation-delay"
                         : f == EmbedFailure::PulseDelay    ? "pulse-delay"
                         : f == EmbedFailure::SoundDelay    ? "sound-delay"
                                                            : "message"),
                 EmbedGenerator::warningText(f));
    };
    // For exit code 0 the error column must match the whole of standard error, so an empty string
    // means no hints.
    QTest::newRow("0: generated") << QStringList{"generate", "--message", "Hi"} << 0 << QString();
    // Exit code 2 marks a usage error: an unknown option, a missing value, wrong words or invalid
    // values.
    QTest::newRow("2: unknown option") << QStringList{"generate", "--colour", "red"} << 2 << "Unknown option 'colour'";
    QTest::newRow("2: option without its value")
        << QStringList{"generate", "--message"} << 2 << "Missing value after '--message'";
    // Options need the command; without it nothing is generated.
    QTest::newRow("2: options without the command") << QStringList{"--message", "Hi"} << 2 << "No command given";
    QTest::newRow("2: unknown command") << QStringList{"generat"} << 2 << "Unknown command \"generat\"";
    // --version and --help take no other words (but --help may name the command).
    QTest::newRow("2: --version and a word")
        << QStringList{"--version", "extra"} << 2 << "Unexpected argument \"extra\"";
    QTest::newRow("2: -v and the command") << QStringList{"-v", "generate"} << 2 << "Unexpected argument \"generate\"";
    QTest::newRow("2: --help and a word") << QStringList{"--help", "extra"} << 2 << "Unexpected argument \"extra\"";
    QTest::newRow("2: the command, --help and a word")
        << QStringList{"generate", "--help", "extra"} << 2 << "Unexpected argument \"extra\"";
    QTest::newRow("2: second command") << QStringList{"generate", "generate"} << 2
                                       << "Unexpected argument \"generate\"";
    // --format accepts only inline and js.
    QTest::newRow("2: unknown format") << QStringList{"generate", "--message", "Hi", "--format", "html"} << 2
                                       << "Invalid value \"html\" for --format";
    // --csp hashes the inline element, so it is refused together with --format js.
    QTest::newRow("2: --csp with a script file")
        << QStringList{"generate", "--message", "Hi", "--format", "js", "--csp"} << 2
        << "--csp describes the inline code";
    // --volume accepts only the words of its list, as bare numbers without a percent sign.
    QTest::newRow("2: volume not in the list")
        << QStringList{"generate", "--message", "Hi", "--volume", "55"} << 2 << "Invalid value \"55\" for --volume";
    QTest::newRow("2: volume with a percent sign")
        << QStringList{"generate", "--message", "Hi", "--volume", "80%"} << 2 << "Invalid value \"80%\" for --volume";
    QTest::newRow("2: sound 0") << QStringList{"generate", "--message", "Hi", "--sound", "0"} << 2
                                << "Invalid value \"0\" for --sound";
    // A value past the last of the 20 entries is answered with the range of values the option
    // accepts.
    QTest::newRow("2: sound past the list")
        << QStringList{"generate", "--message", "Hi", "--sound", "21"} << 2 << "One of: 1 to 20.";
    // --repeat wants the option's own word, not the text the window shows for the entry.
    QTest::newRow("2: repeat as the window words it")
        << QStringList{"generate", "--message", "Hi", "--repeat", "3 times"} << 2
        << "Invalid value \"3 times\" for --repeat";
    // A flag turned both on and off in one command is refused instead of settled by the later
    // option, unlike repeated value options.
    QTest::newRow("2: a flag on and off") << QStringList{"generate", "--message", "Hi", "--no-sound", "--enable-sound"}
                                          << 2 << "--enable-sound and --no-sound contradict each other";
    // One dash and a word is never ours: it is refused, with the option meant when there is one.
    QTest::newRow("2: -help") << QStringList{"-help"} << 2 << "Unknown option \"-help\". Did you mean \"--help\"?";
    QTest::newRow("2: -version") << QStringList{"-version"} << 2
                                 << "Unknown option \"-version\". Did you mean \"--version\"?";
    // The suggestion also works after the command, for options that belong to the command.
    QTest::newRow("2: -output after the command")
        << QStringList{"generate", "--message", "Hi", "-output", "x.html"} << 2 << "Did you mean \"--output\"?";
    // "-output=x.html" is split at the equals sign before the name is checked, so the suggestion
    // names only the option.
    QTest::newRow("2: -output=") << QStringList{"generate", "-output=x.html"} << 2
                                 << "Unknown option \"-output\". Did you mean \"--output\"?";
    // When no option matches the word, the suggestion falls back to --help.
    QTest::newRow("2: a single-dash word of no option")
        << QStringList{"-frob"} << 2 << "Unknown option \"-frob\". Did you mean \"--help\"?";
    // Dashes are refused only in option position; the word after --message is its value, whatever
    // it starts with.
    QTest::newRow("0: a value may start with a dash")
        << QStringList{"generate", "--message", "-hello"} << 0 << QString();
    // Bytes that are not UTF-8 are refused by the option they spoil, never replaced.
    QTest::newRow("2: message not UTF-8")
        << QStringList{"generate", "--message", CommandLine::decodeArgument("caf\xe9")} << 2
        << "The value of --message is not valid UTF-8.";
    // Each value of a repeated option is checked, not only the last one, and the error names that
    // option.
    QTest::newRow("2: repeated text option, one not UTF-8") << QStringList{"generate",
                                                                           "--message",
                                                                           "Hi",
                                                                           "--rotate-message",
                                                                           "ok",
                                                                           "--rotate-message",
                                                                           CommandLine::decodeArgument("\xff")}
                                                            << 2 << "The value of --rotate-message is not valid UTF-8.";
    // File names are refused with their own sentence; the {dir} part is replaced by run before the
    // bytes reach the command line.
    QTest::newRow("2: output name not UTF-8")
        << QStringList{"generate", "--message", "Hi", "--output", CommandLine::decodeArgument("{dir}/other\xfe.html")}
        << 2 << "The file name given with --output is not valid UTF-8";
    QTest::newRow("2: settings name not UTF-8")
        << QStringList{"generate", "--settings", CommandLine::decodeArgument("{dir}/set\xff.ini")} << 2
        << "The file name given with --settings is not valid UTF-8";
    // A word that is neither an option nor an option's value has no option to blame, so the
    // sentence is general.
    QTest::newRow("2: command not UTF-8")
        << QStringList{CommandLine::decodeArgument("gener\xe4te")} << 2 << "An argument is not valid UTF-8.";
    // Exit code 3 means the settings failed a check; standard error then holds exactly the warning
    // line.
    QTest::newRow("3: no message") << QStringList{"generate"} << 3 << warning(EmbedFailure::Message);
    // A message of only spaces and tabs counts as no message.
    QTest::newRow("3: blank message") << QStringList{"generate", "--message", " \t "} << 3
                                      << warning(EmbedFailure::Message);
    QTest::newRow("3: activation delay") << QStringList{"generate", "--message", "Hi", "--activation-delay", "soon"}
                                         << 3 << warning(EmbedFailure::ActivationDelay);
    // 2147484 seconds is 2147484000 milliseconds, just past 2147483647, the largest signed 32-bit
    // number, so this pulse delay is refused.
    QTest::newRow("3: pulse delay past 32 bits")
        << QStringList{"generate", "--message", "Hi", "--pulse-delay", "2147484"} << 3
        << warning(EmbedFailure::PulseDelay);
    // An empty sound delay fails only because the sound is turned on.
    QTest::newRow("3: sound delay, with sound on")
        << QStringList{"generate", "--message", "Hi", "--enable-sound", "--sound-delay", ""} << 3
        << warning(EmbedFailure::SoundDelay);
    // Without sound the sound delay is not used, so it blocks nothing, as in the window.
    QTest::newRow("0: sound delay ignored without sound")
        << QStringList{"generate", "--message", "Hi", "--no-sound", "--sound-delay", ""} << 0
        << "quorble: warning: --sound-delay: Enter the number of seconds (not used while the sound is off)\n";
    // Only the first failing check is reported. Here the message is missing too, yet the
    // activation delay, checked earlier, is the one named.
    QTest::newRow("3: first failing check wins")
        << QStringList{"generate", "--activation-delay", "x", "--sound-delay", "y"} << 3
        << warning(EmbedFailure::ActivationDelay);
    // Exit code 4 marks a file that cannot be read or written.
    QTest::newRow("4: named settings file missing") << QStringList{"generate", "--settings", "{dir}/nothing.ini"} << 4
                                                    << "The file \"{dir}/nothing.ini\" does not exist.";
    QTest::newRow("4: named settings file is a folder")
        << QStringList{"generate", "--settings", "{dir}"} << 4 << "\"{dir}\"";
    // A missing folder is not created for the output file; the error then gives the reason after
    // the file name.
    QTest::newRow("4: output folder missing")
        << QStringList{"generate", "--message", "Hi", "--output", "{dir}/missing/quorble.html"} << 4
        << "Cannot create file \"{dir}/missing/quorble.html\". ";
    QTest::newRow("4: output is a folder") << QStringList{"generate", "--message", "Hi", "--output", "{dir}"} << 4
                                           << "Cannot create file \"{dir}\". It is a folder.";
}

void TestCommandLine::exitCodes()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, error);
    // The expected text gets the same {dir} replacement that run applies to the arguments.
    error.replace("{dir}", m_dir->path());
    const CommandOutcome outcome = run(arguments);
    QCOMPARE(outcome.exitCode, exitCode);
    // A successful run prints the code, and standard error must equal the expected hints exactly.
    if (exitCode == 0) {
        QVERIFY(outcome.standardOutput.startsWith("<script>"));
        QCOMPARE(outcome.standardError, error);
        return;
    }
    // A failure prints no code, so nothing half-made reaches a redirect or a pipe.
    QCOMPARE(outcome.standardOutput, QByteArray());
    // Exit-3 lines are fully known; other errors are matched by a part, because their wording
    // around the given value varies.
    if (exitCode == 3)
        QCOMPARE(outcome.standardError, error);
    else
        QVERIFY2(outcome.standardError.contains(error), qPrintable(outcome.standardError));
    // Every usage error ends by pointing to the help.
    if (exitCode == 2)
        QVERIFY(outcome.standardError.endsWith("Try \"quorble --help\" for more information.\n"));
    // A failure leaves no file behind.
    QVERIFY(!QFileInfo::exists(path("missing")));
}

void TestCommandLine::checksNameTheirOption_data()
{
    QTest::addColumn<QString>("file"); // written in the test's folder; empty: none
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("error"); // the whole of standard error; for 4 its start

    // Hints carry "warning:" and do not change the exit code; failed checks do not carry it.
    const QString w = "quorble: warning: ";
    const QString site = "--settings";
    // A file with a message and two values that the window would mark with hints.
    const QByteArray hintsIni = "[SETTINGS]\nMessageEdit=Hi\nActivationDelayEdit=-3\nRedirectEdit=example.com\n";
    // When a value came from a file, the option is followed, in parentheses, by the file's key and
    // path.
    const QString fromSite = " (%1 in \"{dir}/site.ini\")";

    // The hints beside the window's fields, each under the option that sets the field.
    QTest::newRow("activation delay below 1")
        << "" << QByteArray() << QStringList{"generate", "--message", "Hi", "--activation-delay", "-3"} << 0
        << w + "--activation-delay: 0 or less: starts at once\n";
    // A target without a scheme is read relative to the visitor's page.
    QTest::newRow("redirect without a scheme")
        << "" << QByteArray() << QStringList{"generate", "--message", "Hi", "--redirect", "example.com"} << 0
        << w + "--redirect: No http:// or https://: visitors would be sent to <their page>/example.com\n";
    QTest::newRow("pulse delay 0") << "" << QByteArray()
                                   << QStringList{"generate", "--message", "Hi", "--pulse-delay", "0"} << 0
                                   << w + "--pulse-delay: 0 or less: the title switches at once, without a pause\n";
    QTest::newRow("sound delay 0") << "" << QByteArray()
                                   << QStringList{"generate", "--message", "Hi", "--sound-delay", "0"} << 0
                                   << w + "--sound-delay: 0 or less: the sound repeats at once, without a pause\n";
    // A javascript: address is only warned about, not refused.
    QTest::newRow("custom sound that is no web address")
        << "" << QByteArray() << QStringList{"generate", "--message", "Hi", "--custom-sound", "javascript:x()"} << 0
        << w + "--custom-sound: \"javascript:\" is no web address: browsers would run or open it from your "
               "visitors' page. Use http:// or https:// unless you mean it.\n";
    // The lines follow the order of the options in the program, not of the arguments: --redirect
    // comes first here yet is reported last. A leading slash is relative to the site, not the
    // page.
    QTest::newRow("two hints: one line each, in the order of the options")
        << "" << QByteArray()
        << QStringList{"generate", "--redirect", "/away", "--message", "Hi", "--activation-delay", "0"} << 0
        << w + "--activation-delay: 0 or less: starts at once\n" + w +
               "--redirect: No http:// or https://: visitors would be sent to <their site>/away\n";
    // Values from a settings file: the option that would change them, and the file's key.
    QTest::newRow("hints from the named settings file")
        << "site.ini" << hintsIni << QStringList{"generate", site, "{dir}/site.ini"} << 0
        << w + "--activation-delay" + fromSite.arg("ActivationDelayEdit") + ": 0 or less: starts at once\n" + w +
               "--redirect" + fromSite.arg("RedirectEdit") +
               ": No http:// or https://: visitors would be sent to <their page>/example.com\n";
    // The own file's path is named in the same way. --redirect overrides the file's redirect, so
    // only the activation delay hint is left.
    QTest::newRow("hints from the program's own settings file")
        << "own.ini" << hintsIni << QStringList{"generate", "--redirect", "https://shop.example/"} << 0
        << w + "--activation-delay (ActivationDelayEdit in \"{dir}/own.ini\"): 0 or less: starts at once\n";
    // An option that replaces a file value also takes over its hint, which then names only the
    // option.
    QTest::newRow("an option replaces the file's value and its hint")
        << "site.ini" << hintsIni
        << QStringList{"generate", site, "{dir}/site.ini", "--activation-delay", "-1", "--redirect", "https://a.b/"}
        << 0 << w + "--activation-delay: 0 or less: starts at once\n";
    // Failed checks: the window's sentence after the option.
    QTest::newRow("3: activation delay given")
        << "" << QByteArray() << QStringList{"generate", "--message", "Hi", "--activation-delay", "1.5"} << 3
        << "quorble: --activation-delay: " + EmbedGenerator::warningText(EmbedFailure::ActivationDelay) + "\n";
    // A message missing from the file is reported against the key MessageEdit, even though the
    // file has no such line.
    QTest::newRow("3: no message in the file") << "site.ini" << QByteArray("[SETTINGS]\nActivationDelayEdit=4\n")
                                               << QStringList{"generate", site, "{dir}/site.ini"} << 3
                                               << "quorble: --message" + fromSite.arg("MessageEdit") + ": " +
                                                      EmbedGenerator::warningText(EmbedFailure::Message) + "\n";
    // Hints come first, then the failed check, all on standard error.
    QTest::newRow("3: hints, then the failed check")
        << "" << QByteArray() << QStringList{"generate", "--redirect", "x", "--pulse-delay", "none"} << 3
        << w + "--redirect: No http:// or https://: visitors would be sent to <their page>/x\n" +
               "quorble: --pulse-delay: " + EmbedGenerator::warningText(EmbedFailure::PulseDelay) + "\n";
    // The sound delay blocks only while sound is on, whichever way the sound was turned on.
    const QByteArray soundOffIni = "[SETTINGS]\nMessageEdit=Hi\nEnableSoundCBX=0\nSoundDelayEdit=soon\n";
    // With sound off, a sound delay that is not a number is only a hint, which notes that it is
    // not used.
    QTest::newRow("sound delay from the file, sound off")
        << "site.ini" << soundOffIni << QStringList{"generate", site, "{dir}/site.ini"} << 0
        << w + "--sound-delay" + fromSite.arg("SoundDelayEdit") +
               ": Not a number of seconds (not used while the sound is off)\n";
    // --enable-sound on the command line turns the sound on, so the file's sound delay now fails
    // the check, still reported against the file's key.
    QTest::newRow("3: sound delay from the file, sound turned on")
        << "site.ini" << soundOffIni << QStringList{"generate", site, "{dir}/site.ini", "--enable-sound"} << 3
        << "quorble: --sound-delay" + fromSite.arg("SoundDelayEdit") + ": " +
               EmbedGenerator::warningText(EmbedFailure::SoundDelay) + "\n";
    // Hints are printed before the output file is attempted, so they appear even when writing
    // fails.
    QTest::newRow("4: hints, then the file that cannot be written")
        << "" << QByteArray()
        << QStringList{"generate", "--message", "Hi", "--activation-delay", "0", "--output", "{dir}/missing/q.html"}
        << 4 << w + "--activation-delay: 0 or less: starts at once\nquorble: Cannot create file ";
}

void TestCommandLine::checksNameTheirOption()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, contents);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, error);
    // An empty file column means no file is written for the row.
    if (!file.isEmpty())
        writeBytes(path(file), contents);
    error.replace("{dir}", m_dir->path());

    const CommandOutcome outcome = run(arguments);
    QCOMPARE(outcome.exitCode, exitCode);
    // For exit code 4 only the start is fixed; the rest carries the reason the file cannot be
    // made.
    if (exitCode == 4)
        QVERIFY2(outcome.standardError.startsWith(error), qPrintable(outcome.standardError));
    else
        QCOMPARE(outcome.standardError, error);
    // On failure nothing may reach standard output.
    if (exitCode != 0) {
        QCOMPARE(outcome.standardOutput, QByteArray());
        return;
    }
    // The hints stop nothing: the code is printed all the same.
    QVERIFY(outcome.standardOutput.startsWith("<script>"));
    QVERIFY(outcome.standardOutput.endsWith("</script>\n"));
    // The code contains no newline of its own: the one newline is the one printed after it.
    QCOMPARE(outcome.standardOutput.count('\n'), 1);
}

void TestCommandLine::ownSettingsFileIsNeverWritten_data()
{
    QTest::addColumn<QByteArray>("ownFile"); // null: none
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // Generating with overrides must not save those overrides back into the own file.
    QTest::newRow("generated with overrides") << kSiteIni << QStringList{"generate", "--message", "New", "--once"} << 0;
    QTest::newRow("failed check") << kSiteIni << QStringList{"generate", "--activation-delay", "x"} << 3;
    QTest::newRow("no file: not made") << QByteArray() << QStringList{"generate", "--message", "New"} << 0;
    // "folder" is a marker: the slot makes a folder named own.ini, which the command line cannot
    // read, and the run fails with exit code 4.
    QTest::newRow("unreadable: a folder in its place") << QByteArray("folder") << QStringList{"generate"} << 4;
}

void TestCommandLine::ownSettingsFileIsNeverWritten()
{
    QFETCH(QByteArray, ownFile);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    if (ownFile == "folder")
        QVERIFY(QDir().mkpath(path("own.ini")));
    else if (!ownFile.isNull())
        writeBytes(path("own.ini"), ownFile);
    // The modification time is taken before the run, so that a rewrite with identical bytes is
    // still detected.
    const QDateTime before = QFileInfo(path("own.ini")).lastModified();

    const CommandOutcome outcome = run(arguments);
    QCOMPARE(outcome.exitCode, exitCode);
    // The own file is looked up exactly once, whether it exists, is read, or fails.
    QCOMPARE(m_ownFileAsked, 1);
    if (exitCode == 4)
        QVERIFY(outcome.standardError.contains(QDir::toNativeSeparators(path("own.ini"))));
    if (ownFile.isNull()) {
        // A missing own file is not created by generating.
        QVERIFY(!QFileInfo::exists(path("own.ini")));
    } else if (ownFile != "folder") {
        QCOMPARE(readBytes(path("own.ini")), ownFile);
        QCOMPARE(QFileInfo(path("own.ini")).lastModified(), before);
    }
    // Hidden entries count too, so no temporary or backup file may be left beside own.ini.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
             ownFile.isNull() ? QStringList{} : QStringList{"own.ini"});
}

void TestCommandLine::decodeArgument_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // Each byte that cannot be decoded becomes the lone low surrogate U+DC00 plus the byte, so
    // 0xE9 becomes U+DCE9. Decoding UTF-8 never produces such a character, so the command line can
    // recognise these values later, as exitCodes shows.
    const auto escaped = [](std::initializer_list<int> bytes) {
        QString t;
        for (int b : bytes)
            t += QChar(char16_t(0xdc00 + b));
        return t;
    };
    QTest::newRow("ASCII") << QByteArray("--message") << "--message";
    // Valid sequences of two, three and four bytes decode to their characters unchanged.
    QTest::newRow("two, three and four bytes") << QByteArray("caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80")
                                               << QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80");
    // The byte-order mark is not stripped, so it reaches the value as U+FEFF.
    QTest::newRow("a leading byte-order mark is kept") << QByteArray("\xef\xbb\xbfHi") << QString(QChar(0xfeff)) + "Hi";
    // A single byte that starts no valid sequence is escaped by itself, and the ASCII before it
    // stays as it is.
    QTest::newRow("Latin-1 byte") << QByteArray("caf\xe9") << "caf" + escaped({0xe9});
    QTest::newRow("lone continuation bytes") << QByteArray("\x80\xbf") << escaped({0x80, 0xbf});
    // Overlong encodings are refused, and each of their bytes is escaped separately.
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << escaped({0xc0, 0xaf});
    QTest::newRow("overlong three bytes") << QByteArray("\xe0\x80\xaf") << escaped({0xe0, 0x80, 0xaf});
    // UTF-8 that encodes a surrogate is refused byte by byte as well.
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << escaped({0xed, 0xa0, 0x80});
    // A sequence above U+10FFFF is refused in the same way.
    QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << escaped({0xf4, 0x90, 0x80, 0x80});
    // A sequence cut short at the end of the argument escapes every byte it had.
    QTest::newRow("cut short at the end") << QByteArray("a\xe2\x82") << "a" + escaped({0xe2, 0x82});
    // A cut-short sequence followed by ASCII escapes only its lead byte; the ASCII byte decodes as
    // itself.
    QTest::newRow("cut short before ASCII") << QByteArray("\xe2x") << escaped({0xe2}) + "x";
    // Empty bytes give empty text.
    QTest::newRow("empty") << QByteArray("") << "";
}

void TestCommandLine::decodeArgument()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(CommandLine::decodeArgument(bytes), text);
}

void TestCommandLine::outputNeverReplacesWhatIsNoFileOfCode_data()
{
    QTest::addColumn<QString>("target"); // what --output names
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<QString>("reason");

    const QString settingsFile = "It is the settings file the code is made from.";
    // A FIFO is refused because it is not a regular file, whatever it is connected to.
    QTest::newRow("a FIFO") << "{dir}/fifo" << QStringList{} << "It is not a regular file.";
    // A link is judged by what it points to, so a link to a FIFO is refused with the same reason.
    QTest::newRow("a link to a FIFO") << "{dir}/link-to-fifo" << QStringList{} << "It is not a regular file.";
    QTest::newRow("a device node") << "{dir}/null" << QStringList{} << "It is not a regular file.";
    QTest::newRow("the named settings file")
        << "{dir}/site.ini" << QStringList{"--settings", "{dir}/site.ini"} << settingsFile;
    // "./sub/.." names the same file by a different path, so comparing the text of the paths is
    // not enough.
    QTest::newRow("the named settings file by another path")
        << "{dir}/./sub/../site.ini" << QStringList{"--settings", "{dir}/site.ini"} << settingsFile;
    QTest::newRow("the named settings file through a link")
        << "{dir}/link-to-site.ini" << QStringList{"--settings", "{dir}/site.ini"} << settingsFile;
    // A hard link shares the file but not the path, so these rows require the command line to see
    // that two names are one file.
    QTest::newRow("the named settings file by a hard link")
        << "{dir}/hard-site.ini" << QStringList{"--settings", "{dir}/site.ini"} << settingsFile;
    // The own settings file is protected even when no --settings option names it.
    QTest::newRow("the program's own settings file") << "{dir}/own.ini" << QStringList{} << settingsFile;
}

void TestCommandLine::outputNeverReplacesWhatIsNoFileOfCode()
{
    QFETCH(QString, target);
    QFETCH(QStringList, extra);
    QFETCH(QString, reason);
    // The ini has a message, so all checks pass and the refusal of the output is the only possible
    // error.
    const QByteArray ini = "[SETTINGS]\nMessageEdit=Hi\n";
    writeBytes(path("site.ini"), ini);
    writeBytes(path("own.ini"), ini);
    // The sub folder must exist for "{dir}/./sub/../site.ini" to resolve.
    QVERIFY(QDir().mkpath(path("sub")));
    QVERIFY(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600) == 0);
    // A symbolic link to the FIFO, for the link row.
    QVERIFY(QFile::link(path("fifo"), path("link-to-fifo")));
    QVERIFY(QFile::link(path("site.ini"), path("link-to-site.ini")));
    // A hard link: a second name for site.ini itself, not a link file.
    QVERIFY(::link(QFile::encodeName(path("site.ini")).constData(),
                   QFile::encodeName(path("hard-site.ini")).constData()) == 0);
    // The same device as /dev/null, made in the test's folder; only root may make one.
    const bool haveDevice = ::mknod(QFile::encodeName(path("null")).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    // Only the device row needs the node; the other rows run even when mknod fails.
    if (QByteArray(QTest::currentDataTag()) == "a device node" && !haveDevice)
        QSKIP("making a device node needs root");
    target.replace("{dir}", m_dir->path());
    // lstat does not follow links, so for the link rows the link itself is compared, and -1 stands
    // for a name that does not exist.
    const auto kind = [](const QString &p) {
        struct stat st = {};
        return ::lstat(QFile::encodeName(p).constData(), &st) == 0 ? int(st.st_mode & S_IFMT) : -1;
    };
    const int kindBefore = kind(target);

    const CommandOutcome outcome = run(QStringList{"generate", "--message", "Hi", "--output", target} + extra);
    // Each of these targets must fail with exit code 4.
    QCOMPARE(outcome.exitCode, 4);
    // The whole of standard error is fixed: the target as given, in native separators, then the
    // reason.
    QCOMPARE(outcome.standardError,
             QStringLiteral("quorble: Cannot create file \"%1\". %2\n").arg(QDir::toNativeSeparators(target), reason));
    // Nothing was replaced: the same kind of thing under the name, the settings as they were.
    QCOMPARE(kind(target), kindBefore);
    // Both settings files keep their bytes, including when the target was site.ini through another
    // path or name.
    QCOMPARE(readBytes(path("site.ini")), ini);
    QCOMPARE(readBytes(path("own.ini")), ini);
}

// A QCoreApplication is enough here, because nothing in these tests opens a window.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
