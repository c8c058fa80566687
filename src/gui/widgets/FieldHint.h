#pragma once

#include <QLabel>
#include <QPointer>

// A short line beside an input field that says what is wrong with its value, with the field outlined
// to match. The field carries the level in its "fieldHint" property ("", "warning" or "error"), so a
// style sheet and tests can read it; screen readers get the text as the field's description.
class FieldHint : public QLabel
{
    Q_OBJECT

public:
    enum class Level { None, Warning, Error };

    // Named after the field ("<field>Hint"); hidden until there is something to say.
    explicit FieldHint(QWidget *field, QWidget *parent = nullptr);

    Level level() const { return m_level; }
    void setHint(Level level, const QString &text);

private:
    QPointer<QWidget> m_field;
    Level m_level = Level::None;
};
