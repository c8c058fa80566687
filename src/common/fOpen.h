#pragma once

#include <QString>

class TMisc
{
public:
    // Opens a web address in the default browser, or a local file in its associated program.
    static void Open(const QString &sCommand);
};
