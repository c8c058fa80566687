#include "app/AppWindows.h"
#include "ClosedPort.h"
#include "core/messages/DataFileCodec.h"
#include "core/messages/DefaultMessages.h"
#include "core/messages/MessageGrid.h"
#include "core/messages/MessageLimits.h"
#include "core/program/ProgramContext.h"
#include "FakeDesktop.h"
#include "FindChild.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/messages/SavedMessagesDialog.h"
#include "TestFiles.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QStringEncoder>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The messages the data file holds now, or {"<none>"} when there is no file.
QStringList dataFileMessages(const QString &dataFile)
{
    if (!QFile::exists(dataFile))
        return {"<none>"};
    // The path goes to the codec along with the bytes; it is not reopened here.
    const Result<MessageGrid> decoded = DataFileCodec::decode(readBytes(dataFile), dataFile);
    // A decode failure comes back as a one-item list holding the error text, so the caller's
    // QCOMPARE fails and prints the reason instead of an empty list.
    if (!decoded)
        return {decoded.errorText()};
    return decoded.value().messages();
}

} // namespace

// QTest runs each private slot as one test, calling init before it and cleanup after it; the
// private helpers and members below are shared state that init rebuilds for every test.
class TestSavedMessages : public QObject
{
    Q_OBJECT

private slots:
    // Makes a new temporary folder, a context whose paths point into it, and an empty desktop
    // record; the windows are built later by each test.
    void init();
    // Tears down in reverse order of dependence, so nothing outlives what it was built on.
    void cleanup();

    // Each slot ending in _data fills rows for the test slot of the same name, which QTest then
    // runs once for each row.
    void firstStartWritesTheDefaults();
    void dataFileIsHandledAtStartBeforeTheDialogExists_data();
    void dataFileIsHandledAtStartBeforeTheDialogExists();
    void controlsKeepTheirNames_data();
    void controlsKeepTheirNames();
    void restartReadsTheFileWithoutWriting();
    void corruptFileAtStartup_data();
    void corruptFileAtStartup();
    void countLineDisagreesWithTheCells_data();
    void countLineDisagreesWithTheCells();
    void add_data();
    void add();
    void ok_data();
    void ok();
    void clickAndDoubleClick();
    void deleteSelectedRange();
    void clearAll_data();
    void clearAll();
    void headerSortTwiceThenAddWrites();
    void copy();
    void fileMenuOnAnyButton_data();
    void fileMenuOnAnyButton();
    void loadDefaultsKeepsTheFile();
    void loadDefaultsRespectsTheLimit_data();
    void loadDefaultsRespectsTheLimit();
    void failedWrite_data();
    void failedWrite();
    void exportList();
    void exportAsksBeforeReplacingTheForcedName();
    void exportEmptyList();
    void importList();
    void importRefusesOtherExtensions();
    void importKeepsOnlyWhatTheFileCanHold_data();
    void importKeepsOnlyWhatTheFileCanHold();
    void importCancelled();

private:
    // Builds the whole window set, not just the dialog, so Ok has a main window to put its message
    // into.
    SavedMessagesDialog *createForm();
    // Goes through Clear all and Import rather than setting the grid directly, so the list passes
    // the same checks user input does; see importList for why this leaves the data file alone.
    void setMessages(const QStringList &messages);
    // Imports through the File menu and waits until the import has ended.
    void importFile(const QString &file);
    // Reads the dialog's in-memory list, which can differ from the data file until an Add or Ok
    // writes it.
    QStringList messages() const { return m_form->grid().messages(); }

    // The dialog's controls, by object name.
    QLineEdit *wordEdit() const { return m_form->findChild<QLineEdit *>(QStringLiteral("WordEdit")); }
    // These lookups search the dialog's whole object tree; a renamed control makes them return
    // null and the test crash, which is why controlsKeepTheirNames pins every name.
    QPushButton *addButton() const { return m_form->findChild<QPushButton *>(QStringLiteral("AddWordBtn")); }
    QPushButton *okButton() const { return m_form->findChild<QPushButton *>(QStringLiteral("OkBtn")); }
    QPushButton *fileButton() const { return m_form->findChild<QPushButton *>(QStringLiteral("FileBtn")); }
    QTableView *listView() const { return m_form->findChild<QTableView *>(QStringLiteral("DataGrid")); }
    QLabel *totalLabel() const { return m_form->findChild<QLabel *>(QStringLiteral("TotalSavedLabel")); }
    QMenu *fileMenu() const { return m_form->findChild<QMenu *>(QStringLiteral("FilePopup")); }
    // Used for menu actions, which are triggered directly so no menu has to be shown.
    QAction *action(const QString &name) const { return m_form->findChild<QAction *>(name); }
    // The message field lives in the main window, so it is found from m_main rather than from the
    // dialog.
    QLineEdit *mainMessageEdit() const { return m_main->findChild<QLineEdit *>(QStringLiteral("MessageEdit")); }

    // Reads the data file at the context's path, as it is on disk at the moment of the call.
    QStringList dataFileMessages() const { return ::dataFileMessages(m_context.paths.messagesFile); }

    // Owns the temporary folder; resetting it deletes the data file, the settings file and every
    // file a test wrote.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Holds the paths (data file, settings file, program folder) derived from the temporary
    // folder.
    ProgramContext m_context;
    // Queued answers are consumed by the next matching prompt; clear() is called between setup and
    // the action under test so setup's records do not count.
    std::unique_ptr<FakeDesktop> m_desktop;
    // Owns the main window and the dialog; m_main and m_form point into it and must not be used
    // after it is reset.
    std::unique_ptr<AppWindows> m_windows;
    MainWindow *m_main = nullptr;
    SavedMessagesDialog *m_form = nullptr;
};

void TestSavedMessages::init()
{
    // A fresh folder per test means the data file and settings file start absent, which is what
    // makes the first start write the defaults.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Nothing in a test reaches the network.
    m_context =
        ProgramContext::forExecutableDir(m_dir->path(), QStringLiteral("http://127.0.0.1:%1").arg(closedLocalPort()));
    // A new desktop per test also drops any answers a failed test left queued.
    m_desktop = std::make_unique<FakeDesktop>();
}

void TestSavedMessages::cleanup()
{
    // The windows go first, since they were made from the desktop and use files inside m_dir.
    m_windows.reset();
    // The borrowed pointers are cleared so a later test cannot reach a deleted dialog.
    m_form = nullptr;
    m_main = nullptr;
    m_desktop.reset();
    m_dir.reset();
}

