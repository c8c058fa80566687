/*
 * Connects the output pane's four deploy requests to handlers that copy the code with a nonce
 * placeholder, save it as a script file, or open the Content-Security-Policy kit and the paste
 * guides. Both the copy and the save first pass the pane's code through usableScript, which warns
 * and stops them unless the code is one usable script element. Every dialog is created on the heap
 * over the main window and deletes itself when closed, so no handler keeps a pointer. Short
 * results go to the status line through noteRequested.
 */
#include "gui/output/DeployActions.h"

#include "core/embed/ContentSecurityPolicy.h"
#include "core/embed/InlineScript.h"
#include "core/files/SafeFile.h"
#include "core/settings/WorkingFolder.h"
#include "core/text/TextRules.h"
#include "gui/desktop/Desktop.h"
#include "gui/mainwindow/OutputPane.h"
#include "gui/output/CspDialog.h"
#include "gui/output/PasteGuideDialog.h"
#include "gui/output/ScriptTagDialog.h"

#include <QFileInfo>
#include <QWidget>

namespace {

// "name.js" stays; any other last extension becomes ".js", and a name without one gets it.
QString withScriptExtension(const QString &chosen)
{
    // Only the part after the folder prefix is searched for an extension, so a dot in a folder
    // name is never taken for one.
    const QString folder = folderPart(chosen);
    const QString name = chosen.mid(folder.size());
    if (name.endsWith(QStringLiteral(".js"), Qt::CaseInsensitive))
        return chosen;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A dot at position 0 does not count as an extension: "page.html" becomes "page.js", "notes"
    // becomes "notes.js" and ".env" becomes ".env.js".
    return folder + (dot > 0 ? name.left(dot) : name) + QStringLiteral(".js");
}

// Opens a dialog that deletes itself on closing, window-modal over the main window.
void openDialog(QDialog *dialog)
{
    // open() returns at once, unlike exec(), so the calling handler finishes while the dialog
    // stays up; deleting on close frees it because nothing else holds it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

} // namespace

// The window is the QObject parent, so these actions are destroyed with it.
DeployActions::DeployActions(OutputPane &pane, Desktop &desktop, WorkingFolder &workingFolder, QWidget *window)
    : QObject(window)
    , m_pane(pane)
    , m_desktop(desktop)
    , m_workingFolder(workingFolder)
    , m_window(window)
{
    connect(&m_pane, &OutputPane::copyWithNonceClicked, this, &DeployActions::copyWithNonce);
    connect(&m_pane, &OutputPane::saveAsScriptFileClicked, this, &DeployActions::saveAsScriptFile);
    connect(&m_pane, &OutputPane::cspRequested, this, &DeployActions::showCspKit);
    connect(&m_pane, &OutputPane::pasteGuideRequested, this, &DeployActions::showPasteGuide);
}

std::optional<InlineScript> DeployActions::usableScript()
{
    // On failure the user sees the reason from problemText for the check that failed, and the
    // caller just returns.
    InlineScript script = InlineScript::find(m_pane.code());
    if (!script.isOk()) {
        m_desktop.warning(InlineScript::problemText(script.check));
        return std::nullopt;
    }
    return script;
}

void DeployActions::copyWithNonce()
{
    const std::optional<InlineScript> script = usableScript();
    if (!script)
        return;
    m_desktop.copyText(ContentSecurityPolicy::withNoncePlaceholder(*script));
    const QString note = tr("The embed code is copied with %1 in its start tag: the site puts its nonce there")
                             .arg(ContentSecurityPolicy::noncePlaceholder());
    // When the pane's code is older than the latest settings, the note says so, because the copied
    // code may not match what the user now expects.
    emit noteRequested(m_pane.isStale() ? tr("%1. It predates your latest settings.").arg(note) : note);
}

QString DeployActions::chooseScriptFileName()
{
    FileDialogRequest request;
    // The dialog starts in the remembered working folder with "embed-code.js" as the name, listing
    // .js files first.
    request.directory = m_workingFolder.path();
    request.fileName = QStringLiteral("embed-code.js");
    request.filters = {tr("Script Files (*.js *.JS)"), tr("All Files (*)")};
    const QString chosen = m_desktop.saveFileName(request);
    // An empty name means the user cancelled the dialog.
    if (chosen.isEmpty())
        return {};
    QString name = withScriptExtension(chosen);
    // The dialog asked about the name as chosen; a name the extension changed is asked about here.
    if (name != chosen && QFileInfo::exists(name) &&
        !m_desktop.confirm(tr("The file \"%1\" already exists. Do you want to replace it?").arg(name)))
        return {};
    // When the extension was unchanged, the save dialog itself already asked about replacing an
    // existing file.
    return name;
}

void DeployActions::saveAsScriptFile()
{
    const std::optional<InlineScript> script = usableScript();
    if (!script)
        return;
    const QString name = chooseScriptFileName();
    if (name.isEmpty())
        return;
    const QByteArray bytes = ContentSecurityPolicy::scriptFile(*script);
    // A failed write stops here, so the folder is not remembered and no tag is offered for a file
    // that was not saved.
    if (const Result<void> written = writeFileAtomically(name, bytes); !written) {
        m_desktop.error(written.errorText());
        return;
    }
    // If the folder cannot be remembered, the error is shown but the save still counts and the
    // flow goes on.
    if (const Result<void> remembered = m_workingFolder.rememberFileOf(name); !remembered)
        m_desktop.error(remembered.errorText());

    // The suggested address is the bare file name, such as "embed-code.js", for a file kept next
    // to the page.
    const std::optional<QString> address =
        m_desktop.askText(tr("The address the script file will have on your site:"), QFileInfo(name).fileName());
    // A cancelled prompt or an address that is blank after trimming control characters keeps the
    // file but copies no tag.
    if (!address || controlTrimmed(*address).isEmpty()) {
        emit noteRequested(tr("The script file is saved; no script tag was copied"));
        return;
    }
    // The tag is built from the same bytes that were written, so it describes the file exactly as
    // saved.
    const QString tag = ContentSecurityPolicy::scriptFileTag(controlTrimmed(*address), bytes);
    m_desktop.copyText(tag);
    emit noteRequested(tr("The script tag for %1 is copied to the clipboard").arg(controlTrimmed(*address)));
    // The tag stays in view, with Copy, while the user puts it in the page.
    openDialog(new ScriptTagDialog(name, tag, m_desktop, m_window));
}

void DeployActions::showCspKit()
{
    // This skips usableScript: the kit opens even for code that is not one script element, and the
    // dialog shows the reason in its place.
    openDialog(new CspDialog(InlineScript::find(m_pane.code()), m_desktop, m_window));
}

void DeployActions::showPasteGuide()
{
    openDialog(new PasteGuideDialog(m_window));
}
