/*
 * Lists the paste guides by name and shows the chosen guide as HTML in a read-only browser: a
 * heading, the numbered steps and its Content-Security-Policy note. The guides are loaded once at
 * construction, and the list's current row is the only thing that drives showGuide.
 */
#include "gui/output/PasteGuideDialog.h"

#include "gui/widgets/AppFont.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>

PasteGuideDialog::PasteGuideDialog(QWidget *parent)
    : QDialog(parent)
    , m_guides(PasteGuides::all())
{
    setObjectName(QStringLiteral("PasteGuideForm"));
    setWindowTitle(tr("Where to paste"));
    resize(640, 420);
    auto *grid = new QGridLayout(this);

    // Created in the order Tab visits them.
    auto *listLabel = new QLabel(tr("&Site built with:"), this);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("PasteGuideList"));
    m_list->setAccessibleName(tr("Site built with"));
    m_list->setFont(appFont(11));
    m_list->setFixedWidth(170);
    for (const PasteGuides::Guide &guide : std::as_const(m_guides))
        m_list->addItem(guide.name);
    listLabel->setBuddy(m_list);

    auto *textLabel = new QLabel(tr("S&teps:"), this);
    m_text = new QTextBrowser(this);
    m_text->setObjectName(QStringLiteral("PasteGuideText"));
    m_text->setAccessibleName(tr("Steps"));
    // Links in the text are not followed, so clicking one never replaces the guide.
    m_text->setOpenLinks(false);
    // A caret the arrows move, so the steps can be read and copied without a mouse.
    m_text->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    m_text->setFont(appFont(11));
    // Tab leaves the text for the next control instead of walking its (absent) links.
    m_text->setTabChangesFocus(true);
    textLabel->setBuddy(m_text);

    auto *close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("PasteGuideCloseBtn"));
    // Enter in the list or the text never presses Close by default.
    close->setAutoDefault(false);

    grid->addWidget(listLabel, 0, 0);
    grid->addWidget(textLabel, 0, 1);
    grid->addWidget(m_list, 1, 0);
    grid->addWidget(m_text, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    // Close rejects, which does the same as Escape.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // This connection must come before setCurrentRow(0) so that selecting the first row already
    // fills in its steps.
    connect(m_list, &QListWidget::currentRowChanged, this, &PasteGuideDialog::showGuide);
    m_list->setCurrentRow(0);
    m_list->setFocus();
}

void PasteGuideDialog::showGuide(int row)
{
    // A row of -1, which the list reports when it has no current item, is ignored.
    if (row < 0 || row >= m_guides.size())
        return;
    const PasteGuides::Guide &guide = m_guides.at(row);
    // Every name, step and policy is HTML-escaped because setHtml parses markup, so a "<" in a
    // step shows as text.
    QString html = QStringLiteral("<h3>%1</h3><ol>").arg(guide.name.toHtmlEscaped());
    for (const QString &step : guide.steps)
        html += QStringLiteral("<li>%1</li>").arg(step.toHtmlEscaped());
    html += QStringLiteral("</ol><p><b>%1</b> %2</p>")
                .arg(tr("Content-Security-Policy:").toHtmlEscaped(), guide.policy.toHtmlEscaped());
    m_text->setHtml(html);
}