SavedMessagesDialog *TestSavedMessages::createForm()
{
    // The dialog as the program wires it: Ok puts the message into the main window.
    m_windows = std::make_unique<AppWindows>(m_context, *m_desktop);
    // Borrowed from m_windows; valid only until cleanup resets it.
    m_main = &m_windows->mainWindow();
    // Asking for the dialog creates it on first use; later calls return the same one, as
    // dataFileIsHandledAtStartBeforeTheDialogExists checks.
    m_form = &m_windows->savedMessages();
    return m_form;
}

void TestSavedMessages::importFile(const QString &file)
{
    // The queued name answers the open dialog that the import action shows.
    m_desktop->openAnswers << file;
    // Only starts the import; the wait below is what makes the result visible to the next line.
    action("LoadFromTextFileMI")->trigger();
    // The import runs on a worker thread; its menu item is off until the result has joined the list.
    QTRY_VERIFY_WITH_TIMEOUT(action("LoadFromTextFileMI")->isEnabled(), 60000);
}

// Replaces the list through the dialog's own commands: clear, then import a text file.
void TestSavedMessages::setMessages(const QStringList &list)
{
    // Clear all asks first; the queued yes lets it empty the list, and on an already empty list
    // the answer stays queued until the clear() below.
    m_desktop->confirmAnswers << true;
    action("ClearAllMI")->trigger();
    // Written into the temporary folder, so it is deleted with it.
    const QString file = m_dir->filePath("setup.txt");
    // Lines are joined with LF and given a closing newline, encoded as UTF-8; the import splits
    // them back one message per line.
    writeBytes(file, (list.join("\n") + "\n").toUtf8());
    importFile(file);
    // Fails the test at once if the import dropped or changed a line, for example a blank or
    // over-long entry.
    QCOMPARE(messages(), list);
    // Drops the confirmation and any records made during setup, so each test checks only what its
    // own action produced.
    m_desktop->clear();
}

void TestSavedMessages::firstStartWritesTheDefaults()
{
    createForm();
    // With no data file in the new folder, the list starts as the defaults.
    QCOMPARE(messages(), defaultMessages());
    // The defaults are 21 messages; loadDefaultsRespectsTheLimit relies on the same count.
    QCOMPARE(totalLabel()->text(), QStringLiteral("Total: 21"));
    QCOMPARE(listView()->model()->headerData(0, Qt::Horizontal), QVariant("Saved Titles"));
    QFile golden(QStringLiteral(MESSAGES_FIXTURES "/first-start.spbd"));
    QVERIFY(golden.open(QIODevice::ReadOnly));
    // Compares byte for byte with a fixture, so any change in encoding, line endings or layout of
    // the written file fails here.
    QCOMPARE(readBytes(m_context.paths.messagesFile), golden.readAll());
    // A first start reports no error even though there was no file to read.
    QVERIFY(m_desktop->errors.isEmpty());
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Saved Messages"));
    QCOMPARE(m_form->minimumSize(), QSize(350, 400));
}

void TestSavedMessages::controlsKeepTheirNames_data()
{
    // Each row names one object, the exact class it must have, and its expected text.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("text"); // the visible text; for the text field its accessible name

    // A QLineEdit also has a text property holding what is typed, so its label is checked through
    // the accessible name instead.
    QTest::newRow("text field") << "WordEdit"
                                << "QLineEdit"
                                << "Title Message:";
    QTest::newRow("Add") << "AddWordBtn"
                         << "QPushButton"
                         << "&Add";
    // The list and the two menus have no text property, so their rows expect an empty text.
    QTest::newRow("list") << "DataGrid"
                          << "QTableView"
                          << "";
    // The class must be exactly MenuButton; a plain QPushButton with this name would fail the
    // class check.
    QTest::newRow("File") << "FileBtn"
                          << "MenuButton"
                          << "&File";
    QTest::newRow("Ok") << "OkBtn"
                        << "QPushButton"
                        << "&Ok";
    QTest::newRow("Cancel") << "CloseBtn"
                            << "QPushButton"
                            << "Cancel";
    QTest::newRow("total") << "TotalSavedLabel"
                           << "QLabel"
                           << "Total: 21";
    // For this row the test also checks the order of the menu's actions.
    QTest::newRow("list menu") << "DataGridPopup"
                               << "QMenu"
                               << "";
    QTest::newRow("Copy selected") << "CopySelectedMI"
                                   << "QAction"
                                   << "Copy selected";
    QTest::newRow("Copy all") << "CopyAllMI"
                              << "QAction"
                              << "Copy all";
    QTest::newRow("Delete selected") << "WordDeleteSelectedMI"
                                     << "QAction"
                                     << "Delete selected row(s)";
    // Two Clear all actions exist, one per menu, with different object names; clearAll checks that
    // both behave the same.
    QTest::newRow("Clear all in the list menu") << "ClearAllMI"
                                                << "QAction"
                                                << "Clear all";
    QTest::newRow("File menu") << "FilePopup"
                               << "QMenu"
                               << "";
    QTest::newRow("Save to txt file") << "SaveToTextFileMI"
                                      << "QAction"
                                      << "Save to txt file";
    QTest::newRow("Import") << "LoadFromTextFileMI"
                            << "QAction"
                            << "Import from txt file";
    QTest::newRow("Load defaults") << "LoadDefaultsMI"
                                   << "QAction"
                                   << "Load defaults";
    QTest::newRow("Open last working folder") << "OpenWorkingMI"
                                              << "QAction"
                                              << "Open last working folder";
    QTest::newRow("Open install folder") << "OpenInstallMI"
                                         << "QAction"
                                         << "Open install folder";
    QTest::newRow("Clear all in the File menu") << "ClearAll2MI"
                                                << "QAction"
                                                << "Clear all";
}

void TestSavedMessages::controlsKeepTheirNames()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, text);
    createForm();
    // The search is recursive, so a size of one proves the name is unique in the whole dialog, not
    // just among its direct children.
    const QList<QObject *> found = m_form->findChildren<QObject *>(name);
    QCOMPARE(found.size(), 1);
    QObject *o = found.first();
    // The class name is compared as a string, so a subclass does not pass for its base class.
    QCOMPARE(QString::fromLatin1(o->metaObject()->className()), className);
    // Checked before the text property, because a QLineEdit's text property is its content, not
    // its label.
    if (auto *edit = qobject_cast<QLineEdit *>(o))
        QCOMPARE(edit->accessibleName(), text);
    else if (o->property("text").isValid())
        QCOMPARE(o->property("text").toString(), text);
    else
        QVERIFY(text.isEmpty());
    // Only the list's menu order is checked here; fileMenuOnAnyButton checks the File menu by
    // visible text.
    if (auto *menu = qobject_cast<QMenu *>(o); menu && name == "DataGridPopup") {
        QStringList items;
        for (const QAction *a : menu->actions())
            items << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        QCOMPARE(items, (QStringList{"CopySelectedMI", "CopyAllMI", "-", "WordDeleteSelectedMI", "ClearAllMI"}));
    }
}

