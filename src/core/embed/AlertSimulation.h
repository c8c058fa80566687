#pragma once

#include "core/embed/EmbedGenerator.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>

// What the generated script does in a visitor's tab, played without a browser: the same values
// the generator writes (ScriptValues), the same steps as the script (the classic one or the
// visitor one), on a clock of its own. Time only moves when runFor() or jump() says so, so a
// test, or the tab preview's timer, decides how fast it goes.
//
// Timers behave as the browser test's clock makes them behave: each due timer runs on its own,
// in time order and then in the order it was set; an interval comes due again one interval later.
class AlertSimulation
{
public:
    struct TitleChange
    {
        qint64 at; // milliseconds on the simulation's clock
        QString title;
        bool operator==(const TitleChange &) const = default;
    };
    struct Play
    {
        qint64 at;
        int volume; // 0..10
        bool operator==(const Play &) const = default;
    };

    // How the visitor's browser and page stand.
    struct Visitor
    {
        QString pageTitle = QStringLiteral("My page");
        // The code runs before the page has a title (pasted above <title>): it takes it at the hide.
        bool codeBeforeTitle = false;
        bool asksForReducedMotion = false;
        // The shortest a repeating timer runs at. A browser holds a zero interval back to a few
        // milliseconds in a visible tab and to about a second in a hidden one; the browser tests'
        // clock runs it every millisecond.
        qint64 shortestInterval = 1;
        // The browser refuses the page its storage (private modes, blocked cookies): every access throws.
        bool storageRefused = false;
        QStringList languages; // the languages the browser asks for, as navigator.languages lists them
    };

    // What the tab shows `ms` after the visitor left it (and stayed away): the title, the badge,
    // and whether a sound started within the second before. A fresh simulation each time, so the
    // answer depends on nothing but its arguments.
    struct Frame
    {
        QString title;
        bool badge = false;
        bool soundInLastSecond = false;
        bool operator==(const Frame &) const = default;
    };
    static Frame frameAt(const ScriptValues &values, const Visitor &visitor, qint64 ms);

    AlertSimulation(const ScriptValues &values, const Visitor &visitor);
    ~AlertSimulation();

    // The visitor leaves the tab, comes back.
    void hide();
    void show();
    // The visitor opens the page again (a new page view), in the same browser session or in a new
    // one: the script starts afresh, on the same clock, with what the browser stored for the site.
    void reload();
    void newSession();
    // The page's own code sets its title, as a page with an unread count does while it is hidden.
    void setPageTitle(const QString &title);
    // Moves the clock, running every timer that comes due on the way.
    void runFor(qint64 ms);
    // With `keep` false, titles() and plays() hold only the latest of each, so a simulation that
    // runs for hours takes no more memory than one that just started.
    void keepHistory(bool keep) { m_keepHistory = keep; }
    // Moves the clock without running any timer, as a browser that froze or throttled the tab;
    // what came due runs at the next runFor().
    void jump(qint64 ms);

    qint64 now() const { return m_now; }
    bool isHidden() const { return m_hidden; }
    QString title() const { return m_title; }
    bool badge() const { return m_badge; }
    // Every title the script set (the same title set again counts), every sound it started, and
    // where it sent the page.
    const QList<TitleChange> &titles() const { return m_titles; }
    const QList<Play> &plays() const { return m_plays; }
    const QStringList &navigations() const { return m_navigations; }
    // How many sounds the script started, whether or not the history keeps them.
    qint64 playCount() const { return m_playCount; }
    int pendingTimers() const { return int(m_timers.size()); }

    // A title as the tab shows it: blanks at the ends dropped, runs of blanks made one space.
    static QString shownTitle(const QString &title);

private:
    struct Timer
    {
        qint64 at;
        qint64 interval; // < 0 for a one-off
        std::function<void()> run;
    };
    class Script;
    class ClassicScript;
    class VisitorScript;
    friend class ClassicScript;
    friend class VisitorScript;

    int setTimeout(std::function<void()> run, qint64 delay);
    int setInterval(std::function<void()> run, qint64 delay);
    void clearTimer(int id);
    void setTitle(const QString &title);
    void play(int volume);
    void navigate(const QString &address);
    void setBadge(bool on) { m_badge = on; }

    qint64 m_now = 0;
    qint64 m_shortestInterval = 1;
    bool m_keepHistory = true;
    bool m_hidden = false;
    QString m_title;
    bool m_badge = false;
    QList<TitleChange> m_titles;
    QList<Play> m_plays;
    qint64 m_playCount = 0;
    QStringList m_navigations;
    std::map<int, Timer> m_timers; // by id: the order timers were set in
    int m_nextTimer = 1;
    std::unique_ptr<Script> m_script;
    ScriptValues m_values;
    Visitor m_visitor;
    // What the script noted in the browser's storage for the site: when the alert last started.
    std::optional<qint64> m_sessionNote;
    std::optional<qint64> m_localNote;
};
