#include "online/FetchSettings.h"

namespace {

constexpr int kFirstClientMs = 10000;
constexpr int kConnectMs = 10000;
constexpr int kStallMs = 8000;
constexpr int kBannerMs = 30000;
constexpr int kSecondClientDeadlineMs = 30000;

int g_firstClientMs = kFirstClientMs;
int g_connectMs = kConnectMs;
int g_stallMs = kStallMs;
int g_bannerMs = kBannerMs;
int g_secondClientDeadlineMs = kSecondClientDeadlineMs;
QList<QSslCertificate> g_extraCa;

} // namespace

int FetchSettings::firstClientTimeoutMs()
{
    return g_firstClientMs;
}

int FetchSettings::connectTimeoutMs()
{
    return g_connectMs;
}

int FetchSettings::stallTimeoutMs()
{
    return g_stallMs;
}

int FetchSettings::bannerTimeoutMs()
{
    return g_bannerMs;
}

int FetchSettings::secondClientDeadlineMs()
{
    return g_secondClientDeadlineMs;
}

void FetchSettings::setSecondClientDeadlineMs(int ms)
{
    g_secondClientDeadlineMs = ms;
}

void FetchSettings::setTimeouts(int firstClientMs, int connectMs, int stallMs, int bannerMs)
{
    g_firstClientMs = firstClientMs;
    g_connectMs = connectMs;
    g_stallMs = stallMs;
    g_bannerMs = bannerMs;
}

void FetchSettings::setExtraCaCertificates(const QList<QSslCertificate> &certificates)
{
    g_extraCa = certificates;
}

void FetchSettings::reset()
{
    setTimeouts(kFirstClientMs, kConnectMs, kStallMs, kBannerMs);
    g_secondClientDeadlineMs = kSecondClientDeadlineMs;
    g_extraCa.clear();
}

QList<QSslCertificate> FetchSettings::extraCaCertificates()
{
    return g_extraCa;
}

QByteArray FetchSettings::extraCaPem()
{
    QByteArray pem;
    for (const QSslCertificate &c : g_extraCa)
        pem += c.toPem();
    return pem;
}

QSslConfiguration FetchSettings::sslConfiguration()
{
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.setProtocol(QSsl::TlsV1_2OrLater);
    conf.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!g_extraCa.isEmpty()) {
        QList<QSslCertificate> cas = conf.caCertificates();
        if (cas.isEmpty())
            cas = QSslConfiguration::systemCaCertificates();
        conf.setCaCertificates(cas + g_extraCa);
    }
    return conf;
}
