/*
 * Stateless helpers used around a request: rewriting the scheme, choosing the second client,
 * decoding a body by its charset, and judging addresses for fetching or opening.
 */
#include "core/online/FetchRules.h"

#include "core/text/TextRules.h"

#include <QStringDecoder>
#include <QUrl>

namespace FetchRules {

QString upgradeScheme(const QString &address)
{
    if (!address.contains(QLatin1String("http://"), Qt::CaseSensitive))
        return address;
    return replacedIgnoringCase(address, QStringLiteral("http://"), QStringLiteral("https://"));
}

bool needsSecondClient(const QString &firstResult)
{
    return firstResult == kErrorResult;
}

QString decodeBody(const QByteArray &body, const QByteArray &contentType)
{
    QByteArray charset;
    for (const QByteArray &part : contentType.split(';')) {
        const QByteArray p = part.trimmed();
        // When several charset parameters appear, the last one wins; 'text/html;
        // charset="ISO-8859-1"' gives ISO-8859-1 with its quotes removed.
        if (p.toLower().startsWith("charset=")) {
            charset = p.mid(8).trimmed();
            if (charset.size() >= 2 && charset.startsWith('"') && charset.endsWith('"'))
                charset = charset.mid(1, charset.size() - 2);
        }
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    if (!charset.isEmpty()) {
        QStringDecoder named(charset.constData());
        // An unknown charset name leaves the UTF-8 decoder in place.
        if (named.isValid())
            decoder = std::move(named);
    }
    return decoder.decode(body);
}

bool isFetchableAddress(const QString &address)
{
    return isFetchableUrl(QUrl(address, QUrl::TolerantMode));
}

bool isFetchableUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

bool isOpenableNetworkLink(const QString &link)
{
    // Judge the address exactly as the desktop hand-off will read it.
    const QUrl url = openableUrl(link);
    if (!url.isValid() || url.isLocalFile())
        return false;
    const QString scheme = url.scheme().toLower();
    // A mailto address has no host, so the recipient in its path must be present instead.
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

} // namespace FetchRules
