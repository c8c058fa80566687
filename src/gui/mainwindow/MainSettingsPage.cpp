/*
 * Builds the main settings step as a two-column grid with one block per setting. Each block has a
 * heading at the left and its control at the right, or a full-width row, then hints and an
 * explanation, with 8-pixel gap rows between blocks. Controls are named from their setting key,
 * and bindSettingControls ties them to the shared SettingsModel once all exist. The message field
 * shows a live length count against the longest value the settings file keeps. Test opens the
 * redirect address only when it is a web address.
 */
#include "gui/mainwindow/MainSettingsPage.h"

#include "core/embed/EmbedOutput.h"
#include "core/embed/FieldRules.h"
#include "core/settings/IniFile.h"
#include "core/settings/SettingsModel.h"
#include "core/text/TextRules.h"
#include "gui/desktop/Desktop.h"
#include "gui/mainwindow/PageParts.h"
#include "gui/mainwindow/SettingsBinding.h"
#include "gui/widgets/AppFont.h"
#include "gui/widgets/FieldFocus.h"
#include "gui/widgets/FieldHint.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace PageParts;

void MainSettingsPage::showMessageLength()
{
    // Counts the field's own text, not the model's, so the count follows each keystroke.
    const qsizetype length = m_messageEdit->text().size();
    const int kept = IniFile::MaxValueLength;
    m_messageLength->setText(tr("%1 of %2 characters").arg(length).arg(kept));
    // With a limit of N, N+1 characters show the warning and exactly N clears it. The hint text is
    // always passed; only its level follows the length.
    m_messageTooLong->setHint(length > kept ? FieldHint::Level::Warning : FieldHint::Level::None,
                              tr("Only the first %1 characters are kept: after a restart the rest is gone.").arg(kept));
}

