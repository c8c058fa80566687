/*
 * Builds the visitor options page and keeps it in step with the settings model. The constructor
 * lays out the controls row by row in one two-column grid, naming each bound control after its
 * setting so bindSettingControls can tie it to the model, then wires the buttons. The two list
 * widgets only show string lists held by the model: each add, edit or remove copies the list out
 * of toEmbedSettings(), changes and checks the copy, and writes it back with setValue(), after
 * which the binding refills the widget. updateEnabled() reruns on every model change and every row
 * change.
 */
#include "gui/mainwindow/VisitorOptionsPage.h"

#include "core/embed/EmbedGenerator.h"
#include "core/settings/IniFile.h"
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
#include <QLineEdit>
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
    // Next free grid row. Every row added advances it, and the help lambda advances it by two.
    int r = 0;
    // The scope and days lists are created before their label, because the label needs the scope
    // list as its buddy.
    m_onceScopeList =
        named(new QComboBox(this), settingName(SettingKey::OnceScope), tr("How often one visitor is alerted"));
    m_onceScopeList->setFont(appFont(11));
    m_onceScopeList->addItems(EmbedGenerator::onceScopeItems());
    m_onceDaysList = named(new QComboBox(this), settingName(SettingKey::OnceDays), tr("Days between alerts"));
    m_onceDaysList->setFont(appFont(11));
    m_onceDaysList->addItems(EmbedGenerator::onceDaysItems());
    auto *onceLabel = new QLabel(tr("With \"Activate only once\", &just once per:"), this);
    onceLabel->setFont(appFont(11, true));
    onceLabel->setBuddy(m_onceScopeList);
    onceLabel->setWordWrap(true);
    // The scope's list may be narrower than its longest entry on a narrow page; the open list shows it whole.
    m_onceScopeList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_onceScopeList->setMinimumContentsLength(8);
    // The label above its lists, so the row stays as narrow as the other options.
    auto *onceRow = new QHBoxLayout;
    // The leading stretch pushes both lists against the right edge, under the label.
    onceRow->addStretch(1);
    onceRow->addWidget(m_onceScopeList);
    onceRow->addWidget(m_onceDaysList);
    grid->addWidget(onceLabel, r++, 0, 1, 2);
    grid->addLayout(onceRow, r++, 0, 1, 2);
    // No accessible name is passed to named(), because the check box's own text serves as one.
    const auto check = [this](const QString &text, const QString &objectName) {
        // Qt names a check box for screen readers after its text, without the shortcut mark.
        auto *box = named(new QCheckBox(text, this), objectName);
        box->setFont(appFont(11, true));
        return box;
    };
    // Adds an explanation row followed by an 8-pixel spacer row, so each option ends with the same
    // gap.
    const auto help = [&](const QString &text) {
        grid->addWidget(explanation(text, this), r++, 0, 1, 2);
        grid->setRowMinimumHeight(r++, 8);
    };

    grid->addWidget(explanation(tr("How often one visitor sees the alert: on every page they open, once until "
                                   "they close the browser, or once in so many days."),
                                this),
                    r++, 0, 1, 2);
    grid->setRowMinimumHeight(r++, 8);

    m_reducedMotionCheck =
        check(tr("A calm tab for visitors who want less &motion"), settingName(SettingKey::ReducedMotion));
    grid->addWidget(m_reducedMotionCheck, r++, 0, 1, 2);
    help(tr("Visitors whose system asks for less motion see the message once, without blinking. The sound still "
            "plays."));

    m_stopAfterCheck = check(tr("S&top blinking and sound after"), settingName(SettingKey::StopAfter));
    m_stopAfterList = named(new QComboBox(this), settingName(SettingKey::StopAfterTime), tr("Stop after how long"));
    m_stopAfterList->setFont(appFont(11));
    m_stopAfterList->addItems(EmbedGenerator::stopAfterItems());
    // An option's list goes under it, at the right: side by side they would not fit a narrow page.
    grid->addWidget(m_stopAfterCheck, r++, 0, 1, 2);
    grid->addWidget(m_stopAfterList, r++, 0, 1, 2, Qt::AlignRight);
    help(tr("When the visitor has been away this long, the tab stops blinking and the sound stops; the tab keeps "
            "showing the message."));

    m_alertedRedirectCheck =
        check(tr("Redirect only visitors who saw the &alert"), settingName(SettingKey::RedirectOnlyAlerted));
    grid->addWidget(m_alertedRedirectCheck, r++, 0, 1, 2);
    help(tr("Visitors who come back before the message appeared stay on your page, and so do visitors who come "
            "back with the Back button."));

    m_rotateCheck = check(tr("Sh&ow several messages in turn"), settingName(SettingKey::Rotate));
    grid->addWidget(m_rotateCheck, r++, 0, 1, 2);
    grid->addWidget(
        explanation(tr("The visitor's tab shows the page title message, then each of these in turn."), this), r++, 0, 1,
        2);
    // Bound as a text list, the widget only displays the model's messages. Changes arrive through
    // the buttons below, never by editing in the widget.
    m_rotateList = named(new QListWidget(this), settingName(SettingKey::RotateMessages), tr("Rotating messages"));
    m_rotateList->setFont(appFont(11));
    m_rotateList->setFixedHeight(90);
    grid->addWidget(m_rotateList, r++, 0, 1, 2);
    // Add, edit and remove share one row; adding a saved message gets its own row beneath.
    m_newButton = button(tr("Add &your own..."), QStringLiteral("RotateNewBtn"), this);
    m_editButton = button(tr("&Edit..."), QStringLiteral("RotateEditBtn"), this);
    m_removeButton = button(tr("&Remove"), QStringLiteral("RotateRemoveBtn"), this);
    m_addButton = button(tr("Add &saved message..."), QStringLiteral("RotateAddBtn"), this);
    auto *listButtons = new QHBoxLayout;
    listButtons->addStretch(1);
    listButtons->addWidget(m_newButton);
    listButtons->addWidget(m_editButton);
    listButtons->addWidget(m_removeButton);
    grid->addLayout(listButtons, r++, 0, 1, 2);
    auto *savedButton = new QHBoxLayout;
    savedButton->addStretch(1);
    savedButton->addWidget(m_addButton);
    grid->addLayout(savedButton, r++, 0, 1, 2);
    grid->setRowMinimumHeight(r++, 8);

    m_badgeCheck = check(tr("A red dot on the tab's &icon"), settingName(SettingKey::FaviconBadge));
    grid->addWidget(m_badgeCheck, r++, 0, 1, 2);
    help(tr("While the message shows, the icon in the visitor's tab gets a small red dot."));

    m_clockCheck = check(tr("Blink on time while the browser sa&ves power"), settingName(SettingKey::ClockTiming));
    grid->addWidget(m_clockCheck, r++, 0, 1, 2);
    help(tr("Browsers wake a hidden tab less often to save power. The visitor's tab then shows the right title "
            "whenever it wakes, instead of catching up step by step."));

    m_analyticsCheck =
        check(tr("Tell your analytics when visitors come bac&k"), settingName(SettingKey::TellAnalytics));
    grid->addWidget(m_analyticsCheck, r++, 0, 1, 2);
    help(tr("Visitors see no difference. Your Google Tag Manager or GA4 hears when the message appears and when "
            "the visitor comes back, with how long they were away."));

    m_titlePlaceholderCheck =
        check(tr("&Use {title} for the page's own title"), settingName(SettingKey::TitlePlaceholder));
    grid->addWidget(m_titlePlaceholderCheck, r++, 0, 1, 2);
    help(tr("Where a message says {title}, the visitor's tab shows your page's title in its place, for example "
            "\"Don't forget: {title}\"."));

    m_welcomeCheck = check(tr("&Welcome visitors back for"), settingName(SettingKey::WelcomeBack));
    m_welcomeTimeList = named(new QComboBox(this), settingName(SettingKey::WelcomeTime), tr("Welcome time"));
    m_welcomeTimeList->setFont(appFont(11));
    m_welcomeTimeList->addItems(EmbedGenerator::welcomeItems());
    grid->addWidget(m_welcomeCheck, r++, 0, 1, 2);
    grid->addWidget(m_welcomeTimeList, r++, 0, 1, 2, Qt::AlignRight);
    m_welcomeEdit = named(new QLineEdit(this), settingName(SettingKey::WelcomeMessage), tr("Welcome message"));
    m_welcomeEdit->setFont(appFont(11));
    // Caps typing at the settings file's value length, so the welcome message cannot exceed what
    // the file keeps.
    m_welcomeEdit->setMaxLength(IniFile::MaxValueLength);
    grid->addWidget(m_welcomeEdit, r++, 0, 1, 2);
    help(tr("A visitor who saw the message sees this in the tab on coming back, then your page's title. Not when "
            "the visitor is sent to the redirect address."));

    m_languagesCheck = check(tr("Te&xts in the visitor's language"), settingName(SettingKey::Languages));
    grid->addWidget(m_languagesCheck, r++, 0, 1, 2);
    grid->addWidget(explanation(tr("A visitor whose browser asks for one of these languages sees its text instead of "
                                   "the page title message."),
                                this),
                    r++, 0, 1, 2);
    m_languageList =
        named(new QListWidget(this), settingName(SettingKey::LanguageMessages), tr("Messages by language"));
    m_languageList->setFont(appFont(11));
    m_languageList->setFixedHeight(70);
    grid->addWidget(m_languageList, r++, 0, 1, 2);
    m_languageAddButton = button(tr("Add a language..."), QStringLiteral("LanguageAddBtn"), this);
    m_languageRemoveButton = button(tr("Remove the language"), QStringLiteral("LanguageRemoveBtn"), this);
    auto *languageButtons = new QHBoxLayout;
    languageButtons->addStretch(1);
    languageButtons->addWidget(m_languageAddButton);
    languageButtons->addWidget(m_languageRemoveButton);
    grid->addLayout(languageButtons, r++, 0, 1, 2);
    grid->setRowMinimumHeight(r++, 8);

    m_soundAfterClickCheck =
        check(tr("Sound after the first click (readied &quietly)"), settingName(SettingKey::SoundAfterClick));
    grid->addWidget(m_soundAfterClickCheck, r++, 0, 1, 2);
    help(tr("Some browsers, Safari among them, play no sound before the visitor has clicked on the page. The "
            "visitor's first click, key press or touch readies the sound without a sound, so the alert's sound can "
            "play later. Only with the notification sound on."));
    grid->setRowStretch(r, 1);

    // Binding comes first, so the check boxes already show the model's values when updateEnabled()
    // reads them below.
    bindSettingControls(*this, m_settings);
    // This button adds nothing itself: its click is passed on as the rotationMessageRequested
    // signal.
    connect(m_addButton, &QPushButton::clicked, this, &VisitorOptionsPage::rotationMessageRequested);
    connect(m_removeButton, &QPushButton::clicked, this, &VisitorOptionsPage::removeSelectedMessage);
    connect(m_newButton, &QPushButton::clicked, this, &VisitorOptionsPage::writeRotationMessage);
    connect(m_languageAddButton, &QPushButton::clicked, this, &VisitorOptionsPage::addLanguageMessage);
    connect(m_languageRemoveButton, &QPushButton::clicked, this, &VisitorOptionsPage::removeLanguageMessage);
    // Edit and Remove depend on a selected row, so a change of row rechecks which buttons are
    // enabled.
    connect(m_languageList, &QListWidget::currentRowChanged, this, &VisitorOptionsPage::updateEnabled);
    connect(m_editButton, &QPushButton::clicked, this, &VisitorOptionsPage::editSelectedMessage);
    connect(m_rotateList, &QListWidget::currentRowChanged, this, &VisitorOptionsPage::updateEnabled);
    // This connection is made after the binding's, so it runs after the controls show the new
    // value. That matters because the binding writes values with signals blocked: no toggled
    // signal fires, and this is what rechecks the enabled states.
    connect(&m_settings, &SettingsModel::changed, this, &VisitorOptionsPage::updateEnabled);
    updateEnabled();
}

