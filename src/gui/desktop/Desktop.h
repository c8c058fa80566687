#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// What a file dialog is asked to show. Filters use Qt's "Text Files (*.txt)" form.
struct FileDialogRequest
{
    QString directory;
    QString fileName;
    QStringList filters;
    bool confirmOverwrite = true;
};

// Everything the program shows or hands to the desktop that could block or leave the process:
// message boxes, file dialogs, a text question, the clipboard and opening addresses. main() hands
// the real one to the windows; tests hand in a scripted fake.
class Desktop
{
public:
    virtual ~Desktop() = default;

    virtual void warning(const QString &text) = 0; // "Warning", one OK button
    virtual bool confirm(const QString &text) = 0; // "Confirm", Yes (default) and No
    virtual void error(const QString &text) = 0;   // "Error", one OK button
    virtual void openUrl(const QUrl &url) = 0;
    virtual QString saveFileName(const FileDialogRequest &request) = 0; // empty when cancelled
    virtual QString openFileName(const FileDialogRequest &request) = 0; // empty when cancelled
    virtual bool setClipboardText(const QString &text) = 0;             // false without a clipboard
    // Asks for one line of text in a field that starts with `defaultText`; nothing when cancelled.
    virtual std::optional<QString> askText(const QString &label, const QString &defaultText) = 0;

    // Opens a web address in the browser, or a local file or folder in its program.
    void openExternally(const QString &pathOrAddress);
    // Puts the text on the clipboard without its surrounding blanks.
    void copyText(const QString &text);
};
