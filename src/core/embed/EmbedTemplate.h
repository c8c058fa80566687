#pragma once

#include <QStringList>

// The lines of the embed script template, with its eleven placeholders.
const QStringList &embedTemplateLines();
