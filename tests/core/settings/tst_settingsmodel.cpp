/*
 * Checks that the settings table, the model, the generator's own defaults and the settings file
 * all agree, one data row per setting. `rows()` is the reference list: each setting's key in file
 * order, its default, one value that differs from it, the exact text that value takes in the file,
 * and its list size. `addRowColumns` turns that list into QTest data, so `defaults` and
 * `roundTrip` run once per setting. `init` runs before every test slot and leaves `m_path`
 * pointing at a file that does not exist yet; each test writes that file itself, or saves to it,
 * before loading it.
 */
#include "core/settings/IniFile.h"
#include "core/settings/SettingsModel.h"
#include "core/settings/SettingsStore.h"
#include "TestFiles.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One setting as the tests expect it; its order in `rows()` must match the order of
// `SettingsModel::table()`.
struct Row
{
    // Used both as the QTest row name and as the key written in the file.
    const char *key;
    // What a fresh model, a default `EmbedSettings` and a file lacking the key must all yield.
    QVariant defaultValue;
    QVariant other;     // a value that is not the default
    QByteArray written; // how `other` stands in the file
    int listSize;       // 0: not a list
};

// Every setting as the program has always had it, in file order.
const QList<Row> &rows()
{
    // Built once and returned by reference. List settings are written as their entries joined by
    // tabs inside one pair of double quotes, so quotes inside an entry sit next to the outer ones
    // and must still come back intact.
    static const QList<Row> all{
        {"ActivationDelayEdit", QStringLiteral("3"), QStringLiteral(" 12 "), " 12 ", 0},
        {"OnceCBX", false, true, "1", 0},
        {"PulsateCBX", true, false, "0", 0},
        {"PulseDelayEdit", QStringLiteral("1"), QStringLiteral("abc"), "abc", 0},
        {"MessageEdit", QString(), QStringLiteral("Don't go \u00e9 = ; [x]"), "Don't go \xC3\xA9 = ; [x]", 0},
        {"RedirectEdit", QString(), QStringLiteral("https://shop.example/?a=1"), "https://shop.example/?a=1", 0},
        {"EnableSoundCBX", true, false, "0", 0},
        {"VolumeCB", 8, 10, "10", 11},
        {"SoundCB", 0, 19, "19", 20},
        {"RepeatCB", 3, 0, "0", 9},
        {"SoundDelayEdit", QStringLiteral("30"), QStringLiteral("-4"), "-4", 0},
        {"CustomSoundEdit", QString(), QStringLiteral("https://my.example/s.mp3"), "https://my.example/s.mp3", 0},
        {"ReducedMotionCBX", false, true, "1", 0},
        {"StopAfterCBX", false, true, "1", 0},
        {"StopAfterCB", 3, 7, "7", 8},
        {"AlertedRedirectCBX", false, true, "1", 0},
        {"RotateCBX", false, true, "1", 0},
        // Quotation marks at the ends of a message survive the file's quote rule.
        {"RotateMessagesList", QStringList(), QStringList{QStringLiteral("'Hi'"), QStringLiteral("Sale | now \"50%\"")},
         "\"'Hi'\tSale | now \"50%\"\"", 0},
        {"FaviconBadgeCBX", false, true, "1", 0},
        {"ClockTimingCBX", false, true, "1", 0},
        {"AnalyticsCBX", false, true, "1", 0},
        {"TitlePlaceholderCBX", false, true, "1", 0},
        {"WelcomeBackCBX", false, true, "1", 0},
        {"WelcomeBackEdit", QStringLiteral("Welcome back!"), QStringLiteral("Hi {title}"), "Hi {title}", 0},
        {"WelcomeBackCB", 2, 9, "9", 10},
        {"SoundAfterClickCBX", false, true, "1", 0},
        {"OnceScopeCB", 0, 2, "2", 3},
        {"OnceDaysCB", 0, 364, "364", 365},
        {"LanguagesCBX", false, true, "1", 0},
        {"LanguageMessagesList", QStringList(),
         QStringList{QStringLiteral("de=Komm zurück!"), QStringLiteral("fr-CA=A = b")},
         "\"de=Komm zur\xC3\xBC"
         "ck!\tfr-CA=A = b\"",
         0},
    };
    return all;
}

// Shared by `defaults_data` and `roundTrip_data`; the column order here is the order of the `<<`
// values below.
void addRowColumns()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("defaultValue");
    QTest::addColumn<QVariant>("other");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<int>("listSize");
    for (const Row &r : rows())
        QTest::newRow(r.key) << QString::fromLatin1(r.key) << r.defaultValue << r.other << r.written << r.listSize;
}

} // namespace

