/*
 * Accessible interfaces for links, named list boxes and scroll bars, and the factory Qt asks for
 * each widget. accessibleControl() returns an AccessibleLink for any PressableLink, an
 * AccessibleNamedComboBox for a QComboBox that has an accessible name, an AccessibleScrollBar for
 * a QScrollBar, and null otherwise so the toolkit's own interface is used. The interfaces read
 * their widget's current state on each question instead of keeping copies.
 */
#include "gui/widgets/AccessibleControls.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QScrollBar>

AccessibleLink::AccessibleLink(QWidget *widget, PressableLink &link)
    : QAccessibleWidget(widget, QAccessible::Link)
    , m_link(link)
{}

QStringList AccessibleLink::actionNames() const
{
    // The press action is listed ahead of the base class's actions, such as focus.
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void AccessibleLink::doAction(const QString &actionName)
{
    // A disabled link does nothing on press; the request falls through to the base class, which
    // handles every other action.
    if (actionName == pressAction() && widget()->isEnabled()) {
        m_link.press();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList AccessibleLink::keyBindingsForAction(const QString &actionName) const
{
    // The keys that press a link from the keyboard.
    if (actionName == pressAction())
        return {QStringLiteral("Return"), QStringLiteral("Space")};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

AccessibleNamedComboBox::AccessibleNamedComboBox(QWidget *widget)
    : QAccessibleWidget(widget, QAccessible::ComboBox)
{
    // The open list is a list of its own to screen readers; it is the box's list, so it takes its name.
    QAbstractItemView *view = static_cast<QComboBox *>(widget)->view();
    // A name already given to the view is kept. The box's name is copied once, here, so renaming
    // the box later does not reach the view.
    if (view->accessibleName().isEmpty())
        view->setAccessibleName(widget->accessibleName());
}

QString AccessibleNamedComboBox::text(QAccessible::Text t) const
{
    const auto *box = static_cast<const QComboBox *>(widget());
    // The current entry becomes the value; the name and the other texts come from the base class,
    // which uses the accessible name.
    if (t == QAccessible::Value)
        return box->currentText();
    return QAccessibleWidget::text(t);
}

int AccessibleNamedComboBox::childCount() const
{
    // One child always: the list view that holds the entries.
    return 1;
}

QAccessibleInterface *AccessibleNamedComboBox::child(int index) const
{
    // The entries live in the box's list view, as with the toolkit's own list box.
    if (index != 0)
        return nullptr;
    return QAccessible::queryAccessibleInterface(static_cast<const QComboBox *>(widget())->view());
}

int AccessibleNamedComboBox::indexOfChild(const QAccessibleInterface *child) const
{
    // 0 for the box's view, -1 for anything else, null included.
    return child && child->object() == static_cast<const QComboBox *>(widget())->view() ? 0 : -1;
}

QStringList AccessibleNamedComboBox::actionNames() const
{
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void AccessibleNamedComboBox::doAction(const QString &actionName)
{
    auto *box = static_cast<QComboBox *>(widget());
    // Both actions toggle the list: shown closes it, hidden opens it.
    if (actionName == showMenuAction() || actionName == pressAction()) {
        if (box->view()->isVisible())
            box->hidePopup();
        else
            box->showPopup();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

AccessibleScrollBar::AccessibleScrollBar(QWidget *widget)
    : QAccessibleWidget(widget, QAccessible::ScrollBar)
{}

void *AccessibleScrollBar::interface_cast(QAccessible::InterfaceType t)
{
    // Handing out the value interface is what lets a screen reader read and set the position.
    if (t == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

QString AccessibleScrollBar::text(QAccessible::Text t) const
{
    const auto *bar = static_cast<const QScrollBar *>(widget());
    // The position as a plain number, such as "42".
    if (t == QAccessible::Value)
        return QString::number(bar->value());
    // Named by direction only when no accessible name has been set.
    if (t == QAccessible::Name && bar->accessibleName().isEmpty())
        return bar->orientation() == Qt::Vertical
                   ? QCoreApplication::translate("AccessibleControls", "Vertical scroll bar")
                   : QCoreApplication::translate("AccessibleControls", "Horizontal scroll bar");
    return QAccessibleWidget::text(t);
}

QVariant AccessibleScrollBar::currentValue() const
{
    return static_cast<const QScrollBar *>(widget())->value();
}

void AccessibleScrollBar::setCurrentValue(const QVariant &value)
{
    // A value that is not a number becomes 0; the scroll bar keeps it within its minimum and
    // maximum.
    static_cast<QScrollBar *>(widget())->setValue(value.toInt());
}

QVariant AccessibleScrollBar::maximumValue() const
{
    return static_cast<const QScrollBar *>(widget())->maximum();
}

QVariant AccessibleScrollBar::minimumValue() const
{
    return static_cast<const QScrollBar *>(widget())->minimum();
}

QVariant AccessibleScrollBar::minimumStepSize() const
{
    return static_cast<const QScrollBar *>(widget())->singleStep();
}

QAccessibleInterface *accessibleControl(const QString &className, QObject *object)
{
    // Anything that is not a widget is left to the toolkit.
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    // Checked before the class name, so a widget of any class that implements PressableLink is a
    // link.
    if (auto *link = dynamic_cast<PressableLink *>(object))
        return new AccessibleLink(widget, *link);
    // Asked with the class name of each step from the object's own class down; one answer suffices.
    if (className == QLatin1String("QComboBox") && !widget->accessibleName().isEmpty())
        return new AccessibleNamedComboBox(widget);
    if (className == QLatin1String("QScrollBar"))
        return new AccessibleScrollBar(widget);
    return nullptr;
}

void installAccessibleControls()
{
    // Qt asks this factory for each object that needs an interface.
    QAccessible::installFactory(&accessibleControl);
}
