/*
 * Checks that the command line's "generate" gives the same bytes as the window's "Generate Code"
 * button, and checks its exit codes and error text. init gives each test row a fresh folder and
 * cleanup removes it. runQuorble runs the built program in that folder with no display and with
 * its home folders inside it, and fills a Run with the exit code and both output streams.
 * sameCodeAsWindow first drives an in-process window from a settings file plus Overrides and
 * records its memo and hints. It then runs the program on the same file, with the options
 * optionFor derives from the overrides, and compares the two.
 */
#include "app/AppWindows.h"
#include "core/cli/CommandLineOptions.h"
#include "core/embed/EmbedGenerator.h"
#include "core/program/ProgramContext.h"
#include "FakeDesktop.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/widgets/FieldHint.h"
#include "TestFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

#include <unistd.h>

// Settings set after the file is read, by key: text for an edit, a flag for a check box, an index for a list.
using Overrides = QList<QPair<QString, QVariant>>;
// Registers Overrides with the meta-type system so addColumn and QFETCH can carry it as a data
// column.
Q_DECLARE_METATYPE(Overrides)

namespace {

// The result of one child run. exitCode stays -1 when runQuorble returns early on a failed check,
// and no expected code in the tables is -1, so the caller's comparison then fails too.
struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Gives every basic key a value, with plain LF line ends. Several rows append further keys to it
// rather than repeating these.
const QByteArray kFullIni = "[SETTINGS]\nActivationDelayEdit=5\nOnceCBX=1\nPulsateCBX=0\nPulseDelayEdit=2\n"
                            "MessageEdit=Your cart misses you\nRedirectEdit=https://shop.example/cart?from=tab\n"
                            "EnableSoundCBX=1\nVolumeCB=3\nSoundCB=11\nRepeatCB=6\nSoundDelayEdit=45\n"
                            "CustomSoundEdit=\nWorkingDir=/tmp\n";

// The option that gives `key` the value `value`, as a user would type it.
QStringList optionFor(const QString &key, const QVariant &value)
{
    using CommandLineOptions::Action;
    // Walks the option table and returns the first entry whose setting name equals key and whose
    // action fits the value. A key with both a TurnOn and a TurnOff option reaches the one
    // matching the flag, so {"OnceCBX", false} gives just the TurnOff option's long name.
    for (const CommandLineOptions::Option &o : CommandLineOptions::table()) {
        if (!o.setting || settingName(*o.setting) != key)
            continue;
        // Flag options take no value: the option's presence alone sets or clears the setting.
        if (o.action == Action::TurnOn && value.toBool())
            return {"--" + o.longName()};
        if (o.action == Action::TurnOff && !value.toBool())
            return {"--" + o.longName()};
        // A list value repeats the option once per text, so two rotation messages give four
        // arguments: option, text, option, text.
        if (o.action == Action::SetValue && value.typeId() == QMetaType::QStringList) {
            QStringList repeated; // once per text
            for (const QString &text : value.toStringList())
                repeated << "--" + o.longName() << text;
            return repeated;
        }
        // For an option with a choices function, the integer is an index into its texts, so
        // {"VolumeCB", 10} passes the eleventh choice. QStringList::value gives an empty string
        // for an index out of range.
        if (o.action == Action::SetValue)
            return {"--" + o.longName(), o.choices ? o.choices().value(value.toInt()) : value.toString()};
    }
    // An override that matches no entry still adds an argument instead of vanishing from the
    // command.
    return {"--no-option-for-" + key};
}

} // namespace

// "generate" on the command line makes the same bytes as "Generate Code" in the window, and the
// executable does it without a display.
class TestGenerateCommand : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sameCodeAsWindow_data();
    void sameCodeAsWindow();
    void exitCodes_data();
    void exitCodes();
    void helpAndVersionWriteNothing_data();
    void helpAndVersionWriteNothing();
    void hostileArguments_data();
    void hostileArguments();

