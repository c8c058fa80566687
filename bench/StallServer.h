#pragma once

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

// A loopback server that accepts every connection, reads whatever arrives and never answers: the
// maker's server on a bad day. Connections stay open until the server goes away.
class StallServer : public QTcpServer
{
public:
    explicit StallServer(QObject *parent = nullptr)
        : QTcpServer(parent)
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
        });
    }

    bool listenOnLoopback(quint16 port = 0) { return listen(QHostAddress::LocalHost, port); }
};

// A loopback port nobody listens on, so a connection is refused at once. Taken from the system and
// released again; another program could claim it in between, which a benchmark can live with.
inline quint16 refusingLoopbackPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}
