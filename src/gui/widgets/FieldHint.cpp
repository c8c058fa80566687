#include "gui/widgets/FieldHint.h"

#include "gui/widgets/AppFont.h"

#include <QStyle>

namespace {

const char *const kProperty = "fieldHint";

QColor levelColor(FieldHint::Level level)
{
    // Readable on the dark window: at least 4.5:1 (WCAG AA).
    return level == FieldHint::Level::Error ? QColor(0xEC, 0x7A, 0x73) : QColor(0xE0, 0xA0, 0x30);
}

} // namespace

FieldHint::FieldHint(QWidget *field, QWidget *parent)
    : QLabel(parent)
    , m_field(field)
{
    setObjectName(field->objectName() + QStringLiteral("Hint"));
    setFont(appFont(11));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    // A long address in the hint wraps where it can and is cut where it cannot: it never widens the page.
    setMinimumWidth(1);
    hide();
    field->setProperty(kProperty, QString());
    // Only the outlined states have a rule, so the field keeps its normal look otherwise.
    field->setStyleSheet(QStringLiteral("[fieldHint=\"warning\"] { border: 1px solid %1; border-radius: 2px; }"
                                        "[fieldHint=\"error\"] { border: 1px solid %2; border-radius: 2px; }")
                             .arg(levelColor(Level::Warning).name(), levelColor(Level::Error).name()));
}

void FieldHint::setHint(Level level, const QString &text)
{
    const QString shown = level == Level::None ? QString() : text;
    if (level == m_level && shown == this->text())
        return;
    m_level = level;
    setText(shown);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, levelColor(level));
    setPalette(p);
    setVisible(!shown.isEmpty());
    if (!m_field)
        return;
    m_field->setProperty(kProperty, level == Level::Error     ? QStringLiteral("error")
                                    : level == Level::Warning ? QStringLiteral("warning")
                                                              : QString());
    m_field->setAccessibleDescription(shown);
    // A dynamic property is not watched by the style sheet: apply the rule again.
    m_field->style()->unpolish(m_field);
    m_field->style()->polish(m_field);
    m_field->update();
}
