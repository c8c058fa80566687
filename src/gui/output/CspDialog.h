#pragma once

#include <QDialog>

class Desktop;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct InlineScript;

// The Content-Security-Policy kit for the code as it stood when the dialog opened: the script's
// hash with a button that copies the script-src directive, the other directives the code needs and
// the warning that any change to the pasted text breaks the hash. Code that is not one script
// element gets the reason instead. Focus starts on the copy button; Escape closes.
class CspDialog : public QDialog
{
    Q_OBJECT

public:
    CspDialog(const InlineScript &script, Desktop &desktop, QWidget *parent = nullptr);

private:
    void copy(const QString &text);

    Desktop &m_desktop;
    QLineEdit *m_hashEdit = nullptr;
    QPlainTextEdit *m_directivesEdit = nullptr;
    QPushButton *m_copyButton = nullptr;
    QPushButton *m_copyAllButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QLabel *m_statusLabel = nullptr;
};
