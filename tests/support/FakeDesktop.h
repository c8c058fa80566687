#pragma once

#include "desktop/Desktop.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// A desktop seam that records what the program shows and answers from a script.
class FakeDesktop final : public Desktop
{
public:
    void warning(const QString &text) override;
    bool confirm(const QString &text) override;
    void error(const QString &text) override;
    void openUrl(const QUrl &url) override;
    QString saveFileName(const FileDialogRequest &request) override;
    QString openFileName(const FileDialogRequest &request) override;
    bool setClipboardText(const QString &text) override;

    // Scripted answers, used in order; when a list runs dry confirm() says false and dialogs cancel.
    QList<bool> confirmAnswers;
    QStringList saveAnswers;
    QStringList openAnswers;

    // What happened.
    QStringList warnings;
    QStringList confirmations;
    QStringList errors;
    QList<QUrl> openedUrls;
    QList<FileDialogRequest> saveRequests;
    QList<FileDialogRequest> openRequests;
    QString clipboard;
    int clipboardWrites = 0;

    void clear();
};
