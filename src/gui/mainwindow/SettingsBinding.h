#pragma once

#include "core/settings/SettingKey.h"

#include <QList>

class QWidget;
class SettingsModel;

// Ties every control under `page` whose object name is a key of the settings table to that
// setting: a line edit to a text, a check box to a flag, a list to an index. The control starts
// with the model's value; edits go to the model, and the model's changes come back to the control
// with its signals blocked, so nothing loops and a list changed by the model (loading, "Defaults")
// does not look like the user's pick. Returns the settings it bound; a control of the wrong kind for
// its setting is a programming error and stops a debug build.
QList<SettingKey> bindSettingControls(QWidget &page, SettingsModel &model);
