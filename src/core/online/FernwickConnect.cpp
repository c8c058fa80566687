#include "online/FernwickConnect.h"

#include "online/CappedReply.h"
#include "online/CurlFetch.h"
#include "online/FetchRules.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QUrl>

namespace {

// A reply that carries a server's answer, whatever its status; anything else is a transport failure.
bool isServerAnswer(const QNetworkReply *reply)
{
    // Without a status code no HTTP response arrived at all, as after a refused connection, a
    // failed handshake or a time-out.
    if (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return false;
    const int e = reply->error();
    // Qt derives these two error ranges from 4xx and 5xx statuses, so the server still answered; a
    // 404 gives ContentNotFoundError and its body is decoded.
    return e == QNetworkReply::NoError
        || (e >= QNetworkReply::ContentAccessDenied && e <= QNetworkReply::UnknownContentError)
        || (e >= QNetworkReply::InternalServerError && e <= QNetworkReply::UnknownServerError);
}

} // namespace

FernwickConnect::FernwickConnect(FetchSettings settings, QObject *parent)
    : QObject(parent)
    , m_settings(std::move(settings))
{
}

FernwickConnect::~FernwickConnect()
{
    // Stop the worker thread before the object it reports to goes away.
    m_secondClient.reset();
}

FernwickConnect *FernwickConnect::get(const QString &address, const FetchSettings &settings, QObject *context,
                                      std::function<void(const QString &)> done)
{
    auto *fetch = new FernwickConnect(settings, context);
    connect(fetch, &FernwickConnect::finished, context, [fetch, done = std::move(done)](const QString &result) {
        // Deletion waits for the event loop, so the fetch is still alive while it finishes
        // emitting.
        fetch->deleteLater();
        done(result);
    });
    fetch->start(address);
    return fetch;
}

void FernwickConnect::start(const QString &address)
{
    // A call while a fetch is in progress is ignored.
    if (m_running)
        return;
    m_running = true;
    m_address = FetchRules::upgradeScheme(address);
    if (!FetchRules::isFetchableAddress(m_address)) {
        // Only web addresses are fetched; a file or an unknown scheme is no answer from the maker.
        QMetaObject::invokeMethod(this, [this] { finish(FetchRules::kErrorResult); }, Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request{QUrl(m_address, QUrl::TolerantMode)};
    request.setSslConfiguration(m_settings.sslConfiguration());
    m_firstClient = new CappedReply(request, FetchRules::kMaxTextBytes, m_settings.firstClientTimeoutMs, this,
                                    m_settings.headerTimeoutMs);
    connect(m_firstClient, &CappedReply::finished, this, &FernwickConnect::firstClientFinished);
}

void FernwickConnect::firstClientFinished()
{
    // The pointer is cleared first; deleteLater keeps the reply readable until this method
    // returns.
    CappedReply *download = m_firstClient;
    m_firstClient = nullptr;
    download->deleteLater();
    QString result = FetchRules::kErrorResult;
    // An oversized body is a failure even when the server answered.
    if (!download->isOversized() && isServerAnswer(download->reply()))
        result = FetchRules::decodeBody(download->body(), download->reply()->rawHeader("Content-Type"));
    // A body that is literally "ERROR" also hands the address to the second client.
    if (FetchRules::needsSecondClient(result))
        startSecondClient();
    else
        finish(result);
}

void FernwickConnect::startSecondClient()
{
    // The callback runs on this object's thread, and the destructor resets this member before the
    // object goes away.
    m_secondClient =
        std::make_unique<CurlFetch>(m_address, m_settings, this, [this](const QString &result) { finish(result); });
}

void FernwickConnect::finish(const QString &result)
{
    // Guards against a second emit, such as a late result arriving after the run has already
    // ended.
    if (!m_running)
        return;
    m_running = false;
    emit finished(result);
}
