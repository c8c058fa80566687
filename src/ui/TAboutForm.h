#pragma once

#include <QDialog>

// The frameless About dialog.
class TAboutForm : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutForm(QWidget *parent = nullptr);
};
