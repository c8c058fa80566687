#pragma once

#include <optional>
#include <QLocale>
#include <QString>
#include <QTime>

// How the published version is read and compared with the running one.
namespace VersionRules {

// The query value that keeps caches from answering the version request: the time of day as a
// fraction of a day, written with the locale's decimal separator, every "." then deleted.
QString cacheBuster(const QTime &time, const QLocale &locale);

// The endpoint's answer trimmed and cut to its first seven characters.
QString publishedVersionText(const QString &answer);

// A dotted version with its dots deleted, read by the program's whole-number rules.
std::optional<qint32> versionNumber(const QString &dotted);

// True when the published text counts as a greater number than the running version.
bool isNewer(const QString &published, const QString &running);

// The download page with the running version. The page also takes an application id and an e-mail
// address, which this build, having no registration, sends empty.
QString downloadAddress(const QString &downloadPage, const QString &running);

} // namespace VersionRules