private:
    void runQuorble(const QStringList &arguments, Run *run, const QString &shellScript = {});
    QString path(const QString &name) const { return m_dir->filePath(name); }

    // Made anew by init before each row and removed in cleanup, so no row sees another's files.
    // helpAndVersionWriteNothing depends on it starting empty.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestGenerateCommand::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestGenerateCommand::cleanup()
{
    m_dir.reset();
}

// Runs the built program in the test's folder with no display of any kind and with its home and
// data folders inside the test's folder.
void TestGenerateCommand::runQuorble(const QStringList &arguments, Run *run, const QString &shellScript)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removes every way for the child to find a display. The command path must finish without any
    // display.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    // In English, whatever the language of the machine: the texts it is compared with are the sources'.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    // With the overriding locale variables gone, this one value decides the child's locale.
    env.insert("LANG", "C.UTF-8");
    // Home and the XDG data, config and cache folders all point inside the test folder. Anything
    // the program writes there then shows in the folder listings that helpAndVersionWriteNothing
    // and hostileArguments compare.
    env.insert("HOME", path("home"));
    env.insert("XDG_DATA_HOME", path("home/data"));
    env.insert("XDG_CONFIG_HOME", path("home/config"));
    env.insert("XDG_CACHE_HOME", path("home/cache"));
    QProcess process;
    process.setProcessEnvironment(env);
    // Relative names in the shell scripts, such as site.ini and out.html, resolve inside the test
    // folder.
    process.setWorkingDirectory(m_dir->path());
    // With a script, the arguments list is not used: the script holds the whole command line, with
    // $Q standing for the program.
    if (shellScript.isEmpty()) {
        process.start(QStringLiteral(QUORBLE_EXECUTABLE), arguments);
    } else {
        // What a shell can give and QProcess cannot: raw bytes in the arguments, a file size limit.
        env.insert("Q", QStringLiteral(QUORBLE_EXECUTABLE));
        // The earlier call stored env as it stood then, so it must be set again for the shell to
        // see Q.
        process.setProcessEnvironment(env);
        process.start(QStringLiteral("/bin/sh"), {"-c", shellScript});
    }
    // On a timeout, the failed check returns from this helper only, leaving run untouched.
    QVERIFY2(process.waitForFinished(30000), qPrintable(process.errorString()));
    // A run killed by a signal, such as a toolkit abort, is not a normal exit and fails here.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    run->exitCode = process.exitCode();
    run->out = process.readAllStandardOutput();
    run->err = process.readAllStandardError();
}

