#include "core/online/CappedReply.h"

#include "core/online/CountingTunnel.h"
#include "core/online/FetchRules.h"

#include <QNetworkAccessManager>

namespace {

// What a server may send before its response headers are complete: the headers themselves, and the
// TLS handshake (certificate chain included) and record framing around them.
constexpr qint64 kHeadAllowance = FetchRules::kMaxHeaderBytes + 64LL * 1024;
// Qt's HTTP client parses on a thread of its own: once the relay holds a server back, the headers
// that did come get this long to be reported before the answer counts as too large.
constexpr int kHeaderGraceMs = 1000;

// What the server may send once the headers are in: the body, and the framing around it (TLS records,
// chunk sizes), generously.
qint64 bodyAllowance(qint64 maxBodyBytes)
{
    return maxBodyBytes + maxBodyBytes / 8 + 64LL * 1024;
}

} // namespace

CappedReply::CappedReply(const QNetworkRequest &request, const ReplyLimits &limits, QObject *parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
    , m_request(request)
    , m_limits(limits)
{
    for (QTimer *timer : {&m_deadline, &m_connectTimer, &m_stallTimer, &m_headerGrace})
        timer->setSingleShot(true);
    m_deadline.setInterval(limits.deadlineMs);
    m_connectTimer.setInterval(limits.connectTimeoutMs);
    m_stallTimer.setInterval(limits.stallTimeoutMs);
    m_headerGrace.setInterval(kHeaderGraceMs);
    // The transfer time-out only notices silence; a server dripping a byte at a time needs a deadline.
    connect(&m_deadline, &QTimer::timeout, this, [this] { cancel(QNetworkReply::OperationCanceledError); });
    connect(&m_connectTimer, &QTimer::timeout, this, [this] { cancel(QNetworkReply::TimeoutError); });
    connect(&m_stallTimer, &QTimer::timeout, this, [this] { cancel(QNetworkReply::TimeoutError); });
    connect(&m_headerGrace, &QTimer::timeout, this, &CappedReply::tooLarge);
    m_deadline.start();
    startHop(request.url());
}

CappedReply::~CappedReply()
{
    if (m_reply && !m_done) {
        // Cancelled, not finished: nobody hears of it.
        disconnect(m_reply, nullptr, this, nullptr);
        m_reply->abort();
    }
}

void CappedReply::startHop(const QUrl &url)
{
    ++m_hops;
    const bool secure = url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    const int port = url.port(secure ? 443 : 80);
    auto *tunnel = new CountingTunnel(url.host(), quint16(port), kHeadAllowance, this);
    if (!FetchRules::isFetchableUrl(url) || port <= 0 || port > 65535 || !tunnel->listen(m_limits.relayAddress)) {
        // No relay, no request: going out directly would drop the bound on the headers.
        delete tunnel;
        QMetaObject::invokeMethod(
            this, [this] { finish(QNetworkReply::ProxyConnectionRefusedError); }, Qt::QueuedConnection);
        return;
    }
    m_tunnel = tunnel;
    m_manager->setProxy(tunnel->proxy());

    QNetworkRequest request = m_request;
    request.setUrl(url);
    // Redirects are followed here, one relay per hop, each with a deadline of the whole call's.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    m_headersSeen = false;
    m_reply = m_manager->get(request);

    connect(tunnel, &CountingTunnel::serverActivity, this, [this] {
        if (m_stallTimer.isActive())
            m_stallTimer.start();
    });
    connect(tunnel, &CountingTunnel::headLimitReached, this, [this] {
        if (m_headersSeen)
            tooLarge();
        else
            m_headerGrace.start();
    });
    if (m_limits.connectTimeoutMs > 0)
        m_connectTimer.start();
    connect(m_reply, &QNetworkReply::requestSent, this, [this] {
        m_connectTimer.stop();
        if (m_limits.stallTimeoutMs > 0)
            m_stallTimer.start();
    });
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &CappedReply::headersArrived);
    // Taken as it arrives: progress reports come only now and then, and a flood would pile up in the
    // reply's own buffer before one of them showed the size.
    connect(m_reply, &QNetworkReply::readyRead, this, [this] { append(m_reply->readAll()); });
    connect(m_reply, &QNetworkReply::finished, this, &CappedReply::hopFinished);
}

void CappedReply::headersArrived()
{
    if (!m_reply || m_headersSeen)
        return;
    m_headersSeen = true;
    m_headerGrace.stop();
    m_connectTimer.stop();
    if (m_tunnel)
        m_tunnel->allowBody(bodyAllowance(m_limits.maxBodyBytes));
    if (m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > m_limits.maxBodyBytes)
        tooLarge();
}

void CappedReply::hopFinished()
{
    if (m_done || !m_reply)
        return;
    QNetworkReply *reply = m_reply;
    if (m_cancelReason == QNetworkReply::NoError && !m_oversized)
        append(reply->readAll());
    if (m_done)
        return;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    const bool redirect = status.isValid() && status.toInt() >= 300 && status.toInt() < 400 && !target.isEmpty();
    if (redirect && m_limits.maxRedirects > 0 && m_cancelReason == QNetworkReply::NoError && !m_oversized &&
        reply->error() == QNetworkReply::NoError) {
        const QUrl next = reply->url().resolved(target);
        if (m_hops > m_limits.maxRedirects) {
            finish(QNetworkReply::TooManyRedirectsError);
        } else if (!FetchRules::isFetchableUrl(next)) {
            finish(QNetworkReply::ProtocolUnknownError);
        } else if (reply->url().scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 &&
                   next.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0) {
            // Never from TLS down to plain text.
            finish(QNetworkReply::InsecureRedirectError);
        } else {
            dropHop();
            m_body.clear();
            m_stallTimer.stop();
            m_headerGrace.stop();
            startHop(next);
        }
        return;
    }
    m_status = status.isValid() ? status.toInt() : 0;
    m_contentType = reply->rawHeader("Content-Type");
    if (m_oversized)
        finish(QNetworkReply::OperationCanceledError);
    else if (m_cancelReason != QNetworkReply::NoError)
        finish(m_cancelReason);
    else
        finish(reply->error());
}

void CappedReply::append(const QByteArray &data)
{
    if (m_oversized || m_done)
        return;
    m_body += data;
    if (m_body.size() > m_limits.maxBodyBytes)
        tooLarge();
}

void CappedReply::tooLarge()
{
    if (m_oversized || m_done)
        return;
    m_oversized = true;
    m_body.clear();
    m_body.squeeze();
    cancel(QNetworkReply::OperationCanceledError);
}

void CappedReply::cancel(QNetworkReply::NetworkError error)
{
    if (m_done)
        return;
    if (m_cancelReason == QNetworkReply::NoError)
        m_cancelReason = error;
    if (m_reply && !m_reply->isFinished())
        m_reply->abort(); // reports finished() at once, which ends the call
    else
        finish(error);
}

void CappedReply::finish(QNetworkReply::NetworkError error)
{
    if (m_done)
        return;
    m_done = true;
    for (QTimer *timer : {&m_deadline, &m_connectTimer, &m_stallTimer, &m_headerGrace})
        timer->stop();
    m_error = error;
    // A transfer cut short, by a limit or a time-out, leaves no body worth keeping.
    if (m_oversized || m_cancelReason != QNetworkReply::NoError) {
        m_body.clear();
        m_body.squeeze();
    }
    dropHop();
    emit finished();
}

void CappedReply::dropHop()
{
    if (m_reply) {
        disconnect(m_reply, nullptr, this, nullptr);
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    if (m_tunnel) {
        m_tunnel->deleteLater();
        m_tunnel = nullptr;
    }
}
