#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

struct InlineScript;

// What a site's Content-Security-Policy must allow for the embed code, and the two other ways onto
// a strict site: a nonce in the start tag, or the script's body as a file of its own loaded with
// Subresource Integrity. Everything is read from the code as it stands, hand edits included.
namespace ContentSecurityPolicy {

// The script's text as a hash source: "'sha256-<base64>'" of its UTF-8 bytes. The browser hashes the
// text as its parser delivers it, where every line break has become a line feed.
QString hashSource(const QString &scriptBody);
// "script-src 'sha256-…'", ready to go into a policy.
QString scriptSrcDirective(const QString &scriptBody);

// The source media-src needs for the sound the code plays: the origin of an absolute address,
// "'self'" for a relative one. Empty when the code plays no sound.
QString soundSource(const QString &code);
// Whether the code draws a badge on the favicon, which it makes as a data: image.
bool drawsBadge(const QString &code);
// The directives besides script-src that the code needs, one a line ("media-src …", "img-src data:").
QStringList otherDirectives(const QString &code);
// script-src first, then the others; empty unless `script` is usable.
QStringList policyLines(const InlineScript &script);
// The lines as one policy value, "; " between them.
QString policyValue(const InlineScript &script);

// The placeholder the nonce variant puts in the start tag, for the site to replace per page view.
QString noncePlaceholder(); // {{NONCE}}
// The element with nonce="{{NONCE}}" as the start tag's first attribute; empty unless usable.
QString withNoncePlaceholder(const InlineScript &script);

// The script's body as a file: UTF-8, no byte-order mark.
QByteArray scriptFile(const InlineScript &script);
// "sha384-<base64>" of the file's bytes, for the integrity attribute.
QString integrity(const QByteArray &fileBytes);
// <script src="ADDRESS" integrity="sha384-…" crossorigin="anonymous"></script>, the address escaped
// for an attribute value.
QString scriptFileTag(const QString &address, const QByteArray &fileBytes);

// The one-line warning that goes with the hash.
QString hashWarning();

} // namespace ContentSecurityPolicy
