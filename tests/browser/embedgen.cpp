// Test-only helper for the browser suite: reads the settings of both pages as one JSON object on
// standard input and prints exactly what "Generate Code" puts in the output memo. With
// "--preview BANNER_URL" it prints the preview page made from that code instead, and for a strict
// Content-Security-Policy what the program offers for it: "--csp" the policy lines (script-src with
// the hash first), "--nonce" the code with the nonce placeholder, "--script-file" the script file's
// bytes and "--script-tag ADDRESS" the tag that loads that file with its integrity hash.
// A refused setting prints the warning the user would see on standard error and exits with 1.

#include "core/embed/ContentSecurityPolicy.h"
#include "core/embed/EmbedGenerator.h"
#include "core/embed/EmbedOutput.h"
#include "core/embed/InlineScript.h"
#include "SettingsJson.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QString>

#include <cstdio>
#include <cstring>

namespace {

int fail(const QString &text, int code)
{
    std::fputs(text.toUtf8().constData(), stderr);
    std::fputc('\n', stderr);
    return code;
}

} // namespace

int main(int argc, char **argv)
{
    const QString mode = argc > 1 ? QString::fromUtf8(argv[1]) : QString();
    const QString value = argc > 2 ? QString::fromUtf8(argv[2]) : QString();
    const bool withValue = mode == QLatin1String("--preview") || mode == QLatin1String("--script-tag");
    const bool alone = mode.isEmpty() || mode == QLatin1String("--csp") || mode == QLatin1String("--nonce") ||
                       mode == QLatin1String("--script-file");
    if (!(withValue && argc == 3) && !(alone && argc <= 2))
        return fail(QStringLiteral("usage: embedgen [--preview BANNER_URL | --csp | --nonce | --script-file | "
                                   "--script-tag ADDRESS] < settings.json"),
                    2);

    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read standard input"), 2);
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(in.readAll(), &parseError);
    if (!doc.isObject())
        return fail(QStringLiteral("settings are not a JSON object: ") + parseError.errorString(), 2);

    EmbedSettings s;
    QString badKey;
    if (!settingsFromJson(doc.object(), &s, &badKey))
        return fail(QStringLiteral("unknown setting or wrong type: ") + badKey, 2);

    const EmbedResult result = EmbedGenerator::generate(s);
    if (result.failure != EmbedFailure::None)
        return fail(EmbedGenerator::warningText(result.failure), 1);

    const InlineScript script = InlineScript::find(result.code);
    QByteArray out = result.code.toUtf8();
    if (mode == QLatin1String("--preview"))
        out = EmbedOutput::previewPage(EmbedOutput::embedCode(result.code), value);
    else if (mode == QLatin1String("--csp"))
        out = ContentSecurityPolicy::policyLines(script).join(QLatin1Char('\n')).toUtf8() + '\n';
    else if (mode == QLatin1String("--nonce"))
        out = ContentSecurityPolicy::withNoncePlaceholder(script).toUtf8();
    else if (mode == QLatin1String("--script-file"))
        out = ContentSecurityPolicy::scriptFile(script);
    else if (mode == QLatin1String("--script-tag"))
        out = ContentSecurityPolicy::scriptFileTag(value, ContentSecurityPolicy::scriptFile(script)).toUtf8();
    if (std::fwrite(out.constData(), 1, size_t(out.size()), stdout) != size_t(out.size()) || std::fflush(stdout) != 0)
        return fail(QStringLiteral("cannot write standard output"), 2);
    return 0;
}
