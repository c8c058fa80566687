#include "app/AppWindows.h"
#include "ClosedPort.h"
#include "core/program/ProgramContext.h"
#include "FakeDesktop.h"
#include "FileSizeLimit.h"
#include "FindChild.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/messages/SavedMessagesDialog.h"
#include "ScratchMount.h"
#include "TestFiles.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

#include <sys/mount.h>
#include <unistd.h>

namespace {

// Two faults need root (a tmpfs mounted read-only or filled up); the other two fail the same writes
// for any user: a folder without write permission (root ignores it) and a file size limit. The last
// one fails only the final rename of the save, after every byte was written: the target is a mount
// point (bound onto itself), which cannot be replaced; that needs root too.
enum class Fault { ReadOnlyMount, FullMount, NoWritePermission, FileSizeLimit, TargetBusy };

struct Forms
{
    MainWindow *main;
    SavedMessagesDialog *titles;
};

using Command = std::function<void(Forms, FakeDesktop &, const QString &folder)>;

// Every file in the folder with its bytes, the filler of a full disk left out.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        if (name != QLatin1String(".filler"))
            files.insert(name, readBytes(QDir(folder).filePath(name)));
    }
    return files;
}

} // namespace

Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(Command)

// A folder that cannot be written and a full disk, for every command that saves: the files that were
// there stay byte for byte, nothing half-written appears, the user sees one error naming the file,
// and once the fault is gone the same command works.
class TestDiskFaults : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void savesSurvive_data();
    void savesSurvive();

private:
    void setFault(Fault fault, bool on);

    std::unique_ptr<ScratchMount> m_mount;
    std::unique_ptr<FileSizeLimit> m_sizeLimit;
    std::unique_ptr<FakeDesktop> m_desktop;
    std::unique_ptr<AppWindows> m_windows;
    QString m_target; // the file the command writes
    bool m_targetBound = false;
};

void TestDiskFaults::init()
{
    m_mount = std::make_unique<ScratchMount>(512);
    m_desktop = std::make_unique<FakeDesktop>();
}

void TestDiskFaults::cleanup()
{
    m_sizeLimit.reset();
    if (m_targetBound)
        ::umount2(QFile::encodeName(m_target).constData(), MNT_DETACH);
    m_targetBound = false;
    QFile::setPermissions(m_mount->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_windows.reset();
    m_desktop.reset();
    m_mount.reset(); // unmounts
}

void TestDiskFaults::savesSurvive_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("target"); // the file the command writes

    const Command generate = [](Forms f, FakeDesktop &, const QString &) {
        findNamed<QLineEdit>(*f.main, "MessageEdit")->setText(QStringLiteral("After the fault"));
        findNamed<QPushButton>(*f.main, "GenerateBtn")->click();
    };
    const Command defaults = [](Forms f, FakeDesktop &, const QString &) {
        findNamed<QPushButton>(*f.main, "DefaultsBtn")->click();
    };
    // A new text each time: the retry after the fault must not be a duplicate of the failed attempt.
    static int fresh = 0;
    const Command add = [](Forms f, FakeDesktop &, const QString &) {
        f.titles->findChild<QLineEdit *>(QStringLiteral("WordEdit"))
            ->setText(QStringLiteral("Fresh message %1").arg(++fresh));
        f.titles->findChild<QPushButton *>(QStringLiteral("AddWordBtn"))->click();
    };
    const Command ok = [](Forms f, FakeDesktop &, const QString &) {
        f.titles->findChild<QLineEdit *>(QStringLiteral("WordEdit"))
            ->setText(QStringLiteral("Fresh message %1").arg(++fresh));
        f.titles->findChild<QPushButton *>(QStringLiteral("OkBtn"))->click();
    };
    const Command saveCode = [](Forms f, FakeDesktop &d, const QString &folder) {
        d.saveAnswers << QDir(folder).filePath(QStringLiteral("code.txt"));
        findNamed<QAction>(*f.main, "SaveToTextFileMI")->trigger();
    };
    const Command exportList = [](Forms f, FakeDesktop &d, const QString &folder) {
        d.saveAnswers << QDir(folder).filePath(QStringLiteral("titles.txt"));
        f.titles->findChild<QAction *>(QStringLiteral("SaveToTextFileMI"))->trigger();
    };
    const Command preview = [](Forms f, FakeDesktop &, const QString &) {
        findNamed<QPushButton>(*f.main, "PreviewBtn")->click();
    };

    const QList<QPair<Fault, const char *>> faults = {{Fault::ReadOnlyMount, "read-only"},
                                                      {Fault::FullMount, "full disk"},
                                                      {Fault::NoWritePermission, "no write permission"},
                                                      {Fault::FileSizeLimit, "file size limit"},
                                                      {Fault::TargetBusy, "final rename fails"}};
    for (const auto &[fault, name] : faults) {
        QTest::addRow("%s: Generate Code", name) << fault << generate << "quorble.ini";
        QTest::addRow("%s: Defaults", name) << fault << defaults << "quorble.ini";
        QTest::addRow("%s: Add", name) << fault << add << "searchesdata.spbd";
        QTest::addRow("%s: Ok", name) << fault << ok << "searchesdata.spbd";
        QTest::addRow("%s: save code to txt", name) << fault << saveCode << "code.txt";
        QTest::addRow("%s: export the list", name) << fault << exportList << "titles.txt";
        QTest::addRow("%s: preview", name) << fault << preview << "previewpage.html";
    }
}

