/*
 * Tests IniFile and SettingsStore. IniFile reads string, integer and boolean values from a named
 * section and writes keys into that section while keeping every other byte. SettingsStore loads
 * and saves EmbedSettings and the working folder through that file. Every test works on one
 * quorble.ini in a temporary folder that init clears; it writes raw bytes first, then checks
 * either the values read or the exact bytes written. Rows near the 16 MiB cap check that large
 * files are still read and rewritten. The failure tests check that a load or write that cannot be
 * done names the path and leaves what is on disk unchanged.
 */
#include "core/settings/IniFile.h"
#include "core/settings/SettingsStore.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Files just under the 16 MiB cap made of the shortest lines: each line used to cost a pass over the
// whole file for every key read, and a few hundred bytes of memory.
constexpr qsizetype kNearlyCap = 16 * 1024 * 1024 - 1024;

QByteArray emptyLines()
{
    // 16,776,192 newlines, 1024 bytes under 16 MiB, so a file with a short section added still
    // stays under the cap.
    return QByteArray(kNearlyCap, '\n');
}

QByteArray shortKeyLines()
{
    // 4,194,048 lines of a=b, exactly kNearlyCap bytes since kNearlyCap is a multiple of 4; the
    // key a matches A when case is ignored, which the write rows rely on.
    return QByteArray("a=b\n").repeated(kNearlyCap / 4);
}

} // namespace

class TestIniFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void readString_data();
    void readString();
    void readNumbers_data();
    void readNumbers();
    void writeKeepsForeignLines_data();
    void writeKeepsForeignLines();
    void settingsRoundTrip();
    void settingsDefaultsAndRanges_data();
    void settingsDefaultsAndRanges();
    void lastWorkingFolder();
    void snapshotIsOneReading();
    void failedWriteKeepsFileAndSaysWhy_data();
    void failedWriteKeepsFileAndSaysWhy();
    void unreadableFileIsNeverWritten_data();
    void unreadableFileIsNeverWritten();

private:
    // One folder for the whole test object; between rows, init clears only the settings path.
    QTemporaryDir m_dir;
    QString m_path;
};

void TestIniFile::init()
{
    QVERIFY(m_dir.isValid());
    m_path = m_dir.filePath(QStringLiteral("quorble.ini"));
    QDir(m_path).removeRecursively(); // a row may leave a folder of that name
    // Then removes any file left at the path, so each row starts with nothing there.
    QFile::remove(m_path);
}

