#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>

// Time-outs and trust shared by the three web clients. The setters exist for the test suite, which
// runs its own certificate authority on 127.0.0.1 and cannot wait out the real time-outs; nothing
// a user can reach changes them.
class FetchSettings
{
public:
    static int firstClientTimeoutMs();   // whole transfer of the first client
    static int connectTimeoutMs();       // second client: TCP and TLS set-up
    static int stallTimeoutMs();         // second client: longest silence once a request is sent
    static int bannerTimeoutMs();        // whole transfer of the banner download
    static int secondClientDeadlineMs(); // second client: whole transfer, however steadily a server drips

    static void setTimeouts(int firstClientMs, int connectMs, int stallMs, int bannerMs);
    static void setSecondClientDeadlineMs(int ms);
    static void setExtraCaCertificates(const QList<QSslCertificate> &certificates);
    static void reset();

    // Certificates trusted besides the system's store (empty in the program itself).
    static QList<QSslCertificate> extraCaCertificates();
    static QByteArray extraCaPem();

    // TLS 1.2 or newer, verified against the system's trust store (plus any extra authority).
    static QSslConfiguration sslConfiguration();
};
