#pragma once

#include "gui/desktop/Desktop.h"

// The real desktop: Qt message boxes, file and input dialogs, the system clipboard and QDesktopServices.
class WidgetDesktop final : public Desktop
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
};