void TestGenerateCommand::sameCodeAsWindow_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<Overrides>("overrides");
    QTest::addColumn<int>("exitCode");

    // An empty ini writes a settings file with no bytes, so both sides start from defaults.
    QTest::newRow("defaults and a message") << QByteArray() << Overrides{{"MessageEdit", "Come back!"}} << 0;
    QTest::newRow("every setting from the file") << kFullIni << Overrides{} << 0;
    // Both sides must read the byte-order mark, the lower-case section and key, the quoted value
    // and the CR LF endings alike.
    QTest::newRow("file with byte-order mark and CR LF")
        << QByteArray("\xEF\xBB\xBF[settings]\r\nmessageedit=\"  Quoted  \"\r\nSoundCB=19\r\nVolumeCB=0\r\n")
        << Overrides{} << 0;
    // Every basic key changed. Even values like " 12 ", "-3" and an empty redirect must still
    // generate (exit 0) on both sides.
    QTest::newRow("every setting overridden") << kFullIni
                                              << Overrides{{"ActivationDelayEdit", " 12 "},
                                                           {"OnceCBX", false},
                                                           {"PulsateCBX", true},
                                                           {"PulseDelayEdit", "0"},
                                                           {"MessageEdit", "New"},
                                                           {"RedirectEdit", ""},
                                                           {"EnableSoundCBX", false},
                                                           {"VolumeCB", 10},
                                                           {"SoundCB", 0},
                                                           {"RepeatCB", 0},
                                                           {"SoundDelayEdit", "-3"},
                                                           {"CustomSoundEdit", "https://my.example/ding.wav"}}
                                              << 0;
    // Quote marks, a backslash, a closing script tag, a comment opener and characters outside
    // ASCII must come out byte for byte the same from both sides.
    QTest::newRow("text that needs escaping")
        << QByteArray()
        << Overrides{{"MessageEdit", "</script><!-- \\ 'single' \"double\" \u00e9 \u4e2d \U0001F600 \u2028"},
                     {"RedirectEdit", "https://a.example/?q='x'&y=<z>"},
                     {"CustomSoundEdit", "https://a.example/it's.mp3"}}
        << 0;
    // Visitor keys appended to kFullIni. The rotation list is one quoted value with a tab inside.
    QTest::newRow("visitor options from the file")
        << kFullIni + "ReducedMotionCBX=1\nStopAfterCBX=1\nStopAfterCB=0\nAlertedRedirectCBX=1\nRotateCBX=1\n"
                      "RotateMessagesList=\"'One'\tTwo\"\nFaviconBadgeCBX=1\nClockTimingCBX=1\n"
        << Overrides{} << 0;
    // The two rotation texts go through addRotationMessage in the window and through two repeats
    // of one option on the command line.
    QTest::newRow("visitor options overridden")
        << kFullIni
        << Overrides{{"ReducedMotionCBX", true}, {"StopAfterCBX", true},
                     {"StopAfterCB", 6},         {"AlertedRedirectCBX", true},
                     {"RotateCBX", true},        {"RotateMessagesList", QStringList{"Sale </script>", "It's 50% off"}},
                     {"FaviconBadgeCBX", true},  {"ClockTimingCBX", true}}
        << 0;
    // Values the window marks with a hint that stops nothing: the same texts on standard error.
    QTest::newRow("hints from options") << kFullIni
                                        << Overrides{{"ActivationDelayEdit", "-3"}, {"RedirectEdit", "example.com"}}
                                        << 0;
    // Hints that come from file values, so each expected hint line also names the key and the
    // settings file.
    QTest::newRow("hints from the file")
        << QByteArray(
               "[SETTINGS]\nMessageEdit=Hi\nActivationDelayEdit=-3\nPulseDelayEdit=0\n"
               "RedirectEdit=example.com\nEnableSoundCBX=0\nSoundDelayEdit=soon\nCustomSoundEdit=javascript:x()\n")
        << Overrides{} << 0;
    // Expected standard error: hint lines first, then one line for the failed check.
    QTest::newRow("3: hints, then a failed check")
        << QByteArray("[SETTINGS]\nRedirectEdit=/away\n") << Overrides{{"CustomSoundEdit", "ding.mp3"}} << 3;
    // Text with a placeholder, a closing script tag and a quote must be escaped the same way by
    // both sides.
    QTest::newRow("greeting, analytics and {title} overridden")
        << kFullIni << Overrides{{"AnalyticsCBX", true},   {"TitlePlaceholderCBX", true},
                                 {"WelcomeBackCBX", true}, {"WelcomeBackEdit", "Hi again, {title} </script> 'x'"},
                                 {"WelcomeBackCB", 9},     {"SoundAfterClickCBX", true}}
        << 0;
    // Two list settings set by index, passed as choice texts by optionFor.
    QTest::newRow("once every 30 days overridden")
        << kFullIni << Overrides{{"OnceScopeCB", 2}, {"OnceDaysCB", 29}} << 0;
    QTest::newRow("once each session from the file") << kFullIni + "OnceScopeCB=1\n" << Overrides{} << 0;
    // In the window each text goes through the Add button's question, and on the command line
    // through one option per text.
    QTest::newRow("messages by language overridden")
        << kFullIni
        << Overrides{{"LanguagesCBX", true},
                     {"LanguageMessagesList", QStringList{"de=Komm zurück! </script>", "fr-CA=Reviens 'vite'"}}}
        << 0;
    QTest::newRow("greeting from the file")
        << kFullIni + "WelcomeBackCBX=1\nWelcomeBackEdit=Welcome back \\ %QB_MESSAGE%\nWelcomeBackCB=0\n"
        << Overrides{} << 0;
    // No message at all fails the check, so nothing is generated and the exit code is 3.
    QTest::newRow("3: no message") << QByteArray() << Overrides{} << 3;
    QTest::newRow("3: activation delay") << kFullIni << Overrides{{"ActivationDelayEdit", "soon"}} << 3;
    QTest::newRow("3: pulsating delay") << kFullIni << Overrides{{"PulseDelayEdit", "1.5"}} << 3;
    // An empty sound delay also fails the check.
    QTest::newRow("3: sound delay") << kFullIni << Overrides{{"SoundDelayEdit", ""}} << 3;
}

