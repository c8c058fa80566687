/*
 * Shows the embed code in an editable box, under a row with the Preview button and above a band
 * with a hint, two help links and the Generate, File, Copy and Clear buttons. Most clicks only
 * emit signals: the owner generates, copies and saves, then hands results back through setCode and
 * showSaved. m_generatedCode keeps the last generated text, so the stale bar can appear only while
 * such code is present; a box emptied by hand, or Clear, drops it. An optional tab preview is
 * slotted in under the top row, and focusChain lists the controls in reading order for the
 * window's Tab ring.
 */
#include "gui/mainwindow/OutputPane.h"

#include "gui/mainwindow/PageParts.h"
#include "gui/output/TabPreview.h"
#include "gui/widgets/AppFont.h"
#include "gui/widgets/BundledIcon.h"
#include "gui/widgets/LinkLabel.h"
#include "gui/widgets/MenuButton.h"
#include "gui/widgets/MessageBar.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

using namespace PageParts;

OutputPane::OutputPane(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("OutputPane"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);

    auto *top = new QHBoxLayout;
    QLabel *h = heading(tr("Em&bed code:"), this);
    top->addWidget(h);
    top->addStretch(1);
    m_previewButton = button(tr("&Preview"), QStringLiteral("PreviewBtn"), this);
    top->addWidget(m_previewButton);
    layout->addLayout(top);

    // Never regenerates by itself: the code may hold the user's edits.
    m_staleBar = named(new MessageBar(tr("Settings changed since this code was generated"), tr("Rege&nerate"), this),
                       QStringLiteral("StaleCodeBar"));
    m_staleBar->actionButton()->setObjectName(QStringLiteral("RegenerateBtn"));
    // Both bars start hidden; setStale brings up the stale bar and showSaved the saved one.
    m_staleBar->hide();
    layout->addWidget(m_staleBar);
    m_savedBar = named(new MessageBar(QString(), tr("Show in folder"), this), QStringLiteral("SavedCodeBar"));
    m_savedBar->actionButton()->setObjectName(QStringLiteral("ShowSavedBtn"));
    m_savedBar->hide();
    layout->addWidget(m_savedBar);

    m_codeEdit = named(new QPlainTextEdit(this), QStringLiteral("EmbedMemo"), nameOf(h));
    m_codeEdit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_codeEdit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    h->setBuddy(m_codeEdit);
    // Tab moves on instead of typing into the code: the generated code never holds tabs anyway.
    m_codeEdit->setTabChangesFocus(true);
    // Two lines at the least: on a low window the code box gives way before anything scrolls.
    m_codeEdit->setMinimumHeight(m_codeEdit->fontMetrics().lineSpacing() * 2 + 12);
    // Stretch 1 gives the code box all spare height; with a 16-pixel line spacing its floor is 16
    // * 2 + 12 = 44 pixels.
    layout->addWidget(m_codeEdit, 1);

    auto *band = new QWidget(this);
    band->setMinimumHeight(100); // the design height; wrapped text makes it taller
    auto *bandLayout = new QVBoxLayout(band);
    bandLayout->setContentsMargins(0, 4, 0, 0);
    QLabel *hint = caption(tr("Insert the embed code into your website. Put it anywhere in the <head> section if "
                              "you can, or in the <body> section."),
                           band);
    hint->setTextFormat(Qt::PlainText);
    hint->setWordWrap(true);
    bandLayout->addWidget(hint);
    auto *links = new QHBoxLayout;
    // The addresses only tell the two apart: nothing is opened.
    m_pasteGuideLink =
        named(new LinkLabel(tr("Where to paste"), QStringLiteral("#paste"), band), QStringLiteral("PasteGuideLink"));
    m_cspLink =
        named(new LinkLabel(tr("Content-Security-Policy"), QStringLiteral("#csp"), band), QStringLiteral("CspLink"));
    // Both links get the same small font and the palette's link colour.
    for (LinkLabel *link : {m_pasteGuideLink, m_cspLink}) {
        link->setFont(appFont(11));
        link->setLinkColor(palette().color(QPalette::Link)); // the window's own, readable on its background
        links->addWidget(link);
    }
    links->addStretch(1);
    bandLayout->addLayout(links);
    auto *buttons = new QHBoxLayout;
    m_generateButton = button(tr("&Generate Code"), QStringLiteral("GenerateBtn"), band);
    m_generateButton->setMinimumWidth(105); // the design width; a longer text widens it
    // The File button opens its menu on the release of any mouse button, and from the keyboard
    // (Space, Enter, Alt+F) with the first item highlighted.
    m_fileButton = named(new MenuButton(tr("&File"), band), QStringLiteral("FileBtn"));
    m_fileButton->setFont(appFont(11));
    m_fileButton->setAutoDefault(true);
    // The menu is built once here and has the pane as its parent.
    m_fileButton->setPopup(buildFileMenu());
    m_copyButton = button(tr("&Copy"), QStringLiteral("CopyBtn"), band);
    m_clearButton = button(tr("C&lear"), QStringLiteral("ClearBtn"), band);
    // The cast gives the list one element type; each of the three gets a 60-pixel floor, while
    // Generate keeps its 105.
    for (QPushButton *b : {static_cast<QPushButton *>(m_fileButton), m_copyButton, m_clearButton})
        b->setMinimumWidth(60);
    buttons->addWidget(m_generateButton);
    buttons->addStretch(1);
    buttons->addWidget(m_fileButton);
    buttons->addWidget(m_copyButton);
    buttons->addWidget(m_clearButton);
    bandLayout->addLayout(buttons);
    layout->addWidget(band);

    connect(m_previewButton, &QPushButton::clicked, this, &OutputPane::previewClicked);
    connect(m_generateButton, &QPushButton::clicked, this, &OutputPane::generateClicked);
    connect(m_copyButton, &QPushButton::clicked, this, &OutputPane::copyClicked);
    // Clear runs clearCode directly rather than emitting a signal, as does the File menu's Clear
    // item.
    connect(m_clearButton, &QPushButton::clicked, this, &OutputPane::clearCode);
    connect(m_pasteGuideLink, &QLabel::linkActivated, this, &OutputPane::pasteGuideRequested);
    connect(m_cspLink, &QLabel::linkActivated, this, &OutputPane::cspRequested);
    // Emptied by hand counts as cleared.
    connect(m_codeEdit, &QPlainTextEdit::textChanged, this, [this] {
        // Only the move from some text to none counts. For example, after Generate the user
        // selects all and deletes: m_generatedCode empties, and a later setStale(true) keeps the
        // bar hidden.
        if (m_codeEdit->document()->isEmpty() && !m_generatedCode.isEmpty()) {
            m_generatedCode.clear();
            setStale(false);
        }
    });
    // Regenerate on the stale bar emits the same signal as the Generate button, so the owner needs
    // one handler for both.
    connect(m_staleBar, &MessageBar::actionTriggered, this, &OutputPane::generateClicked);
    connect(m_savedBar, &MessageBar::actionTriggered, this, [this] { emit showFolderRequested(m_savedFolder); });
    // Any change to the code, whether typed or made by setCode or clearCode, hides the saved note,
    // which no longer describes the box.
    connect(m_codeEdit, &QPlainTextEdit::textChanged, m_savedBar, &QWidget::hide);
}

