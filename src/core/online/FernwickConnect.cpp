#include "online/FernwickConnect.h"

#include "online/CurlFetch.h"
#include "online/FetchRules.h"
#include "online/FetchSettings.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {

// A reply that carries a server's answer, whatever its status; anything else is a transport failure.
bool isServerAnswer(const QNetworkReply *reply)
{
    if (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return false;
    const int e = reply->error();
    return e == QNetworkReply::NoError
        || (e >= QNetworkReply::ContentAccessDenied && e <= QNetworkReply::UnknownContentError)
        || (e >= QNetworkReply::InternalServerError && e <= QNetworkReply::UnknownServerError);
}

} // namespace

FernwickConnect::FernwickConnect(QObject *parent)
    : QObject(parent)
{
}

FernwickConnect::~FernwickConnect()
{
    // Stop the worker thread before the object it reports to goes away.
    m_curl.reset();
    if (m_reply)
        m_reply->abort();
}

FernwickConnect *FernwickConnect::get(const QString &curl, QObject *context, std::function<void(const QString &)> done)
{
    auto *fetch = new FernwickConnect(context);
    connect(fetch, &FernwickConnect::finished, context, [fetch, done = std::move(done)](const QString &s) {
        fetch->deleteLater();
        done(s);
    });
    fetch->start(curl);
    return fetch;
}

void FernwickConnect::start(const QString &curl)
{
    if (m_running)
        return;
    m_running = true;
    m_address = FetchRules::upgradeScheme(curl);
    if (!FetchRules::isFetchableAddress(m_address)) {
        // Only web addresses are fetched; a file or an unknown scheme is no answer from the maker.
        QMetaObject::invokeMethod(this, [this] { finish(FetchRules::kErrorResult); }, Qt::QueuedConnection);
        return;
    }
    m_manager = new QNetworkAccessManager(this);
    QNetworkRequest request{QUrl(m_address, QUrl::TolerantMode)};
    request.setSslConfiguration(FetchSettings::sslConfiguration());
    request.setTransferTimeout(FetchSettings::firstClientTimeoutMs());
    m_reply = m_manager->get(request);
    // The transfer time-out only notices silence; a server dripping a byte at a time needs a deadline.
    QTimer::singleShot(FetchSettings::firstClientTimeoutMs(), m_reply, [reply = m_reply.data()] { reply->abort(); });
    // The body is taken as it arrives and counted here: progress reports come only now and then, and
    // a flood would pile up in the reply's own buffer before one of them showed the size.
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        if (m_reply && m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > FetchRules::kMaxTextBytes)
            tooLarge();
    });
    connect(m_reply, &QNetworkReply::readyRead, this, [this] {
        if (!m_reply)
            return;
        m_body += m_reply->readAll();
        if (m_body.size() > FetchRules::kMaxTextBytes)
            tooLarge();
    });
    connect(m_reply, &QNetworkReply::finished, this, &FernwickConnect::firstClientFinished);
}

void FernwickConnect::firstClientFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    m_reply = nullptr;
    reply->deleteLater();
    QString result = FetchRules::kErrorResult;
    if (!m_oversized && isServerAnswer(reply)) {
        const QByteArray body = std::exchange(m_body, {}) + reply->readAll();
        if (body.size() <= FetchRules::kMaxTextBytes)
            result = FetchRules::decodeBody(body, reply->rawHeader("Content-Type"));
    }
    m_manager->deleteLater();
    m_manager = nullptr;
    if (FetchRules::needsSecondClient(result))
        startSecondClient();
    else
        finish(result);
}

void FernwickConnect::tooLarge()
{
    m_oversized = true;
    m_body.clear();
    if (m_reply)
        m_reply->abort();
}

void FernwickConnect::startSecondClient()
{
    m_curl = std::make_unique<CurlFetch>(m_address, this, [this](const QString &s) { finish(s); });
}

void FernwickConnect::finish(const QString &s)
{
    if (!m_running)
        return;
    m_running = false;
    emit finished(s);
}