namespace {

// The setting a file key names; the table must know it.
SettingKey keyOf(const QString &name)
{
    // qFatal stops the whole test run, not just the current row, so a key missing from the table
    // cannot be mistaken for a failed comparison.
    const SettingsModel::Setting *s = SettingsModel::find(name);
    if (!s)
        qFatal("no setting named %s", qPrintable(name));
    return s->id;
}

} // namespace

// Each slot with a `_data` twin runs once per row that the twin adds; `init` runs before every
// slot and row.
class TestSettingsModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void tableIsTheSettingsInFileOrder();
    void defaults_data() { addRowColumns(); }
    void defaults();
    void roundTrip_data() { addRowColumns(); }
    void roundTrip();
    void outOfRangeIndex_data();
    void outOfRangeIndex();
    void restoreDefaults();
    void textListInFile_data();
    void textListInFile();

private:
    // Lives as long as the test object and is shared by all the slots; only the file inside it is
    // reset between them.
    QTemporaryDir m_dir;
    QString m_path;
};

void TestSettingsModel::init()
{
    QVERIFY(m_dir.isValid());
    m_path = m_dir.filePath(QStringLiteral("quorble.ini"));
    // Drops any file left by the previous slot, so a test that loads without writing first would
    // see no file.
    QFile::remove(m_path);
}

void TestSettingsModel::tableIsTheSettingsInFileOrder()
{
    QStringList expected;
    for (const Row &r : rows())
        expected << QString::fromLatin1(r.key);
    QStringList keys;
    for (const SettingsModel::Setting &s : SettingsModel::table())
        keys << s.key;
    QCOMPARE(keys, expected);
    QVERIFY(!SettingsModel::find(QStringLiteral("WorkingDir"))); // kept apart, by WorkingFolder
}

void TestSettingsModel::defaults()
{
    QFETCH(QString, key);
    QFETCH(QVariant, defaultValue);
    QFETCH(int, listSize);
    const SettingsModel::Setting *setting = SettingsModel::find(key);
    QVERIFY(setting);
    QCOMPARE(setting->listSize, listSize);
    // A setting counts as a list index exactly when it has a list size; `listSize` 0 means a plain
    // value.
    QCOMPARE(setting->kind() == SettingsModel::Kind::ListIndex, listSize > 0);
    // A fresh model, an empty file and the generator's own defaults agree.
    QCOMPARE(SettingsModel().value(keyOf(key)), defaultValue);
    QCOMPARE(setting->valueIn(EmbedSettings()), defaultValue);
    // A file holding only the section header, so every key is missing and the loader must fall
    // back to each default.
    writeBytes(m_path, "[SETTINGS]\n");
    QCOMPARE(setting->valueIn(SettingsStore::load(m_path, QStringLiteral("/install/")).value().settings), defaultValue);
}

void TestSettingsModel::roundTrip()
{
    QFETCH(QString, key);
    QFETCH(QVariant, defaultValue);
    QFETCH(QVariant, other);
    QFETCH(QByteArray, written);
    SettingsModel model;
    QSignalSpy changed(&model, &SettingsModel::changed);
    // `setValue` returns true when it accepts the value, even when nothing changes, which is why
    // the repeat on the next line also passes.
    QVERIFY(model.setValue(keyOf(key), other));
    QVERIFY(model.setValue(keyOf(key), other)); // the same value again is no change
    // The repeated set must not emit again: exactly one `changed`, carrying the key that moved.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(settingName(changed.first().first().value<SettingKey>()), key);
    QCOMPARE(model.value(keyOf(key)), other);
    // Generation sees it.
    QCOMPARE(SettingsModel::find(key)->valueIn(model.toEmbedSettings()), other);

    const Result<void> saved = SettingsStore::save(m_path, model.toEmbedSettings());
    QVERIFY2(saved.ok(), qPrintable(saved.errorText()));
    // The leading newline keeps the match from landing inside a longer key, since the section
    // header always comes first; for example, VolumeCB must appear as the whole line
    // `VolumeCB=10`.
    QVERIFY(readBytes(m_path).contains("\n" + key.toLatin1() + "=" + written + "\n"));
    SettingsModel again;
    QSignalSpy againChanged(&again, &SettingsModel::changed);
    again.assign(SettingsStore::load(m_path, QStringLiteral("/install/")).value().settings);
    // Text values come back trimmed, everything else as written; only this key moved off its default.
    const QVariant expected = other.typeId() == QMetaType::QString ? QVariant(other.toString().trimmed()) : other;
    QCOMPARE(again.value(keyOf(key)), expected);
    // `assign` emits only for values that differ from the fresh model's; if a trimmed value equals
    // the default, no signal is expected.
    QCOMPARE(againChanged.size(), expected == defaultValue ? 0 : 1);
    // The saved file came from a model where only this key changed, so every other setting must
    // load back at its default.
    for (const SettingsModel::Setting &s : SettingsModel::table()) {
        if (s.key != key)
            QCOMPARE(again.value(s.id), s.defaultValue);
    }
}

