/*
 * Walks up from a field twice: first every enclosing tab widget makes the page holding the field
 * current, then every enclosing scroll area scrolls to it; finally the field takes the focus.
 */
#include "gui/widgets/FieldFocus.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>

void revealField(QWidget *field)
{
    if (!field)
        return;
    // Every enclosing tab widget is set, nested ones included, since an outer tab could still hide
    // the page.
    for (QWidget *w = field->parentWidget(); w; w = w->parentWidget()) {
        if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->widget(i)->isAncestorOf(field))
                    tabs->setCurrentIndex(i);
            }
        }
    }
    // Scrolling needs the pages shown first, so it runs after every tab is set.
    for (QWidget *w = field->parentWidget(); w; w = w->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(w))
            area->ensureWidgetVisible(field);
    }
    field->setFocus(Qt::OtherFocusReason);
    // Selected so that typing replaces the value the warning is about.
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->selectAll();
}
