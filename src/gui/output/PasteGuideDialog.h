#pragma once

#include "core/embed/PasteGuides.h"

#include <QDialog>
#include <QList>

class QListWidget;
class QTextBrowser;

// "Where to paste": the site builders and tools in a list, and for the one chosen the steps that put
// the code in its pages and what it does about Content-Security-Policy. Escape closes.
class PasteGuideDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PasteGuideDialog(QWidget *parent = nullptr);

private:
    void showGuide(int row);

    QList<PasteGuides::Guide> m_guides;
    QListWidget *m_list = nullptr;
    QTextBrowser *m_text = nullptr;
};
