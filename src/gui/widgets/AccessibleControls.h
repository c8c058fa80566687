#pragma once

#include <QAccessibleWidget>

#include <functional>

// A widget that stands for a link. Screen readers see it as a link, and pressing it there does what
// a click or Enter does.
class PressableLink
{
public:
    virtual ~PressableLink() = default;
    virtual void press() = 0;
};

// What screen readers are told about a link: role Link, its name, and a press action besides focus.
class AccessibleLink : public QAccessibleWidget
{
public:
    AccessibleLink(QWidget *widget, PressableLink &link);

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    PressableLink &m_link;
};

// A list box as screen readers should hear it: on Linux Qt names a list box after its current entry
// and leaves the accessible name unused. With a name set, this says the name, and the entry as the
// value; the open list, the actions and the labels' relations stay as the toolkit gives them.
class AccessibleNamedComboBox : public QAccessibleWidget
{
public:
    explicit AccessibleNamedComboBox(QWidget *widget);

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
};

// A scroll bar, named by its direction: screen readers offer it as something to move (its value).
class AccessibleScrollBar
    : public QAccessibleWidget
    , public QAccessibleValueInterface
{
public:
    explicit AccessibleScrollBar(QWidget *widget);

    void *interface_cast(QAccessible::InterfaceType t) override;
    QString text(QAccessible::Text t) const override;
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;
};

// The factory behind all three: links, list boxes that carry an accessible name, and scroll bars.
// Everything else is left to the toolkit. It holds no state.
QAccessibleInterface *accessibleControl(const QString &className, QObject *object);

// Hands accessibleControl to Qt; Qt keeps one copy of a factory however often this runs.
void installAccessibleControls();
