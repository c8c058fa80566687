/*
 * Port 0 lets the system choose a free loopback port, which is closed again and returned.
 */
#include "ClosedPort.h"

#include <QHostAddress>
#include <QTcpServer>

quint16 closedLocalPort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        qFatal("Cannot bind a port on 127.0.0.1: %s", qPrintable(server.errorString()));
    const quint16 port = server.serverPort();
    server.close();
    return port;
}
