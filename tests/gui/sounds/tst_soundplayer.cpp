/*
 * Tests SoundPlayer against a small HTTP server on 127.0.0.1. Without an audio plugin, play()
 * creates no media player and reports why through the failed signal. With the plugin, it loads
 * served WAV and MP3 sounds, and each new sound replaces the previous player. An address whose
 * port refuses connections is also reported through failed. Each test ends by checking that its
 * FakeDesktop recorded no warning and no error, so problems may reach the user only through
 * failed.
 */
#include "ClosedPort.h"
#include "FakeDesktop.h"
#include "gui/sounds/SoundPlayer.h"

#include <QAudioOutput>
#include <QFile>
#include <QMediaPlayer>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

namespace {

// Serves the files of the fixture folder over plain HTTP on 127.0.0.1.
class FileServer : public QTcpServer
{
public:
    FileServer()
    {
        // Several connections can queue before this slot runs, so it takes them all. Each socket
        // is answered once its request head is complete, and it deletes itself when the client
        // disconnects.
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] { answer(s); });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }

    // Request targets in arrival order, with any query kept, so a test can wait until a given file
    // has been fetched.
    QStringList requested;

private:
    void answer(QTcpSocket *s)
    {
        // Peeking leaves a partial head in the socket until a later readyRead brings the blank
        // line. Only the first 8192 bytes are looked at.
        const QByteArray head = s->peek(8192);
        if (!head.contains("\r\n\r\n"))
            return;
        s->readAll();
        // The target is the second space-separated word of the request line: "GET /beep.wav
        // HTTP/1.1" gives "/beep.wav".
        const QByteArray path = head.split(' ').value(1);
        requested << QString::fromLatin1(path);
        // The query stays in the file name, so "/beep.wav?again" finds no file and is answered
        // with a 404.
        QFile f(QStringLiteral(QUORBLE_SOUND_FIXTURES) + QString::fromLatin1(path));
        if (path.contains("..") || !f.open(QIODevice::ReadOnly)) {
            s->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            s->disconnectFromHost();
            return;
        }
        const QByteArray body = f.readAll();
        const QByteArray type = path.endsWith(".mp3") ? "audio/mpeg" : "audio/wav";
        // Content-Length marks where the body ends, and the server then closes its own side.
        s->write("HTTP/1.1 200 OK\r\nContent-Type: " + type + "\r\nContent-Length: " + QByteArray::number(body.size()) +
                 "\r\nConnection: close\r\n\r\n" + body);
        s->disconnectFromHost();
    }
};

} // namespace

static QMediaPlayer *mediaPlayer(const SoundPlayer &player)
{
    return qobject_cast<QMediaPlayer *>(player.player());
}

class TestSoundPlayer : public QObject
{
    Q_OBJECT

private slots:
    void withoutPluginNothingPlaysAndTheStatusSaysWhy();
    void loadsServedSounds_data();
    void loadsServedSounds();
    void unreachableAddressIsSaidWithoutABox();
};

// A plugin folder that does not exist leaves SoundPlayer with no backend. play() still records the
// source, but it creates no player and emits failed exactly once.
void TestSoundPlayer::withoutPluginNothingPlaysAndTheStatusSaysWhy()
{
    FakeDesktop desktop;
    SoundPlayer player;
    player.setPluginDirectory(QStringLiteral("/nonexistent"));
    QSignalSpy failed(&player, &SoundPlayer::failed);
    const QString address = QStringLiteral("http://127.0.0.1:%1/a.mp3").arg(closedLocalPort());
    player.play(address);
    QCOMPARE(player.source(), QUrl(address));
    QVERIFY(!player.player());
    QCOMPARE(failed.size(), 1);
    QVERIFY(failed.first().first().toString().contains(QStringLiteral("sound support is not installed")));
    QVERIFY(desktop.warnings.isEmpty() && desktop.errors.isEmpty());
}

void TestSoundPlayer::loadsServedSounds_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("wav") << "/beep.wav";
    QTest::newRow("mp3") << "/beep.mp3";
}

void TestSoundPlayer::loadsServedSounds()
{
    QFETCH(QString, file);
    FakeDesktop desktop;
    FileServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const QString url = QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(file);

    // The event loop keeps turning while the sound opens: a zero timer ticks on every turn (a fixed
    // interval could miss a load that finishes within it).
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&] { ++ticks; });
    ticker.start(0);

    SoundPlayer player;
    player.setPluginDirectory(QStringLiteral(QUORBLE_PLUGIN_BUILD_DIR));
    player.play(url);
    QVERIFY(mediaPlayer(player));
    QCOMPARE(player.source(), QUrl(url));
    // Waiting for the fetch first separates a sound that was never requested from one that fails
    // to decode.
    QTRY_VERIFY_WITH_TIMEOUT(server.requested.contains(file), 10000);
    // Any status from loaded onward counts, because a short sound may already be buffering or
    // finished when it is checked.
    const auto loaded = [&] {
        const QMediaPlayer::MediaStatus st = mediaPlayer(player)->mediaStatus();
        return st == QMediaPlayer::LoadedMedia || st == QMediaPlayer::BufferingMedia ||
               st == QMediaPlayer::BufferedMedia || st == QMediaPlayer::EndOfMedia;
    };
    QTRY_VERIFY_WITH_TIMEOUT(loaded(), 10000);
    QVERIFY(ticks > 0);
    QCOMPARE(mediaPlayer(player)->audioOutput()->volume(), 1.0f);
    QVERIFY(desktop.warnings.isEmpty() && desktop.errors.isEmpty());

    // A new sound replaces the one before, which is stopped and goes away.
    QPointer<QMediaPlayer> before = mediaPlayer(player);
    player.play(url + QStringLiteral("?again"));
    QCOMPARE(mediaPlayer(player)->source(), QUrl(url + QStringLiteral("?again")));
    QTRY_VERIFY(before.isNull());
}

void TestSoundPlayer::unreachableAddressIsSaidWithoutABox()
{
    FakeDesktop desktop;
    // The port is bound, noted and released, so a connection to it is refused.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close(); // nothing listens there any more
    SoundPlayer player;
    player.setPluginDirectory(QStringLiteral(QUORBLE_PLUGIN_BUILD_DIR));
    QSignalSpy failed(&player, &SoundPlayer::failed);
    player.play(QStringLiteral("http://127.0.0.1:%1/missing.mp3").arg(port));
    QVERIFY(mediaPlayer(player));
    // The test waits for the player to give up, either with an invalid status or with an error,
    // before looking for the message.
    QTRY_VERIFY_WITH_TIMEOUT(mediaPlayer(player)->mediaStatus() == QMediaPlayer::InvalidMedia ||
                                 mediaPlayer(player)->error() != QMediaPlayer::NoError,
                             10000);
    // Said in the status line instead of a box.
    const auto refusedSaid = [&] {
        // failed may fire more than once with different texts; any emission with the reachability
        // wording passes.
        for (const QList<QVariant> &args : failed) {
            if (args.first().toString().contains(QStringLiteral("could not be reached")))
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(refusedSaid(), 10000);
    QVERIFY(desktop.warnings.isEmpty());
    QVERIFY(desktop.errors.isEmpty());
}

QTEST_MAIN(TestSoundPlayer)
#include "tst_soundplayer.moc"
