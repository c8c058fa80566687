#pragma once

#include "WelcomeRecord.h"

#include <QObject>

class TMainForm;

// Fills the main window's Welcome tab from the maker's record: the news text, and the banner once
// its download has been decoded. Works in the background; finished() follows the last step.
class WelcomeLoader : public QObject
{
    Q_OBJECT

public:
    explicit WelcomeLoader(TMainForm *form);

    void start();
    bool isFinished() const { return m_finished; }

signals:
    void finished();

private:
    void recordArrived(const QString &answer);
    void bannerArrived(bool ok, const QByteArray &data);
    void hideWelcomeTab();
    void done();

    TMainForm *m_form;
    WelcomeRecord m_record;
    bool m_started = false;
    bool m_finished = false;
};
