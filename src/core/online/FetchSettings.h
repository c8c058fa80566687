#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>

class QSslConfiguration;

// Time-outs and trust of the three web clients. The program runs with the defaults; the test suite
// builds its own, trusting the certificate authority of its servers on 127.0.0.1 and with time-outs
// short enough not to be waited out.
struct FetchSettings
{
    int firstClientTimeoutMs = 10000;   // whole transfer of the first client
    int connectTimeoutMs = 10000;       // second client: TCP and TLS set-up
    int stallTimeoutMs = 8000;          // second client: longest silence once a request is sent
    int bannerTimeoutMs = 30000;        // whole transfer of the banner download
    int secondClientDeadlineMs = 30000; // second client: whole transfer, however steadily a server drips
    // First client and banner: the complete response headers, connecting included. Qt neither counts
    // nor limits header lines, so this time is all that bounds the memory a header flood takes.
    int headerTimeoutMs = 5000;
    // Certificates trusted besides the system's store (none in the program itself).
    QList<QSslCertificate> extraCaCertificates;

    QByteArray extraCaPem() const;
    // TLS 1.2 or newer, verified against the system's trust store (plus any extra authority).
    QSslConfiguration sslConfiguration() const;
};