void TestIniFile::readString_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    // Returned whenever the key is not found in the section, including for an empty or unparseable
    // file.
    const QString dflt = QStringLiteral("<default>");
    QTest::newRow("plain") << QByteArray("[SETTINGS]\nMessageEdit=Hello\n") << "MessageEdit"
                           << "Hello";
    QTest::newRow("names ignore case") << QByteArray("[settings]\nmessageedit=Hi\n") << "MessageEdit"
                                       << "Hi";
    QTest::newRow("blanks trimmed") << QByteArray("[SETTINGS]\nMessageEdit =   Hi there  \n") << "MessageEdit"
                                    << "Hi there";
    QTest::newRow("single quotes dropped") << QByteArray("[SETTINGS]\nMessageEdit='Hi'\n") << "MessageEdit"
                                           << "Hi";
    QTest::newRow("double quotes dropped") << QByteArray("[SETTINGS]\nMessageEdit=\"Hi\"\n") << "MessageEdit"
                                           << "Hi";
    // Only the outermost pair is removed, so ''Hi'' keeps one pair of quotes.
    QTest::newRow("only one pair") << QByteArray("[SETTINGS]\nMessageEdit=''Hi''\n") << "MessageEdit"
                                   << "'Hi'";
    // Quotes are removed only when the first and last characters are the same quote.
    QTest::newRow("unmatched quotes kept") << QByteArray("[SETTINGS]\nMessageEdit='Hi\"\n") << "MessageEdit"
                                           << "'Hi\"";
    // A single quote character is both first and last but is not a pair, so it stays.
    QTest::newRow("lone quote kept") << QByteArray("[SETTINGS]\nMessageEdit='\n") << "MessageEdit"
                                     << "'";
    // Only the first = separates the key from the value.
    QTest::newRow("equals inside value") << QByteArray("[SETTINGS]\nRedirectEdit=https://a.b/?x=1&y=2\n")
                                         << "RedirectEdit"
                                         << "https://a.b/?x=1&y=2";
    QTest::newRow("missing key") << QByteArray("[SETTINGS]\nOther=1\n") << "MessageEdit" << dflt;
    QTest::newRow("other section") << QByteArray("[OTHER]\nMessageEdit=x\n") << "MessageEdit" << dflt;
    QTest::newRow("CR LF file") << QByteArray("[SETTINGS]\r\nMessageEdit=Hi\r\n") << "MessageEdit"
                                << "Hi";
    // The UTF-8 byte-order mark before the section is skipped and the value is decoded as UTF-8.
    QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF[SETTINGS]\nMessageEdit=Gr\xC3\xBC\xC3\x9F"
                                                   "e\n")
                                     << "MessageEdit" << QStringLiteral("Gr\u00fc\u00dfe");
    // Longer values are cut, so 3000 a's read back as 2047.
    QTest::newRow("cut at 2047") << QByteArray("[SETTINGS]\nRedirectEdit=" + QByteArray(3000, 'a') + "\n")
                                 << "RedirectEdit" << QString(2047, QLatin1Char('a'));
    QTest::newRow("empty file") << QByteArray() << "MessageEdit" << dflt;
    // The explicit length of 9 keeps the leading NUL byte; no section is found in these bytes, so
    // the default comes back.
    QTest::newRow("binary junk") << QByteArray("\x00\xff\xfe[\x01]=\n", 9) << "MessageEdit" << dflt;
    // A section opened again later in another case is still searched when the key was not in the
    // earlier block.
    QTest::newRow("section again later")
        << QByteArray("[SETTINGS]\nX=1\n[OTHER]\nMessageEdit=no\n[settings]\nMessageEdit=late\n") << "MessageEdit"
        << "late";
    // With the same key twice in a section, the first line wins.
    QTest::newRow("first of two lines wins")
        << QByteArray("[SETTINGS]\nMessageEdit=one\nmessageedit=two\n") << "MessageEdit"
        << "one";
    // The key comes after nearly 16 MiB of lines and must still be found.
    QTest::newRow("nearly 16 MiB of empty lines first") << emptyLines() + "[SETTINGS]\nMessageEdit=Hi\n"
                                                        << "MessageEdit"
                                                        << "Hi";
    QTest::newRow("nearly 16 MiB of short key lines first") << "[SETTINGS]\n" + shortKeyLines() + "MessageEdit=Hi\n"
                                                            << "MessageEdit"
                                                            << "Hi";
}

void TestIniFile::readString()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    writeBytes(m_path, file);
    QCOMPARE(IniFile(m_path).readString(QStringLiteral("SETTINGS"), key, QStringLiteral("<default>")), expected);
}

void TestIniFile::readNumbers_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("asInteger"); // default 8
    QTest::addColumn<bool>("asBoolTrueDefault");
    QTest::addColumn<bool>("asBoolFalseDefault");
    // A value that is not a number gives the default for both integers and bools: yes, abc and
    // blank all follow the default passed in.
    QTest::newRow("yes") << QByteArray("yes") << 8 << true << false;
    // For bools, any non-zero number reads true and 0 reads false, whatever the default.
    QTest::newRow("2") << QByteArray("2") << 2 << true << true;
    QTest::newRow("0") << QByteArray("0") << 0 << false << false;
    // A 0x prefix is read as hexadecimal; in the quoted row the quotes are dropped before parsing.
    QTest::newRow("0x5") << QByteArray("0x5") << 5 << true << true;
    QTest::newRow("abc") << QByteArray("abc") << 8 << true << false;
    QTest::newRow("quoted 3") << QByteArray("'3'") << 3 << true << true;
    QTest::newRow("blank") << QByteArray("") << 8 << true << false;
    QTest::newRow("-1") << QByteArray("-1") << -1 << true << true;
}

