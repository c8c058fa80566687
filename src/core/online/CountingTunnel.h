#pragma once

#include <QNetworkProxy>
#include <QObject>
#include <QTcpServer>

// A SOCKS5 relay on 127.0.0.1 for the requests of one network manager. It counts every byte a
// server sends, response headers included, and drops the server once it has sent more than the
// limit; the client's side then stays silent until the request's own deadline ends it. Qt's HTTP client keeps response header lines in memory without any limit and reports
// none of them before the last; passing its connections through here is what bounds that memory.
// TLS runs end to end through it: the relay only ever sees the encrypted bytes.
class CountingTunnel : public QObject
{
    Q_OBJECT

public:
    CountingTunnel(qint64 maxBytesFromServer, QObject *parent = nullptr);

    // Starts listening on a free loopback port; false when no port could be had.
    bool listen();
    // The proxy a network manager needs to send its connections through this relay.
    QNetworkProxy proxy() const;

private:
    void accept();

    QTcpServer m_server;
    qint64 m_maxBytesFromServer = 0;
};