QList<QWidget *> VisitorOptionsPage::focusChain() const
{
    return {m_onceScopeList, m_onceDaysList,         m_reducedMotionCheck,   m_stopAfterCheck,
            m_stopAfterList, m_alertedRedirectCheck, m_rotateCheck,          m_rotateList,
            m_newButton,     m_editButton,           m_removeButton,         m_addButton,
            m_badgeCheck,    m_clockCheck,           m_analyticsCheck,       m_titlePlaceholderCheck,
            m_welcomeCheck,  m_welcomeTimeList,      m_welcomeEdit,          m_languagesCheck,
            m_languageList,  m_languageAddButton,    m_languageRemoveButton, m_soundAfterClickCheck};
}

void VisitorOptionsPage::updateEnabled()
{
    // Each dependent control follows its check box as the binding has set it from the model.
    m_stopAfterList->setEnabled(m_stopAfterCheck->isChecked());
    // The Once setting has no control on this page, so it is read from the model. Its changes
    // elsewhere reach here through the settings-changed connection.
    const bool once = m_settings.value(SettingKey::Once).toBool();
    m_onceScopeList->setEnabled(once);
    // The days list applies only to the Days scope. For example, with Once on and another scope
    // chosen, the scope list is enabled but the days list is not.
    m_onceDaysList->setEnabled(once && m_onceScopeList->currentIndex() == int(OnceScope::Days));
    m_welcomeTimeList->setEnabled(m_welcomeCheck->isChecked());
    const bool languages = m_languagesCheck->isChecked();
    m_languageList->setEnabled(languages);
    m_languageAddButton->setEnabled(languages);
    // A current row of -1 means nothing is selected, so there is nothing to remove.
    m_languageRemoveButton->setEnabled(languages && m_languageList->currentRow() >= 0);
    m_welcomeEdit->setEnabled(m_welcomeCheck->isChecked());
    const bool rotate = m_rotateCheck->isChecked();
    m_rotateList->setEnabled(rotate);
    m_addButton->setEnabled(rotate);
    m_newButton->setEnabled(rotate);
    m_editButton->setEnabled(rotate && m_rotateList->currentRow() >= 0);
    m_removeButton->setEnabled(rotate && m_rotateList->currentRow() >= 0);
}

