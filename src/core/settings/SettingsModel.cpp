/*
 * Keeps every setting's value in one EmbedSettings, steered by a static table whose rows pair a
 * SettingKey with its file key, the EmbedSettings member it fills, a default and, for list
 * indexes, the list's length. A row is found by key through its position in the table, and
 * std::visit over the member pointer turns QVariant values into typed reads and writes. The
 * constructor writes the defaults directly. setValue, assign and restoreDefaults all pass through
 * setValue, so range checks and the changed signal apply the same way to each.
 */
#include "core/settings/SettingsModel.h"

#include "core/embed/SoundCatalog.h"

namespace {

// List lengths are counted from EmbedGenerator's item lists and SoundCatalog when the table is
// first built. Rows without a fifth value keep listSize 0. Rows must follow SettingKey's order,
// which table() asserts.
QList<SettingsModel::Setting> makeTable()
{
    using S = EmbedSettings;
    using K = SettingKey;
    const int volumes = int(EmbedGenerator::volumeItems().size());
    const int sounds = SoundCatalog::count();
    const int repeats = int(EmbedGenerator::repeatItems().size());
    const int stopAfter = int(EmbedGenerator::stopAfterItems().size());
    const int welcomeTimes = int(EmbedGenerator::welcomeItems().size());
    const int onceScopes = int(EmbedGenerator::onceScopeItems().size());
    const int onceDays = int(EmbedGenerator::onceDaysItems().size());
    return {
        {K::ActivationDelay, QStringLiteral("ActivationDelayEdit"), &S::activationDelay, QStringLiteral("3")},
        {K::Once, QStringLiteral("OnceCBX"), &S::once, false},
        {K::Pulsate, QStringLiteral("PulsateCBX"), &S::pulsate, true},
        {K::PulseDelay, QStringLiteral("PulseDelayEdit"), &S::pulseDelay, QStringLiteral("1")},
        {K::Message, QStringLiteral("MessageEdit"), &S::message, QString()},
        {K::RedirectUrl, QStringLiteral("RedirectEdit"), &S::redirectUrl, QString()},
        {K::EnableSound, QStringLiteral("EnableSoundCBX"), &S::enableSound, true},
        {K::Volume, QStringLiteral("VolumeCB"), &S::volumeIndex, 8, volumes}, // 80%
        {K::Sound, QStringLiteral("SoundCB"), &S::soundIndex, 0, sounds},
        {K::Repeat, QStringLiteral("RepeatCB"), &S::repeatIndex, 3, repeats}, // 3 times
        {K::SoundDelay, QStringLiteral("SoundDelayEdit"), &S::soundDelay, QStringLiteral("30")},
        {K::CustomSound, QStringLiteral("CustomSoundEdit"), &S::customSound, QString()},
        // The visitor options: all off, so the code stays the classic script until one is chosen.
        {K::ReducedMotion, QStringLiteral("ReducedMotionCBX"), &S::reducedMotion, false},
        {K::StopAfter, QStringLiteral("StopAfterCBX"), &S::stopAfter, false},
        {K::StopAfterTime, QStringLiteral("StopAfterCB"), &S::stopAfterIndex, 3, stopAfter}, // 5 minutes
        {K::RedirectOnlyAlerted, QStringLiteral("AlertedRedirectCBX"), &S::redirectOnlyAlerted, false},
        {K::Rotate, QStringLiteral("RotateCBX"), &S::rotate, false},
        {K::RotateMessages, QStringLiteral("RotateMessagesList"), &S::rotateMessages, QStringList()},
        {K::FaviconBadge, QStringLiteral("FaviconBadgeCBX"), &S::faviconBadge, false},
        {K::ClockTiming, QStringLiteral("ClockTimingCBX"), &S::clockTiming, false},
        {K::TellAnalytics, QStringLiteral("AnalyticsCBX"), &S::analytics, false},
        {K::TitlePlaceholder, QStringLiteral("TitlePlaceholderCBX"), &S::titlePlaceholder, false},
        {K::WelcomeBack, QStringLiteral("WelcomeBackCBX"), &S::welcomeBack, false},
        {K::WelcomeMessage, QStringLiteral("WelcomeBackEdit"), &S::welcomeMessage, QStringLiteral("Welcome back!")},
        {K::WelcomeTime, QStringLiteral("WelcomeBackCB"), &S::welcomeIndex, 2, welcomeTimes}, // 3 seconds
        {K::SoundAfterClick, QStringLiteral("SoundAfterClickCBX"), &S::soundAfterClick, false},
        {K::OnceScope, QStringLiteral("OnceScopeCB"), &S::onceScopeIndex, 0, onceScopes}, // each page view
        {K::OnceDays, QStringLiteral("OnceDaysCB"), &S::onceDaysIndex, 0, onceDays},      // 1 day
        {K::Languages, QStringLiteral("LanguagesCBX"), &S::languages, false},
        {K::LanguageMessages, QStringLiteral("LanguageMessagesList"), &S::languageMessages, QStringList()},
    };
}

} // namespace