QMenu *OutputPane::buildFileMenu()
{
    auto *menu = named(new QMenu(this), QStringLiteral("FilePopup"));
    // Each call adds one action with its bundled icon and object name, so the menu order is the
    // order of the calls below.
    const auto item = [menu](const QString &icon, const QString &text, const QString &objectName) {
        QAction *action = menu->addAction(bundledIcon(icon), text);
        action->setObjectName(objectName);
        return action;
    };
    QAction *copy = item(QStringLiteral(":/icons/copy.png"), tr("Copy to clipboard"), QStringLiteral("CopyMI"));
    QAction *copyNonce = item(QStringLiteral(":/icons/copy-nonce.png"), tr("Copy with nonce placeholder"),
                              QStringLiteral("CopyNonceMI"));
    QAction *save =
        item(QStringLiteral(":/icons/save.png"), tr("Save to txt file"), QStringLiteral("SaveToTextFileMI"));
    QAction *saveScript = item(QStringLiteral(":/icons/save-script.png"), tr("Save as script file..."),
                               QStringLiteral("SaveScriptFileMI"));
    menu->addSeparator();
    QAction *csp =
        item(QStringLiteral(":/icons/shield.png"), tr("Content-Security-Policy..."), QStringLiteral("CspMI"));
    menu->addSeparator();
    QAction *openWorking =
        item(QStringLiteral(":/icons/folder.png"), tr("Open last working folder"), QStringLiteral("OpenWorkingMI"));
    QAction *openInstall =
        item(QStringLiteral(":/icons/install.png"), tr("Open install folder"), QStringLiteral("OpenInstallMI"));
    menu->addSeparator();
    QAction *clear = item(QStringLiteral(":/icons/clear.png"), tr("Clear"), QStringLiteral("ClearAll2MI"));

    connect(copy, &QAction::triggered, this, &OutputPane::copyClicked);
    connect(copyNonce, &QAction::triggered, this, &OutputPane::copyWithNonceClicked);
    connect(save, &QAction::triggered, this, &OutputPane::saveToTextFileClicked);
    connect(saveScript, &QAction::triggered, this, &OutputPane::saveAsScriptFileClicked);
    connect(csp, &QAction::triggered, this, &OutputPane::cspRequested);
    connect(openWorking, &QAction::triggered, this, &OutputPane::openWorkingFolderClicked);
    connect(openInstall, &QAction::triggered, this, &OutputPane::openInstallFolderClicked);
    connect(clear, &QAction::triggered, this, &OutputPane::clearCode);
    return menu;
}

