/*
 * Shows where the script file was saved, in native separators, and the tag that loads it in a
 * read-only box with Copy and Close. Copy is the default button, so Enter copies the tag again.
 */
#include "gui/output/ScriptTagDialog.h"

#include "gui/desktop/Desktop.h"
#include "gui/widgets/AppFont.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

ScriptTagDialog::ScriptTagDialog(const QString &fileName, const QString &tag, Desktop &desktop, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ScriptTagForm"));
    setWindowTitle(tr("Script file saved"));
    auto *layout = new QVBoxLayout(this);
    auto *saved = new QLabel(tr("The script file is saved as %1. Upload it to your site, then put this tag in your "
                                "page in place of the inline code:")
                                 .arg(QDir::toNativeSeparators(fileName)),
                             this);
    saved->setObjectName(QStringLiteral("ScriptTagExplanation"));
    // Plain text, so characters in the path are never read as markup.
    saved->setTextFormat(Qt::PlainText);
    saved->setWordWrap(true);
    saved->setFont(appFont(11));
    layout->addWidget(saved);

    auto *tagEdit = new QPlainTextEdit(tag, this);
    tagEdit->setObjectName(QStringLiteral("ScriptTagEdit"));
    tagEdit->setReadOnly(true);
    tagEdit->setTabChangesFocus(true);
    tagEdit->setAccessibleName(tr("Script tag"));
    // The box shows about four lines, plus 12 pixels for its frame and margins.
    tagEdit->setFixedHeight(tagEdit->fontMetrics().lineSpacing() * 4 + 12);
    saved->setBuddy(tagEdit);
    layout->addWidget(tagEdit);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_copyButton = new QPushButton(tr("&Copy"), this);
    m_copyButton->setObjectName(QStringLiteral("ScriptTagCopyBtn"));
    auto *closeButton = new QPushButton(tr("Close"), this);
    closeButton->setObjectName(QStringLiteral("ScriptTagCloseBtn"));
    buttons->addWidget(m_copyButton);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);
    m_copyButton->setDefault(true);

    // The tag is captured by value because the constructor's reference would not outlive it;
    // desktop is captured by reference, so it must outlive the dialog.
    connect(m_copyButton, &QPushButton::clicked, this, [&desktop, tag] { desktop.copyText(tag); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    // The dialog is at least 480 pixels wide and otherwise as small as its contents allow.
    resize(minimumSizeHint().expandedTo(QSize(480, 0)));
}
