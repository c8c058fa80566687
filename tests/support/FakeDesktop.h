#pragma once

#include "gui/desktop/Desktop.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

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
    std::optional<QString> askText(const QString &label, const QString &defaultText) override;

    struct TextQuestion
    {
        QString label;
        QString defaultText;
    };

    // Scripted answers, used in order; when a list runs dry confirm() says false and dialogs and
    // questions cancel.
    QList<bool> confirmAnswers;
    QStringList saveAnswers;
    QStringList openAnswers;
    QList<std::optional<QString>> textAnswers; // nullopt: the question is cancelled

    // What happened.
    QStringList warnings;
    QStringList confirmations;
    QStringList errors;
    QList<QUrl> openedUrls;
    QList<FileDialogRequest> saveRequests;
    QList<FileDialogRequest> openRequests;
    QList<TextQuestion> textQuestions;
    QString clipboard;
    int clipboardWrites = 0;

    void clear();
};
