#include "online/CappedReply.h"

#include "online/CountingTunnel.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

CappedReply::CappedReply(QNetworkRequest request, qint64 maxBytes, int deadlineMs, QObject *parent,
                         int headerDeadlineMs)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
    , m_maxBytes(maxBytes)
{
    // Every byte the server sends passes a counting relay, response headers included: Qt keeps header
    // lines in memory without a limit. Room for the headers (64 KiB), TLS framing and the handshake.
    auto *tunnel = new CountingTunnel(maxBytes + maxBytes / 16 + 256 * 1024, this);
    if (tunnel->listen())
        m_manager->setProxy(tunnel->proxy());
    request.setTransferTimeout(deadlineMs);
    m_reply = m_manager->get(request);
    // The transfer time-out only notices silence; a server dripping a byte at a time needs a deadline.
    QTimer::singleShot(deadlineMs, m_reply, [reply = m_reply.data()] { reply->abort(); });
    // Qt reports no header line before the last: a server streaming header lines must also finish
    // them in time (the relay above bounds their memory).
    auto *headerDeadline = new QTimer(m_reply);
    headerDeadline->setSingleShot(true);
    connect(headerDeadline, &QTimer::timeout, m_reply, [reply = m_reply.data()] { reply->abort(); });
    headerDeadline->start(qMin(deadlineMs, headerDeadlineMs));
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this, headerDeadline] {
        headerDeadline->stop();
        if (m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > m_maxBytes)
            tooLarge();
    });
    // Taken as it arrives: progress reports come only now and then, and a flood would pile up in the
    // reply's own buffer before one of them showed the size.
    connect(m_reply, &QNetworkReply::readyRead, this, [this] { append(m_reply->readAll()); });
    connect(m_reply, &QNetworkReply::finished, this, [this] {
        // A transfer cut short, by the cap or the deadline, leaves no body worth keeping.
        if (m_reply->error() == QNetworkReply::OperationCanceledError)
            m_body.clear();
        else
            append(m_reply->readAll());
        emit finished();
    });
}

CappedReply::~CappedReply()
{
    if (!m_reply)
        return;
    // Cancelled, not finished: nobody hears of it.
    disconnect(m_reply, nullptr, this, nullptr);
    m_reply->abort();
}

void CappedReply::append(const QByteArray &data)
{
    if (m_oversized)
        return;
    m_body += data;
    if (m_body.size() > m_maxBytes)
        tooLarge();
}

void CappedReply::tooLarge()
{
    if (m_oversized)
        return;
    m_oversized = true;
    m_body.clear();
    m_body.squeeze();
    m_reply->abort();
}
