#include "settings/SettingsStore.h"

#include "settings/IniFile.h"
#include "settings/SettingsModel.h"

namespace {

// The text a setting has in the file: flags as "1"/"0", list indexes as numbers.
QString fileText(const SettingsModel::Setting &setting, const QVariant &value)
{
    switch (setting.kind()) {
    case SettingsModel::Kind::Flag:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case SettingsModel::Kind::ListIndex:
        return QString::number(value.toInt());
    case SettingsModel::Kind::Text:
        break;
    }
    return value.toString();
}

QVariant readSetting(const IniFile &ini, const QString &section, const SettingsModel::Setting &setting)
{
    const QVariant &fallback = setting.defaultValue;
    switch (setting.kind()) {
    case SettingsModel::Kind::Flag:
        return ini.readBool(section, setting.key, fallback.toBool());
    case SettingsModel::Kind::ListIndex: {
        const QVariant index = ini.readInteger(section, setting.key, fallback.toInt());
        return setting.accepts(index) ? index : fallback;
    }
    case SettingsModel::Kind::Text:
        break;
    }
    return ini.readString(section, setting.key, fallback.toString());
}

} // namespace

namespace SettingsStore {

QString section()
{
    return QStringLiteral("SETTINGS");
}

Loaded load(const QString &iniPath, const QString &defaultWorkingDir)
{
    Loaded l;
    const IniFile ini(iniPath);
    const QString s = section();
    // An unreadable file reads as all defaults below.
    if (ini.isReadable(&l.readError))
        l.readError.clear();
    l.workingDir = ini.readString(s, QStringLiteral("WorkingDir"), defaultWorkingDir);
    for (const SettingsModel::Setting &setting : SettingsModel::table())
        setting.setIn(l.settings, readSetting(ini, s, setting));
    return l;
}

bool save(const QString &iniPath, const EmbedSettings &settings, QString *error)
{
    QList<QPair<QString, QString>> values;
    for (const SettingsModel::Setting &setting : SettingsModel::table())
        values.append({setting.key, fileText(setting, setting.valueIn(settings))});
    return IniFile(iniPath).writeStrings(section(), values, error);
}

bool saveWorkingDir(const QString &iniPath, const QString &workingDir, QString *error)
{
    return IniFile(iniPath).writeString(section(), QStringLiteral("WorkingDir"), workingDir, error);
}

QString lastWorkingFolder(const QString &iniPath, const QString &workingDir)
{
    const QString stored = IniFile(iniPath).readString(section(), QStringLiteral("WorkingDir"), QStringLiteral("NONE"));
    return stored == QLatin1String("NONE") ? workingDir : stored;
}

} // namespace SettingsStore
