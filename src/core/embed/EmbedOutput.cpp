/*
 * Turns the output memo's text into what the copy, save and preview commands need: status and
 * warning lines, the trimmed code, the preview page, the bare script body and the bytes of a saved
 * file. The preview page starts from the built-in template with the banner address put in, and the
 * code then takes the place of the "%QB_CODE%" line. Both the preview and the saved file first
 * fold CR LF and lone CR into LF, then write every break as CR LF, so memo text with any mix of
 * breaks comes out the same.
 */
#include "core/embed/EmbedOutput.h"

#include "core/embed/EmbedTemplate.h"
#include "core/text/TextRules.h"

#include <QCoreApplication>

namespace {

// The page template with the banner in place; the code goes in afterwards.
QString previewTemplateText(const QString &bannerUrl)
{
    QString text = previewPageTemplate();
    // The banner goes in before the code does, so a "%QB_BANNER%" inside the user's own code is
    // left as written.
    text.replace(QStringLiteral("%QB_BANNER%"), bannerUrl);
    return text;
}

} // namespace

namespace EmbedOutput {

QString copiedNote()
{
    return QCoreApplication::translate("EmbedOutput", "The embed code is copied to the clipboard");
}

QString copiedStaleNote()
{
    return QCoreApplication::translate("EmbedOutput", "%1. It predates your latest settings.").arg(copiedNote());
}

QString generateFirstWarning()
{
    return QCoreApplication::translate("EmbedOutput", "Click the \"Generate Code\" button to generate the embed code.");
}

QString emptyRedirectWarning()
{
    return QCoreApplication::translate("EmbedOutput",
                                       "The redirect link field is empty. Enter your redirect link and try again.");
}

QString defaultSaveName()
{
    return QStringLiteral("embed-code.txt");
}

QString embedCode(const QString &memoText)
{
    return controlTrimmed(memoText);
}

QStringList previewTemplateLines(const QString &bannerUrl)
{
    return previewTemplateText(bannerUrl).split(QStringLiteral("\r\n"));
}

QByteArray previewPage(const QString &code, const QString &bannerUrl)
{
    QString page = previewTemplateText(bannerUrl);
    // The placeholder is found whatever its case, so "%qb_code%" in the template is replaced too.
    page = replacedIgnoringCase(page, QStringLiteral("%QB_CODE%"), code);
    // CR LF is folded before lone CR; the other order would turn "a\r\nb" into "a\n\nb", two
    // breaks instead of one.
    page.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    page.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = page.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast(); // a final break ends the last line, it does not start a new one
    QString out;
    for (const QString &line : lines)
        out += line + QStringLiteral("\r\n");
    return out.toUtf8();
}

QString scriptBody(const QString &code)
{
    QString body = controlTrimmed(code);
    const QString open = QStringLiteral("<script>");
    const QString close = QStringLiteral("</script>");
    // One "<script>" at the start and one "</script>" at the end are removed, in any letter case;
    // a tag with attributes is not matched, and the blanks left between tag and body stay.
    if (body.startsWith(open, Qt::CaseInsensitive))
        body.remove(0, open.size());
    if (body.endsWith(close, Qt::CaseInsensitive))
        body.chop(close.size());
    return body;
}

QByteArray savedCodeFile(const QString &memoText)
{
    QString text = memoText;
    // The same folding as the preview's: without the first two steps a CR LF would become CR CR
    // LF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // The UTF-8 byte-order mark goes before the text.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace EmbedOutput
