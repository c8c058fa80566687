#include "settings/SettingsStore.h"

#include "settings/IniFile.h"

namespace {

int indexInRange(int value, int count, int fallback)
{
    return (value >= 0 && value < count) ? value : fallback;
}

QString flag(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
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
    const EmbedSettings d;
    l.workingDir = ini.readString(s, QStringLiteral("WorkingDir"), defaultWorkingDir);
    l.settings.activationDelay = ini.readString(s, QStringLiteral("ActivationDelayEdit"), d.activationDelay);
    l.settings.once = ini.readBool(s, QStringLiteral("OnceCBX"), d.once);
    l.settings.pulsate = ini.readBool(s, QStringLiteral("PulsateCBX"), d.pulsate);
    l.settings.pulseDelay = ini.readString(s, QStringLiteral("PulseDelayEdit"), d.pulseDelay);
    l.settings.message = ini.readString(s, QStringLiteral("MessageEdit"), d.message);
    l.settings.redirectUrl = ini.readString(s, QStringLiteral("RedirectEdit"), d.redirectUrl);
    l.settings.enableSound = ini.readBool(s, QStringLiteral("EnableSoundCBX"), d.enableSound);
    l.settings.volumeIndex = indexInRange(ini.readInteger(s, QStringLiteral("VolumeCB"), d.volumeIndex), 11,
                                          d.volumeIndex);
    l.settings.soundIndex = indexInRange(ini.readInteger(s, QStringLiteral("SoundCB"), d.soundIndex), 20,
                                         d.soundIndex);
    l.settings.repeatIndex = indexInRange(ini.readInteger(s, QStringLiteral("RepeatCB"), d.repeatIndex), 9,
                                          d.repeatIndex);
    l.settings.soundDelay = ini.readString(s, QStringLiteral("SoundDelayEdit"), d.soundDelay);
    l.settings.customSound = ini.readString(s, QStringLiteral("CustomSoundEdit"), d.customSound);
    return l;
}

bool save(const QString &iniPath, const EmbedSettings &st, QString *error)
{
    return IniFile(iniPath).writeStrings(section(),
                                         {
                                             {QStringLiteral("ActivationDelayEdit"), st.activationDelay},
                                             {QStringLiteral("OnceCBX"), flag(st.once)},
                                             {QStringLiteral("PulsateCBX"), flag(st.pulsate)},
                                             {QStringLiteral("PulseDelayEdit"), st.pulseDelay},
                                             {QStringLiteral("MessageEdit"), st.message},
                                             {QStringLiteral("RedirectEdit"), st.redirectUrl},
                                             {QStringLiteral("EnableSoundCBX"), flag(st.enableSound)},
                                             {QStringLiteral("VolumeCB"), QString::number(st.volumeIndex)},
                                             {QStringLiteral("SoundCB"), QString::number(st.soundIndex)},
                                             {QStringLiteral("RepeatCB"), QString::number(st.repeatIndex)},
                                             {QStringLiteral("SoundDelayEdit"), st.soundDelay},
                                             {QStringLiteral("CustomSoundEdit"), st.customSound},
                                         },
                                         error);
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