void VisitorOptionsPage::addRotationMessage(const QString &message)
{
    // An answer that is empty after controlTrimmed is ignored without a warning.
    const QString text = controlTrimmed(message);
    if (text.isEmpty())
        return;
    QStringList messages = m_settings.toEmbedSettings().rotateMessages;
    // The duplicate test compares whole strings, case included, so "Hi" and "hi" may both be
    // present.
    if (messages.contains(text)) {
        m_desktop.warning(tr("\"%1\" is already one of the rotating messages.").arg(text));
        return;
    }
    messages << text;
    // The size check runs on the list with the new message already appended. On rejection only the
    // local copy has grown, and the model is untouched.
    if (!SettingsStore::fitsInFile(messages)) {
        m_desktop.warning(tr("There is no room for another rotating message: the settings file keeps at most "
                             "2047 characters of them. Remove one first."));
        return;
    }
    m_settings.setValue(SettingKey::RotateMessages, messages);
    // Relies on the binding having refilled the list widget from the model, so the new message is
    // the last row and becomes selected.
    m_rotateList->setCurrentRow(m_rotateList->count() - 1);
}

void VisitorOptionsPage::writeRotationMessage()
{
    // An empty optional, from a cancelled prompt, adds nothing.
    const std::optional<QString> text = m_desktop.askText(tr("Rotating message:"), QString());
    if (text)
        addRotationMessage(*text);
}