void TestGenerateCommand::sameCodeAsWindow()
{
    QFETCH(QByteArray, ini);
    QFETCH(Overrides, overrides);
    QFETCH(int, exitCode);

    // The window: its own settings file in a folder of its own, then the controls, then "Generate Code".
    QVERIFY(QDir().mkpath(path("window")));
    // The window gets a folder and settings file of its own, so nothing it writes can touch
    // site.ini, whose bytes the test compares at the end.
    const ProgramContext context =
        ProgramContext::forExecutableDir(path("window"), QStringLiteral("https://127.0.0.1:9"));
    writeBytes(context.paths.settingsFile, ini);
    FakeDesktop desktop;
    QString memo;
    QString hints; // the window's hints that stop nothing, as the command line words them
    {
        // The windows live only in this block. Memo and hints are copied out as strings before
        // they go.
        AppWindows windows(context, desktop);
        MainWindow &form = windows.mainWindow();
        // Each override is applied by the control's type. Language messages go through the Add
        // button and other lists through addRotationMessage, and any other control type fails the
        // row.
        for (const auto &[key, value] : overrides) {
            QWidget *control = form.findChild<QWidget *>(key);
            QVERIFY2(control, qPrintable(key));
            if (auto *edit = qobject_cast<QLineEdit *>(control))
                edit->setText(value.toString());
            else if (auto *box = qobject_cast<QCheckBox *>(control))
                box->setChecked(value.toBool());
            else if (auto *list = qobject_cast<QComboBox *>(control))
                list->setCurrentIndex(value.toInt());
            else if (qobject_cast<QListWidget *>(control) && key == QLatin1String("LanguageMessagesList"))
                for (const QString &text : value.toStringList()) {
                    // Set anew before each click so each question is answered with this row's next
                    // text.
                    desktop.textAnswers = {text}; // typed in the question Add asks
                    form.findChild<QPushButton *>("LanguageAddBtn")->click();
                }
            else if (qobject_cast<QListWidget *>(control))
                for (const QString &text : value.toStringList())
                    form.addRotationMessage(text); // as chosen in the Saved Messages dialog
            else
                QFAIL(qPrintable("no way to set " + key));
        }
        // Clicking the button fills the memo. When a check fails the memo stays empty, which the
        // failure branch below expects.
        auto *generate = form.findChild<QPushButton *>("GenerateBtn");
        QVERIFY(generate);
        generate->click();
        memo = form.findChild<QPlainTextEdit *>("EmbedMemo")->toPlainText();
        // Under the option that sets the field; a value from the file names the file's key too.
        for (const CommandLineOptions::Option &o : CommandLineOptions::table()) {
            if (o.action != CommandLineOptions::Action::SetValue || !o.setting)
                continue;
            const QString key = settingName(*o.setting);
            const auto *hint = form.findChild<FieldHint *>(key + "Hint");
            if (!hint || hint->level() != FieldHint::Level::Warning)
                continue;
            // A key given as an override arrives as an option, so its line names no file.
            const bool given = std::any_of(overrides.cbegin(), overrides.cend(),
                                           [&](const auto &override) { return override.first == key; });
            // Lines follow the option table's order, and the whole-text comparisons below need the
            // command to print in that order.
            hints += "quorble: warning: --" + o.longName() +
                     (given ? QString() : QStringLiteral(" (%1 in \"%2\")").arg(key, path("site.ini"))) + ": " +
                     hint->text() + '\n';
        }
    }

    // The command: the same file, the same settings as options.
    writeBytes(path("site.ini"), ini);
    QStringList arguments{"generate", "--settings", path("site.ini")};
    // Options follow the overrides' order, after the settings file, so they take the place of the
    // file's values.
    for (const auto &[key, value] : overrides)
        arguments << optionFor(key, value);
    Run run;
    runQuorble(arguments, &run);
    QCOMPARE(run.exitCode, exitCode);

    const QString err = QString::fromUtf8(run.err);
    // On a failed check: no memo, exactly one window warning, and standard error holding the hint
    // lines, then one line ending in that same warning.
    if (exitCode == 3) {
        QCOMPARE(memo, QString());
        QCOMPARE(desktop.warnings.size(), 1);
        // The hints, then the window's warning after the option it concerns.
        QVERIFY2(err.startsWith(hints + "quorble: --"), qPrintable(err));
        QVERIFY2(err.endsWith(": " + desktop.warnings.constFirst() + '\n'), qPrintable(err));
        // With two hint lines, standard error must hold exactly three.
        QCOMPARE(err.count('\n'), hints.count('\n') + 1);
        // A failed run writes nothing to standard output.
        QCOMPARE(run.out, QByteArray());
        return;
    }
    QCOMPARE(desktop.warnings, QStringList());
    QVERIFY(memo.startsWith("<script>"));
    // On success, standard error holds exactly the hint lines and nothing else.
    QCOMPARE(err, hints);
    // Standard output is the memo in UTF-8 plus one newline.
    QCOMPARE(run.out, memo.toUtf8() + '\n');

    // Into a file: the same bytes, and nothing on standard output.
    QVERIFY(QDir().mkpath(path("partials")));
    // The target folder is made first, since a missing folder is an exit 4 (see exitCodes).
    Run toFile;
    runQuorble(arguments + QStringList{"--output", path("partials/quorble.html")}, &toFile);
    QCOMPARE(toFile.exitCode, 0);
    // With --output, nothing goes to standard output and the file holds the bytes standard output
    // held before.
    QCOMPARE(toFile.out, QByteArray());
    QCOMPARE(readBytes(path("partials/quorble.html")), memo.toUtf8() + '\n');
    // The named settings file is only read.
    QCOMPARE(readBytes(path("site.ini")), ini);
}