MainSettingsPage::MainSettingsPage(SettingsModel &settings, Desktop &desktop, QWidget *parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_desktop(desktop)
{
    setObjectName(QStringLiteral("MainSettingsPage"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setVerticalSpacing(2);
    // Column 0 takes all spare width, so the headings spread and column 1 stays at its controls'
    // size, against the right edge.
    grid->setColumnStretch(0, 1);
    int r = 0;
    // r is the running row. Every add with r++ and every gap() moves it down one, since the lambda
    // holds r by reference.
    const auto gap = [&] { grid->setRowMinimumHeight(r++, 8); };

    QLabel *h = heading(tr("&Activation delay:"), this);
    // The field's object name comes from its setting key, and its heading is handed in with it.
    m_activationDelayEdit = lineEdit(settingName(SettingKey::ActivationDelay), h, this);
    m_activationDelayEdit->setFixedWidth(numberFieldWidth(m_activationDelayEdit));
    auto *delayRow = new QHBoxLayout;
    delayRow->addWidget(m_activationDelayEdit);
    delayRow->addWidget(caption(tr("second(s)"), this));
    grid->addWidget(h, r, 0);
    // The field and its unit share column 1, right-aligned; the hint and explanation below span
    // both columns.
    grid->addLayout(delayRow, r++, 1, Qt::AlignRight);
    FieldHint *hint = fieldHint(m_activationDelayEdit, FieldRules::Field::ActivationDelay, m_settings, this);
    hint->setAlignment(Qt::AlignRight);
    grid->addWidget(hint, r++, 0, 1, 2);
    grid->addWidget(explanation(tr("How many seconds before activating the quorble"), this), r++, 0, 1, 2);
    gap();

    h = heading(tr("Activate &only once:"), this);
    const QString onceText = tr("Activate only once");
    m_onceCheck = named(new QCheckBox(onceText, this), settingName(SettingKey::Once), onceText);
    m_onceCheck->setFont(appFont(11));
    // For the check boxes, the heading's Alt shortcut is tied to them here by setBuddy.
    h->setBuddy(m_onceCheck);
    grid->addWidget(h, r, 0);
    grid->addWidget(m_onceCheck, r++, 1, Qt::AlignRight);
    grid->addWidget(explanation(tr("Select this if you only want quorble occur once per user session"), this), r++, 0,
                    1, 2);
    gap();

    h = heading(tr("Pul&sate the page title:"), this);
    const QString pulsateText = tr("Pulsate page title");
    m_pulsateCheck = named(new QCheckBox(pulsateText, this), settingName(SettingKey::Pulsate), pulsateText);
    m_pulsateCheck->setFont(appFont(11));
    h->setBuddy(m_pulsateCheck);
    grid->addWidget(h, r, 0);
    grid->addWidget(m_pulsateCheck, r++, 1, Qt::AlignRight);
    grid->addWidget(
        explanation(tr("Select this if you want to pulsate between the normal page title and message title"), this),
        r++, 0, 1, 2);
    gap();

    h = heading(tr("Pulsat&ing delay:"), this);
    m_pulseDelayEdit = lineEdit(settingName(SettingKey::PulseDelay), h, this);
    m_pulseDelayEdit->setFixedWidth(numberFieldWidth(m_pulseDelayEdit));
    auto *pulseRow = new QHBoxLayout;
    pulseRow->addWidget(m_pulseDelayEdit);
    pulseRow->addWidget(caption(tr("second(s)"), this));
    grid->addWidget(h, r, 0);
    grid->addLayout(pulseRow, r++, 1, Qt::AlignRight);
    hint = fieldHint(m_pulseDelayEdit, FieldRules::Field::PulseDelay, m_settings, this);
    hint->setAlignment(Qt::AlignRight);
    grid->addWidget(hint, r++, 0, 1, 2);
    grid->addWidget(explanation(tr("How many seconds between showing the normal title and message title"), this), r++,
                    0, 1, 2);
    gap();

    h = heading(tr("Page title &message:"), this);
    grid->addWidget(h, r++, 0, 1, 2);
    grid->addWidget(explanation(tr("Message displayed in the page title (only 30 characters are visible)"), this), r++,
                    0, 1, 2);
    // The field's row spans both columns; stretch 1 gives it all spare width, and the Titles
    // button keeps its own size.
    m_messageEdit = lineEdit(settingName(SettingKey::Message), h, this);
    m_titlesButton = button(tr("&Titles"), QStringLiteral("TitlesBtn"), this);
    auto *messageRow = new QHBoxLayout;
    messageRow->addWidget(m_messageEdit, 1);
    messageRow->addWidget(m_titlesButton);
    grid->addLayout(messageRow, r++, 0, 1, 2);
    // The settings file keeps a message up to its longest value: the count says so before a restart would.
    m_messageLength = named(explanation(QString(), this), QStringLiteral("MessageEditLength"));
    m_messageLength->setAlignment(Qt::AlignRight);
    grid->addWidget(m_messageLength, r++, 0, 1, 2);
    // A bare FieldHint with no field rule; only showMessageLength sets its level.
    m_messageTooLong = new FieldHint(m_messageEdit, this);
    grid->addWidget(m_messageTooLong, r++, 0, 1, 2);
    connect(m_messageEdit, &QLineEdit::textChanged, this, &MainSettingsPage::showMessageLength);
    // Run once now so the count shows at once; later text set on the field refreshes it through
    // textChanged.
    showMessageLength();
    gap();

    h = heading(tr("Redirect &URL:"), this);
    grid->addWidget(h, r++, 0, 1, 2);
    grid->addWidget(explanation(tr("Optionally redirect visitors that come back to your page. Useful for sending "
                                   "users to price page or order page."),
                                this),
                    r++, 0, 1, 2);
    m_redirectEdit = lineEdit(settingName(SettingKey::RedirectUrl), h, this);
    m_testRedirectButton = button(tr("T&est"), QStringLiteral("TestRedirectBtn"), this);
    auto *redirectRow = new QHBoxLayout;
    redirectRow->addWidget(m_redirectEdit, 1);
    redirectRow->addWidget(m_testRedirectButton);
    grid->addLayout(redirectRow, r++, 0, 1, 2);
    grid->addWidget(fieldHint(m_redirectEdit, FieldRules::Field::RedirectUrl, m_settings, this), r++, 0, 1, 2);
    // The stretch row after the last block keeps all blocks at the top when the page is taller
    // than they need.
    grid->setRowStretch(r, 1);

    // Called last, after every setting control on the page exists.
    bindSettingControls(*this, m_settings);
    connect(m_titlesButton, &QPushButton::clicked, this, &MainSettingsPage::savedMessagesRequested);
    connect(m_testRedirectButton, &QPushButton::clicked, this, &MainSettingsPage::onTestRedirectClicked);
}

QList<QWidget *> MainSettingsPage::focusChain() const
{
    return {m_activationDelayEdit, m_onceCheck,    m_pulsateCheck, m_pulseDelayEdit,
            m_messageEdit,         m_titlesButton, m_redirectEdit, m_testRedirectButton};
}

void MainSettingsPage::onTestRedirectClicked()
{
    // Reads the value from the model, trimmed the same way copyText trims, rather than the raw
    // field text.
    const QString link = controlTrimmed(m_settings.toEmbedSettings().redirectUrl);
    if (link.isEmpty()) {
        m_desktop.warning(EmbedOutput::emptyRedirectWarning());
        revealField(m_redirectEdit);
        return;
    }
    // Anything but a web address would open a local file or run a handler on this machine.
    if (!FieldRules::isWebAddress(link)) {
        m_desktop.warning(FieldRules::notWebAddressWarning(link));
        revealField(m_redirectEdit);
        return;
    }
    // Only the form that browserForm returns is opened, after the emptiness and web-address checks
    // pass.
    m_desktop.openExternally(FieldRules::browserForm(link));
}
