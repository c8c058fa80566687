#pragma once

#include <QDialog>

class Desktop;
class QPushButton;

// After "Save as script file...": where the file went and the tag that loads it, with Copy, so the
// tag stays in view while the user puts it in the page in place of the inline code.
class ScriptTagDialog : public QDialog
{
    Q_OBJECT

public:
    ScriptTagDialog(const QString &fileName, const QString &tag, Desktop &desktop, QWidget *parent = nullptr);

private:
    QPushButton *m_copyButton = nullptr;
};
