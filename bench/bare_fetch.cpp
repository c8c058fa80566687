// The honest floor for a program that must fetch at start: the bare reference window, plus one HTTPS
// GET through Qt Network to the address in QUORBLE_BENCH_FETCH_URL, sent just after the window is
// shown. Nothing limits or relays the request, and the answer (or failure) is dropped.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QUrl url(qEnvironmentVariable("QUORBLE_BENCH_FETCH_URL"));
    if (!url.isValid() || url.host().isEmpty()) {
        qWarning("usage: QUORBLE_BENCH_FETCH_URL=https://host:port/path quorble_bare_fetch");
        return 2;
    }
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setCentralWidget(new QLabel(QStringLiteral("Hello"), &window));
    window.resize(800, 600);
    window.show();
    QNetworkAccessManager manager;
    QTimer::singleShot(0, &manager, [&manager, url] {
        QNetworkReply *reply = manager.get(QNetworkRequest(url));
        QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    });
    return app.exec();
}
