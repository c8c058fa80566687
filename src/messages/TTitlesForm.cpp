/*
 * Sets the Saved Messages dialog's object name, title and 350 by 400 size when it is built, and
 * calls ShowFormCenter on it each time it is shown, before Qt's own show handling.
 */
#include "TTitlesForm.h"

#include "common/header.h"

TTitlesForm::TTitlesForm(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TitlesForm"));
    FormCreate();
}

void TTitlesForm::FormCreate()
{
    setWindowTitle(QStringLiteral("Saved Messages"));
    setMinimumSize(350, 400);
    resize(350, 400);
}

void TTitlesForm::showEvent(QShowEvent *event)
{
    ShowFormCenter(this);
    QDialog::showEvent(event);
}
