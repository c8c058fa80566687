// Stand-alone stalled server for the start-up comparison: listens on 127.0.0.1:PORT, accepts and
// never answers. Prints "listening" once it is ready; runs until it is terminated.
#include "StallServer.h"

#include <cstdio>
#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    bool ok = false;
    const uint port = args.size() == 2 ? args.at(1).toUInt(&ok) : 0;
    if (!ok || port == 0 || port > 65535) {
        std::fprintf(stderr, "usage: quorble_stallserver PORT\n");
        return 2;
    }
    StallServer server;
    if (!server.listenOnLoopback(quint16(port))) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%u: %s\n", port, qPrintable(server.errorString()));
        return 1;
    }
    std::printf("listening\n");
    std::fflush(stdout);
    return app.exec();
}