// The dialog is made when first opened, but the data file is the program's business from the
// start: read, written on a first start, moved aside with an error when damaged, all before the
// dialog exists; the dialog opened later shows that same list.
void TestSavedMessages::dataFileIsHandledAtStartBeforeTheDialogExists_data()
{
    // Whether a data file is written before start, what it holds, how many errors start reports,
    // and how many messages the file holds afterwards.
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("total");

    // A fixture holding five messages, read here to seed the second row.
    QFile special(QStringLiteral(MESSAGES_FIXTURES "/special-texts.spbd"));
    QVERIFY(special.open(QIODevice::ReadOnly));
    // No file: no error, and the defaults are written.
    QTest::newRow("first start: the defaults are written")
        << false << QByteArray() << 0 << int(defaultMessages().size());
    // A valid file is read as is: no error and its five messages.
    QTest::newRow("a saved list is read") << true << special.readAll() << 0 << 5;
    // A present but empty file counts as damaged: one error, and the list falls back to the
    // defaults.
    QTest::newRow("a damaged file is reported") << true << QByteArray() << 1 << int(defaultMessages().size());
}

void TestSavedMessages::dataFileIsHandledAtStartBeforeTheDialogExists()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, bytes);
    QFETCH(int, errors);
    QFETCH(int, total);
    // The first row writes nothing, so the start sees no file at all.
    if (present)
        writeBytes(m_context.paths.messagesFile, bytes);

    m_windows = std::make_unique<AppWindows>(m_context, *m_desktop);
    // No dialog exists yet among the main window's children.
    QVERIFY(m_windows->mainWindow().findChildren<SavedMessagesDialog *>().isEmpty());
    QCOMPARE(m_desktop->errors.size(), errors);
    // A file exists in every row: the defaults written on first start, the valid file kept, or the
    // defaults written after the damaged file was moved.
    QVERIFY(QFile::exists(m_context.paths.messagesFile));
    // Only for a valid file: start must leave its bytes exactly as they were.
    if (present && errors == 0)
        QCOMPARE(readBytes(m_context.paths.messagesFile), bytes);
    // Captures the list on disk before the dialog exists, so the dialog can be compared against
    // it.
    const QStringList atStart = dataFileMessages();
    QCOMPARE(atStart.size(), total);

    // This call creates the dialog.
    m_form = &m_windows->savedMessages();
    // Exactly one dialog now exists, parented to the main window.
    QCOMPARE(m_windows->mainWindow().findChildren<SavedMessagesDialog *>().size(), 1);
    // A second request returns the same dialog rather than building another.
    QCOMPARE(&m_windows->savedMessages(), m_form);
    // The new dialog shows the list read at start, not a fresh read or the defaults.
    QCOMPARE(messages(), atStart);
    QCOMPARE(totalLabel()->text(), QStringLiteral("Total: %1").arg(total));
    // Opening it reports nothing new and leaves the file alone.
    QCOMPARE(m_desktop->errors.size(), errors);
    QCOMPARE(dataFileMessages(), atStart);
}

void TestSavedMessages::restartReadsTheFileWithoutWriting()
{
    QFile special(QStringLiteral(MESSAGES_FIXTURES "/special-texts.spbd"));
    QVERIFY(special.open(QIODevice::ReadOnly));
    const QByteArray bytes = special.readAll();
    // The fixture is written as the data file before the windows exist, as on a restart.
    writeBytes(m_context.paths.messagesFile, bytes);
    createForm();
    // Order and case come through as stored.
    QCOMPARE(messages().value(0), QStringLiteral("Hey, LOOK HERE"));
    // A message holding a CR LF pair survives loading intact.
    QCOMPARE(messages().value(1), QStringLiteral("one\r\ntwo"));
    QCOMPARE(totalLabel()->text(), QStringLiteral("Total: 5"));
    // Loading alone leaves the file unchanged.
    QCOMPARE(readBytes(m_context.paths.messagesFile), bytes);
    QVERIFY(m_desktop->errors.isEmpty());
}

void TestSavedMessages::corruptFileAtStartup_data()
{
    // Bytes to write as the data file, and the start of the error text they must produce.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    // The length is given explicitly because the bytes contain NULs; the codec rejects this short
    // file.
    QTest::newRow("x,y") << QByteArray("\xFF\xFEx\0,\0y\0\r\0\n\0", 12)
                         << QStringLiteral("File contains no data or corrupt file ");
    // Both rows expect the same message text, which ends in a space so the file path can follow
    // it.
    QTest::newRow("zero bytes") << QByteArray() << QStringLiteral("File contains no data or corrupt file ");
}

void TestSavedMessages::corruptFileAtStartup()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    writeBytes(m_context.paths.messagesFile, bytes);
    // An older backup already holds the .bad name, so the damaged file must go to the next free
    // name, .bad.2, without overwriting the older one.
    writeBytes(m_context.paths.messagesFile + ".bad", "an older bad file");
    createForm();

    // Exactly one error is reported for the damaged file.
    QCOMPARE(m_desktop->errors.size(), 1);
    // startsWith runs first so that, if it fails, the full error text is printed through
    // qPrintable.
    QVERIFY2(m_desktop->errors.first().startsWith(reason + QDir::toNativeSeparators(m_context.paths.messagesFile)),
             qPrintable(m_desktop->errors.first()));
    // Checks only that the new backup name appears in the message; the exact wording is checked
    // next.
    QVERIFY(m_desktop->errors.first().contains(m_context.paths.messagesFile + ".bad.2"));
    // The message gives both paths in native separators and says the list starts from the
    // defaults.
    QCOMPARE(m_desktop->errors.first(), reason + QDir::toNativeSeparators(m_context.paths.messagesFile) +
                                            "\n\nThe file was moved to \"" +
                                            QDir::toNativeSeparators(m_context.paths.messagesFile + ".bad.2") +
                                            "\"; the list starts from the default messages.");
    // The user's file is kept aside, untouched, and so is the older one.
    QCOMPARE(readBytes(m_context.paths.messagesFile + ".bad.2"), bytes);
    // The older backup is untouched.
    QCOMPARE(readBytes(m_context.paths.messagesFile + ".bad"), QByteArray("an older bad file"));
    // After the move the list is the defaults, both in memory and in the rewritten data file.
    QCOMPARE(messages(), defaultMessages());
    QCOMPARE(dataFileMessages(), defaultMessages());
}

