#pragma once

#include <QMetaType>
#include <QString>

// Every setting the program keeps, in the order the settings file has always listed them. Code names
// a setting by this; its key in the settings file, which is also the object name of the control
// bound to it, is written once, in SettingsModel's table.
enum class SettingKey {
    ActivationDelay,
    Once,
    Pulsate,
    PulseDelay,
    Message,
    RedirectUrl,
    EnableSound,
    Volume,
    Sound,
    Repeat,
    SoundDelay,
    CustomSound,
    ReducedMotion,
    StopAfter,
    StopAfterTime,
    RedirectOnlyAlerted,
    Rotate,
    RotateMessages,
    FaviconBadge,
    ClockTiming,
    TellAnalytics,
    TitlePlaceholder,
    WelcomeBack,
    WelcomeMessage,
    WelcomeTime,
    SoundAfterClick,
    OnceScope,
    OnceDays,
    Languages,
    LanguageMessages,
};
Q_DECLARE_METATYPE(SettingKey)

// The setting's key in the settings file, which is also the object name of its control.
QString settingName(SettingKey key);
