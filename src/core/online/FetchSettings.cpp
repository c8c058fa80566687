#include "online/FetchSettings.h"

#include <QSslConfiguration>

QByteArray FetchSettings::extraCaPem() const
{
    QByteArray pem;
    for (const QSslCertificate &c : extraCaCertificates)
        pem += c.toPem();
    return pem;
}

QSslConfiguration FetchSettings::sslConfiguration() const
{
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.setProtocol(QSsl::TlsV1_2OrLater);
    conf.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!extraCaCertificates.isEmpty()) {
        QList<QSslCertificate> cas = conf.caCertificates();
        if (cas.isEmpty())
            cas = QSslConfiguration::systemCaCertificates();
        conf.setCaCertificates(cas + extraCaCertificates);
    }
    return conf;
}