// A data file loads as the messages it holds: the total, Add and Clear all see every one of them.
void TestSavedMessages::countLineDisagreesWithTheCells_data()
{
    // Lines of a data file whose first line gives a count that does not match the cells after it,
    // and the messages those cells really hold.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("held");
    // The count line claims far more rows than the one message cell present.
    QTest::newRow("row count far above the messages")
        << QStringList{"1,500000", "0,0,Saved Titles", "0,9,far"} << QStringList{"far"};
    // No cell for row 1, so the messages start at row 2.
    QTest::newRow("gap before the first message")
        << QStringList{"1,4", "0,0,Saved Titles", "0,2,b", "0,3,c"} << QStringList{"b", "c"};
}

void TestSavedMessages::countLineDisagreesWithTheCells()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, held);
    // The body is UTF-16LE with CR LF line ends; the two bytes prepended below mark that encoding.
    QStringEncoder le(QStringConverter::Utf16LE);
    const QByteArray body = le(lines.join("\r\n") + "\r\n");
    writeBytes(m_context.paths.messagesFile, "\xFF\xFE" + body);
    createForm();
    // A mismatched count is not treated as damage: no error, and nothing is moved aside.
    QVERIFY(m_desktop->errors.isEmpty());
    QCOMPARE(messages(), held);
    QCOMPARE(totalLabel()->text(), QStringLiteral("Total: %1").arg(held.size()));
    // The model holds one row per message held, with no empty rows for the count or the gaps.
    QCOMPARE(listView()->model()->rowCount(), held.size());

    // Add appends after the messages held and writes them all, so the rewritten file no longer
    // carries the mismatch.
    wordEdit()->setText("new");
    addButton()->click();
    QCOMPARE(messages(), held + QStringList{"new"});
    QCOMPARE(dataFileMessages(), held + QStringList{"new"});

    // Clear all also sees exactly the messages held and leaves nothing behind.
    m_desktop->confirmAnswers << true;
    action("ClearAllMI")->trigger();
    QCOMPARE(messages(), QStringList{});
    QCOMPARE(totalLabel()->text(), QStringLiteral("Total: 0"));
}

void TestSavedMessages::add_data()
{
    // Each row gives the starting list, what is typed, what the field holds afterwards, the single
    // expected warning (empty for none), and the list afterwards.
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("field"); // what the text field holds afterwards
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QStringList>("after");

    // The list stores the trimmed text, but the field keeps exactly what was typed.
    QTest::newRow("trimmed into an empty list") << QStringList{} << "  Hello  "
                                                << "  Hello  " << QString() << QStringList{"Hello"};
    QTest::newRow("next one grows the list") << QStringList{"Hello"} << "Bye"
                                             << "Bye" << QString() << QStringList{"Hello", "Bye"};
    // The duplicate check is case-sensitive: "hello" is added beside "Hello".
    QTest::newRow("other case accepted") << QStringList{"Hello"} << "hello"
                                         << "hello" << QString() << QStringList{"Hello", "hello"};
    // The duplicate check runs on the trimmed text, so " Hello" matches "Hello".
    QTest::newRow("duplicate refused") << QStringList{"Hello"} << " Hello"
                                       << " Hello"
                                       << "That search phrase has already been saved" << QStringList{"Hello"};
    // CR LF, a lone CR and a lone LF each become one space in the field; the list then stores the
    // result trimmed.
    QTest::newRow("pasted line breaks become spaces")
        << QStringList{} << "two\r\nlines\rand\nmore "
        << "two lines and more " << QString() << QStringList{"two lines and more"};
    // Text that is blank once trimmed is refused with its own warning.
    QTest::newRow("blank refused") << QStringList{"Hello"} << " \t "
                                   << " \t "
                                   << "Enter a page title message" << QStringList{"Hello"};
    // Only what the data file keeps and reads back, and a title can show, enters the list.
    const QString longest(500, 'm');
    // Exactly 500 characters is the longest message accepted; 501 is refused and the warning gives
    // the actual length.
    QTest::newRow("500 characters accepted")
        << QStringList{"Hello"} << longest << longest << QString() << QStringList{"Hello", longest};
    QTest::newRow("501 characters refused")
        << QStringList{"Hello"} << longest + "m" << longest + "m"
        << "A message can be at most 500 characters long; this one has 501. It was not added." << QStringList{"Hello"};
    const QString nul = QStringLiteral("a") + QChar(0) + "b";
    // A NUL in the middle is refused even though the text around it is valid.
    QTest::newRow("NUL refused") << QStringList{"Hello"} << nul << nul
                                 << "A message cannot hold control characters such as NUL. It was not added."
                                 << QStringList{"Hello"};
    // ESC gets the same warning as NUL, so any control character other than TAB is refused.
    QTest::newRow("escape refused") << QStringList{"Hello"} << "a\x1b[0m"
                                    << "a\x1b[0m"
                                    << "A message cannot hold control characters such as NUL. It was not added."
                                    << QStringList{"Hello"};
    // TAB is the one control character that is accepted.
    QTest::newRow("TAB accepted") << QStringList{"Hello"} << "a\tb"
                                  << "a\tb" << QString() << QStringList{"Hello", "a\tb"};
    // 60000 numbered messages fill the list exactly; setMessages loads them through an import.
    QStringList full;
    for (int i = 0; i < 60000; ++i)
        full << QString::number(i);
    // A full list refuses even a new, valid message.
    QTest::newRow("full list refused") << full << "new"
                                       << "new"
                                       << "The list is full: it holds at most 60000 messages. Delete some to add more."
                                       << full;
}

void TestSavedMessages::add()
{
    QFETCH(QStringList, start);
    QFETCH(QString, typed);
    QFETCH(QString, field);
    QFETCH(QString, warning);
    QFETCH(QStringList, after);

    createForm();
    // An empty start is made by Clear all directly rather than by importing an empty list.
    if (start.isEmpty()) {
        m_desktop->confirmAnswers << true;
        action("ClearAllMI")->trigger();
    } else {
        setMessages(start);
    }
    // Drops records from setup so the warnings check sees only the Add.
    m_desktop->clear();
    QFile::remove(m_context.paths.messagesFile);

    wordEdit()->setText(typed);
    addButton()->click();
    // At most one warning per Add; an accepted message gives none.
    QCOMPARE(m_desktop->warnings, warning.isEmpty() ? QStringList{} : QStringList{warning});
    QCOMPARE(messages(), after);
    QCOMPARE(wordEdit()->text(), field);
    // The label follows the list in every row, accepted or refused.
    QCOMPARE(totalLabel()->text(), QStringLiteral("Total: %1").arg(after.size()));
    // Only a successful Add writes the file.
    QCOMPARE(dataFileMessages(), warning.isEmpty() ? after : QStringList{"<none>"});
}

