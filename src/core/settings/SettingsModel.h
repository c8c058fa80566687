#pragma once

#include "embed/EmbedGenerator.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <variant>

// The settings of both settings pages, kept by key. One table lists them all: loading, saving,
// "Defaults" and generation go through it, so a new setting is one row here plus its control.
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
        QString key; // the key in the settings file, and the object name of the control bound to it
        Field field;
        QVariant defaultValue;
        int listSize = 0; // a list index: entries in its list; an index outside them reads as the default

        Kind kind() const { return Kind(field.index()); }
        bool accepts(const QVariant &value) const;
        QVariant valueIn(const EmbedSettings &settings) const;
        void setIn(EmbedSettings &settings, const QVariant &value) const;
    };

    // Every setting, in the order the settings file has always listed them.
    static const QList<Setting> &table();
    static const Setting *find(const QString &key);

    explicit SettingsModel(QObject *parent = nullptr);

    QVariant value(const QString &key) const;
    // Emits changed(key) when the value differs; a list index outside its list is refused.
    bool setValue(const QString &key, const QVariant &value);
    // Takes every value from `settings` (a file just read).
    void assign(const EmbedSettings &settings);
    void restoreDefaults();
    EmbedSettings toEmbedSettings() const { return m_values; }

signals:
    void changed(const QString &key);

private:
    EmbedSettings m_values;
};