void TestIniFile::readNumbers()
{
    QFETCH(QByteArray, value);
    QFETCH(int, asInteger);
    QFETCH(bool, asBoolTrueDefault);
    QFETCH(bool, asBoolFalseDefault);
    writeBytes(m_path, "[SETTINGS]\nK=" + value + "\n");
    const IniFile ini(m_path);
    const QString s = QStringLiteral("SETTINGS");
    const QString k = QStringLiteral("K");
    QCOMPARE(ini.readInteger(s, k, 8), asInteger);
    QCOMPARE(ini.readBool(s, k, true), asBoolTrueDefault);
    QCOMPARE(ini.readBool(s, k, false), asBoolFalseDefault);
}

void TestIniFile::writeKeepsForeignLines_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    // Every row writes A=1 and then B=two into SETTINGS; with no file, the section is created
    // holding them in that order.
    QTest::newRow("new file") << QByteArray() << QByteArray("[SETTINGS]\nA=1\nB=two\n");
    // b=old becomes B=two in place, while the missing A goes after the section's last non-blank
    // line, ahead of the blank line before [Other].
    QTest::newRow("replaced in place, any case")
        << QByteArray("; my notes\n[Settings]\nb=old\nX=keep\n\n[Other]\nA=9\n")
        << QByteArray("; my notes\n[Settings]\nB=two\nX=keep\nA=1\n\n[Other]\nA=9\n");
    QTest::newRow("appended to its section") << QByteArray("[SETTINGS]\nX=1\n\n[OTHER]\nY=2\n")
                                             << QByteArray("[SETTINGS]\nX=1\nA=1\nB=two\n\n[OTHER]\nY=2\n");
    // A missing section is added at the end of the file, with no blank line before it.
    QTest::newRow("section added") << QByteArray("[OTHER]\nY=2\n")
                                   << QByteArray("[OTHER]\nY=2\n[SETTINGS]\nA=1\nB=two\n");
    QTest::newRow("CR LF kept") << QByteArray("[SETTINGS]\r\nA=0\r\n") << QByteArray("[SETTINGS]\r\nA=1\r\nB=two\r\n");
    // Lines the write does not change come back byte for byte, whatever their encoding or line end.
    QTest::newRow("Windows-1252 comment kept") << QByteArray("; caf\xe9 \x93notes\x94\n[SETTINGS]\nA=0\n")
                                               << QByteArray("; caf\xe9 \x93notes\x94\n[SETTINGS]\nA=1\nB=two\n");
    QTest::newRow("odd bytes in another section kept")
        << QByteArray("[SETTINGS]\nA=0\n[Other]\nName=\xff\xfe\x00x\n")
        << QByteArray("[SETTINGS]\nA=1\nB=two\n[Other]\nName=\xff\xfe\x00x\n");
    QTest::newRow("Windows-1252 value of another key kept") << QByteArray("[SETTINGS]\nNote=Gr\xfc\xdf\nB=two\n")
                                                            << QByteArray("[SETTINGS]\nNote=Gr\xfc\xdf\nB=two\nA=1\n");
    QTest::newRow("byte-order mark kept")
        << QByteArray("\xEF\xBB\xBF[SETTINGS]\nA=0\n") << QByteArray("\xEF\xBB\xBF[SETTINGS]\nA=1\nB=two\n");
    // A replaced line keeps its own line end; the added B line ends in CR LF here, after a line
    // ending in CR LF.
    QTest::newRow("mixed line ends kept") << QByteArray("; a\n; b\r\n[SETTINGS]\r\nA=0\nX=1\r\n")
                                          << QByteArray("; a\n; b\r\n[SETTINGS]\r\nA=1\nX=1\r\nB=two\r\n");
    // After lone-CR endings, the added line ends in LF instead.
    QTest::newRow("lone CR line ends kept")
        << QByteArray("[SETTINGS]\rA=0\rX=1\r") << QByteArray("[SETTINGS]\rA=1\rX=1\rB=two\n");
    // An unterminated last line stays unterminated when it is replaced.
    QTest::newRow("no final line end, last line replaced")
        << QByteArray("[SETTINGS]\nB=two\nA=0") << QByteArray("[SETTINGS]\nB=two\nA=1");
    // When a line must follow an unterminated last line, a line end is added to that line first.
    QTest::newRow("no final line end, line added after it")
        << QByteArray("[SETTINGS]\nX=1") << QByteArray("[SETTINGS]\nX=1\nA=1\nB=two\n");
    // The value is the same, yet the key takes the writer's case: b=two becomes B=two.
    QTest::newRow("unchanged value keeps its spelling")
        << QByteArray("[SETTINGS]\nA=1\nb=two\n") << QByteArray("[SETTINGS]\nA=1\nB=two\n");
    // A file already holding A=1 and B=two comes back unchanged, CR LF included.
    QTest::newRow("same line untouched") << QByteArray("[SETTINGS]\r\nA=1\r\nB=two\r\n")
                                         << QByteArray("[SETTINGS]\r\nA=1\r\nB=two\r\n");
    QTest::newRow("blank lines and trailing blanks kept")
        << QByteArray("\n\n[SETTINGS]  \n\n  \nA=0\n\n\n") << QByteArray("\n\n[SETTINGS]  \n\n  \nA=1\nB=two\n\n\n");
    // The later [settings] block is left alone: A is added to the first block and the later A=0
    // stays, although reading searches both blocks.
    QTest::newRow("written into the section's first block only")
        << QByteArray("[SETTINGS]\nX=1\n[Other]\nY=2\n[settings]\nA=0\n")
        << QByteArray("[SETTINGS]\nX=1\nA=1\nB=two\n[Other]\nY=2\n[settings]\nA=0\n");
    // Of the two A lines, only the first is replaced.
    QTest::newRow("first of two lines replaced")
        << QByteArray("[SETTINGS]\na=0\nA=5\n") << QByteArray("[SETTINGS]\nA=1\nA=5\nB=two\n");
    QTest::newRow("nearly 16 MiB of empty lines kept")
        << "[SETTINGS]\nA=0\n" + emptyLines() << "[SETTINGS]\nA=1\nB=two\n" + emptyLines();
    // "a" is "A" in another case: its first line is the one replaced.
    QTest::newRow("nearly 16 MiB of short key lines kept")
        << "[SETTINGS]\n" + shortKeyLines() << "[SETTINGS]\nA=1\n" + shortKeyLines().sliced(4) + "B=two\n";
}

