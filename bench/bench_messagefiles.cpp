/*
 * Times the message list's file paths on 10,000 messages: reading a text file into a grid, the
 * dialog's whole text import, and writing and reading the data file. initTestCase builds every
 * input once, namely the lines, their text-file bytes, a grid and its data-file bytes, and writes
 * the text file into a temporary directory for the dialog to open. The import benchmark drives the
 * dialog through its menu actions and answers its questions through answers queued on FakeDesktop.
 * A MainWindow whose requests go to a closed local port serves as the dialog's parent.
 */
#include "ClosedPort.h"
#include "core/messages/DataFileCodec.h"
#include "core/messages/MessageGrid.h"
#include "core/messages/TextFileCodec.h"
#include "core/program/ProgramContext.h"
#include "core/settings/WorkingFolder.h"
#include "FakeDesktop.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/messages/SavedMessagesDialog.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Long lists: importing, saving and loading 10,000 messages must stay well clear of quadratic time
// (a user notices anything near a second).
class BenchMessageFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void importTextFile();
    void importIntoDialog_data();
    void importIntoDialog();
    void writeDataFile();
    void readDataFile();

private:
    QStringList m_lines;
    QByteArray m_textFile;
    MessageGrid m_grid;
    QByteArray m_dataFile;

    std::unique_ptr<QTemporaryDir> m_dir;
    ProgramContext m_context;
    std::unique_ptr<FakeDesktop> m_desktop;
    std::unique_ptr<WorkingFolder> m_workingFolder;
    std::unique_ptr<MainWindow> m_main;
    QString m_textPath;
};

void BenchMessageFiles::initTestCase()
{
    for (int i = 0; i < 10000; ++i)
        m_lines << QStringLiteral("Message number %1, come back soon").arg(i);
    // The first 2,000 lines added again make 12,000 lines, so the duplicate check must drop 2,000
    // and leave the 10,000 the next comparison expects.
    m_lines += m_lines.mid(0, 2000); // repeated lines are checked and skipped
    m_textFile = TextFileCodec::encodeLines(m_lines);
    m_grid.appendNew(m_lines, false);
    QCOMPARE(m_grid.messageCount(), 10000);
    // These bytes are the reference writeDataFile compares each fresh encoding against and the
    // input readDataFile decodes.
    m_dataFile = DataFileCodec::encode(m_grid);

    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The main window's requests go nowhere.
    m_context =
        ProgramContext::forExecutableDir(m_dir->path(), QStringLiteral("http://127.0.0.1:%1").arg(closedLocalPort()));
    m_desktop = std::make_unique<FakeDesktop>();
    m_workingFolder = std::make_unique<WorkingFolder>(m_context.paths.settingsFile, m_context.paths.defaultWorkingDir);
    m_main = std::make_unique<MainWindow>(m_context, *m_desktop, *m_workingFolder);
    m_textPath = m_dir->filePath("messages.txt");
    QFile f(m_textPath);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // A short write would leave fewer lines on disk than m_lines holds, and the import checks
    // against m_lines would fail.
    QCOMPARE(f.write(m_textFile), m_textFile.size());
}

void BenchMessageFiles::cleanupTestCase()
{
    m_main.reset();
    m_workingFolder.reset();
    m_desktop.reset();
    m_dir.reset();
}

void BenchMessageFiles::importTextFile()
{
    // A fresh grid each run keeps every iteration the same work, the 2,000 repeated lines
    // included.
    QBENCHMARK
    {
        MessageGrid g;
        g.appendNew(TextFileCodec::readLines(m_textFile), false);
    }
}

// The whole "Import from txt file" command of the dialog: file, duplicate check, grid model.
void BenchMessageFiles::importIntoDialog_data()
{
    // Into an empty list all 10,000 messages are added; into a list already holding them every
    // line is checked and none is added.
    QTest::addColumn<bool>("listHoldsThemAlready");
    QTest::newRow("into the empty list") << false;
    QTest::newRow("every line a duplicate") << true;
}

void BenchMessageFiles::importIntoDialog()
{
    QFETCH(bool, listHoldsThemAlready);
    SavedMessagesDialog form(m_context, *m_desktop, *m_workingFolder, m_main.get());
    auto *clearAll = form.findChild<QAction *>(QStringLiteral("ClearAllMI"));
    auto *importText = form.findChild<QAction *>(QStringLiteral("LoadFromTextFileMI"));
    QVERIFY(clearAll && importText);
    // Clear all asks first, unless the list is empty already.
    const auto clearList = [&] {
        // One yes is queued for the confirmation and the queue is emptied afterwards, since with
        // an empty list nothing asks and the answer would otherwise wait for a later prompt.
        m_desktop->confirmAnswers = QList<bool>{true};
        clearAll->trigger();
        m_desktop->confirmAnswers.clear();
    };
    clearList();
    QVERIFY(form.grid().isEmpty());
    // The import runs on a worker thread; its menu item is off until the result has joined the list.
    const auto importFile = [&] {
        // The file chooser answers with the text file written in initTestCase.
        m_desktop->openAnswers = QStringList{m_textPath};
        importText->trigger();
        // QTRY_VERIFY keeps the event loop running until the item is enabled again, so the timing
        // includes the worker thread and the merge into the list.
        QTRY_VERIFY(importText->isEnabled());
    };
    // For the duplicate row the list is filled once before timing, so every timed import meets a
    // full list; for the other row each iteration clears first, and the clearing is timed too.
    if (listHoldsThemAlready)
        importFile();
    QBENCHMARK
    {
        if (!listHoldsThemAlready)
            clearList();
        importFile();
    }
    QVERIFY(m_desktop->errors.isEmpty());
    // Either way the list ends with exactly 10,000 messages in the file's order.
    QCOMPARE(form.grid().messageCount(), 10000);
    QCOMPARE(form.grid().message(0), m_lines.first());
    QCOMPARE(form.grid().message(9999), m_lines.at(9999));
}

void BenchMessageFiles::writeDataFile()
{
    QByteArray bytes;
    QBENCHMARK
    {
        bytes = DataFileCodec::encode(m_grid);
    }
    // Encoding must give the same bytes every time, equal to those made in initTestCase.
    QCOMPARE(bytes, m_dataFile);
}

void BenchMessageFiles::readDataFile()
{
    MessageGrid g;
    QBENCHMARK
    {
        Result<MessageGrid> decoded = DataFileCodec::decode(m_dataFile, "bench.spbd");
        QVERIFY(decoded.ok());
        g = std::move(decoded).value();
    }
    QCOMPARE(g.messageCount(), 10000);
    QCOMPARE(g.message(9999), m_lines.at(9999));
}

QTEST_MAIN(BenchMessageFiles)
#include "bench_messagefiles.moc"
