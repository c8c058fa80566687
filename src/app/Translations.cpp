#include "Translations.h"

#include <QCoreApplication>

Translations::Translations(const QLocale &locale, const QString &qtDir)
{
    // The first of the locale's languages (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG) that the program
    // carries; English, the language of the sources, needs no file.
    if (!m_program.load(locale, QStringLiteral("quorble"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        return;
    m_programInstalled = QCoreApplication::installTranslator(&m_program);
    m_language = m_program.language();
    if (m_qt.load(QLocale(m_language), QStringLiteral("qtbase"), QStringLiteral("_"), qtDir))
        m_qtInstalled = QCoreApplication::installTranslator(&m_qt);
}

Translations::~Translations()
{
    if (m_qtInstalled)
        QCoreApplication::removeTranslator(&m_qt);
    if (m_programInstalled)
        QCoreApplication::removeTranslator(&m_program);
}