void TestIniFile::writeKeepsForeignLines()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    // The new-file row writes nothing, so the path, cleared by init, does not exist.
    if (!before.isEmpty())
        writeBytes(m_path, before);
    const Result<void> written =
        IniFile(m_path).writeStrings(QStringLiteral("SETTINGS"), {{QStringLiteral("A"), QStringLiteral("1")},
                                                                  {QStringLiteral("B"), QStringLiteral("two")}});
    QVERIFY2(written.ok(), qPrintable(written.errorText()));
    QCOMPARE(readBytes(m_path), after);
}

void TestIniFile::settingsRoundTrip()
{
    EmbedSettings s;
    // Written with its blanks, as the bytes checked below show, and read back trimmed.
    s.activationDelay = QStringLiteral(" 12 ");
    s.once = true;
    s.pulsate = false;
    // Text that is not a number is stored and returned as it is.
    s.pulseDelay = QStringLiteral("abc");
    // Characters used by the file's syntax, plus one outside the Basic Multilingual Plane, must
    // survive the round trip.
    s.message = QStringLiteral("Don't go \u00e9\u4e2d\U0001F600 = ; [x]");
    s.redirectUrl = QStringLiteral("https://shop.example/?a=1&b='2'");
    s.enableSound = false;
    // The top values of the ranges that settingsDefaultsAndRanges checks: volume 10 and sound 19.
    s.volumeIndex = 10;
    s.soundIndex = 19;
    s.repeatIndex = 0;
    s.soundDelay = QStringLiteral("-4");
    s.customSound = QStringLiteral("https://my.example/s.mp3");
    QVERIFY(SettingsStore::save(m_path, s).ok());
    // Saved after the settings, so WorkingDir ends up last in the file.
    QVERIFY(SettingsStore::saveWorkingDir(m_path, QStringLiteral("/home/u/out/")).ok());
    // The second argument is the folder returned when none is stored.
    const SettingsStore::Loaded l = SettingsStore::load(m_path, QStringLiteral("/install/")).value();
    QCOMPARE(l.workingDir, QStringLiteral("/home/u/out/"));
    // Text values come back trimmed; everything else as written.
    QCOMPARE(l.settings.activationDelay, QStringLiteral("12"));
    QCOMPARE(l.settings.once, true);
    QCOMPARE(l.settings.pulsate, false);
    QCOMPARE(l.settings.pulseDelay, s.pulseDelay);
    QCOMPARE(l.settings.message, s.message);
    QCOMPARE(l.settings.redirectUrl, s.redirectUrl);
    QCOMPARE(l.settings.enableSound, false);
    QCOMPARE(l.settings.volumeIndex, 10);
    QCOMPARE(l.settings.soundIndex, 19);
    QCOMPARE(l.settings.repeatIndex, 0);
    QCOMPARE(l.settings.soundDelay, s.soundDelay);
    QCOMPARE(l.settings.customSound, s.customSound);
    // The keys stand in their usual order.
    const QByteArray bytes = readBytes(m_path);
    // Booleans are written as 1 and 0, and text values untrimmed.
    QVERIFY(bytes.startsWith("[SETTINGS]\nActivationDelayEdit= 12 \nOnceCBX=1\nPulsateCBX=0\n"));
    // The visitor options follow the twelve settings the file has always had.
    QVERIFY(bytes.contains("\nCustomSoundEdit=https://my.example/s.mp3\nReducedMotionCBX=0\n"));
    QVERIFY(bytes.contains("\nClockTimingCBX=0\nAnalyticsCBX=0\n"));
    QVERIFY(bytes.endsWith("\nWelcomeBackCB=2\nSoundAfterClickCBX=0\nOnceScopeCB=0\nOnceDaysCB=0\nLanguagesCBX="
                           "0\nLanguageMessagesList=\"\"\nWorkingDir=/home/u/out/\n"));
}

