#pragma once

#include <QByteArray>
#include <QString>

class QUrl;

// The pure decisions behind the maker's web texts: which address is fetched, when the second client
// runs, how a body becomes text and which links that came from the network may be opened.
namespace FetchRules {

// The whole result of a failed fetch.
inline constexpr QLatin1StringView kErrorResult{"ERROR"};

// Answers above these sizes count as failures.
inline constexpr qint64 kMaxTextBytes = 1024LL * 1024;
inline constexpr qint64 kMaxBannerBytes = 8LL * 1024 * 1024;
// All response header lines of one fetch together (every redirect hop included).
inline constexpr qint64 kMaxHeaderBytes = 64LL * 1024;

// The second client presents itself as a desktop browser; the banner client keeps its own name.
inline constexpr char kBrowserUserAgent[] =
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/74.0.3729.131 "
    "Safari/537.36";
inline constexpr char kBannerUserAgent[] = "Mozilla/3.0 (compatible; Quorble)";
inline constexpr char kAcceptHeader[] = "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8";

// An address holding a lower-case "http://" has every "http://", in any case, turned into "https://";
// any other address is fetched as it is.
QString upgradeScheme(const QString &address);

// Only a first result of exactly "ERROR" hands the address to the second client.
bool needsSecondClient(const QString &firstResult);

// Decodes a body by the character set its Content-Type names; UTF-8 when it names none or one we lack.
QString decodeBody(const QByteArray &body, const QByteArray &contentType);

// True for an address the clients may request at all (http or https with a host).
bool isFetchableAddress(const QString &address);
// The same for an address already parsed.
bool isFetchableUrl(const QUrl &url);

// Links taken from the maker's answers open only as web or mail addresses; a local file, a folder
// or a program named there must never reach the desktop.
bool isOpenableNetworkLink(const QString &link);

} // namespace FetchRules
