#pragma once

#include <QString>

// The code in the output memo read as one inline script element, the way a browser reads it: the
// start tag, the text up to the first end tag, the end tag. The script hash, the nonce variant and
// the script file all work on this reading, so they agree on where the script's text begins and ends.
struct InlineScript
{
    enum class Check {
        Ok,
        Empty,        // nothing but blanks
        NotOneScript, // no script element, an unclosed one, one with a src, or more than the element
    };

    Check check = Check::Empty;
    // The code without the blanks around it, as Copy puts it on the clipboard.
    QString element;
    // Where the start tag begins its attributes in `element` (just after "<script"), and where its
    // text begins (just after the start tag's ">").
    qsizetype attributesStart = 0;
    qsizetype bodyStart = 0;
    // The text between the start tag and the end tag, exactly.
    QString body;

    bool isOk() const { return check == Check::Ok; }

    static InlineScript find(const QString &code);
    // Why the code cannot be used, as the user reads it; empty for Ok.
    static QString problemText(Check check);
};
