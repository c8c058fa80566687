#pragma once

#include <QHostAddress>
#include <QList>
#include <QSslCertificate>

class QSslConfiguration;

// Time-outs, trust and relay address of the three web clients. The program runs with the defaults;
// the test suite builds its own, trusting the certificate authority of its servers on 127.0.0.1 and with time-outs
// short enough not to be waited out.
struct FetchSettings
{
    int firstClientTimeoutMs = 30000;   // first client: the whole call, as patient as a browser
    int connectTimeoutMs = 10000;       // second client: TCP and TLS set-up of each hop
    int stallTimeoutMs = 8000;          // second client: longest silence once a request is sent
    int secondClientDeadlineMs = 30000; // second client: whole call, however steadily a server drips
    int bannerTimeoutMs = 30000;        // whole transfer of the banner download
    // Where each request's counting relay listens. Tests name an address that cannot be had, to see
    // that a request without its relay fails instead of going out directly.
    QHostAddress relayAddress{QHostAddress::LocalHost};
    // Certificates trusted besides the system's store (none in the program itself).
    QList<QSslCertificate> extraCaCertificates;

    // TLS 1.2 or newer, verified against the system's trust store (plus any extra authority).
    QSslConfiguration sslConfiguration() const;
};
