#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

class CountingTunnel;
class QNetworkAccessManager;

// How one web client reads: its limits in bytes and time, and how far it follows redirects.
struct ReplyLimits
{
    qint64 maxBodyBytes = 0;
    int deadlineMs = 30000;   // the whole call, every hop included
    int maxRedirects = 0;     // 0: a redirect answer is the answer
    int connectTimeoutMs = 0; // each hop's TCP and TLS set-up; 0: only the deadline
    int stallTimeoutMs = 0;   // longest silence once a hop's request is sent; 0: only the deadline
    QHostAddress relayAddress{QHostAddress::LocalHost};
};

// One GET whose answer is held in memory up to a size limit and must end within a deadline. Each
// call has a network manager of its own, so no connection or cookie outlives it; cookies set by one
// hop of a redirect chain go back on the later hops. Every hop's one connection passes a counting
// relay of its own (CountingTunnel), so the response headers, which Qt neither counts nor limits, are
// bounded by bytes: 64 KiB of them. The body is counted as it arrives; a Content-Length above the limit
// ends the transfer at once. When a relay cannot be had, the call fails: it never goes out directly.
// Deleting the object cancels the call; from inside finished(), delete it with deleteLater().
class CappedReply : public QObject
{
    Q_OBJECT

public:
    CappedReply(const QNetworkRequest &request, const ReplyLimits &limits, QObject *parent = nullptr);
    ~CappedReply() override;

    // After finished(): how the last hop ended (NoError for any answer with a success status),
    QNetworkReply::NetworkError error() const { return m_error; }
    // its HTTP status (0: no answer came), its Content-Type,
    int status() const { return m_status; }
    QByteArray contentType() const { return m_contentType; }
    // and its whole body; nothing when the answer outgrew a limit or missed the deadline.
    QByteArray body() const { return m_body; }
    bool isOversized() const { return m_oversized; }
    // Requests sent, the first one and every redirect.
    int hops() const { return m_hops; }

signals:
    void finished();

private:
    void startHop(const QUrl &url);
    void hopFinished();
    void headersArrived();
    void append(const QByteArray &data);
    void tooLarge();
    void cancel(QNetworkReply::NetworkError error);
    void finish(QNetworkReply::NetworkError error);
    void dropHop();

    QNetworkAccessManager *m_manager = nullptr;
    QNetworkRequest m_request;
    const ReplyLimits m_limits;
    QPointer<QNetworkReply> m_reply;
    QPointer<CountingTunnel> m_tunnel;
    QTimer m_deadline;
    QTimer m_connectTimer;
    QTimer m_stallTimer;
    QTimer m_headerGrace;
    QByteArray m_body;
    QByteArray m_contentType;
    QNetworkReply::NetworkError m_error = QNetworkReply::NoError;
    QNetworkReply::NetworkError m_cancelReason = QNetworkReply::NoError;
    int m_status = 0;
    int m_hops = 0;
    bool m_headersSeen = false; // of the current hop
    bool m_oversized = false;
    bool m_done = false;
};