void TestIniFile::settingsDefaultsAndRanges_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("volume");
    QTest::addColumn<int>("sound");
    QTest::addColumn<int>("repeat");
    // With no keys, volume, sound and repeat default to 8, 0 and 3.
    QTest::newRow("no keys") << QByteArray("[SETTINGS]\n") << 8 << 0 << 3;
    // These rows show the limits: volume 0 to 10, sound 0 to 19 and repeat 0 to 8; a value one
    // past the top, or a negative one, falls back to the default.
    QTest::newRow("in range") << QByteArray("[SETTINGS]\nVolumeCB=0\nSoundCB=19\nRepeatCB=8\n") << 0 << 19 << 8;
    QTest::newRow("above range") << QByteArray("[SETTINGS]\nVolumeCB=11\nSoundCB=20\nRepeatCB=9\n") << 8 << 0 << 3;
    QTest::newRow("negative") << QByteArray("[SETTINGS]\nVolumeCB=-1\nSoundCB=-5\nRepeatCB=-1\n") << 8 << 0 << 3;
    // 0x5 reads as 5, abc falls back to 0, and $2 reads as 2.
    QTest::newRow("hex and junk") << QByteArray("[SETTINGS]\nVolumeCB=0x5\nSoundCB=abc\nRepeatCB=$2\n") << 5 << 0 << 2;
    // Every key of a load comes from one reading of the file.
    QTest::newRow("nearly 16 MiB of empty lines") << emptyLines() + "[SETTINGS]\nVolumeCB=0\nSoundCB=19\nRepeatCB=8\n"
                                                  << 0 << 19 << 8;
    QTest::newRow("nearly 16 MiB of short key lines")
        << "[SETTINGS]\n" + shortKeyLines() + "VolumeCB=0\nSoundCB=19\nRepeatCB=8\n"
        << 0 << 19 << 8;
    // Without a [SETTINGS] line none of the key lines count, so every value is its default.
    QTest::newRow("nearly 16 MiB of short key lines, no section") << shortKeyLines() << 8 << 0 << 3;
}

