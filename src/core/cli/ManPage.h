#pragma once

#include <QString>

// The manual page quorble(1) in roff, made from the command line's option table.
namespace ManPage {

// `date` is the release date shown in the page's footer, as "YYYY-MM-DD".
QString roff(const QString &version, const QString &date);

} // namespace ManPage
