#include "gui/mainwindow/SoundSettingsPage.h"

#include "core/embed/EmbedGenerator.h"
#include "core/embed/SoundCatalog.h"
#include "core/settings/SettingsModel.h"
#include "core/sounds/SoundRules.h"
#include "gui/desktop/Desktop.h"
#include "gui/mainwindow/PageParts.h"
#include "gui/mainwindow/SettingsBinding.h"
#include "gui/sounds/SoundPlayer.h"
#include "gui/widgets/AppFont.h"
#include "gui/widgets/FieldFocus.h"
#include "gui/widgets/FieldHint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

using namespace PageParts;

SoundSettingsPage::SoundSettingsPage(SettingsModel &settings, Desktop &desktop, SoundPlayer &player, QWidget *parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_desktop(desktop)
    , m_player(player)
{
    setObjectName(QStringLiteral("SoundSettingsPage"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(6, 8, 4, 8);
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(0, 1);
    int r = 0;
    const auto gap = [&] { grid->setRowMinimumHeight(r++, 8); };

    QLabel *h = heading(tr("Enable not&ification sound:"), this);
    const QString enableText = tr("Enable notification sound");
    m_enableSoundCheck = named(new QCheckBox(enableText, this), settingName(SettingKey::EnableSound), enableText);
    m_enableSoundCheck->setFont(appFont(11));
    h->setBuddy(m_enableSoundCheck);
    // The check box under its heading: side by side they would not fit a narrow page.
    grid->addWidget(h, r++, 0, 1, 2);
    grid->addWidget(m_enableSoundCheck, r++, 0, 1, 2, Qt::AlignLeft);
    grid->addWidget(
        explanation(tr("Play a notification sound when users leave your page to get even more attention"), this), r++,
        0, 1, 2);
    gap();

    h = heading(tr("Notification sound &volume:"), this);
    m_volumeList = named(new QComboBox(this), settingName(SettingKey::Volume), nameOf(h));
    m_volumeList->setFont(appFont(11));
    m_volumeList->addItems(EmbedGenerator::volumeItems());
    h->setBuddy(m_volumeList);
    grid->addWidget(h, r, 0);
    grid->addWidget(m_volumeList, r++, 1, Qt::AlignRight);
    grid->addWidget(explanation(tr("You can specify the notification sound volume on the users computer"), this), r++,
                    0, 1, 2);
    gap();

    h = heading(tr("Notification sound details:"), this);
    grid->addWidget(h, r++, 0, 1, 2);
    grid->addWidget(
        explanation(tr("Control how often the notification sound occurs and the delay between each sound"), this), r++,
        0, 1, 2);
    auto *details = new QGridLayout;
    details->setHorizontalSpacing(3);
    QLabel *playCaption = caption(tr("Pl&ay"), this);
    // Named for what they hold; the words of the sentence around them reach screen readers as their labels.
    m_soundList = named(new QComboBox(this), settingName(SettingKey::Sound), tr("Sound"));
    m_soundList->setFont(appFont(11));
    m_soundList->addItems(SoundCatalog::entryNames());
    m_soundList->setMaxVisibleItems(10);
    // The list may be narrower than its longest name on a narrow page; the open list shows them whole.
    m_soundList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_soundList->setMinimumContentsLength(10);
    // Fusion shows every entry in a popup placed over the list and ignores the maximum; a plain
    // list view below the box honours it.
    m_soundList->setStyleSheet(QStringLiteral("combobox-popup: 0;"));
    playCaption->setBuddy(m_soundList);
    QLabel *repeatCaption = caption(tr("and repea&t"), this);
    m_repeatList = named(new QComboBox(this), settingName(SettingKey::Repeat), tr("Repetitions"));
    m_repeatList->setFont(appFont(11));
    m_repeatList->addItems(EmbedGenerator::repeatItems());
    repeatCaption->setBuddy(m_repeatList);
    QLabel *everyCaption = caption(tr("delayed &every"), this);
    m_soundDelayEdit =
        named(new QLineEdit(this), settingName(SettingKey::SoundDelay), tr("Delay between sounds (seconds)"));
    m_soundDelayEdit->setFont(appFont(11));
    m_soundDelayEdit->setFixedWidth(numberFieldWidth(m_soundDelayEdit));
    everyCaption->setBuddy(m_soundDelayEdit);
    // The sound's name makes its list wide: it gets a line of its own, with its Play button, and the
    // sentence goes on below, over two lines so that it fits a narrow page.
    details->addWidget(playCaption, 0, 0);
    details->addWidget(m_soundList, 0, 1, 1, 2);
    details->addWidget(repeatCaption, 1, 0);
    details->addWidget(m_repeatList, 1, 1, Qt::AlignLeft);
    auto *every = new QHBoxLayout;
    every->setSpacing(3);
    every->addWidget(everyCaption);
    every->addWidget(m_soundDelayEdit);
    every->addWidget(caption(tr("sec(s)"), this));
    every->addStretch(1);
    details->addLayout(every, 2, 0, 1, 4);
    m_playButton = button(tr("Play &Sound"), QStringLiteral("PlayBtn"), this);
    m_playButton->setAccessibleName(tr("Play the chosen sound"));
    details->addWidget(m_playButton, 0, 3, Qt::AlignLeft);
    details->setColumnStretch(2, 1);
    grid->addLayout(details, r++, 0, 1, 2);
    grid->addWidget(fieldHint(m_soundDelayEdit, FieldRules::Field::SoundDelay, m_settings, this), r++, 0, 1, 2);
    gap();

    h = heading(tr("C&ustom sound file link:"), this);
    grid->addWidget(h, r++, 0, 1, 2);
    grid->addWidget(explanation(tr("Optionally use your own sound file. Enter the web link of your sound file. File "
                                   "must be in mp3 or wav format. Example: %1")
                                    .arg(breakableAddress(SoundRules::exampleCustomSoundUrl())),
                                this),
                    r++, 0, 1, 2);
    m_customSoundEdit = lineEdit(settingName(SettingKey::CustomSound), h, this);
    m_playCustomSoundButton = button(tr("Pla&y Sound"), QStringLiteral("PlayCustomSoundBtn"), this);
    m_playCustomSoundButton->setAccessibleName(tr("Play the custom sound file"));
    auto *customRow = new QHBoxLayout;
    customRow->addWidget(m_customSoundEdit, 1);
    customRow->addWidget(m_playCustomSoundButton);
    grid->addLayout(customRow, r++, 0, 1, 2);
    grid->addWidget(fieldHint(m_customSoundEdit, FieldRules::Field::CustomSound, m_settings, this), r++, 0, 1, 2);
    m_freeSoundsButton = button(tr("Get f&ree sounds here"), QStringLiteral("FreeSoundsBtn"), this);
    grid->addWidget(m_freeSoundsButton, r++, 0, Qt::AlignLeft);
    QLabel *site = caption(QUrl(SoundCatalog::libraryUrl()).host(), this);
    site->setForegroundRole(QPalette::PlaceholderText);
    grid->addWidget(site, r++, 0, Qt::AlignLeft);
    grid->setRowStretch(r, 1);

    // Bound first, so the model holds the pick before the preview plays it. The model's own changes
    // reach the list with its signals blocked and so play nothing.
    bindSettingControls(*this, m_settings);
    connect(m_soundList, &QComboBox::currentIndexChanged, this, &SoundSettingsPage::onSoundPicked);
    connect(m_playButton, &QPushButton::clicked, this,
            [this] { preview(SoundCatalog::fileUrl(m_settings.toEmbedSettings().soundIndex)); });
    connect(m_playCustomSoundButton, &QPushButton::clicked, this, &SoundSettingsPage::onPlayCustomSoundClicked);
    connect(m_freeSoundsButton, &QPushButton::clicked, this,
            [this] { m_desktop.openExternally(SoundCatalog::freeSoundsPageUrl()); });
    connect(&m_settings, &SettingsModel::changed, this, [this](SettingKey key) {
        if (key == SettingKey::EnableSound)
            updateSoundControls();
    });
    updateSoundControls();
}

void SoundSettingsPage::updateSoundControls()
{
    // While sound is off its details do not apply; the free sounds page stays one click away.
    const bool on = m_settings.toEmbedSettings().enableSound;
    for (QWidget *w : QList<QWidget *>{m_volumeList, m_soundList, m_repeatList, m_soundDelayEdit, m_playButton,
                                       m_customSoundEdit, m_playCustomSoundButton})
        w->setEnabled(on);
}

void SoundSettingsPage::preview(const QString &address)
{
    // The list holds 0%, 10%, ... 100%; the preview sounds as loud as the page will.
    m_player.play(address, float(m_settings.toEmbedSettings().volumeIndex) / 10.0f);
}

QList<QWidget *> SoundSettingsPage::focusChain() const
{
    return {m_enableSoundCheck, m_volumeList, m_soundList,       m_repeatList,
            m_soundDelayEdit,   m_playButton, m_customSoundEdit, m_playCustomSoundButton,
            m_freeSoundsButton};
}

void SoundSettingsPage::onSoundPicked(int index)
{
    if (m_previewOnPick)
        preview(SoundCatalog::fileUrl(index));
}

void SoundSettingsPage::onPlayCustomSoundClicked()
{
    const QString link = SoundRules::playableCustomLink(m_settings.toEmbedSettings().customSound);
    if (link.isEmpty()) {
        m_desktop.warning(SoundRules::customSoundWarning());
        revealField(m_customSoundEdit);
        return;
    }
    preview(link);
}
