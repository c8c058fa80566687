#include "core/settings/SettingsStore.h"

#include "core/settings/IniFile.h"
#include "core/settings/SettingsModel.h"

namespace {

// A list of texts is one value: tab-separated (a title shows a tab as a space anyway) and wrapped in
// double quotation marks, so texts that start or end with a quotation mark keep it when the file
// is read back.
QString joinTexts(const QStringList &texts)
{
    QStringList clean;
    for (QString t : texts)
        clean << t.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return QLatin1Char('"') + clean.join(QLatin1Char('\t')) + QLatin1Char('"');
}

QStringList splitTexts(QString value)
{
    // A value cut at the reader's limit has lost its closing mark, and so kept its opening one.
    if (value.startsWith(QLatin1Char('"')))
        value.remove(0, 1);
    QStringList texts;
    for (const QString &t : value.split(QLatin1Char('\t'))) {
        if (!t.trimmed().isEmpty())
            texts << t;
    }
    return texts;
}

// The text a setting has in the file: flags as "1"/"0", list indexes as numbers.
QString fileText(const SettingsModel::Setting &setting, const QVariant &value)
{
    switch (setting.kind()) {
    case SettingsModel::Kind::Flag:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case SettingsModel::Kind::ListIndex:
        return QString::number(value.toInt());
    case SettingsModel::Kind::TextList:
        return joinTexts(value.toStringList());
    case SettingsModel::Kind::Text:
        break;
    }
    return value.toString();
}

QVariant readSetting(const IniFile::Snapshot &ini, const QString &section, const SettingsModel::Setting &setting)
{
    const QVariant &fallback = setting.defaultValue;
    switch (setting.kind()) {
    case SettingsModel::Kind::Flag:
        return ini.readBool(section, setting.key, fallback.toBool());
    case SettingsModel::Kind::ListIndex: {
        const QVariant index = ini.readInteger(section, setting.key, fallback.toInt());
        return setting.accepts(index) ? index : fallback;
    }
    case SettingsModel::Kind::TextList:
        return splitTexts(ini.readString(section, setting.key, QString()));
    case SettingsModel::Kind::Text:
        break;
    }
    return ini.readString(section, setting.key, fallback.toString());
}

} // namespace

namespace SettingsStore {

bool fitsInFile(const QStringList &texts)
{
    return joinTexts(texts).size() <= IniFile::MaxValueLength;
}

QString section()
{
    return QStringLiteral("SETTINGS");
}

QString workingDirKey()
{
    return QStringLiteral("WorkingDir");
}

Result<Loaded> load(const QString &iniPath, const QString &defaultWorkingDir)
{
    // One reading for every key: a file replaced meanwhile cannot give half of each.
    const Result<IniFile::Snapshot> read = IniFile(iniPath).read();
    if (!read)
        return read.failure();
    const IniFile::Snapshot &ini = read.value();
    Loaded l;
    const QString s = section();
    l.workingDir = ini.readString(s, workingDirKey(), defaultWorkingDir);
    for (const SettingsModel::Setting &setting : SettingsModel::table())
        setting.setIn(l.settings, readSetting(ini, s, setting));
    return l;
}

Result<void> save(const QString &iniPath, const EmbedSettings &settings)
{
    QList<QPair<QString, QString>> values;
    for (const SettingsModel::Setting &setting : SettingsModel::table())
        values.append({setting.key, fileText(setting, setting.valueIn(settings))});
    return IniFile(iniPath).writeStrings(section(), values);
}

Result<void> saveWorkingDir(const QString &iniPath, const QString &workingDir)
{
    return IniFile(iniPath).writeString(section(), workingDirKey(), workingDir);
}

QString lastWorkingFolder(const QString &iniPath, const QString &workingDir)
{
    const QString stored = IniFile(iniPath).readString(section(), workingDirKey(), QStringLiteral("NONE"));
    return stored == QLatin1String("NONE") ? workingDir : stored;
}

} // namespace SettingsStore
