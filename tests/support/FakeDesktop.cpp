/*
 * Each call records its arguments in the matching list. The answering calls pop the front of their
 * scripted list and fall back to false, an empty name or nullopt once that list is empty. clear()
 * resets both the scripts and the records, so one fake can serve several steps.
 */
#include "FakeDesktop.h"

void FakeDesktop::warning(const QString &text)
{
    warnings << text;
}

bool FakeDesktop::confirm(const QString &text)
{
    confirmations << text;
    // takeFirst consumes the answer, so the second confirm() gets the second scripted answer.
    return confirmAnswers.isEmpty() ? false : confirmAnswers.takeFirst();
}

void FakeDesktop::error(const QString &text)
{
    errors << text;
}

void FakeDesktop::openUrl(const QUrl &url)
{
    openedUrls << url;
}

QString FakeDesktop::saveFileName(const FileDialogRequest &request)
{
    saveRequests << request;
    return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
}

QString FakeDesktop::openFileName(const FileDialogRequest &request)
{
    openRequests << request;
    return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
}

bool FakeDesktop::setClipboardText(const QString &text)
{
    clipboard = text;
    // The count lets a test tell two writes of the same text apart.
    ++clipboardWrites;
    return true;
}

std::optional<QString> FakeDesktop::askText(const QString &label, const QString &defaultText)
{
    textQuestions << TextQuestion{label, defaultText};
    return textAnswers.isEmpty() ? std::nullopt : textAnswers.takeFirst();
}

void FakeDesktop::clear()
{
    confirmAnswers.clear();
    saveAnswers.clear();
    openAnswers.clear();
    textAnswers.clear();
    warnings.clear();
    confirmations.clear();
    errors.clear();
    openedUrls.clear();
    saveRequests.clear();
    openRequests.clear();
    textQuestions.clear();
    clipboard.clear();
    clipboardWrites = 0;
}
