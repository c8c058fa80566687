/*
 * The two shared helpers, built on the virtual openUrl and setClipboardText that each desktop
 * supplies.
 */
#include "gui/desktop/Desktop.h"

#include "core/text/TextRules.h"

void Desktop::openExternally(const QString &pathOrAddress)
{
    const QUrl url = openableUrl(pathOrAddress);
    if (url.isValid() && !url.isEmpty())
        openUrl(url);
}

void Desktop::copyText(const QString &text)
{
    setClipboardText(controlTrimmed(text));
}
