#include "embed/EmbedOutput.h"

#include "text/TextRules.h"

namespace EmbedOutput {

QString copiedNote()
{
    return QStringLiteral("The embed code is copied to the clipboard");
}

QString generateFirstWarning()
{
    return QStringLiteral("Click the \"Generate Code\" button to generate the embed code.");
}

QString emptyRedirectWarning()
{
    return QStringLiteral("The redirect link field is emptly. Enter your redirect link and try again.");
}

QString defaultSaveName()
{
    return QStringLiteral("embed-code.txt");
}

QString embedCode(const QString &memoText)
{
    return Trim(memoText);
}

QStringList previewTemplateLines(const QString &bannerUrl)
{
    return {
        QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                       "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">"),
        QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\">"),
        QStringLiteral("<head>"),
        QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />"),
        QStringLiteral("<title>Preview Page Title</title>"),
        QStringLiteral("<style type=\"text/css\">"),
        QStringLiteral("body{"),
        QStringLiteral("    font-family:Arial, Helvetica, sans-serif;"),
        QStringLiteral("    font-size:12pt;"),
        QStringLiteral("\tbackground-color: #414141;"),
        QStringLiteral("}"),
        QStringLiteral("table{"),
        QStringLiteral("\tbackground-color:#FFF;"),
        QStringLiteral("}"),
        QStringLiteral("</style>"),
        QStringLiteral("%QB_CODE%"),
        QStringLiteral("</head>"),
        QStringLiteral("<body>"),
        QStringLiteral("<table width=\"600\" align=\"center\" cellpadding=\"40\">"),
        QStringLiteral("  <tr>"),
        QStringLiteral("    <td>"),
        QStringLiteral("    <table width=\"600\" align=\"center\" cellpadding=\"0\">"),
        QStringLiteral("      <tr>"),
        QStringLiteral("        <td><div align=\"center\"><img src=\"%1\" width=\"448\" height=\"58\" /><br />")
            .arg(bannerUrl),
        QStringLiteral("          <br />"),
        QStringLiteral("        </div></td>"),
        QStringLiteral("      </tr>"),
        QStringLiteral("      <tr>"),
        QStringLiteral("        <td><h2>How to test the Quorble</h2>"),
        QStringLiteral("        <p><strong>Step 1:</strong> First, if you are using the Chrome web browser, "
                       "<a href=\"#\">CLICK THIS LINK</a> to first interact with this page. If you are not using "
                       "Chrome, then don't worry about clicking the above link, simply go to step 2 below.</p>"),
        QStringLiteral("        <p><strong>Step 2:</strong> Create a new browser tab in your web browser, and the "
                       "Quorble should activate based on the settings you created in the software.</p></td>"),
        QStringLiteral("      </tr>"),
        QStringLiteral("    </table>    "),
        QStringLiteral("    </td>"),
        QStringLiteral("  </tr>"),
        QStringLiteral("</table>"),
        QStringLiteral("</body>"),
        QStringLiteral("</html>"),
        QString(),
        QString(),
    };
}

QByteArray previewPage(const QString &code, const QString &bannerUrl)
{
    QString page = previewTemplateLines(bannerUrl).join(QStringLiteral("\r\n"));
    page = myReplace(page, QStringLiteral("%QB_CODE%"), code);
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

QByteArray savedCodeFile(const QString &memoText)
{
    QString text = memoText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace EmbedOutput
