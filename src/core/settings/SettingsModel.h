#pragma once

#include "core/embed/EmbedGenerator.h"
#include "core/settings/SettingKey.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <variant>

// The settings of the three settings pages, kept by SettingKey. One table lists them all: loading,
// saving, "Defaults", binding and generation go through it, so a new setting is one key, one row here
// and its control. Code reads values typed, through toEmbedSettings().
class SettingsModel : public QObject
{
    Q_OBJECT

public:
    enum class Kind { Text, Flag, ListIndex, TextList }; // in the order of Field's alternatives

    // The field of EmbedSettings a setting fills; its type gives the setting's kind.
    using Field = std::variant<QString EmbedSettings::*, bool EmbedSettings::*, int EmbedSettings::*,
                               QStringList EmbedSettings::*>;

    struct Setting
    {
        SettingKey id;
        QString key; // the key in the settings file, and the object name of the control bound to it
        Field field;
        QVariant defaultValue;
        int listSize = 0; // a list index: entries in its list; an index outside them reads as the default

        Kind kind() const { return Kind(field.index()); }
        bool accepts(const QVariant &value) const;
        QVariant valueIn(const EmbedSettings &settings) const;
        void setIn(EmbedSettings &settings, const QVariant &value) const;
    };

    // Every setting, in the order the settings file has always listed them: row i is SettingKey(i).
    static const QList<Setting> &table();
    static const Setting &setting(SettingKey key);
    // The row whose file key is `key`, matched exactly; null for a name no setting has.
    static const Setting *find(const QString &key);

    explicit SettingsModel(QObject *parent = nullptr);

    QVariant value(SettingKey key) const;
    // Emits changed(key) when the value differs; a list index outside its list is refused.
    bool setValue(SettingKey key, const QVariant &value);
    // Takes every value from `settings` (a file just read).
    void assign(const EmbedSettings &settings);
    void restoreDefaults();
    EmbedSettings toEmbedSettings() const { return m_values; }

signals:
    void changed(SettingKey key);

private:
    EmbedSettings m_values;
};
