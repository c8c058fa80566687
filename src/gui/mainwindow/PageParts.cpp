/*
 * Factory functions that build the labels, buttons and line edits of the main window's pages with
 * a shared font and with object and accessible names. Each returns a new widget owned by the given
 * parent. lineEdit and fieldHint also tie the new widget to an existing heading or to the settings
 * model, so those must exist before the call.
 */
#include "gui/mainwindow/PageParts.h"

#include "core/settings/SettingsModel.h"
#include "gui/widgets/AppFont.h"
#include "gui/widgets/BundledIcon.h"
#include "gui/widgets/FieldHint.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace PageParts {

QLabel *heading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(appFont(14, true));
    // On a narrow page a heading takes two lines rather than pushing its control out of view.
    label->setWordWrap(true);
    return label;
}

QLabel *explanation(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(appFont(11));
    label->setWordWrap(true);
    // Notes use the palette's placeholder colour, so they read as secondary to headings.
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

QLabel *caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(appFont(11));
    return label;
}

QString nameOf(const QLabel *label)
{
    const QString text = label->text();
    QString name;
    name.reserve(text.size());
    // Each "&" is dropped and the character after it is kept. For example, "Pl&ay" gives "Play"
    // and "A&&B" gives "A&B". A "&" in last place has nothing after it, so it stays.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i; // "&x" says "x", "&&" says "&"
        name += text.at(i);
    }
    return name;
}

QString breakableAddress(const QString &address)
{
    QString shown = address;
    // Each "/" gains one character after it. For example, "a/b/c" grows from 5 to 7 characters but
    // looks the same.
    shown.replace(QLatin1Char('/'), QStringLiteral("/\u200B"));
    return shown;
}

int numberFieldWidth(const QWidget *field)
{
    // Five zeros in the field's own font plus 14 pixels, so the width follows the font size
    // instead of being a fixed pixel count.
    return field->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 14;
}

QPushButton *button(const QString &text, const QString &objectName, QWidget *parent)
{
    auto *b = named(new QPushButton(text, parent), objectName);
    b->setFont(appFont(11));
    // Enter presses the focused button as Space does; the main window has no default button to take it.
    b->setAutoDefault(true);
    return b;
}

QToolButton *iconButton(const QString &icon, const QString &hint, const QString &objectName, QWidget *parent)
{
    auto *b = named(new QToolButton(parent), objectName, hint);
    b->setIcon(bundledIcon(icon));
    b->setIconSize(QSize(32, 32));
    b->setFixedSize(50, 50);
    b->setAutoRaise(true);
    b->setToolTip(hint);
    return b;
}

QLineEdit *lineEdit(const QString &objectName, QLabel *headingLabel, QWidget *parent)
{
    // The heading's text, without its shortcut mark, becomes the accessible name. As the buddy,
    // the edit receives focus from the heading's shortcut.
    auto *e = named(new QLineEdit(parent), objectName, nameOf(headingLabel));
    e->setFont(appFont(11));
    headingLabel->setBuddy(e);
    return e;
}

FieldHint *fieldHint(QLineEdit *field, FieldRules::Field rule, SettingsModel &settings, QWidget *parent)
{
    auto *hint = new FieldHint(field, parent);
    // The lambda captures the model by reference, so the model must outlive the hint. The
    // connection is dropped when the hint is destroyed.
    const auto update = [hint, rule, &settings] {
        const FieldRules::Verdict v = FieldRules::check(settings.toEmbedSettings(), rule);
        const FieldHint::Level level = v.level == FieldRules::Level::Blocking  ? FieldHint::Level::Error
                                       : v.level == FieldRules::Level::Warning ? FieldHint::Level::Warning
                                                                               : FieldHint::Level::None;
        hint->setHint(level, v.text);
    };
    // Any setting may matter (the sound delay counts only while sound is on), and checking is cheap.
    QObject::connect(&settings, &SettingsModel::changed, hint, update);
    // Run once now so the hint matches the current settings before any change arrives.
    update();
    return hint;
}

} // namespace PageParts
