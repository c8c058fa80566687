// The generator's and the output commands' bytes against files captured from a known-good build:
// moving the templates, reflowing their lines or changing an escape shows up here byte for byte.

#include "core/embed/EmbedGenerator.h"
#include "core/embed/EmbedOutput.h"

#include "TestFiles.h"

#include <QDir>
#include <QTest>

#include <functional>

using MakeBytes = std::function<QByteArray()>;
Q_DECLARE_METATYPE(MakeBytes)

namespace {

const QString kBanner = QStringLiteral("https://quorble.example.com/images/banner.png");

EmbedSettings defaults()
{
    EmbedSettings s;
    s.message = QStringLiteral("Come back, we miss you!");
    return s;
}

// Every option away from its default, and text that has to be escaped in every way the generator knows.
EmbedSettings everything()
{
    EmbedSettings s;
    s.activationDelay = QStringLiteral(" 7 ");
    s.once = true;
    s.pulsate = false;
    s.pulseDelay = QStringLiteral("2");
    s.message =
        QStringLiteral("Don't go </script><!-- C:\\temp \u00dcber \u4e2d\u6587 \U0001F600 line\u2028break\tend");
    s.redirectUrl = QStringLiteral("https://shop.example/it's?a=1&b=</script>\\x");
    s.enableSound = true;
    s.volumeIndex = 10;
    s.soundIndex = 5;
    s.repeatIndex = 8;
    s.soundDelay = QStringLiteral("45");
    s.customSound = QStringLiteral("https://sounds.example/ping\u2029'\u00e9'.mp3");
    return s;
}

EmbedSettings soundOff()
{
    EmbedSettings s;
    s.message = QStringLiteral("Your coupon expires soon");
    s.enableSound = false;
    s.soundIndex = 19;
    s.repeatIndex = 0;
    return s;
}

QString codeFor(const EmbedSettings &s)
{
    const EmbedResult r = EmbedGenerator::generate(s);
    return r.failure == EmbedFailure::None ? r.code : QString();
}

QString goldenPath(const QString &name)
{
    return QStringLiteral(QUORBLE_GOLDEN_DIR "/") + name;
}

// Where a mismatch leaves what was made, for diffing (and for capturing a new golden file on purpose).
QString actualPath(const QString &name)
{
    QDir().mkpath(QStringLiteral("golden-actual"));
    return QDir::current().absoluteFilePath(QStringLiteral("golden-actual/") + name);
}

} // namespace

class TestGoldenOutput : public QObject
{
    Q_OBJECT

private slots:
    void bytes_data();
    void bytes();
};

void TestGoldenOutput::bytes_data()
{
    QTest::addColumn<QString>("golden");
    QTest::addColumn<MakeBytes>("make");

    QTest::newRow("code, defaults") << "code-defaults.txt" << MakeBytes([] { return codeFor(defaults()).toUtf8(); });
    QTest::newRow("code, every option and hostile text")
        << "code-everything.txt" << MakeBytes([] { return codeFor(everything()).toUtf8(); });
    QTest::newRow("code, sound off") << "code-sound-off.txt" << MakeBytes([] { return codeFor(soundOff()).toUtf8(); });
    QTest::newRow("preview page") << "preview.html" << MakeBytes([] {
        return EmbedOutput::previewPage(EmbedOutput::embedCode(codeFor(everything())), kBanner);
    });
    QTest::newRow("saved code file") << "saved-code.txt"
                                     << MakeBytes([] { return EmbedOutput::savedCodeFile(codeFor(everything())); });
}

void TestGoldenOutput::bytes()
{
    QFETCH(QString, golden);
    QFETCH(MakeBytes, make);

    const QByteArray actual = make();
    QVERIFY(!actual.isEmpty());
    const QByteArray expected = readBytes(goldenPath(golden));
    if (actual != expected) {
        writeBytes(actualPath(golden), actual);
        qsizetype at = 0;
        while (at < actual.size() && at < expected.size() && actual.at(at) == expected.at(at))
            ++at;
        QFAIL(qPrintable(QStringLiteral("%1 differs from the golden file from byte %2 on (%3 against %4 bytes); "
                                        "what was made is in %5")
                             .arg(golden)
                             .arg(at)
                             .arg(actual.size())
                             .arg(expected.size())
                             .arg(actualPath(golden))));
    }
}

QTEST_GUILESS_MAIN(TestGoldenOutput)
#include "tst_goldenoutput.moc"