void TestGenerateCommand::exitCodes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // "{dir}" is a placeholder because data functions run before init makes this row's folder.
    QTest::addColumn<QString>(
        "error"); // for 0 and 3 the whole of standard error, else a part; "{dir}" is the test's folder

    const QString site = "{dir}/site.ini";
    // An empty error means standard error must be empty.
    QTest::newRow("0: success") << QStringList{"generate", "--settings", site} << 0 << QString();
    // A value --volume does not accept is a usage error (2), with no output.
    QTest::newRow("2: usage error") << QStringList{"generate", "--settings", site, "--volume", "55"} << 2
                                    << "Invalid value \"55\" for --volume.";
    // A hint alone still exits 0, and its line is the whole of standard error.
    QTest::newRow("0: a hint") << QStringList{"generate", "--settings", site, "--activation-delay", "-3"} << 0
                               << "quorble: warning: --activation-delay: 0 or less: starts at once\n";
    QTest::newRow("2: --version and a word")
        << QStringList{"--version", "extra"} << 2 << "Unexpected argument \"extra\".";
    QTest::newRow("2: not a language tag")
        << QStringList{"generate", "--settings", site, "--language-message", "german=Komm"} << 2
        << "Invalid value \"german=Komm\" for --language-message.";
    // The expected line is built from the generator's own warning text, prefixed with the option
    // it concerns.
    QTest::newRow("3: check fails") << QStringList{"generate", "--settings", site, "--message", ""} << 3
                                    << "quorble: --message: " + EmbedGenerator::warningText(EmbedFailure::Message) +
                                           '\n';
    QTest::newRow("4: settings file cannot be read")
        << QStringList{"generate", "--settings", "{dir}/nothing.ini"} << 4 << "\"{dir}/nothing.ini\" does not exist.";
    // The trailing ". " makes exitCodes also demand a reason after the path.
    QTest::newRow("4: output cannot be written")
        << QStringList{"generate", "--settings", site, "--output", "{dir}/no/such/folder/quorble.html"} << 4
        << "Cannot create file \"{dir}/no/such/folder/quorble.html\". ";
}