void TestDiskFaults::savesSurvive()
{
    QFETCH(Fault, fault);
    QFETCH(Command, command);
    QFETCH(QString, target);
    if ((fault == Fault::ReadOnlyMount || fault == Fault::FullMount) && !m_mount->mounted())
        QSKIP("needs root to mount a small tmpfs; the rows without permission and with a size limit run for anyone");
    if (fault == Fault::NoWritePermission && ::geteuid() == 0)
        QSKIP("root writes into any folder; the read-only mount row stands in");
    if (fault == Fault::TargetBusy && ::geteuid() != 0)
        QSKIP("needs root to bind a file onto itself; tst_inifile fails the rename through its seam for anyone");
    const QString folder = m_mount->path();
    m_target = QDir(folder).filePath(target);

    // A working install: settings, saved list, preview page and both text files exist.
    // The maker's address is a port that refuses: nothing leaves the machine.
    const ProgramContext context =
        ProgramContext::forExecutableDir(folder, QStringLiteral("https://127.0.0.1:%1").arg(closedLocalPort()));
    QCOMPARE(context.paths.programDir, folder + QLatin1Char('/'));
    m_windows = std::make_unique<AppWindows>(context, *m_desktop);
    MainWindow *const main = &m_windows->mainWindow();
    SavedMessagesDialog *const titles = &m_windows->savedMessages();
    const Forms forms{main, titles};
    findNamed<QLineEdit>(*main, "MessageEdit")->setText(QStringLiteral("Before the fault"));
    findNamed<QPushButton>(*main, "GenerateBtn")->click();
    findNamed<QPushButton>(*main, "PreviewBtn")->click();
    m_desktop->saveAnswers << QDir(folder).filePath(QStringLiteral("code.txt"));
    findNamed<QAction>(*main, "SaveToTextFileMI")->trigger();
    m_desktop->saveAnswers << QDir(folder).filePath(QStringLiteral("titles.txt"));
    titles->findChild<QAction *>(QStringLiteral("SaveToTextFileMI"))->trigger();
    titles->open();
    QVERIFY2(m_desktop->errors.isEmpty(), qPrintable(m_desktop->errors.join('\n')));
    const QMap<QString, QByteArray> before = snapshot(folder);
    QVERIFY(before.contains(target));
    QVERIFY(before.contains("quorble.ini") && before.contains("searchesdata.spbd"));
    // The command must have something new to write, or a failure could not show.
    QPlainTextEdit *code = findNamed<QPlainTextEdit>(*main, "EmbedMemo");
    code->setPlainText(code->toPlainText() + QStringLiteral("<!-- changed -->"));
    m_desktop->clear();

    setFault(fault, true);
    if (QTest::currentTestFailed())
        return;

    command(forms, *m_desktop, folder);

    QCOMPARE(m_desktop->errors.size(), 1);
    const QString error = m_desktop->errors.first();
    QVERIFY2(error.contains(QDir::toNativeSeparators(QDir(folder).filePath(target))), qPrintable(error));
    // Byte for byte what was there, and no half-written or temporary file besides.
    QCOMPARE(snapshot(folder), before);

    // The program goes on: with the fault gone the same command saves.
    setFault(fault, false);
    m_desktop->clear();
    if (titles->isHidden())
        titles->open();
    command(forms, *m_desktop, folder);
    QVERIFY2(m_desktop->errors.isEmpty(), qPrintable(m_desktop->errors.join('\n')));
    // The export writes the same list again; every other command has something new to write.
    if (target != QLatin1String("titles.txt"))
        QVERIFY(snapshot(folder).value(target) != before.value(target));
    else
        QCOMPARE(snapshot(folder).value(target), before.value(target));
}

void TestDiskFaults::setFault(Fault fault, bool on)
{
    switch (fault) {
    case Fault::ReadOnlyMount:
        QVERIFY(m_mount->setReadOnly(on));
        break;
    case Fault::FullMount:
        if (on)
            QVERIFY(m_mount->fill() > 0);
        else
            m_mount->unfill();
        break;
    case Fault::NoWritePermission: {
        const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner;
        QVERIFY(QFile::setPermissions(m_mount->path(), on ? readOnly : readOnly | QFile::WriteOwner));
        break;
    }
    case Fault::FileSizeLimit:
        if (on) {
            m_sizeLimit = std::make_unique<FileSizeLimit>(0);
            QVERIFY(m_sizeLimit->active());
        } else {
            m_sizeLimit.reset();
        }
        break;
    case Fault::TargetBusy: {
        const QByteArray native = QFile::encodeName(m_target);
        if (on)
            QVERIFY2(::mount(native.constData(), native.constData(), nullptr, MS_BIND, nullptr) == 0,
                     qPrintable(m_target));
        else
            QCOMPARE(::umount2(native.constData(), 0), 0);
        m_targetBound = on;
        break;
    }
    }
}

QTEST_MAIN(TestDiskFaults)
#include "tst_diskfaults.moc"
