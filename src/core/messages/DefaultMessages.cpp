/*
 * Supplies the built-in message texts as a fixed list, built anew on each call.
 */
#include "core/messages/DefaultMessages.h"

// Returns 21 texts. A new text must go where the collation would put it: one starting with "("
// comes before those starting with letters, and "Wait!" comes before "Wait,". Start-up takes the
// order exactly as given here.
QStringList defaultMessages()
{
    // Kept in the desktop collation's order (punctuation before digits and letters, case ignored),
    // so the list needs no locale-aware sort at start-up.
    return {
        QStringLiteral("(1) FLASH Sale Discount"),
        QStringLiteral("(1) Important Message"),
        QStringLiteral("(1) New Message"),
        QStringLiteral("Check this out!"),
        QStringLiteral("Did you forget something?"),
        QStringLiteral("Did you forget this?"),
        QStringLiteral("Did you get this?"),
        QStringLiteral("Don't miss out!"),
        QStringLiteral("Get Your Discount Here"),
        QStringLiteral("Hey, don't forget about this..."),
        QStringLiteral("Hey, LOOK HERE"),
        QStringLiteral("Hold up, come back!"),
        QStringLiteral("Knock.. Knock.. Look at this!"),
        QStringLiteral("MUST See!"),
        QStringLiteral("One sec, did you get this?"),
        QStringLiteral("Special message from (your company name, or personal name)"),
        QStringLiteral("Urgent message for you"),
        QStringLiteral("Wait! Read this..."),
        QStringLiteral("Wait, where did you go?"),
        QStringLiteral("Wait, you forgot something"),
        QStringLiteral("Your Coupon Code"),
    };
}
