#pragma once

#include <QList>
#include <QWidget>

class LinkLabel;
class MenuButton;
class MessageBar;
class QAction;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class TabPreview;

// The right-hand side of the Code Generator tab: the embed code, the Preview, Generate Code, File,
// Copy and Clear buttons, the File menu and the links to the paste guides and the CSP kit. It clears
// the code itself and reports the rest.
class OutputPane : public QWidget
{
    Q_OBJECT

public:
    explicit OutputPane(QWidget *parent = nullptr);

    QList<QWidget *> focusChain() const;

    // Puts the tab preview under the heading, before the code it previews.
    void setTabPreview(TabPreview *preview);

    // The code as it stands in the field, edits included, character for character (a no-break
    // space stays one).
    QString code() const;
    // Puts freshly generated code in the field; the settings are current again.
    void setCode(const QString &code);

    // Whether the settings have changed since the code in the field was generated. The bar that says
    // so shows only while the field holds generated code; clearing the field ends it.
    bool isStale() const;
    void setStale(bool stale);
    // The code last put in by setCode(), while the field was not cleared since; empty otherwise.
    QString generatedCode() const { return m_generatedCode; }
    // Says where the code was saved, with a button that shows the file's folder, until the code changes.
    void showSaved(const QString &fileName);

signals:
    void previewClicked();
    void generateClicked();
    void copyClicked();
    void saveToTextFileClicked();
    void openWorkingFolderClicked();
    void openInstallFolderClicked();
    void copyWithNonceClicked();
    void saveAsScriptFileClicked();
    void cspRequested();
    void pasteGuideRequested();
    // The folder of a file the pane said it saved.
    void showFolderRequested(const QString &folder);

private:
    QMenu *buildFileMenu();
    void clearCode();

    QPushButton *m_previewButton = nullptr;
    MessageBar *m_staleBar = nullptr;
    MessageBar *m_savedBar = nullptr;
    QString m_savedFolder;
    QPlainTextEdit *m_codeEdit = nullptr;
    LinkLabel *m_pasteGuideLink = nullptr;
    LinkLabel *m_cspLink = nullptr;
    QPushButton *m_generateButton = nullptr;
    MenuButton *m_fileButton = nullptr;
    QPushButton *m_copyButton = nullptr;
    QPushButton *m_clearButton = nullptr;
    TabPreview *m_tabPreview = nullptr;
    QString m_generatedCode;
};
