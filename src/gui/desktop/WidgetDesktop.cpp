/*
 * Runs each Desktop request as a modal Qt dialog on top of the active window, so every call blocks
 * until the user answers. The file dialogs share one helper that differs only by accept mode.
 */
#include "gui/desktop/WidgetDesktop.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {

QWidget *dialogParent()
{
    // An open modal dialog is preferred over the active window, so a box raised from inside a
    // dialog stacks on it. With no active window the result is null, and the dialog has no parent.
    if (QWidget *w = QApplication::activeModalWidget())
        return w;
    return QApplication::activeWindow();
}

QString runFileDialog(const FileDialogRequest &request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(dialogParent());
    dialog.setAcceptMode(mode);
    // Saving may name a file that does not exist yet; opening accepts only an existing one.
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(request.filters);
    // Pre-selects the first filter so it shows first; with no filters nothing is selected.
    if (!request.filters.isEmpty())
        dialog.selectNameFilter(request.filters.first());
    dialog.setDirectory(request.directory);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    // Options start empty, so Qt's own overwrite question stays on unless the request turns it
    // off.
    QFileDialog::Options options;
    if (!request.confirmOverwrite)
        options |= QFileDialog::DontConfirmOverwrite;
    dialog.setOptions(options);
    // A cancel, or an accept with no file, both give the empty string that callers treat as
    // backing out.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

void WidgetDesktop::warning(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("WidgetDesktop", "Warning"), text,
                    QMessageBox::Ok, dialogParent());
    box.exec();
}

bool WidgetDesktop::confirm(const QString &text)
{
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("WidgetDesktop", "Confirm"), text,
                    QMessageBox::Yes | QMessageBox::No, dialogParent());
    // Yes is the default, so Enter confirms; any other way of closing the box returns false.
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void WidgetDesktop::error(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("WidgetDesktop", "Error"), text, QMessageBox::Ok,
                    dialogParent());
    box.exec();
}

void WidgetDesktop::openUrl(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

QString WidgetDesktop::saveFileName(const FileDialogRequest &request)
{
    return runFileDialog(request, QFileDialog::AcceptSave);
}

QString WidgetDesktop::openFileName(const FileDialogRequest &request)
{
    return runFileDialog(request, QFileDialog::AcceptOpen);
}

bool WidgetDesktop::setClipboardText(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Without a clipboard the text is dropped, and false tells the caller.
    if (!clipboard)
        return false;
    clipboard->setText(text);
    return true;
}

std::optional<QString> WidgetDesktop::askText(const QString &label, const QString &defaultText)
{
    QInputDialog dialog(dialogParent());
    // Titled for what it is, as the message boxes are; the application's name is its lower-case file name.
    dialog.setWindowTitle(QCoreApplication::translate("WidgetDesktop", "Question"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(label);
    dialog.setTextValue(defaultText);
    // Cancel gives nullopt, which callers can tell apart from an accepted empty field (an empty
    // string).
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}