void TestSavedMessages::ok_data()
{
    // What is typed before Ok, and whether it is taken into the main window.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("chosen");
    // Surrounding spaces are trimmed before the text goes to the main window.
    QTest::newRow("trimmed text chosen") << "  Buy now " << true;
    // Text that is blank once trimmed is refused.
    QTest::newRow("blank text refused") << "   " << false;
}

void TestSavedMessages::ok()
{
    QFETCH(QString, typed);
    QFETCH(bool, chosen);
    createForm();
    // setMessages does not write the data file; the removal below makes that irrelevant anyway.
    setMessages({"A", "B"});
    // A known value, so a refused Ok can be seen to leave the main window's field unchanged.
    mainMessageEdit()->setText("old");
    // The dialog is shown, so the checks below can see Ok close it or leave it open.
    m_form->open();
    QVERIFY(m_form->isVisible());
    QFile::remove(m_context.paths.messagesFile);
    // Row 0 is selected, yet the typed text, not the selected "A", is what Ok takes.
    listView()->selectRow(0);

    wordEdit()->setText(typed);
    // On success Ok puts the trimmed text into the main window, writes the list without adding
    // that text, and closes the dialog.
    okButton()->click();
    if (chosen) {
        QCOMPARE(mainMessageEdit()->text(), QStringLiteral("Buy now"));
        QVERIFY(!m_form->isVisible());
        QVERIFY(m_desktop->warnings.isEmpty());
        QCOMPARE(dataFileMessages(), (QStringList{"A", "B"})); // written, and without the chosen text
    } else {
        QCOMPARE(mainMessageEdit()->text(), QStringLiteral("old"));
        QVERIFY(m_form->isVisible());
        QCOMPARE(m_desktop->warnings, QStringList{"Enter a page title message, or double-click one in the list"});
        // A refused Ok writes nothing and keeps the dialog open with its own warning.
        QCOMPARE(dataFileMessages(), QStringList{"<none>"});
    }
}

void TestSavedMessages::clickAndDoubleClick()
{
    createForm();
    // The second message has surrounding spaces, so trimming on choice can be seen.
    setMessages({"A", " Sale "});
    m_form->open();
    // The dialog must be exposed before clicks at view coordinates reach the right row.
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    QTableView *grid = listView();
    // The centre of the second row, in the viewport's coordinates.
    const QPoint sale = grid->visualRect(grid->model()->index(1, 0)).center();

    // A single click copies the row's text, trimmed, into the text field without closing the
    // dialog.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, sale);
    QCOMPARE(wordEdit()->text(), QStringLiteral("Sale"));

    // On the header nothing is chosen.
    QTest::mouseDClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(m_form->isVisible());

    // Removed so the check below shows that the double-click wrote the file.
    QFile::remove(m_context.paths.messagesFile);
    // Double-clicking a row chooses it as Ok would: the trimmed text goes to the main window and
    // the dialog closes.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, sale);
    QCOMPARE(mainMessageEdit()->text(), QStringLiteral("Sale"));
    // QTRY keeps polling until the dialog is hidden.
    QTRY_VERIFY(!m_form->isVisible());
    // The file keeps the message as stored, with its spaces; only the chosen copy is trimmed.
    QCOMPARE(dataFileMessages(), (QStringList{"A", " Sale "}));
}

void TestSavedMessages::deleteSelectedRange()
{
    createForm();
    setMessages({"1", "2", "3", "4", "5", "6"});
    // Removed so the final check can show that deleting never writes the file.
    QFile::remove(m_context.paths.messagesFile);
    QTableView *grid = listView();
    const QAbstractItemModel *model = grid->model();
    // Selects whole rows 1 to 3, which hold "2", "3" and "4".
    grid->selectionModel()->select(QItemSelection(model->index(1, 0), model->index(3, 0)),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);

    // The keys do nothing; only the menu deletes.
    QTest::keyClick(grid, Qt::Key_Delete);
    QTest::keyClick(grid, Qt::Key_Insert);
    // Still six messages after both key presses.
    QCOMPARE(messages().size(), 6);

    action("WordDeleteSelectedMI")->trigger();
    // The three selected rows are gone and the remaining order is kept.
    QCOMPARE(messages(), (QStringList{"1", "5", "6"}));
    QCOMPARE(totalLabel()->text(), QStringLiteral("Total: 3"));

    // With every row selected, Delete selected empties the list.
    grid->selectAll();
    action("WordDeleteSelectedMI")->trigger();
    QCOMPARE(messages(), QStringList{});
    QCOMPARE(totalLabel()->text(), QStringLiteral("Total: 0"));
    // Neither delete wrote the data file.
    QCOMPARE(dataFileMessages(), QStringList{"<none>"});
    // Unlike Clear all, deleting asks no question.
    QVERIFY(m_desktop->confirmations.isEmpty());
}

void TestSavedMessages::clearAll_data()
{
    // Starting list, the answer queued before each Clear all, whether any question is expected,
    // and the list afterwards.
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QStringList>("after");
    // Yes on the first item empties the list, so the second item finds nothing to clear and asks
    // nothing.
    QTest::newRow("yes empties") << QStringList{"A", "B"} << true << true << QStringList{};
    // No keeps the list, so both items ask in turn.
    QTest::newRow("no keeps") << QStringList{"A", "B"} << false << true << QStringList{"A", "B"};
    // An empty list is cleared without a question.
    QTest::newRow("empty list asks nothing") << QStringList{} << true << false << QStringList{};
}

void TestSavedMessages::clearAll()
{
    QFETCH(QStringList, start);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(QStringList, after);
    createForm();
    if (start.isEmpty()) {
        m_desktop->confirmAnswers << true;
        action("ClearAllMI")->trigger();
    } else {
        setMessages(start);
    }
    m_desktop->clear();
    // Snapshot of the file; Clear all must leave it unchanged whatever the answer.
    const QByteArray before = readBytes(m_context.paths.messagesFile);

    // Both Clear all items are run in turn, each with its own queued answer, and must behave the
    // same.
    for (QAction *item : {action("ClearAllMI"), action("ClearAll2MI")}) {
        m_desktop->confirmAnswers << answer;
        item->trigger();
        QCOMPARE(messages(), after);
    }
    const QString question = "Clear and delete all saved searches, this cannot be undone?";
    // The count of questions follows from the rows: one after a yes, two after two noes, none on
    // an empty list.
    QCOMPARE(m_desktop->confirmations,
             asked ? (answer ? QStringList{question} : QStringList{question, question}) : QStringList{});
    QCOMPARE(readBytes(m_context.paths.messagesFile), before);
}

