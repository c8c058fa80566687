#include "FakeDesktop.h"

void FakeDesktop::warning(const QString &text)
{
    warnings << text;
}

bool FakeDesktop::confirm(const QString &text)
{
    confirmations << text;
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
    ++clipboardWrites;
    return true;
}

void FakeDesktop::clear()
{
    confirmAnswers.clear();
    saveAnswers.clear();
    openAnswers.clear();
    warnings.clear();
    confirmations.clear();
    errors.clear();
    openedUrls.clear();
    saveRequests.clear();
    openRequests.clear();
    clipboard.clear();
    clipboardWrites = 0;
}
