/*
 * Builds the TLS configuration for the Qt clients, starting from Qt's default and requiring TLS
 * 1.2 or later with peer verification.
 */
#include "core/online/FetchSettings.h"

#include <QSslConfiguration>

QSslConfiguration FetchSettings::sslConfiguration() const
{
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.setProtocol(QSsl::TlsV1_2OrLater);
    conf.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!extraCaCertificates.isEmpty()) {
        QList<QSslCertificate> cas = conf.caCertificates();
        // Falls back to the system store, so the extra authorities are added to it rather than
        // replacing it.
        if (cas.isEmpty())
            cas = QSslConfiguration::systemCaCertificates();
        conf.setCaCertificates(cas + extraCaCertificates);
    }
    return conf;
}