void TestGenerateCommand::exitCodes()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, error);
    for (QString &a : arguments)
        a.replace("{dir}", m_dir->path());
    error.replace("{dir}", m_dir->path());
    // Each row reads a fresh copy of the full settings.
    writeBytes(path("site.ini"), kFullIni);

    Run run;
    runQuorble(arguments, &run);
    QCOMPARE(run.exitCode, exitCode);
    const QString err = QString::fromLocal8Bit(run.err);
    // On success, standard output is one line starting with the script's opening tag and ending
    // with its closing tag, so the script itself holds no newline.
    if (exitCode == 0) {
        QCOMPARE(err, error);
        QVERIFY(run.out.startsWith("<script>"));
        QVERIFY(run.out.endsWith("</script>\n"));
        QCOMPARE(run.out.count('\n'), 1);
        return;
    }
    QCOMPARE(run.out, QByteArray());
    // For exit 3 the whole of standard error is fixed. For usage and file errors only the given
    // part is.
    if (exitCode == 3)
        QCOMPARE(err, error);
    else
        QVERIFY2(err.contains(error), qPrintable(err));
    // For "Cannot create file \"<path>\". ", the text after that part must not be blank.
    if (error.endsWith(". ")) // the reason follows the path
        QVERIFY2(!err.mid(err.indexOf(error) + error.size()).trimmed().isEmpty(), qPrintable(err));
}

void TestGenerateCommand::helpAndVersionWriteNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("firstLine");
    QTest::newRow("--help") << QStringList{"--help"}
                            << QByteArray("Quorble 1.0.0.9 - makes a script that flashes a message in a web page's "
                                          "tab title while visitors look away\n");
    QTest::newRow("--version") << QStringList{"--version"} << QByteArray("Quorble 1.0.0.9\n");
}

void TestGenerateCommand::helpAndVersionWriteNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, firstLine);
    // The program's own files would sit next to the executable.
    const QDir programDir = QFileInfo(QStringLiteral(QUORBLE_EXECUTABLE)).absoluteDir();
    // Name, existence, size and modification time of three files beside the executable. An equal
    // snapshot after the run shows none was made, changed or removed.
    const auto snapshot = [&] {
        QStringList state;
        for (const char *name : {"quorble.ini", "searchesdata.spbd", "previewpage.html"}) {
            const QFileInfo f(programDir.filePath(QString::fromLatin1(name)));
            state << QStringLiteral("%1 %2 %3 %4")
                         .arg(f.fileName())
                         .arg(f.exists())
                         .arg(f.size())
                         .arg(f.lastModified().toMSecsSinceEpoch());
        }
        return state;
    };
    const QStringList before = snapshot();

    Run run;
    runQuorble(arguments, &run);
    // Help and version exit 0 and print nothing to standard error.
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    QVERIFY2(run.out.startsWith(firstLine), run.out.constData());
    // Home and the XDG folders point into the test folder, so any write there by help or version
    // would show in this listing.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList());
    QCOMPARE(snapshot(), before);
}

