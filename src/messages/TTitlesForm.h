#pragma once

#include <QDialog>

// The "Saved Messages" dialog: a reusable list of page-title messages.
class TTitlesForm : public QDialog
{
    Q_OBJECT

public:
    explicit TTitlesForm(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
};
