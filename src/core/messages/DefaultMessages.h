#pragma once

#include <QStringList>

// The 21 built-in title messages in the order they enter the saved-messages list.
QStringList defaultMessages();
