#pragma once

#include <QObject>

#include <optional>

class Desktop;
class OutputPane;
class QWidget;
class WorkingFolder;
struct InlineScript;

// What helps the code in the output pane onto a site beyond Copy and Save: the copy with a nonce
// placeholder, the export as a script file with its integrity tag, the Content-Security-Policy kit
// and the paste guides. It answers the pane's requests itself; the dialogs open over `window`.
class DeployActions : public QObject
{
    Q_OBJECT

public:
    DeployActions(OutputPane &pane, Desktop &desktop, WorkingFolder &workingFolder, QWidget *window);

    void copyWithNonce();
    void saveAsScriptFile();
    void showCspKit();
    void showPasteGuide();

signals:
    // A short note for the status line.
    void noteRequested(const QString &text);

private:
    // The pane's code as one script element; otherwise nothing, after telling the user why.
    std::optional<InlineScript> usableScript();
    // Asks where the script file goes, with the ".js" extension made sure; empty when cancelled.
    QString chooseScriptFileName();

    OutputPane &m_pane;
    Desktop &m_desktop;
    WorkingFolder &m_workingFolder;
    QWidget *m_window;
};
