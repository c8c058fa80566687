#pragma once

#include <QDialog>

// The update notice shown when a newer version is published.
class TVersionForm : public QDialog
{
    Q_OBJECT

public:
    explicit TVersionForm(QWidget *parent = nullptr);
};