bool SettingsModel::Setting::accepts(const QVariant &value) const
{
    // Only list indexes are checked; other kinds take any value and are converted in setIn. With
    // listSize 5, the values 0 to 4 pass, while 5, -1 and "abc" are refused.
    if (kind() != Kind::ListIndex)
        return true;
    bool ok = false;
    const int index = value.toInt(&ok);
    return ok && index >= 0 && index < listSize;
}

QVariant SettingsModel::Setting::valueIn(const EmbedSettings &settings) const
{
    // member is whichever pointer-to-member the variant holds. The field is wrapped with its own
    // type, so a flag comes back as a bool QVariant.
    return std::visit([&](auto member) { return QVariant::fromValue(settings.*member); }, field);
}

void SettingsModel::Setting::setIn(EmbedSettings &settings, const QVariant &value) const
{
    std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(settings.*member)>;
            // A value that cannot convert to T gives a default-constructed T: an empty text, false
            // or 0.
            settings.*member = value.value<T>();
        },
        field);
}

const QList<SettingsModel::Setting> &SettingsModel::table()
{
    // Built once, on the first call. The order check is a Q_ASSERT_X, so it runs only in debug
    // builds.
    static const QList<Setting> settings = [] {
        QList<Setting> rows = makeTable();
        // Row i is the setting SettingKey(i): setting() finds a row by its place.
        for (qsizetype i = 0; i < rows.size(); ++i)
            Q_ASSERT_X(int(rows.at(i).id) == i, "SettingsModel::table", qPrintable(rows.at(i).key));
        return rows;
    }();
    return settings;
}

const SettingsModel::Setting &SettingsModel::setting(SettingKey key)
{
    // Relies on row i being SettingKey(i), so a row out of order would return the wrong setting.
    return table().at(qsizetype(key));
}

const SettingsModel::Setting *SettingsModel::find(const QString &key)
{
    // A linear scan with an exact, case-sensitive comparison.
    for (const Setting &s : table()) {
        if (s.key == key)
            return &s;
    }
    return nullptr;
}

QString settingName(SettingKey key)
{
    return SettingsModel::setting(key).key;
}

SettingsModel::SettingsModel(QObject *parent)
    : QObject(parent)
{
    // Writes the fields directly, so the constructor emits no changed signal.
    for (const Setting &s : table())
        s.setIn(m_values, s.defaultValue);
}

QVariant SettingsModel::value(SettingKey key) const
{
    return setting(key).valueIn(m_values);
}

bool SettingsModel::setValue(SettingKey key, const QVariant &value)
{
    const Setting &s = setting(key);
    if (!s.accepts(value))
        return false;
    // The comparison is made on the stored field rather than on the given value. Storing "3" where
    // "3" is already held therefore emits nothing, even if the QVariant's type differs.
    const QVariant before = s.valueIn(m_values);
    s.setIn(m_values, value);
    if (s.valueIn(m_values) != before)
        emit changed(key);
    return true;
}

void SettingsModel::assign(const EmbedSettings &settings)
{
    // Each value goes through setValue. An index outside its list is refused and keeps the current
    // value, and changed fires once for each key that differs.
    for (const Setting &s : table())
        setValue(s.id, s.valueIn(settings));
}

void SettingsModel::restoreDefaults()
{
    // Goes through setValue, so only keys whose value actually changes emit changed.
    for (const Setting &s : table())
        setValue(s.id, s.defaultValue);
}
