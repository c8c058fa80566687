/*
 * Benchmarks "Generate Code" at three depths on one MainWindow built in initTestCase: the whole
 * button click, the read-generate-show sequence without the settings file, and the generator
 * alone, plus saveSettings on its own. Each data-driven benchmark fills the same named controls
 * from the rows made in addRows before timing, and afterwards checks what came out. The window
 * gets a server address on a closed local port, so its requests fail at once instead of reaching
 * anything. Members are released in reverse order of creation, so the window goes before the
 * desktop and working folder it was built from.
 */
#include "ClosedPort.h"
#include "core/embed/EmbedGenerator.h"
#include "core/program/ProgramContext.h"
#include "core/settings/WorkingFolder.h"
#include "FakeDesktop.h"
#include "FindChild.h"
#include "gui/mainwindow/MainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// "Generate Code": from the setting controls to the one-line script in EmbedMemo. The click also
// writes the settings file, so that part is measured on its own as well.
class BenchGenerate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void generateClick_data();
    void generateClick();
    void generateToMemo_data();
    void generateToMemo();
    void generateOnly_data();
    void generateOnly();
    void saveSettings();

private:
    void addRows();
    void fillControls();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeDesktop> m_desktop;
    std::unique_ptr<WorkingFolder> m_workingFolder;
    std::unique_ptr<MainWindow> m_form;
};

void BenchGenerate::initTestCase()
{
    // The temporary directory stands in as the executable's folder, so the context's paths,
    // including the settings file the click and saveSettings write, are derived from it.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The window's requests go nowhere.
    const ProgramContext context =
        ProgramContext::forExecutableDir(m_dir->path(), QStringLiteral("http://127.0.0.1:%1").arg(closedLocalPort()));
    m_desktop = std::make_unique<FakeDesktop>();
    m_workingFolder = std::make_unique<WorkingFolder>(context.paths.settingsFile, context.paths.defaultWorkingDir);
    // One form serves every row and benchmark, so controls not set by fillControls keep their
    // defaults or whatever an earlier run left in them.
    m_form = std::make_unique<MainWindow>(context, *m_desktop, *m_workingFolder);
}

void BenchGenerate::cleanupTestCase()
{
    // The window goes first because it was built from the desktop and working folder; the
    // directory goes last, after everything that may use files in it.
    m_form.reset();
    m_workingFolder.reset();
    m_desktop.reset();
    m_dir.reset();
}

void BenchGenerate::addRows()
{
    // Each row varies only the message, the custom sound address and the sound checkbox;
    // fillControls sets the redirect to the same address for every row.
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("customSound");
    QTest::addColumn<bool>("sound");
    QTest::newRow("short message, built-in sound") << "Come back!"
                                                   << "" << true;
    // This row gives the escaping real work: quotes, a percent sign and a closing script tag, 47
    // characters repeated five times for 235 in all.
    QTest::newRow("long message with quotes, custom sound")
        << QString("Don't leave: \"50% off\" </script> ends tonight! ").repeated(5)
        << "https://sounds.example.org/ping.mp3" << true;
    QTest::newRow("no sound") << "Come back!"
                              << "" << false;
}

void BenchGenerate::fillControls()
{
    QFETCH(QString, message);
    QFETCH(QString, customSound);
    QFETCH(bool, sound);
    // findNamed finds controls by object name, so these strings must match the names the form
    // gives its widgets.
    findNamed<QLineEdit>(*m_form, "MessageEdit")->setText(message);
    findNamed<QLineEdit>(*m_form, "CustomSoundEdit")->setText(customSound);
    findNamed<QCheckBox>(*m_form, "EnableSoundCBX")->setChecked(sound);
    findNamed<QLineEdit>(*m_form, "RedirectEdit")->setText("https://shop.example.com/cart");
}

void BenchGenerate::generateClick_data()
{
    addRows();
}

void BenchGenerate::generateClick()
{
    fillControls();
    // Clearing the memo before timing means the non-empty check afterwards proves this click wrote
    // it, not an earlier row.
    findNamed<QPlainTextEdit>(*m_form, "EmbedMemo")->clear();
    QPushButton *generate = findNamed<QPushButton>(*m_form, "GenerateBtn");
    // QBENCHMARK may repeat the click many times, and each click also writes the settings file.
    QBENCHMARK
    {
        generate->click();
    }
    // FakeDesktop collects warnings instead of showing them, so an empty list means no click was
    // refused.
    QVERIFY(m_desktop->warnings.isEmpty());
    const QString code = findNamed<QPlainTextEdit>(*m_form, "EmbedMemo")->toPlainText();
    QVERIFY(!code.isEmpty());
    QVERIFY(!code.contains('\n'));
}