// Only list settings get rows, three per setting: the first index past the end (equal to
// `listSize`), -1 and 1000.
void TestSettingsModel::outOfRangeIndex_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("defaultValue");
    for (const Row &r : rows()) {
        if (r.listSize == 0)
            continue;
        QTest::addRow("%s one past the end", r.key)
            << QString::fromLatin1(r.key) << r.listSize << r.defaultValue.toInt();
        QTest::addRow("%s negative", r.key) << QString::fromLatin1(r.key) << -1 << r.defaultValue.toInt();
        QTest::addRow("%s far off", r.key) << QString::fromLatin1(r.key) << 1000 << r.defaultValue.toInt();
    }
}

void TestSettingsModel::outOfRangeIndex()
{
    QFETCH(QString, key);
    QFETCH(int, index);
    QFETCH(int, defaultValue);
    // For example, VolumeCB has 11 entries, so 0 through 10 are valid; the row "one past the end"
    // writes `VolumeCB=11`, and loading must return the default of 8.
    writeBytes(m_path, "[SETTINGS]\n" + key.toLatin1() + "=" + QByteArray::number(index) + "\n");
    const SettingsStore::Loaded loaded = SettingsStore::load(m_path, QStringLiteral("/install/")).value();
    QCOMPARE(SettingsModel::find(key)->valueIn(loaded.settings), QVariant(defaultValue));
    // The model refuses it too, and keeps what it had.
    SettingsModel model;
    // Index 1 is valid for every list setting here, since the smallest list size is 3; it gives
    // the model a non-default value to keep.
    QVERIFY(model.setValue(keyOf(key), 1));
    // The spy is made after the valid set, so only the refused set could add signals.
    QSignalSpy changed(&model, &SettingsModel::changed);
    QVERIFY(!model.setValue(keyOf(key), index));
    QCOMPARE(model.value(keyOf(key)), QVariant(1));
    QCOMPARE(changed.size(), 0);
}

void TestSettingsModel::restoreDefaults()
{
    SettingsModel model;
    // Every row's `other` differs from its default, so after this loop each setting is off its
    // default.
    for (const Row &r : rows())
        QVERIFY(model.setValue(keyOf(QString::fromLatin1(r.key)), r.other));
    QSignalSpy changed(&model, &SettingsModel::changed);
    // Every setting goes back to its default, so one `changed` per setting is expected, in table
    // order.
    model.restoreDefaults();
    QStringList keys;
    for (const QList<QVariant> &args : changed)
        keys << settingName(args.first().value<SettingKey>());
    QStringList expected;
    for (const Row &r : rows()) {
        expected << QString::fromLatin1(r.key);
        QCOMPARE(model.value(keyOf(QString::fromLatin1(r.key))), r.defaultValue);
    }
    QCOMPARE(keys, expected);
}

QTEST_GUILESS_MAIN(TestSettingsModel)

// Lists as a hand-edited or cut file gives them: empty entries go, a lost closing mark is no text.
void TestSettingsModel::textListInFile_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("quoted") << QByteArray("\"a\tb\"") << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("unquoted") << QByteArray("a\tb") << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("empty entries") << QByteArray("\"\ta\t \t\tb\t\"")
                                   << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("empty") << QByteArray("\"\"") << QStringList();
    // The value opens a quote that never closes and is longer than the file's value limit. The
    // test expects a single entry of `MaxValueLength - 1` x's, one fewer than the cap.
    QTest::newRow("cut at the limit") << "\"" + QByteArray(2100, 'x')
                                      << QStringList{QString(IniFile::MaxValueLength - 1, QLatin1Char('x'))};
}

void TestSettingsModel::textListInFile()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, expected);
    // The key comes after the section header, as the loader reads it; any other key is absent and
    // stays at its default.
    writeBytes(m_path, "[SETTINGS]\nRotateMessagesList=" + line + "\n");
    QCOMPARE(SettingsStore::load(m_path, QStringLiteral("/install/")).value().settings.rotateMessages, expected);
}

#include "tst_settingsmodel.moc"
