/*
 * Creates the frameless About dialog with its object name and starting size.
 */
#include "TAboutForm.h"

TAboutForm::TAboutForm(QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog)
{
    setObjectName(QStringLiteral("AboutForm"));
    resize(338, 531);
}