void TestIniFile::settingsDefaultsAndRanges()
{
    QFETCH(QByteArray, file);
    QFETCH(int, volume);
    QFETCH(int, sound);
    QFETCH(int, repeat);
    writeBytes(m_path, file);
    const SettingsStore::Loaded l = SettingsStore::load(m_path, QStringLiteral("/install/")).value();
    QCOMPARE(l.settings.volumeIndex, volume);
    QCOMPARE(l.settings.soundIndex, sound);
    QCOMPARE(l.settings.repeatIndex, repeat);
    // No WorkingDir key, so the fallback folder is returned.
    QCOMPARE(l.workingDir, QStringLiteral("/install/"));
    // Defaults for two keys that these rows never write.
    QCOMPARE(l.settings.activationDelay, QStringLiteral("3"));
    QCOMPARE(l.settings.pulsate, true);
}

void TestIniFile::lastWorkingFolder()
{
    // No file yet, so the fallback comes back.
    QCOMPARE(SettingsStore::lastWorkingFolder(m_path, QStringLiteral("/install/")), QStringLiteral("/install/"));
    writeBytes(m_path, "[SETTINGS]\nWorkingDir=none\n");
    // The stored value is returned as it stands, even when it is not a path.
    QCOMPARE(SettingsStore::lastWorkingFolder(m_path, QStringLiteral("/install/")), QStringLiteral("none"));
    writeBytes(m_path, "[SETTINGS]\nWorkingDir=/data/lists/\n");
    QCOMPARE(SettingsStore::lastWorkingFolder(m_path, QStringLiteral("/install/")), QStringLiteral("/data/lists/"));
}

// A file replaced after it was read does not change what the reading answers.
void TestIniFile::snapshotIsOneReading()
{
    writeBytes(m_path, "[SETTINGS]\nMessageEdit=first\nVolumeCB=2\n");
    // read() returns one snapshot, and the queries below answer from it alone.
    const IniFile::Snapshot first = IniFile(m_path).read().value();
    writeBytes(m_path, "[SETTINGS]\nMessageEdit=second\n");
    // In a snapshot, too, section and key match in any case.
    QCOMPARE(first.readString(QStringLiteral("settings"), QStringLiteral("messageEDIT"), QString()),
             QStringLiteral("first"));
    QCOMPARE(first.readInteger(QStringLiteral("SETTINGS"), QStringLiteral("VolumeCB"), 8), 2);
    const IniFile::Snapshot second = IniFile(m_path).read().value();
    QCOMPARE(second.readString(QStringLiteral("SETTINGS"), QStringLiteral("MessageEdit"), QString()),
             QStringLiteral("second"));
    // The second file lacks VolumeCB, so the default 8 comes back.
    QCOMPARE(second.readInteger(QStringLiteral("SETTINGS"), QStringLiteral("VolumeCB"), 8), 8);
}

void TestIniFile::failedWriteKeepsFileAndSaysWhy_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("missing folder") << "missing folder";
    // The last step of the save fails: the file was moved away and a folder put in its place after
    // the new bytes were written. The save says so, and the moved file and the folder stay as they were.
    QTest::newRow("replaced by a folder before the rename") << "folder before rename";
}