void VisitorOptionsPage::editSelectedMessage()
{
    const int row = m_rotateList->currentRow();
    // The list is read from the model, not the widget. The bounds test covers a stale or missing
    // selection.
    QStringList messages = m_settings.toEmbedSettings().rotateMessages;
    if (row < 0 || row >= messages.size())
        return;
    const std::optional<QString> answer = m_desktop.askText(tr("Rotating message:"), messages.at(row));
    if (!answer)
        return;
    const QString text = controlTrimmed(*answer);
    // This equality test must come before the duplicate test: otherwise an unchanged message would
    // find itself in the list and be reported as a duplicate. An answer that only gained trimmable
    // characters also ends here silently.
    if (text == messages.at(row))
        return;
    if (text.isEmpty()) {
        m_desktop.warning(tr("A rotating message cannot be empty. To take it out of the list, use Remove."));
        return;
    }
    if (messages.contains(text)) {
        m_desktop.warning(tr("\"%1\" is already one of the rotating messages.").arg(text));
        return;
    }
    messages[row] = text;
    // The size is checked with the edited message in place, since a longer replacement can
    // overflow the file even though the count is unchanged.
    if (!SettingsStore::fitsInFile(messages)) {
        m_desktop.warning(tr("The changed message does not fit: the settings file keeps at most 2047 characters of "
                             "the rotating messages. Make it shorter, or remove another one first."));
        return;
    }
    m_settings.setValue(SettingKey::RotateMessages, messages);
    // Reselects the edited row after the binding refills the widget, keeping the selection on the
    // message just changed.
    m_rotateList->setCurrentRow(row);
}

