#include "core/online/WebTextFetch.h"

#include "core/online/CappedReply.h"
#include "core/online/FetchRules.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QUrl>

namespace {

// The first client takes any answer the server gives, whatever its status; anything else (no answer,
// a transport failure, a body that cannot be inflated, a limit or a time-out) is a failure.
bool isServerAnswer(const CappedReply &client)
{
    if (client.status() == 0 || client.isOversized())
        return false;
    const int e = client.error();
    if (e == QNetworkReply::NoError)
        return true;
    // The errors Qt derives from an error status; with a success status they report a broken body.
    return client.status() >= 400 &&
           ((e >= QNetworkReply::ContentAccessDenied && e <= QNetworkReply::UnknownContentError) ||
            (e >= QNetworkReply::InternalServerError && e <= QNetworkReply::UnknownServerError));
}

// The second client takes only a success: an error status fails like a broken connection.
bool isSuccess(const CappedReply &client)
{
    return client.error() == QNetworkReply::NoError && !client.isOversized() && client.status() > 0 &&
           client.status() < 400;
}

} // namespace

WebTextFetch::WebTextFetch(FetchSettings settings, QObject *parent)
    : QObject(parent)
    , m_settings(std::move(settings))
{}

WebTextFetch::~WebTextFetch() = default;

WebTextFetch *WebTextFetch::get(const QString &address, const FetchSettings &settings, QObject *context,
                                std::function<void(const QString &)> done)
{
    auto *fetch = new WebTextFetch(settings, context);
    connect(fetch, &WebTextFetch::finished, context, [fetch, done = std::move(done)](const QString &result) {
        fetch->deleteLater();
        done(result);
    });
    fetch->start(address);
    return fetch;
}

void WebTextFetch::start(const QString &address)
{
    if (m_started)
        return;
    m_started = true;
    m_address = FetchRules::upgradeScheme(address);
    if (!FetchRules::isFetchableAddress(m_address)) {
        // Only web addresses are fetched; a file or an unknown scheme is no answer from the maker.
        QMetaObject::invokeMethod(
            this, [this] { finish(FetchRules::kErrorResult); }, Qt::QueuedConnection);
        return;
    }
    // The first client keeps the network manager's defaults, redirects followed as Qt would (up to 50,
    // never from https to http); it waits as a browser would, up to its deadline.
    QNetworkRequest request{QUrl(m_address, QUrl::TolerantMode)};
    request.setSslConfiguration(m_settings.sslConfiguration());
    ReplyLimits limits;
    limits.maxBodyBytes = FetchRules::kMaxTextBytes;
    limits.deadlineMs = m_settings.firstClientTimeoutMs;
    limits.maxRedirects = 50;
    limits.relayAddress = m_settings.relayAddress;
    m_client = new CappedReply(request, limits, this);
    connect(m_client, &CappedReply::finished, this, &WebTextFetch::firstClientFinished);
}

void WebTextFetch::firstClientFinished()
{
    CappedReply *client = m_client;
    client->deleteLater();
    QString result = FetchRules::kErrorResult;
    if (isServerAnswer(*client))
        result = FetchRules::decodeBody(client->body(), client->contentType());
    if (!FetchRules::needsSecondClient(result)) {
        finish(result);
        return;
    }
    // The second client presents itself as a desktop browser over HTTP/1.1, with a cookie jar of its
    // own for this call (its network manager's), at most 20 redirects and time-outs for connecting and
    // for each silence.
    QNetworkRequest request{QUrl(m_address, QUrl::TolerantMode)};
    request.setSslConfiguration(m_settings.sslConfiguration());
    request.setRawHeader("User-Agent", FetchRules::kBrowserUserAgent);
    request.setRawHeader("Accept", FetchRules::kAcceptHeader);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    ReplyLimits limits;
    limits.maxBodyBytes = FetchRules::kMaxTextBytes;
    limits.deadlineMs = m_settings.secondClientDeadlineMs;
    limits.maxRedirects = 20;
    limits.connectTimeoutMs = m_settings.connectTimeoutMs;
    limits.stallTimeoutMs = m_settings.stallTimeoutMs;
    limits.relayAddress = m_settings.relayAddress;
    m_client = new CappedReply(request, limits, this);
    connect(m_client, &CappedReply::finished, this, &WebTextFetch::secondClientFinished);
}

void WebTextFetch::secondClientFinished()
{
    CappedReply *client = m_client;
    client->deleteLater();
    finish(isSuccess(*client) ? FetchRules::decodeBody(client->body(), client->contentType())
                              : QString(FetchRules::kErrorResult));
}

void WebTextFetch::finish(const QString &result)
{
    if (m_finished)
        return;
    m_finished = true;
    emit finished(result);
}
