/*
 * Passes a path or address to the desktop, skipping invalid or empty ones.
 */
#include "fOpen.h"

#include "Desktop.h"
#include "header.h"

void TMisc::Open(const QString &sCommand)
{
    const QUrl url = ToOpenableUrl(sCommand);
    if (url.isValid() && !url.isEmpty())
        Desktop::current().openUrl(url);
}
