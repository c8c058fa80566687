#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the output commands make of the output memo's text.
namespace EmbedOutput {

QString copiedNote();           // status line after a copy
QString copiedStaleNote();      // the same, when the settings changed after the code was generated
QString generateFirstWarning(); // save or preview with nothing to work on
QString emptyRedirectWarning();
QString defaultSaveName();

// The memo text trimmed; empty means there is nothing to copy, save or preview.
QString embedCode(const QString &memoText);

// The 40 lines of the preview page; line 16 is the placeholder for the code.
QStringList previewTemplateLines(const QString &bannerUrl);
// The preview page as written: UTF-8, the code's lines in place of line 16, CR LF after every line.
QByteArray previewPage(const QString &code, const QString &bannerUrl);

// The code without its script element: the script's body, for a file of its own.
QString scriptBody(const QString &code);

// The memo's lines as saved: UTF-8 with byte-order mark, CR LF between lines, none after the last.
QByteArray savedCodeFile(const QString &memoText);

} // namespace EmbedOutput
