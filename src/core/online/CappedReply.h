#pragma once

#include "online/FetchSettings.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>

class QNetworkAccessManager;
class QNetworkRequest;

// One GET whose answer is held in memory up to a size limit and must end within a deadline. The
// body is counted as it arrives, so a flood never piles up unseen; a Content-Length above the limit
// ends the transfer at once. The response headers, which Qt neither counts nor limits, pass a counting
// relay that cuts the connection past the limit, and must all be in within headerDeadlineMs. Each request has a network manager of its own, so no connection or
// cookie outlives it; deleting the object cancels the request. From inside finished(), delete it
// with deleteLater().
class CappedReply : public QObject
{
    Q_OBJECT

public:
    // headerDeadlineMs: longest wait for the complete response headers, connecting included.
    CappedReply(QNetworkRequest request, qint64 maxBytes, int deadlineMs, QObject *parent = nullptr,
                int headerDeadlineMs = FetchSettings().headerTimeoutMs);
    ~CappedReply() override;

    // After finished(): the reply's status, error and headers; its body is taken from body().
    const QNetworkReply *reply() const { return m_reply; }
    // The whole body; nothing when the answer outgrew the limit or missed the deadline.
    QByteArray body() const { return m_body; }
    bool isOversized() const { return m_oversized; }

signals:
    void finished();

private:
    void append(const QByteArray &data);
    void tooLarge();

    QNetworkAccessManager *m_manager = nullptr;
    QPointer<QNetworkReply> m_reply;
    qint64 m_maxBytes = 0;
    QByteArray m_body;
    bool m_oversized = false;
};
