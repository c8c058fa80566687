#include "settings/SettingsModel.h"

#include "embed/SoundCatalog.h"

namespace {

QList<SettingsModel::Setting> makeTable()
{
    using S = EmbedSettings;
    const int volumes = int(EmbedGenerator::volumeItems().size());
    const int sounds = SoundCatalog::count();
    const int repeats = int(EmbedGenerator::repeatItems().size());
    const int stopAfter = int(EmbedGenerator::stopAfterItems().size());
    return {
        {QStringLiteral("ActivationDelayEdit"), &S::activationDelay, QStringLiteral("3")},
        {QStringLiteral("OnceCBX"), &S::once, false},
        {QStringLiteral("PulsateCBX"), &S::pulsate, true},
        {QStringLiteral("PulseDelayEdit"), &S::pulseDelay, QStringLiteral("1")},
        {QStringLiteral("MessageEdit"), &S::message, QString()},
        {QStringLiteral("RedirectEdit"), &S::redirectUrl, QString()},
        {QStringLiteral("EnableSoundCBX"), &S::enableSound, true},
        {QStringLiteral("VolumeCB"), &S::volumeIndex, 8, volumes}, // 80%
        {QStringLiteral("SoundCB"), &S::soundIndex, 0, sounds},
        {QStringLiteral("RepeatCB"), &S::repeatIndex, 3, repeats}, // 3 times
        {QStringLiteral("SoundDelayEdit"), &S::soundDelay, QStringLiteral("30")},
        {QStringLiteral("CustomSoundEdit"), &S::customSound, QString()},
        // The visitor options: all off, so the code stays the classic script until one is chosen.
        {QStringLiteral("ReducedMotionCBX"), &S::reducedMotion, false},
        {QStringLiteral("StopAfterCBX"), &S::stopAfter, false},
        {QStringLiteral("StopAfterCB"), &S::stopAfterIndex, 3, stopAfter}, // 5 minutes
        {QStringLiteral("AlertedRedirectCBX"), &S::redirectOnlyAlerted, false},
        {QStringLiteral("RotateCBX"), &S::rotate, false},
        {QStringLiteral("RotateMessagesList"), &S::rotateMessages, QStringList()},
        {QStringLiteral("FaviconBadgeCBX"), &S::faviconBadge, false},
        {QStringLiteral("ClockTimingCBX"), &S::clockTiming, false},
    };
}

} // namespace

bool SettingsModel::Setting::accepts(const QVariant &value) const
{
    if (kind() != Kind::ListIndex)
        return true;
    bool ok = false;
    const int index = value.toInt(&ok);
    return ok && index >= 0 && index < listSize;
}

QVariant SettingsModel::Setting::valueIn(const EmbedSettings &settings) const
{
    return std::visit([&](auto member) { return QVariant::fromValue(settings.*member); }, field);
}

void SettingsModel::Setting::setIn(EmbedSettings &settings, const QVariant &value) const
{
    std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(settings.*member)>;
            settings.*member = value.value<T>();
        },
        field);
}

const QList<SettingsModel::Setting> &SettingsModel::table()
{
    static const QList<Setting> settings = makeTable();
    return settings;
}

const SettingsModel::Setting *SettingsModel::find(const QString &key)
{
    for (const Setting &s : table()) {
        if (s.key == key)
            return &s;
    }
    return nullptr;
}

SettingsModel::SettingsModel(QObject *parent)
    : QObject(parent)
{
    for (const Setting &s : table())
        s.setIn(m_values, s.defaultValue);
}

QVariant SettingsModel::value(const QString &key) const
{
    const Setting *s = find(key);
    Q_ASSERT_X(s, "SettingsModel::value", qPrintable(key));
    return s ? s->valueIn(m_values) : QVariant();
}

bool SettingsModel::setValue(const QString &key, const QVariant &value)
{
    const Setting *s = find(key);
    Q_ASSERT_X(s, "SettingsModel::setValue", qPrintable(key));
    if (!s || !s->accepts(value))
        return false;
    const QVariant before = s->valueIn(m_values);
    s->setIn(m_values, value);
    if (s->valueIn(m_values) != before)
        emit changed(key);
    return true;
}

void SettingsModel::assign(const EmbedSettings &settings)
{
    for (const Setting &s : table())
        setValue(s.key, s.valueIn(settings));
}

void SettingsModel::restoreDefaults()
{
    for (const Setting &s : table())
        setValue(s.key, s.defaultValue);
}