void VisitorOptionsPage::addLanguageMessage()
{
    const std::optional<QString> answer =
        m_desktop.askText(tr("Language tag, = and the message, as in de=Komm zurück!"), QString());
    // A blank answer is treated like a cancel, with no warning.
    if (!answer || controlTrimmed(*answer).isEmpty())
        return;
    // languageEntry splits the answer into a tag (first) and a message (second). With no value,
    // the text is not a tag, "=" and a message.
    const auto entry = EmbedGenerator::languageEntry(*answer);
    if (!entry) {
        m_desktop.warning(tr("\"%1\" is not a language and a message. Write a language tag such as de, fr-CA or "
                             "zh-Hant, then = and the message, as in de=Komm zurück!")
                              .arg(controlTrimmed(*answer)));
        return;
    }
    QStringList entries = m_settings.toEmbedSettings().languageMessages;
    // Tags are compared without regard to case, so "DE=..." is refused while "de=..." exists.
    // Stored entries that do not parse are skipped in the comparison.
    for (const QString &e : std::as_const(entries)) {
        const auto other = EmbedGenerator::languageEntry(e);
        if (other && other->first.compare(entry->first, Qt::CaseInsensitive) == 0) {
            m_desktop.warning(tr("There is a message for \"%1\" already. Remove it first.").arg(entry->first));
            return;
        }
    }
    // The stored entry is rebuilt from the parsed parts, so it holds the parser's tag and message
    // rather than the raw answer.
    entries << entry->first + QLatin1Char('=') + entry->second;
    if (!SettingsStore::fitsInFile(entries)) {
        m_desktop.warning(tr("There is no room for another language: the settings file keeps at most 2047 "
                             "characters of them. Remove one first."));
        return;
    }
    // After the model is set, the binding adds the new entry as the widget's last row, and the
    // next line selects it.
    m_settings.setValue(SettingKey::LanguageMessages, entries);
    m_languageList->setCurrentRow(m_languageList->count() - 1);
}

void VisitorOptionsPage::removeLanguageMessage()
{
    const int row = m_languageList->currentRow();
    QStringList entries = m_settings.toEmbedSettings().languageMessages;
    if (row < 0 || row >= entries.size())
        return;
    // Removing from a copy and writing it back goes through the same model path as adding, so the
    // widget is refilled by the binding.
    entries.removeAt(row);
    m_settings.setValue(SettingKey::LanguageMessages, entries);
    // The next row takes the removed one's place. For example, removing row 2 of three gives a
    // list of two and selects row 1. Removing the only entry gives -1, which clears the selection.
    m_languageList->setCurrentRow(std::min(row, int(entries.size()) - 1));
    // Focus goes back to the list, because the Remove button may just have been disabled by
    // updateEnabled() when the list became empty.
    m_languageList->setFocus();
}

void VisitorOptionsPage::removeSelectedMessage()
{
    const int row = m_rotateList->currentRow();
    QStringList messages = m_settings.toEmbedSettings().rotateMessages;
    if (row < 0 || row >= messages.size())
        return;
    messages.removeAt(row);
    m_settings.setValue(SettingKey::RotateMessages, messages);
    // Same rule as for languages: the selection stays at the same row or moves up to the new last
    // one, and -1 once the list is empty.
    m_rotateList->setCurrentRow(std::min(row, int(messages.size()) - 1));
    m_rotateList->setFocus();
}