void TestIniFile::failedWriteKeepsFileAndSaysWhy()
{
    QFETCH(QString, fault);
    QString path = m_path;
    const QString moved = m_path + QStringLiteral(".moved");
    const QByteArray old = "; mine\n[SETTINGS]\nA=0\n";
    // Left empty for the missing-folder row; for the other row it runs inside writeStrings, after
    // the new bytes are written and before the final replacement.
    BeforeReplace beforeReplace;
    if (fault == "missing folder") {
        // The parent folder does not exist, so the write fails.
        path = m_dir.filePath(QStringLiteral("no-such-folder/quorble.ini"));
    } else {
        QFile::remove(moved);
        writeBytes(path, old);
        // Captures path by reference, moves the file aside and puts a folder holding one file at
        // the same path.
        beforeReplace = [&] {
            QVERIFY(QFile::rename(path, moved));
            QVERIFY(QDir().mkdir(path));
            writeBytes(path + QStringLiteral("/inside.txt"), "inside");
        };
    }
    const Result<void> written = IniFile(path).writeStrings(
        QStringLiteral("SETTINGS"), {{QStringLiteral("A"), QStringLiteral("1")}}, beforeReplace);
    // The failed Result converts to false.
    QVERIFY(!written);
    const QString error = written.errorText();
    QVERIFY2(error.contains(path), qPrintable(error));
    QVERIFY2(error.startsWith(QStringLiteral("Unable to write to ")), qPrintable(error));
    if (fault == "folder before rename") {
        QCOMPARE(readBytes(moved), old);
        QCOMPARE(readBytes(path + QStringLiteral("/inside.txt")), QByteArray("inside"));
        // Nothing half-written is left beside them.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("quorble.ini.moved")});
        // Removed here because every row shares the temporary folder; init clears the folder left
        // at the path.
        QVERIFY(QFile::remove(moved));
    }
}

void TestIniFile::unreadableFileIsNeverWritten_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("too large") << "too large";
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("folder") << "folder";
    QTest::newRow("no read permission") << "unreadable";
}

// A settings file the program cannot read is reported, reads as the defaults and is left as it is.
void TestIniFile::unreadableFileIsNeverWritten()
{
    QFETCH(QString, kind);
    QByteArray content;
    if (kind == "too large") {
        // 16 MiB of x alone, plus the other lines, puts the file over the size cap.
        content = "[SETTINGS]\nMessageEdit=mine\n; " + QByteArray(16 * 1024 * 1024, 'x') + "\n";
        writeBytes(m_path, content);
    } else if (kind == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(m_path).constData(), 0600), 0);
    } else if (kind == "folder") {
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("quorble.ini")));
    } else {
        if (::geteuid() == 0)
            QSKIP("root reads any file");
        content = "[SETTINGS]\nMessageEdit=mine\n";
        writeBytes(m_path, content);
        // Write permission only, so the file exists but cannot be read.
        QVERIFY(QFile::setPermissions(m_path, QFileDevice::WriteOwner));
    }
    // Taken before the calls so the kind of entry at the path can be compared afterwards.
    const QFileInfo before(m_path);

    const Result<SettingsStore::Loaded> loaded = SettingsStore::load(m_path, QStringLiteral("/install/"));
    QVERIFY(!loaded);
    // The load error names the path in native form.
    QVERIFY2(loaded.errorText().contains(QDir::toNativeSeparators(m_path)), qPrintable(loaded.errorText()));

    // Saving the defaults must fail rather than replace a file whose contents were never read.
    const Result<void> saved = SettingsStore::save(m_path, EmbedSettings());
    QVERIFY(!saved);
    QVERIFY2(saved.errorText().startsWith(QStringLiteral("Unable to write to ") + m_path),
             qPrintable(saved.errorText()));
    // Storing only the working folder fails as well.
    const Result<void> savedFolder = SettingsStore::saveWorkingDir(m_path, QStringLiteral("/elsewhere/"));
    QVERIFY(!savedFolder);
    QVERIFY(!savedFolder.errorText().isEmpty());

    const QFileInfo after(m_path);
    // The path is still a file, a folder or neither, just as before.
    QCOMPARE(after.isFile(), before.isFile());
    QCOMPARE(after.isDir(), before.isDir());
    if (!content.isEmpty()) {
        // Read permission is given back so the bytes can be compared; the FIFO and folder rows
        // have no content to compare.
        QVERIFY(QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(readBytes(m_path), content);
    }
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