void OutputPane::setTabPreview(TabPreview *preview)
{
    m_tabPreview = preview;
    preview->setParent(this);
    // The top row's layout is item 0, so index 1 puts the preview right under it, above the stale
    // and saved bars; the pane becomes the preview's parent.
    static_cast<QVBoxLayout *>(layout())->insertWidget(1, preview);
}

QList<QWidget *> OutputPane::focusChain() const
{
    // Hidden bars' action buttons stay in the list so their place in reading order is fixed; the
    // main window's Tab ring skips controls that are hidden or disabled.
    QList<QWidget *> chain{m_previewButton};
    if (m_tabPreview)
        chain += m_tabPreview->focusChain();
    return chain + QList<QWidget *>{m_staleBar->actionButton(),
                                    m_savedBar->actionButton(),
                                    m_codeEdit,
                                    m_pasteGuideLink,
                                    m_cspLink,
                                    m_generateButton,
                                    m_fileButton,
                                    m_copyButton,
                                    m_clearButton};
}

QString OutputPane::code() const
{
    // toPlainText() would turn no-break spaces into plain ones; the raw text keeps every character
    // and only its paragraph ends need to become line breaks again.
    QString text = m_codeEdit->document()->toRawText();
    // For example, two lines held as two paragraphs come back as "a\nb" rather than with a
    // paragraph separator between them.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

void OutputPane::setCode(const QString &code)
{
    // Both calls fire textChanged while m_generatedCode still holds the old value, so the handler
    // can only drop the old code; the new code is stored after them and is never lost.
    m_codeEdit->clear();
    m_codeEdit->setPlainText(code);
    m_generatedCode = code;
    setStale(false);
}

void OutputPane::clearCode()
{
    m_codeEdit->clear();
    m_generatedCode.clear();
    // Dropping the code also hides the stale bar, since setStale needs generated code to show it.
    setStale(false);
}

void OutputPane::showSaved(const QString &fileName)
{
    // The folder is kept for the Show in folder action: for "/tmp/out/code.txt" it is "/tmp/out",
    // and the note shows the name with the platform's separators.
    m_savedFolder = QFileInfo(fileName).absolutePath();
    m_savedBar->setText(tr("Saved to %1").arg(QDir::toNativeSeparators(fileName)));
    // The note stays up until the code box changes.
    m_savedBar->show();
}

bool OutputPane::isStale() const
{
    // isHidden reads only the bar's own hidden flag, so the answer holds while the pane itself is
    // off screen, where isVisible would be false.
    return !m_staleBar->isHidden();
}

void OutputPane::setStale(bool stale)
{
    // A stale note with no generated code to regenerate is never shown: setStale(true) after Clear
    // keeps the bar hidden.
    m_staleBar->setVisible(stale && !m_generatedCode.isEmpty());
}
