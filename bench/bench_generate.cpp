#include "FakeDesktop.h"
#include "program/ProgramContext.h"
#include "settings/WorkingFolder.h"
#include "embed/EmbedGenerator.h"
#include "mainwindow/MainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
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
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The window's requests go nowhere.
    const ProgramContext context = ProgramContext::forExecutableDir(m_dir->path(), "http://127.0.0.1:9");
    m_desktop = std::make_unique<FakeDesktop>();
    m_workingFolder = std::make_unique<WorkingFolder>(context.paths.settingsFile, context.paths.defaultWorkingDir);
    m_form = std::make_unique<MainWindow>(context, *m_desktop, *m_workingFolder);
}

void BenchGenerate::cleanupTestCase()
{
    m_form.reset();
    m_workingFolder.reset();
    m_desktop.reset();
    m_dir.reset();
}

void BenchGenerate::addRows()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("customSound");
    QTest::addColumn<bool>("sound");
    QTest::newRow("short message, built-in sound") << "Come back!" << "" << true;
    QTest::newRow("long message with quotes, custom sound")
        << QString("Don't leave: \"50% off\" </script> ends tonight! ").repeated(5)
        << "https://sounds.example.org/ping.mp3" << true;
    QTest::newRow("no sound") << "Come back!" << "" << false;
}

void BenchGenerate::fillControls()
{
    QFETCH(QString, message);
    QFETCH(QString, customSound);
    QFETCH(bool, sound);
    m_form->MessageEdit->setText(message);
    m_form->CustomSoundEdit->setText(customSound);
    m_form->EnableSoundCBX->setChecked(sound);
    m_form->RedirectEdit->setText("https://shop.example.com/cart");
}

void BenchGenerate::generateClick_data()
{
    addRows();
}

void BenchGenerate::generateClick()
{
    fillControls();
    m_form->EmbedMemo->clear();
    QBENCHMARK {
        m_form->GenerateBtnClick();
    }
    QVERIFY(m_desktop->warnings.isEmpty());
    const QString code = m_form->EmbedMemo->toPlainText();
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
    const MainWindow &f = *m_form;
    QBENCHMARK {
        EmbedSettings s;
        s.activationDelay = f.ActivationDelayEdit->text();
        s.once = f.OnceCBX->isChecked();
        s.pulsate = f.PulsateCBX->isChecked();
        s.pulseDelay = f.PulseDelayEdit->text();
        s.message = f.MessageEdit->text();
        s.redirectUrl = f.RedirectEdit->text();
        s.enableSound = f.EnableSoundCBX->isChecked();
        s.volumeIndex = f.VolumeCB->currentIndex();
        s.soundIndex = f.SoundCB->currentIndex();
        s.repeatIndex = f.RepeatCB->currentIndex();
        s.soundDelay = f.SoundDelayEdit->text();
        s.customSound = f.CustomSoundEdit->text();
        const EmbedResult result = EmbedGenerator::generate(s);
        f.EmbedMemo->clear();
        f.EmbedMemo->setPlainText(result.code);
    }
    const QString code = m_form->EmbedMemo->toPlainText();
    QVERIFY(code.contains(EmbedGenerator::escapeScriptString(m_form->MessageEdit->text().trimmed())));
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
    EmbedSettings settings;
    settings.message = m_form->MessageEdit->text();
    settings.customSound = m_form->CustomSoundEdit->text();
    settings.enableSound = m_form->EnableSoundCBX->isChecked();
    settings.redirectUrl = m_form->RedirectEdit->text();
    EmbedResult result;
    QBENCHMARK {
        result = EmbedGenerator::generate(settings);
    }
    QCOMPARE(int(result.failure), int(EmbedFailure::None));
    QVERIFY(!result.code.contains('\n'));
}

void BenchGenerate::saveSettings()
{
    QBENCHMARK {
        QVERIFY(m_form->SaveDataToIni());
    }
}

QTEST_MAIN(BenchGenerate)
#include "bench_generate.moc"
