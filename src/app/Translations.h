#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

// The program's texts, and Qt's own (standard buttons, file dialogs), in the user's language. The
// program's translation comes from :/i18n, Qt's from qtDir (Debian's qt6-translations-l10n puts
// qtbase_<language>.qm there). Qt's texts follow the program's language, so a language the program
// does not carry leaves every text English, Qt's included. Installed on the application while the
// object lives.
class Translations
{
public:
    Translations(const QLocale &locale, const QString &qtDir);
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // The language of the program's installed translation ("de_DE"), empty when none matched.
    QString language() const { return m_language; }

private:
    QTranslator m_program;
    QTranslator m_qt;
    QString m_language;
    bool m_programInstalled = false;
    bool m_qtInstalled = false;
};
