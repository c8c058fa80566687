#pragma once

#include "core/online/FetchSettings.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTcpServer>

class QSslSocket;

// One scripted answer of the test server.
struct TestResponse
{
    int status = 200;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    QList<QByteArray> requireCookies; // answered 403 unless the request's Cookie header holds each
    bool silent = false;              // reads the request and never answers
    int delayMs = 0;                  // waits this long before answering

    TestResponse after(int ms) const
    {
        TestResponse r = *this;
        r.delayMs = ms;
        return r;
    }

    static TestResponse text(const QByteArray &body, int status = 200);
    static TestResponse redirect(const QByteArray &location, const QByteArray &setCookie = {});
    static TestResponse never();
};
Q_DECLARE_METATYPE(TestResponse)

// Scripted answers per path (query ignored), used in order; the last one repeats.
using TestRoutes = QHash<QString, QList<TestResponse>>;
Q_DECLARE_METATYPE(TestRoutes)

struct TestRequest
{
    QByteArray target;                     // path and query
    QHash<QByteArray, QByteArray> headers; // names in lower case
};

// An HTTPS server on 127.0.0.1 for the online tests. Trusted: a certificate of the test authority
// (testAuthority()); Untrusted: a self-signed certificate no client trusts.
class TestHttpsServer : public QTcpServer
{
    Q_OBJECT

public:
    enum class Identity { Trusted, Untrusted };

    explicit TestHttpsServer(Identity identity = Identity::Trusted, QObject *parent = nullptr);
    ~TestHttpsServer() override;

    QString baseUrl() const; // "https://127.0.0.1:<port>"
    void setRoutes(const TestRoutes &routes);
    void setRoute(const QString &path, const QList<TestResponse> &responses);

    QList<TestRequest> requests;

    static QList<QSslCertificate> testAuthority();
    // Web clients that trust testAuthority(), with every time-out set to timeoutMs.
    static FetchSettings clientSettings(int timeoutMs);
    // The clients must reach the loopback server directly, whatever proxy the machine names.
    static void clearProxyEnvironment();

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    void handle(QSslSocket *socket);
    TestResponse nextResponse(const QString &path);

    QSslCertificate m_certificate;
    QSslKey m_key;
    TestRoutes m_routes;
    QList<QPointer<QSslSocket>> m_silent;
};