void TestGenerateCommand::hostileArguments_data()
{
    // Scripts let a test pass bytes and limits that QProcess arguments cannot.
    QTest::addColumn<QString>("script"); // run by /bin/sh in the test's folder; $Q is the program
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("error");     // a part of standard error
    QTest::addColumn<QStringList>("files"); // what the test's folder holds afterwards, besides site.ini

    // With no display at all: a single-dash word must not reach the toolkit, which would abort.
    QTest::newRow("-help") << R"sh("$Q" -help)sh" << 2 << "Did you mean \"--help\"?" << QStringList{};
    // A single-dash word is refused with a hint to the double-dash form, with exit code 2.
    QTest::newRow("-version") << R"sh("$Q" -version)sh" << 2 << "Did you mean \"--version\"?" << QStringList{};
    QTest::newRow("-output x") << R"sh("$Q" -output x)sh" << 2 << "Did you mean \"--output\"?" << QStringList{};
    // Bytes that are not UTF-8: refused, and no file of a similar name is written or read.
    QTest::newRow("output name not UTF-8")
        << R"sh("$Q" generate --settings site.ini --output "$(printf 'other\376.html')")sh" << 2
        << "The file name given with --output is not valid UTF-8" << QStringList{};
    // The copy with the odd name is removed after the run, and the program's exit code is passed
    // on through rc. The folder listing then shows only site.ini and the row's code is the
    // program's.
    QTest::newRow("settings name not UTF-8")
        << R"sh(f="$(printf 'set\377.ini')"; cp site.ini "$f" && "$Q" generate --settings "$f"; )sh"
           R"sh(rc=$?; rm "$f"; exit $rc)sh"
        << 2 << "The file name given with --settings is not valid UTF-8" << QStringList{};
    // A value that is not UTF-8 is refused with exit code 2.
    QTest::newRow("message not UTF-8") << R"sh("$Q" generate --settings site.ini --message "$(printf 'caf\351')")sh"
                                       << 2 << "The value of --message is not valid UTF-8." << QStringList{};
    // A write past the file size limit is a file error, not the end of the program; the old file stays.
    QTest::newRow("file size limit")
        << R"sh(printf old > out.html && ulimit -f 1 && "$Q" generate --settings site.ini --output out.html)sh" << 4
        << "Cannot create file" << QStringList{"out.html"};
    // Every byte written, only the final rename fails (the target is bound onto itself): exit 4, the
    // old file as it was.
    QTest::newRow("final rename fails")
        << R"sh(printf old > out.html && mount --bind out.html out.html || exit 99; )sh"
           R"sh("$Q" generate --settings site.ini --output out.html; rc=$?; umount out.html; exit $rc)sh"
        << 4 << "Cannot create file" << QStringList{"out.html"};
}

// Runs each row's script, then checks the exit code, the error text, the files left in the test
// folder and any old file that must stay as it was.
void TestGenerateCommand::hostileArguments()
{
    QFETCH(QString, script);
    QFETCH(int, exitCode);
    QFETCH(QString, error);
    QFETCH(QStringList, files);
    writeBytes(path("site.ini"), kFullIni);
    // Without root the bind mount cannot be made, and that row's script would exit 99, which can
    // never match the expected 4.
    if (QByteArray(QTest::currentDataTag()) == "final rename fails" && ::geteuid() != 0)
        QSKIP("needs root to bind a file onto itself");

    Run run;
    // No arguments: the script holds the whole command.
    runQuorble({}, &run, script);
    QCOMPARE(run.exitCode, exitCode);
    // Every row fails, so standard output must stay empty.
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(QString::fromUtf8(run.err).contains(error), run.err.constData());
    // Each refusal begins with the program's name and a colon, whatever the error.
    QVERIFY2(run.err.startsWith("quorble: "), run.err.constData());
    QStringList left = QDir(m_dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
    // site.ini is written by the test itself, so only what remains after it is compared.
    left.removeOne("site.ini");
    QCOMPARE(left, files);
    // Still holding "old" shows the failed write left the earlier file untouched.
    if (files.contains("out.html"))
        QCOMPARE(readBytes(path("out.html")), QByteArray("old"));
}

QTEST_MAIN(TestGenerateCommand)
#include "tst_generatecommand.moc"
