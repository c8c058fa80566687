/*
 * Builds a dialog showing what a site's Content-Security-Policy must allow for an inline embed
 * script: the script's hash, the other directives its element needs, a hash warning and two copy
 * buttons. For a script that fails its check, only the problem text, the status line and Close
 * appear. Each copy button puts a text computed in the constructor on the clipboard through
 * Desktop and echoes it in the status label.
 */
#include "gui/output/CspDialog.h"

#include "core/embed/ContentSecurityPolicy.h"
#include "core/embed/InlineScript.h"
#include "gui/desktop/Desktop.h"
#include "gui/widgets/AppFont.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A plain-text label, so policy text is never read as markup, wrapped to the dialog width in the
// app font at size 11.
QLabel *wrappedLabel(const QString &text, const QString &objectName, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(appFont(11));
    return label;
}

} // namespace

CspDialog::CspDialog(const InlineScript &script, Desktop &desktop, QWidget *parent)
    : QDialog(parent)
    , m_desktop(desktop)
{
    setObjectName(QStringLiteral("CspForm"));
    setWindowTitle(tr("Content-Security-Policy"));
    setMinimumWidth(520);
    auto *layout = new QVBoxLayout(this);

    // Created in the order Tab visits them.
    auto *fields = new QWidget(this);
    fields->setObjectName(QStringLiteral("CspFields"));
    auto *grid = new QGridLayout(fields);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(wrappedLabel(tr("A site with a strict Content-Security-Policy runs the embed code only when the "
                                    "policy allows this exact code. Add the hash to the policy's script-src, and the "
                                    "other directives for what the code loads."),
                                 QStringLiteral("CspExplanation"), fields),
                    0, 0, 1, 2);
    auto *hashLabel = new QLabel(tr("&Script hash:"), fields);
    m_hashEdit = new QLineEdit(fields);
    m_hashEdit->setObjectName(QStringLiteral("CspHashEdit"));
    m_hashEdit->setReadOnly(true);
    m_hashEdit->setAccessibleName(tr("Script hash"));
    // The buddy lets the label's S mnemonic move the focus to the hash field.
    hashLabel->setBuddy(m_hashEdit);
    grid->addWidget(hashLabel, 1, 0);
    grid->addWidget(m_hashEdit, 1, 1);
    auto *directivesLabel = new QLabel(tr("Other &directives:"), fields);
    m_directivesEdit = new QPlainTextEdit(fields);
    m_directivesEdit->setObjectName(QStringLiteral("CspDirectivesEdit"));
    m_directivesEdit->setReadOnly(true);
    // Tab leaves the read-only text box instead of typing a tab character.
    m_directivesEdit->setTabChangesFocus(true);
    m_directivesEdit->setAccessibleName(tr("Other directives"));
    // Three lines of text plus 12 pixels; with a 16-pixel line spacing that comes to 60 pixels.
    m_directivesEdit->setFixedHeight(m_directivesEdit->fontMetrics().lineSpacing() * 3 + 12);
    directivesLabel->setBuddy(m_directivesEdit);
    grid->addWidget(directivesLabel, 2, 0, Qt::AlignTop);
    grid->addWidget(m_directivesEdit, 2, 1);
    grid->addWidget(wrappedLabel(ContentSecurityPolicy::hashWarning(), QStringLiteral("CspHashWarning"), fields), 3, 0,
                    1, 2);
    layout->addWidget(fields);

    // Made for every script but hidden further down when the script passes its check.
    auto *problem = wrappedLabel(InlineScript::problemText(script.check), QStringLiteral("CspProblemLabel"), this);
    layout->addWidget(problem);
    // Empty until a copy; then it shows what was copied.
    m_statusLabel = wrappedLabel(QString(), QStringLiteral("CspStatusLabel"), this);
    layout->addWidget(m_statusLabel);
    layout->addStretch(1);

    auto *buttons = new QHBoxLayout;
    m_copyButton = new QPushButton(tr("&Copy script-src"), this);
    m_copyButton->setObjectName(QStringLiteral("CspCopyBtn"));
    m_copyAllButton = new QPushButton(tr("Copy &all directives"), this);
    m_copyAllButton->setObjectName(QStringLiteral("CspCopyAllBtn"));
    m_closeButton = new QPushButton(tr("Close"), this);
    m_closeButton->setObjectName(QStringLiteral("CspCloseBtn"));
    buttons->addWidget(m_copyButton);
    buttons->addWidget(m_copyAllButton);
    buttons->addStretch(1);
    buttons->addWidget(m_closeButton);
    layout->addLayout(buttons);

    // Close rejects, so Escape and the button end the dialog the same way.
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);
    // A failed check leaves only the problem text, the status line and Close, which becomes
    // default and focused; no copy action is connected.
    if (!script.isOk()) {
        fields->hide();
        m_copyButton->hide();
        m_copyAllButton->hide();
        m_closeButton->setDefault(true);
        m_closeButton->setFocus();
        return;
    }
    problem->hide();
    // Both texts are computed once here and captured by value in the button lambdas below.
    const QString scriptSrc = ContentSecurityPolicy::scriptSrcDirective(script.body);
    const QString policy = ContentSecurityPolicy::policyValue(script);
    m_hashEdit->setText(ContentSecurityPolicy::hashSource(script.body));
    // The cursor goes to the start so the hash is shown from its first character.
    m_hashEdit->setCursorPosition(0);
    // The whole hash in view: a cut-off one looks like a different one.
    m_hashEdit->setMinimumWidth(m_hashEdit->fontMetrics().horizontalAdvance(m_hashEdit->text()) + 16);
    const QStringList others = ContentSecurityPolicy::otherDirectives(script.element);
    // One directive per line; an empty list shows the placeholder instead.
    m_directivesEdit->setPlainText(others.join(QLatin1Char('\n')));
    m_directivesEdit->setPlaceholderText(tr("None needed."));
    m_copyButton->setDefault(true);
    m_copyButton->setFocus();
    connect(m_copyButton, &QPushButton::clicked, this, [this, scriptSrc] { copy(scriptSrc); });
    connect(m_copyAllButton, &QPushButton::clicked, this, [this, policy] { copy(policy); });
}

void CspDialog::copy(const QString &text)
{
    m_desktop.copyText(text);
    m_statusLabel->setText(tr("Copied to the clipboard: %1").arg(text));
}