void TestSavedMessages::headerSortTwiceThenAddWrites()
{
    createForm();
    // The import leaves the data file as the defaults written on first start.
    setMessages({"beta", "Alpha", "gamma"});
    m_form->open();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    QHeaderView *header = listView()->horizontalHeader();
    // A point ten pixels inside the first header section, at mid height.
    const QPoint section(header->sectionViewportPosition(0) + 10, header->height() / 2);

    // The first click sorts ascending, and the sort reorders the dialog's list itself, not just
    // the view.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, section);
    QCOMPARE(messages(), (QStringList{"Alpha", "beta", "gamma"}));
    // A second click reverses the order.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, section);
    QCOMPARE(messages(), (QStringList{"gamma", "beta", "Alpha"}));
    // The file still holds the defaults: sorting alone writes nothing.
    QCOMPARE(dataFileMessages(), defaultMessages()); // sorting alone writes nothing

    // Add then writes the list in its sorted order, with the new message last.
    wordEdit()->setText("delta");
    addButton()->click();
    QCOMPARE(dataFileMessages(), (QStringList{"gamma", "beta", "Alpha", "delta"}));
}

void TestSavedMessages::copy()
{
    createForm();
    // Leading and trailing spaces are there so trimming on copy can be seen.
    setMessages({" A", "B", "C "});
    action("CopyAllMI")->trigger();
    // Copy all trims each message and joins them with CR LF, with no line ending after the last.
    QCOMPARE(m_desktop->clipboard, QStringLiteral("A\r\nB\r\nC"));

    QTableView *grid = listView();
    // Selects rows 1 and 2, which hold "B" and "C ".
    grid->selectionModel()->select(QItemSelection(grid->model()->index(1, 0), grid->model()->index(2, 0)),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    action("CopySelectedMI")->trigger();
    // Only the selected rows are copied, trimmed the same way.
    QCOMPARE(m_desktop->clipboard, QStringLiteral("B\r\nC"));

    m_desktop->confirmAnswers << true;
    action("ClearAllMI")->trigger();
    // The write counter is reset so the check below counts only copies made from the empty list.
    m_desktop->clipboardWrites = 0;
    action("CopyAllMI")->trigger();
    action("CopySelectedMI")->trigger();
    // Neither copy touches the clipboard when the list is empty.
    QCOMPARE(m_desktop->clipboardWrites, 0);
}

void TestSavedMessages::fileMenuOnAnyButton_data()
{
    // The File button must open its menu on the left and on the right mouse button alike.
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
}

void TestSavedMessages::fileMenuOnAnyButton()
{
    QFETCH(Qt::MouseButton, button);
    createForm();
    m_form->open();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    // Clicks inside the button, ten pixels from its top-left corner.
    QTest::mouseClick(fileButton(), button, {}, QPoint(10, 10));
    // QTRY keeps polling until the menu is shown.
    QTRY_VERIFY(fileMenu()->isVisible());
    // The menu's top-left corner must sit at the button's bottom-left corner in screen
    // coordinates.
    const QPoint under = fileButton()->mapToGlobal(QPoint(0, fileButton()->height()));
    QCOMPARE(fileMenu()->pos(), under);
    QStringList items;
    for (const QAction *a : fileMenu()->actions()) {
        items << (a->isSeparator() ? QStringLiteral("-") : a->text());
        // Every item other than a separator must have an icon that renders at 16 pixels.
        QVERIFY(a->isSeparator() || !a->icon().pixmap(16).isNull());
    }
    QCOMPARE(items, (QStringList{"Save to txt file", "Import from txt file", "-", "Load defaults", "-",
                                 "Open last working folder", "Open install folder", "-", "Clear all"}));
    // Closed explicitly so the open menu does not outlive the test.
    fileMenu()->close();
}

void TestSavedMessages::loadDefaultsKeepsTheFile()
{
    createForm();
    // Two messages of the user's own; judging by the expected total, "MUST See!" is also one of
    // the defaults.
    setMessages({"mine", "MUST See!"});
    // Snapshot of the file; Load defaults must not write it.
    const QByteArray before = readBytes(m_context.paths.messagesFile);
    action("LoadDefaultsMI")->trigger();
    // Expected order: the user's messages first, as they were, then the defaults the list lacked,
    // in default order.
    QStringList expected = defaultMessages();
    expected.removeAll("MUST See!");
    expected.prepend("MUST See!");
    expected.prepend("mine");
    QCOMPARE(messages(), expected);
    // 2 own messages plus the 20 defaults that were missing: 22, since the one already present is
    // not added twice.
    QCOMPARE(totalLabel()->text(), QStringLiteral("Total: 22"));
    // Load defaults changes only the list in memory.
    QCOMPARE(readBytes(m_context.paths.messagesFile), before);
}

void TestSavedMessages::loadDefaultsRespectsTheLimit_data()
{
    QTest::addColumn<int>("own");      // messages of the user's own before
    QTest::addColumn<int>("defaults"); // how many of the defaults the list already holds
    QTest::addColumn<int>("added");
    QTest::addColumn<QString>("warning");

    // The limit on messages in the list, 60000 in the warning text.
    const int cap = MessageLimits::MaxMessages;
    const QString left = "%1 of the default messages were not added: the list holds at most 60000 messages.";
    // 60000 - 21 own messages leave room for all 21 defaults exactly, so no warning.
    QTest::newRow("room for all") << cap - 21 << 0 << 21 << QString();
    // Room for 5 of 21 defaults: 5 are added and the warning says 16 were not.
    QTest::newRow("room for five") << cap - 5 << 0 << 5 << left.arg(16);
    QTest::newRow("full") << cap << 0 << 0 << left.arg(21);
    // Defaults the list holds take no room twice.
    QTest::newRow("room for just the defaults it lacks") << cap - 21 << 10 << 11 << QString();
    // 59996 own plus 3 defaults is 59999; of the 18 defaults it lacks, 1 fits and 17 are reported.
    QTest::newRow("one short, three defaults there") << cap - 4 << 3 << 1 << left.arg(17);
}

void TestSavedMessages::loadDefaultsRespectsTheLimit()
{
    QFETCH(int, own);
    QFETCH(int, defaults);
    QFETCH(int, added);
    QFETCH(QString, warning);
    createForm();
    QStringList start;
    // Own messages are numbered, so none equals a default.
    for (int i = 0; i < own; ++i)
        start << "own " + QString::number(i);
    // The first `defaults` default messages, in default order, follow the own ones.
    start += defaultMessages().mid(0, defaults);
    setMessages(start);

    action("LoadDefaultsMI")->trigger();
    QCOMPARE(m_desktop->warnings, warning.isEmpty() ? QStringList{} : QStringList{warning});
    const QStringList after = messages();
    // Exactly `added` messages were appended, and the list never passes the limit.
    QCOMPARE(after.size(), start.size() + added);
    QVERIFY(after.size() <= MessageLimits::MaxMessages);
    // Everything already in the list stays at the front, in its original order.
    QCOMPARE(after.mid(0, start.size()), start);
    QCOMPARE(totalLabel()->text(), QStringLiteral("Total: %1").arg(after.size()));
}

void TestSavedMessages::failedWrite_data()
{
    // Whether the write is triggered by Ok rather than by Add.
    QTest::addColumn<bool>("viaOk");
    QTest::newRow("Add") << false;
    QTest::newRow("Ok") << true;
}

void TestSavedMessages::failedWrite()
{
    QFETCH(bool, viaOk);
    createForm();
    // A known value, so the failed Ok can be seen to leave the main window's field unchanged.
    mainMessageEdit()->setText("old");
    m_form->open();
    // A folder in the data file's place cannot be replaced by a file.
    QVERIFY(QFile::remove(m_context.paths.messagesFile));
    QVERIFY(QDir().mkdir(m_context.paths.messagesFile));

    wordEdit()->setText("Fresh");
    (viaOk ? okButton() : addButton())->click();
    // Exactly one error, naming the data file path in native separators.
    QCOMPARE(m_desktop->errors.size(), 1);
    QVERIFY2(m_desktop->errors.first().contains(QDir::toNativeSeparators(m_context.paths.messagesFile)),
             qPrintable(m_desktop->errors.first()));
    // After the failed write, the dialog stays open, even for Ok.
    QVERIFY(m_form->isVisible());
    // The main window's field keeps its old text.
    QCOMPARE(mainMessageEdit()->text(), QStringLiteral("old"));
    // Add leaves the message in the list even though it was not saved; Ok never adds the typed
    // text to the list.
    QCOMPARE(messages().contains("Fresh"), !viaOk);
}

void TestSavedMessages::exportList()
{
    createForm();
    // One message with surrounding spaces, one blank, and one with non-ASCII characters, to check
    // trimming, skipping and encoding on export.
    setMessages({" Sale ", "   ", "Caf\u00e9 \u20ac"});
    QVERIFY(QDir(m_dir->path()).mkdir("out"));
    const QString chosen = m_dir->filePath("out/titles.csv");
    // The answer names a .csv file in a subfolder.
    m_desktop->saveAnswers << chosen;
    action("SaveToTextFileMI")->trigger();

    QCOMPARE(m_desktop->saveRequests.size(), 1);
    const FileDialogRequest request = m_desktop->saveRequests.first();
    // The first save dialog opens in the program folder, suggesting saved-titles.txt with a text
    // filter and an all-files filter.
    QCOMPARE(request.directory, m_context.paths.programDir);
    QCOMPARE(request.fileName, QStringLiteral("saved-titles.txt"));
    QCOMPARE(request.filters, (QStringList{"Text Files (*.txt *.TXT)", "All Files (*)"}));
    // The chosen extension is replaced: no .csv file is written.
    QVERIFY(!QFile::exists(chosen));
    // The .txt file is UTF-8 with a byte order mark; each message is trimmed and followed by CR
    // LF, and the blank one is left out.
    QCOMPARE(readBytes(m_dir->filePath("out/titles.txt")),
             QByteArray("\xEF\xBB\xBFSale\r\nCaf\xC3\xA9 \xE2\x82\xAC\r\n"));
    // The working folder becomes the export's folder, with a trailing slash.
    QCOMPARE(m_windows->workingFolder().path(), m_dir->filePath("out/"));
    // That folder is also saved to the settings file as a WorkingDir entry.
    QVERIFY(
        readBytes(m_context.paths.settingsFile).contains(("WorkingDir=" + m_windows->workingFolder().path()).toUtf8()));

    // The next dialog opens where the last file went.
    m_desktop->saveAnswers << QString();
    action("SaveToTextFileMI")->trigger();
    QCOMPARE(m_desktop->saveRequests.last().directory, m_dir->filePath("out/"));
}

void TestSavedMessages::exportAsksBeforeReplacingTheForcedName()
{
    createForm();
    const QString existing = m_dir->filePath("titles.txt");
    // A file already sits at the .txt name that a .csv answer is turned into.
    writeBytes(existing, "keep me");
    m_desktop->saveAnswers << m_dir->filePath("titles.csv");
    // Declining the overwrite question leaves the file and the working folder as they were.
    m_desktop->confirmAnswers << false;
    action("SaveToTextFileMI")->trigger();
    QCOMPARE(m_desktop->confirmations.size(), 1);
    // The question names the file that would be replaced, not the name the user typed.
    QVERIFY(m_desktop->confirmations.first().contains(existing));
    QCOMPARE(readBytes(existing), QByteArray("keep me"));
    QCOMPARE(m_windows->workingFolder().path(), m_context.paths.programDir);

    // The same answer again, this time confirming the replacement.
    m_desktop->saveAnswers << m_dir->filePath("titles.csv");
    m_desktop->confirmAnswers << true;
    action("SaveToTextFileMI")->trigger();
    // The list is still the defaults, so the replaced file starts with the byte order mark and the
    // first default.
    QVERIFY(readBytes(existing).startsWith("\xEF\xBB\xBF(1) FLASH Sale Discount\r\n"));
}

void TestSavedMessages::exportEmptyList()
{
    createForm();
    // The list is emptied first so there is nothing to export.
    m_desktop->confirmAnswers << true;
    action("ClearAllMI")->trigger();
    action("SaveToTextFileMI")->trigger();
    // An empty list gives a warning and no save dialog opens.
    QCOMPARE(m_desktop->warnings, QStringList{"The data table is empty"});
    QVERIFY(m_desktop->saveRequests.isEmpty());
}

void TestSavedMessages::importList()
{
    createForm();
    setMessages({"A"});
    // Snapshot of the file; an import must leave it unchanged.
    const QByteArray before = readBytes(m_context.paths.messagesFile);
    QVERIFY(QDir(m_dir->path()).mkdir("in"));
    // The extension is upper case, so the check for txt ignores case.
    const QString file = m_dir->filePath("in/list.TXT");
    // A UTF-16LE file with a byte order mark, mixed line endings and an empty line; the length is
    // given because the bytes contain NULs.
    writeBytes(file, "\xFF\xFE" + QByteArray("B\0\r\0A\0\n\0 \0A\0\r\0\n\0\r\0\n\0B\0", 22));
    importFile(file);

    // The list keeps its "A" first and appends the new lines; a line that differs from "A" only by
    // a leading space stays a separate message, and nothing is added twice.
    QCOMPARE(messages(), (QStringList{"A", "B", " A"}));
    QCOMPARE(totalLabel()->text(), QStringLiteral("Total: 3"));
    // The open dialog starts in the program folder.
    QCOMPARE(m_desktop->openRequests.first().directory, m_context.paths.programDir);
    // The working folder becomes the import's folder and is saved to the settings file, as on
    // export.
    QCOMPARE(m_windows->workingFolder().path(), m_dir->filePath("in/"));
    QVERIFY(
        readBytes(m_context.paths.settingsFile).contains(("WorkingDir=" + m_windows->workingFolder().path()).toUtf8()));
    QCOMPARE(readBytes(m_context.paths.messagesFile), before); // the list reaches the file at the next Add or Ok
}

void TestSavedMessages::importRefusesOtherExtensions()
{
    createForm();
    const QString file = m_dir->filePath("titles.csv");
    writeBytes(file, "X\r\n");
    // The queued answer names a .csv file.
    m_desktop->openAnswers << file;
    action("LoadFromTextFileMI")->trigger();
    // The warning's wording, spelling included, is compared exactly.
    QCOMPARE(m_desktop->warnings,
             QStringList{"Unrecognized file. You must load a file with the following extention: txt"});
    // The list stays the defaults, and neither the working folder nor the settings file changes.
    QCOMPARE(messages(), defaultMessages());
    QCOMPARE(m_windows->workingFolder().path(), m_context.paths.programDir);
    QVERIFY(!QFile::exists(m_context.paths.settingsFile));
}

// Whatever an import brings, the list keeps only messages the data file writes and reads back.
void TestSavedMessages::importKeepsOnlyWhatTheFileCanHold_data()
{
    // Raw bytes of the file to import, the list afterwards, and the single expected warning (empty
    // for none).
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("warning");

    // Lines of 20 million and of 501 characters are skipped while the 500-character line is kept;
    // the last line, without a line ending, is still read.
    QTest::newRow("a line of 20 million characters, and one just over the length")
        << "keep\n" + QByteArray(20'000'000, 'x') + "\n" + QByteArray(500, 'y') + "\r\n" + QByteArray(501, 'z')
        << QStringList{"keep", QString(500, 'y')} << "Skipped 2 line(s) longer than 500 characters.";
    QStringEncoder le(QStringConverter::Utf16LE);
    // UTF-16LE is recognised without a byte order mark.
    QTest::newRow("UTF-16 without a mark")
        << QByteArray(le(QStringLiteral("Caf\u00e9\r\nB\r\n"))) << QStringList{"Caf\u00e9", "B"} << QString();
    // The length is given explicitly because of the embedded NUL; the NUL line and the bell line
    // are skipped, the TAB line is kept.
    QTest::newRow("NUL and other controls")
        << QByteArray("ok\nnul\0here\nbell\x07\ntab\there\n", 27) << QStringList{"ok", "tab\there"}
        << "Skipped 2 line(s) holding control characters such as NUL.";
    // At the capacity with the longest messages: the largest file the list can write.
    QByteArray many;
    QStringList kept;
    // 60003 lines, each a number padded with dots to 500 characters; only the first 60000 fit.
    for (int i = 0; i < 60003; ++i) {
        const QString line = QString::number(i).leftJustified(500, '.');
        many += line.toUtf8() + "\n";
        if (i < 60000)
            kept << line;
    }
    // The three lines past the limit are skipped and counted in the warning.
    QTest::newRow("more than the list holds")
        << many << kept << "Skipped 3 line(s): the list holds at most 60000 messages.";
}

void TestSavedMessages::importKeepsOnlyWhatTheFileCanHold()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, after);
    QFETCH(QString, warning);
    createForm();
    // The list starts empty, so every message comes from the import.
    m_desktop->confirmAnswers << true;
    action("ClearAllMI")->trigger();
    // Drops records from setup so only the import's warning is checked.
    m_desktop->clear();
    const QString file = m_dir->filePath("in.txt");
    writeBytes(file, bytes);
    importFile(file);

    QCOMPARE(messages(), after);
    QCOMPARE(m_desktop->warnings, warning.isEmpty() ? QStringList{} : QStringList{warning});
    QVERIFY(m_desktop->errors.isEmpty());
    // What is written is read back.
    wordEdit()->setText("chosen");
    // Ok writes the whole list without adding "chosen", and decoding the file must give back
    // exactly what was imported.
    okButton()->click();
    QVERIFY(m_desktop->errors.isEmpty());
    QCOMPARE(dataFileMessages(), after);
}

