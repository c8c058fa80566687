#include "Desktop.h"

namespace {

// Used before the real desktop is installed: answers every question with "no" and shows nothing.
class SilentDesktop final : public Desktop
{
public:
    void warning(const QString &) override {}
    bool confirm(const QString &) override { return false; }
    void error(const QString &) override {}
    void openUrl(const QUrl &) override {}
    QString saveFileName(const FileDialogRequest &) override { return {}; }
    QString openFileName(const FileDialogRequest &) override { return {}; }
    bool setClipboardText(const QString &) override { return false; }
};

SilentDesktop g_silent;
Desktop *g_current = nullptr;

} // namespace

Desktop &Desktop::current()
{
    return g_current ? *g_current : g_silent;
}

void Desktop::install(Desktop *desktop)
{
    g_current = desktop;
}
