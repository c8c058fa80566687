#pragma once

#include <QList>
#include <QWidget>

class MenuButton;
class QAction;
class QMenu;
class QPlainTextEdit;
class QPushButton;

// The right-hand side of the Code Generator tab: the embed code, the Preview, Generate Code, File,
// Copy and Clear buttons and the File menu. It clears the code itself and reports the rest.
class OutputPane : public QWidget
{
    Q_OBJECT

public:
    explicit OutputPane(QWidget *parent = nullptr);

    QList<QWidget *> focusChain() const;

    // The code as it stands in the field, edits included.
    QString code() const;
    void setCode(const QString &code);

signals:
    void previewClicked();
    void generateClicked();
    void copyClicked();
    void saveToTextFileClicked();
    void openWorkingFolderClicked();
    void openInstallFolderClicked();

private:
    QMenu *buildFileMenu();

    QPushButton *m_previewButton = nullptr;
    QPlainTextEdit *m_codeEdit = nullptr;
    QPushButton *m_generateButton = nullptr;
    MenuButton *m_fileButton = nullptr;
    QPushButton *m_copyButton = nullptr;
    QPushButton *m_clearButton = nullptr;
};
