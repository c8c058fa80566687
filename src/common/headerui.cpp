// The part of the shared routines that needs the widgets.
#include "header.h"

#include "app/globals.h"
#include "ui/TMainForm.h"

#include <QWidget>

void ShowFormCenter(QObject *Sender)
{
    auto *form = qobject_cast<QWidget *>(Sender);
    if (!form || !form->isWindow() || !MainForm)
        return;
    const QRect m = MainForm->frameGeometry();
    const QRect f = form->frameGeometry();
    const int left = (m.width() / 2 - f.width() / 2) + m.left();
    const int top = (m.height() / 2 - f.height() / 2) + m.top();
    form->move(left, top);
}
