#include "gui/mainwindow/VisitorOptionsPage.h"

#include "core/embed/EmbedGenerator.h"
#include "core/settings/SettingsModel.h"
#include "core/settings/SettingsStore.h"
#include "core/text/TextRules.h"
#include "gui/desktop/Desktop.h"
#include "gui/mainwindow/PageParts.h"
#include "gui/mainwindow/SettingsBinding.h"
#include "gui/widgets/AppFont.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

using namespace PageParts;

VisitorOptionsPage::VisitorOptionsPage(SettingsModel &settings, Desktop &desktop, QWidget *parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_desktop(desktop)
{
    setObjectName(QStringLiteral("VisitorOptionsPage"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(0, 1);
    int r = 0;
    const auto check = [this](const QString &text, const QString &objectName) {
        // Qt names a check box for screen readers after its text, without the shortcut mark.
        auto *box = named(new QCheckBox(text, this), objectName);
        box->setFont(appFont(11, true));
        return box;
    };
    const auto help = [&](const QString &text) {
        grid->addWidget(explanation(text, this), r++, 0, 1, 2);
        grid->setRowMinimumHeight(r++, 8);
    };

    m_reducedMotionCheck = check(tr("Respect reduced &motion"), settingName(SettingKey::ReducedMotion));
    grid->addWidget(m_reducedMotionCheck, r++, 0, 1, 2);
    help(tr("When the visitor's system asks for less motion, the title changes once to the message and does not "
            "pulse."));

    m_stopAfterCheck = check(tr("S&top after"), settingName(SettingKey::StopAfter));
    m_stopAfterList = named(new QComboBox(this), settingName(SettingKey::StopAfterTime), tr("Stop after how long"));
    m_stopAfterList->setFont(appFont(11));
    m_stopAfterList->addItems(EmbedGenerator::stopAfterItems());
    grid->addWidget(m_stopAfterCheck, r, 0);
    grid->addWidget(m_stopAfterList, r++, 1, Qt::AlignRight);
    help(tr("Pulsing and sound stop after this long hidden; the title then rests on the message."));

    m_alertedRedirectCheck =
        check(tr("Redirect only visitors who were &alerted"), settingName(SettingKey::RedirectOnlyAlerted));
    grid->addWidget(m_alertedRedirectCheck, r++, 0, 1, 2);
    help(tr("Redirect on return only if the alert started while the tab was hidden, and never after Back."));

    m_rotateCheck = check(tr("R&otate messages"), settingName(SettingKey::Rotate));
    grid->addWidget(m_rotateCheck, r++, 0, 1, 2);
    grid->addWidget(explanation(tr("The title shows the page title message, then each of these in turn."), this), r++,
                    0, 1, 2);
    m_rotateList = named(new QListWidget(this), settingName(SettingKey::RotateMessages), tr("Rotating messages"));
    m_rotateList->setFont(appFont(11));
    m_rotateList->setFixedHeight(90);
    grid->addWidget(m_rotateList, r++, 0, 1, 2);
    m_addButton = button(tr("Add &saved message..."), QStringLiteral("RotateAddBtn"), this);
    m_removeButton = button(tr("&Remove"), QStringLiteral("RotateRemoveBtn"), this);
    auto *listButtons = new QHBoxLayout;
    listButtons->addStretch(1);
    listButtons->addWidget(m_addButton);
    listButtons->addWidget(m_removeButton);
    grid->addLayout(listButtons, r++, 0, 1, 2);
    grid->setRowMinimumHeight(r++, 8);

    m_badgeCheck = check(tr("Fav&icon badge"), settingName(SettingKey::FaviconBadge));
    grid->addWidget(m_badgeCheck, r++, 0, 1, 2);
    help(tr("While the alert runs, the page's icon shows a small red dot."));

    m_clockCheck = check(tr("Timing that survi&ves throttling"), settingName(SettingKey::ClockTiming));
    grid->addWidget(m_clockCheck, r++, 0, 1, 2);
    help(tr("The pulse follows the clock, so a tab the browser slowed down shows the right title when it wakes."));
    grid->setRowStretch(r, 1);

    bindSettingControls(*this, m_settings);
    connect(m_addButton, &QPushButton::clicked, this, &VisitorOptionsPage::rotationMessageRequested);
    connect(m_removeButton, &QPushButton::clicked, this, &VisitorOptionsPage::removeSelectedMessage);
    connect(m_rotateList, &QListWidget::currentRowChanged, this, &VisitorOptionsPage::updateEnabled);
    connect(&m_settings, &SettingsModel::changed, this, &VisitorOptionsPage::updateEnabled);
    updateEnabled();
}

QList<QWidget *> VisitorOptionsPage::focusChain() const
{
    return {m_reducedMotionCheck, m_stopAfterCheck, m_stopAfterList, m_alertedRedirectCheck, m_rotateCheck,
            m_rotateList,         m_addButton,      m_removeButton,  m_badgeCheck,           m_clockCheck};
}

void VisitorOptionsPage::updateEnabled()
{
    m_stopAfterList->setEnabled(m_stopAfterCheck->isChecked());
    const bool rotate = m_rotateCheck->isChecked();
    m_rotateList->setEnabled(rotate);
    m_addButton->setEnabled(rotate);
    m_removeButton->setEnabled(rotate && m_rotateList->currentRow() >= 0);
}

void VisitorOptionsPage::addRotationMessage(const QString &message)
{
    const QString text = controlTrimmed(message);
    if (text.isEmpty())
        return;
    QStringList messages = m_settings.toEmbedSettings().rotateMessages;
    if (messages.contains(text)) {
        m_desktop.warning(tr("\"%1\" is already one of the rotating messages.").arg(text));
        return;
    }
    messages << text;
    if (!SettingsStore::fitsInFile(messages)) {
        m_desktop.warning(tr("There is no room for another rotating message: the settings file keeps at most "
                             "2047 characters of them. Remove one first."));
        return;
    }
    m_settings.setValue(SettingKey::RotateMessages, messages);
    m_rotateList->setCurrentRow(m_rotateList->count() - 1);
}

void VisitorOptionsPage::removeSelectedMessage()
{
    const int row = m_rotateList->currentRow();
    QStringList messages = m_settings.toEmbedSettings().rotateMessages;
    if (row < 0 || row >= messages.size())
        return;
    messages.removeAt(row);
    m_settings.setValue(SettingKey::RotateMessages, messages);
    m_rotateList->setCurrentRow(std::min(row, int(messages.size()) - 1));
    m_rotateList->setFocus();
}
