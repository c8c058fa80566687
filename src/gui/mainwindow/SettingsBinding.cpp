/*
 * Two-way binding between a page's named controls and the settings model. bindSettingControls
 * finds each control by its setting's key and sends the user's edits to the model. showValue
 * writes the model's value back into the control, both at the start and after every model change
 * for that key.
 */
#include "gui/mainwindow/SettingsBinding.h"

#include "core/settings/SettingsModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>

namespace {

void showValue(QWidget *control, const QVariant &value)
{
    // Blocks the control's signals for this scope, so writing the model's value does not fire the
    // edit connections back into setValue.
    const QSignalBlocker quiet(control);
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        // setText is skipped when the text already matches, as for a change that came from the
        // user's own typing. This leaves the edit's cursor and undo history as they are.
        if (edit->text() != value.toString())
            edit->setText(value.toString());
    } else if (auto *box = qobject_cast<QCheckBox *>(control)) {
        box->setChecked(value.toBool());
    } else if (auto *list = qobject_cast<QComboBox *>(control)) {
        list->setCurrentIndex(value.toInt());
    } else if (auto *texts = qobject_cast<QListWidget *>(control)) {
        const QStringList items = value.toStringList();
        // The selected row survives the refill, clamped to the new list. For example, row 4 in a
        // list now three long becomes row 2, and no selection (-1) becomes row 0.
        const int row = texts->currentRow();
        texts->clear();
        texts->addItems(items);
        if (!items.isEmpty())
            texts->setCurrentRow(std::clamp(row, 0, int(items.size()) - 1));
    }
}

} // namespace

QList<SettingKey> bindSettingControls(QWidget &page, SettingsModel &model)
{
    QList<SettingKey> bound;
    for (const SettingsModel::Setting &setting : SettingsModel::table()) {
        // The control is found by object name anywhere under the page, so the name must equal the
        // setting's key exactly.
        auto *control = page.findChild<QWidget *>(setting.key);
        if (!control)
            continue; // on another page
        const SettingKey key = setting.id;
        switch (setting.kind()) {
        case SettingsModel::Kind::Text: {
            auto *edit = qobject_cast<QLineEdit *>(control);
            Q_ASSERT_X(edit, "bindSettingControls", qPrintable(setting.key));
            QObject::connect(edit, &QLineEdit::textChanged, &model,
                             [&model, key](const QString &text) { model.setValue(key, text); });
            break;
        }
        case SettingsModel::Kind::Flag: {
            auto *box = qobject_cast<QCheckBox *>(control);
            Q_ASSERT_X(box, "bindSettingControls", qPrintable(setting.key));
            QObject::connect(box, &QCheckBox::toggled, &model, [&model, key](bool on) { model.setValue(key, on); });
            break;
        }
        case SettingsModel::Kind::TextList:
            // The page changes the list through the model; the list widget only shows it.
            Q_ASSERT_X(qobject_cast<QListWidget *>(control), "bindSettingControls", qPrintable(setting.key));
            break;
        case SettingsModel::Kind::ListIndex: {
            auto *list = qobject_cast<QComboBox *>(control);
            // Each combo box must already hold exactly the table's number of entries, so that an
            // index means the same in the control and in the model.
            Q_ASSERT_X(list && list->count() == setting.listSize, "bindSettingControls", qPrintable(setting.key));
            QObject::connect(list, &QComboBox::currentIndexChanged, &model,
                             [&model, key](int index) { model.setValue(key, index); });
            break;
        }
        }
        showValue(control, model.value(key));
        // The control is the connection's context, so the connection ends when the control is
        // destroyed. Every model change reaches this lambda, but only a change to this control's
        // own key redraws it.
        QObject::connect(&model, &SettingsModel::changed, control, [control, key, &model](SettingKey changed) {
            if (changed == key)
                showValue(control, model.value(key));
        });
        // Only settings whose control was found are listed; settings that live on other pages are
        // left out.
        bound << key;
    }
    return bound;
}
