#pragma once

#include "core/embed/FieldRules.h"

#include <QString>
#include <QWidget>

#include <type_traits>

class FieldHint;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class SettingsModel;

// The building blocks the main window's parts share, so headings, notes and buttons look alike on
// every page. Texts come in translated.
namespace PageParts {

QLabel *heading(const QString &text, QWidget *parent);
QLabel *explanation(const QString &text, QWidget *parent);
QLabel *caption(const QString &text, QWidget *parent);
// A label's text as a screen reader should say it: without the "&" that marks its shortcut letter.
QString nameOf(const QLabel *label);

template<typename W>
W *named(W *object, const QString &objectName, const QString &accessibleName = QString())
{
    object->setObjectName(objectName);
    if constexpr (std::is_base_of_v<QWidget, W>) {
        if (!accessibleName.isEmpty())
            object->setAccessibleName(accessibleName);
    }
    return object;
}

// An address as a label shows it: it may wrap after each "/" on a narrow page (a zero-width space
// follows each one), instead of making the page as wide as the whole address.
QString breakableAddress(const QString &address);
// The width of a field for a few digits, in its own font.
int numberFieldWidth(const QWidget *field);
QPushButton *button(const QString &text, const QString &objectName, QWidget *parent);
QToolButton *iconButton(const QString &icon, const QString &hint, const QString &objectName, QWidget *parent);
// A line edit with the heading that names it for screen readers.
QLineEdit *lineEdit(const QString &objectName, QLabel *headingLabel, QWidget *parent);
// The hint line for `field`, kept to the verdict of `rule` on the settings as they change.
FieldHint *fieldHint(QLineEdit *field, FieldRules::Field rule, SettingsModel &settings, QWidget *parent);

} // namespace PageParts