// What the user waits for: the controls read, the template filled and the line shown in EmbedMemo;
// everything of the click but the settings file.
void BenchGenerate::generateToMemo_data()
{
    addRows();
}

void BenchGenerate::generateToMemo()
{
    fillControls();
    // All controls are looked up before QBENCHMARK so findNamed's search stays out of the timing;
    // only reading, generating and showing are measured.
    const MainWindow &f = *m_form;
    const auto *activationDelay = findNamed<QLineEdit>(f, "ActivationDelayEdit");
    const auto *once = findNamed<QCheckBox>(f, "OnceCBX");
    const auto *pulsate = findNamed<QCheckBox>(f, "PulsateCBX");
    const auto *pulseDelay = findNamed<QLineEdit>(f, "PulseDelayEdit");
    const auto *message = findNamed<QLineEdit>(f, "MessageEdit");
    const auto *redirect = findNamed<QLineEdit>(f, "RedirectEdit");
    const auto *enableSound = findNamed<QCheckBox>(f, "EnableSoundCBX");
    const auto *volume = findNamed<QComboBox>(f, "VolumeCB");
    const auto *sound = findNamed<QComboBox>(f, "SoundCB");
    const auto *repeat = findNamed<QComboBox>(f, "RepeatCB");
    const auto *soundDelay = findNamed<QLineEdit>(f, "SoundDelayEdit");
    const auto *customSound = findNamed<QLineEdit>(f, "CustomSoundEdit");
    auto *memo = findNamed<QPlainTextEdit>(f, "EmbedMemo");
    QBENCHMARK
    {
        EmbedSettings s;
        s.activationDelay = activationDelay->text();
        s.once = once->isChecked();
        s.pulsate = pulsate->isChecked();
        s.pulseDelay = pulseDelay->text();
        s.message = message->text();
        s.redirectUrl = redirect->text();
        s.enableSound = enableSound->isChecked();
        s.volumeIndex = volume->currentIndex();
        s.soundIndex = sound->currentIndex();
        s.repeatIndex = repeat->currentIndex();
        s.soundDelay = soundDelay->text();
        s.customSound = customSound->text();
        const EmbedResult result = EmbedGenerator::generate(s);
        memo->clear();
        memo->setPlainText(result.code);
    }
    const QString code = memo->toPlainText();
    // The memo must hold the trimmed message in the form the generator's own escaping gives it,
    // which shows the message went into the script as written by the generator.
    QVERIFY(code.contains(EmbedGenerator::escapeScriptString(message->text().trimmed())));
    QVERIFY(!code.contains('\n'));
}

// Filling the template alone.
void BenchGenerate::generateOnly_data()
{
    addRows();
}

void BenchGenerate::generateOnly()
{
    fillControls();
    // Only the four fields fillControls varies are copied; the rest keep the EmbedSettings
    // defaults.
    EmbedSettings settings;
    settings.message = findNamed<QLineEdit>(*m_form, "MessageEdit")->text();
    settings.customSound = findNamed<QLineEdit>(*m_form, "CustomSoundEdit")->text();
    settings.enableSound = findNamed<QCheckBox>(*m_form, "EnableSoundCBX")->isChecked();
    settings.redirectUrl = findNamed<QLineEdit>(*m_form, "RedirectEdit")->text();
    // Declared outside the loop so the value from the last iteration can be checked once timing
    // ends.
    EmbedResult result;
    QBENCHMARK
    {
        result = EmbedGenerator::generate(settings);
    }
    QCOMPARE(int(result.failure), int(EmbedFailure::None));
    QVERIFY(!result.code.contains('\n'));
}

void BenchGenerate::saveSettings()
{
    // No data rows here; a failed save inside the loop ends the benchmark at once.
    QBENCHMARK
    {
        QVERIFY(m_form->saveSettings());
    }
}

QTEST_MAIN(BenchGenerate)
#include "bench_generate.moc"