void TestSavedMessages::importCancelled()
{
    createForm();
    setMessages({"A"});
    m_desktop->clear();
    const QString file = m_dir->filePath("big.txt");
    QByteArray bytes;
    // 200000 lines, enough that the import is still running when Cancel is clicked.
    for (int i = 0; i < 200000; ++i)
        bytes += QByteArray::number(i) + "\n";
    writeBytes(file, bytes);
    m_desktop->openAnswers << file;
    action("LoadFromTextFileMI")->trigger();
    // The progress dialog exists as soon as the action has been triggered.
    auto *progress = m_form->findChild<QProgressDialog *>(QStringLiteral("ImportProgress"));
    QVERIFY(progress);
    // The import menu item is off while the import runs.
    QVERIFY(!action("LoadFromTextFileMI")->isEnabled());
    // As the user does: the Cancel button (cancel() itself would not say so).
    progress->findChild<QPushButton *>()->click();
    // The item comes back on once the cancelled import has ended.
    QTRY_VERIFY(action("LoadFromTextFileMI")->isEnabled());
    // Nothing from the cancelled import joins the list, no warning or error is shown, and the
    // working folder is unchanged.
    QCOMPARE(messages(), QStringList{"A"});
    QVERIFY(m_desktop->warnings.isEmpty());
    QVERIFY(m_desktop->errors.isEmpty());
    QCOMPARE(m_windows->workingFolder().path(), m_context.paths.programDir);
}

// Creates the application object and runs every private slot in order, with init and cleanup
// around each.
QTEST_MAIN(TestSavedMessages)
#include "tst_savedmessages.moc"
