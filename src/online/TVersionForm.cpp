/*
 * Creates the update-notice dialog with its object name, title and starting size.
 */
#include "TVersionForm.h"

TVersionForm::TVersionForm(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("VersionForm"));
    setWindowTitle(QStringLiteral("Software Version"));
    resize(443, 290);
}
