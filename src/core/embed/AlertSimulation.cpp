/*
 * Replays what the generated script does in a browser tab, on a simulated clock, so the title,
 * sound plays, favicon badge and redirects can be read at any moment without a browser.
 * AlertSimulation keeps the timers in a map keyed by ascending id, along with the clock, the tab's
 * title and records of titles, plays and navigations. One of two Script subclasses, chosen by
 * values.visitorScript, answers hide() and show() by setting timers and titles back through it.
 * runFor moves the clock on by firing due timers in time order, and frameAt builds a fresh
 * simulation, hides the tab and reports what shows after a given time.
 */
#include "core/embed/AlertSimulation.h"

#include <algorithm>
#include <limits>

// Each script below follows its template line by line (resources/templates/embed.js and
// visitor.js); a change to a template needs the same change here, and the shared table of the
// browser tests (tst_alertsimulation) fails until both agree.

class AlertSimulation::Script
{
public:
    virtual ~Script() = default;
    virtual void hidden() = 0;
    virtual void shown() = 0;
};

namespace {

// The messages with the main one in the visitor's language: an exact tag first, then the primary
// subtag, in the order the browser asks for its languages.
QStringList inLanguage(const ScriptValues &v, const QStringList &asked)
{
    // Only the main message is replaced. The first pass looks for an exact tag and the second
    // compares primary subtags. If a visitor asks for "fr-CA" and only "fr" is stored, the first
    // pass finds nothing and the second matches "fr". A language asked for earlier wins, because
    // each pass walks the list in the browser's order.
    QStringList messages = v.messages;
    for (int pass = 0; pass < 2; ++pass) {
        for (const QString &language : asked) {
            const QString k = language.toLower();
            for (const auto &[tag, message] : v.languages) {
                const bool match =
                    pass ? k.section(QLatin1Char('-'), 0, 0) == tag.section(QLatin1Char('-'), 0, 0) : k == tag;
                if (match) {
                    messages[0] = message;
                    return messages;
                }
            }
        }
    }
    return messages;
}

} // namespace

// embed.js
class AlertSimulation::ClassicScript final : public AlertSimulation::Script
{
public:
    ClassicScript(AlertSimulation &sim, const ScriptValues &values)
        : m_sim(sim)
        , m_v(values)
        , m_pageTitle(sim.m_title)
    {}

    void hidden() override
    {
        // A script built while the page had no title holds an empty title, so the first hide takes
        // whatever the tab shows at that moment.
        if (m_pageTitle.isEmpty())
            m_pageTitle = m_sim.m_title;
        // m_count only rises when start() runs. With once, a hide that is ended by a show before
        // the start delay passes leaves the count at 0, and the next hide schedules a start again.
        if (!m_v.once || m_count == 0)
            m_startId = m_sim.setTimeout([this] { start(); }, m_v.start);
    }

    void shown() override
    {
        m_sim.clearTimer(m_startId);
        m_sim.clearTimer(m_dotsId);
        m_sim.clearTimer(m_quickId);
        m_paused = false;
        m_soundCount = 0;
        // A new visit clears every timer, lifts the sound pause and puts the page's title back.
        // With a redirect address set, every show navigates, whether or not the alert started.
        if (m_pulseId > 0)
            m_sim.clearTimer(m_pulseId);
        if (m_soundPulseId > 0)
            m_sim.clearTimer(m_soundPulseId);
        m_sim.setTitle(m_pageTitle);
        if (!m_v.redirectUrl.isEmpty())
            m_sim.navigate(m_v.redirectUrl);
    }

private:
    const QString &message() const { return m_v.messages.constFirst(); }

    void start()
    {
        if (m_v.pulse) {
            m_pulseId = m_sim.setInterval(
                [this] {
                    // The title toggles by comparing what the tab shows with the page's title.
                    // While quickPulsate runs, m_paused stops this toggling.
                    if (!m_paused)
                        m_sim.setTitle(m_sim.m_title == m_pageTitle ? message() : m_pageTitle);
                },
                m_v.pulseDelay);
        } else {
            m_sim.setTitle(message());
        }
        if (m_v.sound) {
            m_soundPulseId = m_sim.setInterval(
                [this] {
                    if (!m_paused)
                        sound();
                },
                m_v.soundDelay);
        }
        ++m_count;
    }

    void sound()
    {
        m_sim.play(m_v.volume);
        ++m_soundCount;
        // A soundTotal of 0 means no limit. With 3, the third play clears the sound interval.
        if (m_v.soundTotal > 0 && m_soundCount >= m_v.soundTotal)
            m_sim.clearTimer(m_soundPulseId);
        m_paused = true;
        // Each play is followed by four rounds of message at 0 ms and "..." at 250 ms, the next
        // round coming 500 ms later, so the pulsing stays paused for 2000 ms.
        quickPulsate(4);
    }

    void quickPulsate(int count)
    {
        if (count == 0) {
            m_paused = false;
            return;
        }
        m_sim.setTitle(message());
        m_dotsId = m_sim.setTimeout([this] { m_sim.setTitle(QStringLiteral("...")); }, 250);
        m_quickId = m_sim.setTimeout([this, count] { quickPulsate(count - 1); }, 500);
    }

    AlertSimulation &m_sim;
    const ScriptValues m_v;
    QString m_pageTitle;
    int m_count = 0;
    int m_pulseId = 0;
    int m_soundPulseId = 0;
    int m_soundCount = 0;
    int m_startId = 0;
    int m_dotsId = 0;
    int m_quickId = 0;
    bool m_paused = false;
};

// visitor.js, with the parts its values switch on.
class AlertSimulation::VisitorScript final : public AlertSimulation::Script
{
public:
    VisitorScript(AlertSimulation &sim, const ScriptValues &values, bool asksForReducedMotion)
        : m_sim(sim)
        , m_v(values)
        , m_asksForReducedMotion(asksForReducedMotion)
        , m_base(inLanguage(values, sim.m_visitor.languages))
        , m_messages(m_base)
    {}

    void hidden() override
    {
        greeted();
        // Nothing starts when the alert is already running, when once is on and this page view has
        // already alerted, or when storage says the scope of once has run.
        if (m_run || (m_v.once && m_count > 0) || done())
            return;
        m_run = true;
        m_on = false;
        m_pageTitle = m_sim.m_title;
        m_shown = m_pageTitle;
        m_seen = m_pageTitle;
        // With clock timing, m_t is the moment of hiding and the elapsed time is read from the
        // clock. Without it, m_t adds up the scheduled waits, so a timer that fires late does not
        // move the alert on.
        m_t = m_v.clockTiming ? m_sim.m_now : 0;
        m_played = 0;
        // The first tick runs at once. Before the start delay, a is negative and the next tick is
        // set for -a ms.
        tick();
    }

    void shown() override
    {
        m_sim.clearTimer(m_id);
        m_id = 0;
        greeted();
        if (m_run) {
            m_run = false;
            // own() runs first, so a title the page set while hidden becomes the one put back.
            own();
            title(m_pageTitle);
            if (m_v.faviconBadge)
                m_sim.setBadge(false);
            // A welcome-back greeting needs an alert that actually started, a non-empty text and
            // no redirect, because the redirect would leave the page anyway.
            if (m_on && !m_v.welcome.isEmpty() && m_v.redirectUrl.isEmpty()) {
                title(m_v.titlePlaceholder ? QString(m_v.welcome).replace(QStringLiteral("{title}"), m_pageTitle)
                                           : m_v.welcome);
                m_greet = true;
                m_id = m_sim.setTimeout([this] { greeted(); }, m_v.welcomeMs);
            }
        }
        // With redirectOnlyAlerted, m_alerted is true only after the alert started during this
        // hidden spell, and it is reset here for the next one.
        if (!m_v.redirectUrl.isEmpty() && (!m_v.redirectOnlyAlerted || m_alerted))
            m_sim.navigate(m_v.redirectUrl);
        m_alerted = false;
    }

private:
    static constexpr qint64 kNever = std::numeric_limits<qint64>::max();

    void title(const QString &value)
    {
        // Only a change is written. m_seen keeps what the tab made of the value, with its blanks
        // collapsed, so that own() can tell the page's own later writes from the script's.
        if (value != m_shown) {
            m_shown = value;
            m_sim.setTitle(value);
            m_seen = m_sim.m_title;
        }
    }

    // A title the page set since the script's last write is the page's own from now on.
    void own()
    {
        if (m_sim.m_title != m_seen) {
            m_pageTitle = m_sim.m_title;
            m_shown = m_pageTitle;
            m_seen = m_pageTitle;
        }
    }

    // Whether the browser's storage says the alert already ran for the scope of "once"; storage that
    // throws says no, which leaves the page view's own count.
    bool done() const
    {
        if (m_v.onceScope == OnceScope::PageView || m_sim.m_visitor.storageRefused)
            return false;
        const std::optional<qint64> &v = m_v.onceScope == OnceScope::Session ? m_sim.m_sessionNote : m_sim.m_localNote;
        if (m_v.onceScope == OnceScope::Session)
            return v.has_value();
        // For days, a note counts when it lies from 0 up to onceDays days back. With onceDays 7, a
        // note from 3 days ago counts, and a note dated in the future does not.
        return v && m_sim.m_now - *v >= 0 && m_sim.m_now - *v < qint64(m_v.onceDays) * 86400000;
    }

    void note()
    {
        // Storage that refuses leaves no note, so the limit holds only within the page view.
        if (m_v.onceScope == OnceScope::PageView || m_sim.m_visitor.storageRefused)
            return;
        (m_v.onceScope == OnceScope::Session ? m_sim.m_sessionNote : m_sim.m_localNote) = m_sim.m_now;
    }

    // The welcome-back message ends: the page's own title again.
    void greeted()
    {
        if (!m_greet)
            return;
        m_greet = false;
        m_sim.clearTimer(m_id);
        m_id = 0;
        own();
        title(m_pageTitle);
    }

    void tick()
    {
        m_id = 0;
        own();
        // t is the time since hiding and a the time since the alert was due to start.
        const qint64 t = m_v.clockTiming ? m_sim.m_now - m_t : m_t;
        const qint64 a = t - m_v.start;
        qint64 next = -a;
        if (a >= 0) {
            // Rebuilt from m_base on each tick, so a title the page changes shows up in the
            // messages.
            if (m_v.titlePlaceholder) {
                for (qsizetype i = 0; i < m_messages.size(); ++i)
                    m_messages[i] = QString(m_base.at(i)).replace(QStringLiteral("{title}"), m_pageTitle);
            }
            // The first tick at or after the start delay counts the run, writes the once note and
            // raises the badge.
            if (!m_on) {
                m_on = true;
                ++m_count;
                note();
                m_alerted = m_v.redirectOnlyAlerted;
                m_calm = m_v.reducedMotion && m_asksForReducedMotion;
                if (m_v.faviconBadge)
                    m_sim.setBadge(true);
            }
            // Once the hidden time reaches stopAfterMs, the main message stays and no further tick
            // is set.
            if (m_v.stopAfter && t >= m_v.stopAfterMs) {
                title(m_messages.constFirst());
                return;
            }
            const qint64 n = m_messages.size();
            const qint64 k = a / m_v.pulseDelay;
            // k counts pulse steps since the start. With pulse, even steps show the page's title
            // and odd ones show message k/2 mod n. With pulseDelay 1000, two messages and a =
            // 3500, k is 3, so message 1 shows and the next tick is 500 ms later.
            const QString &m = m_messages.at((m_v.pulse ? k >> 1 : k) % n);
            QString value = (m_v.pulse && !(k & 1)) ? m_pageTitle : m;
            // Without pulse and with one message nothing changes any more, so only a sound or the
            // stop time can set a later tick.
            next = (m_v.pulse || n > 1) ? (k + 1) * m_v.pulseDelay - a : kNever;
            // With reduced motion asked for, the main message stays, but sounds still play.
            if (m_calm) {
                value = m_messages.constFirst();
                next = kNever;
            }
            if (m_v.sound) {
                // j is the number of sounds due by now, capped at soundTotal. With soundDelay 5000
                // and a = 12000, j is 2. When j jumps by several, as after jump(), only one sound
                // is played.
                qint64 j = a / m_v.soundDelay;
                if (m_v.soundTotal > 0 && j > m_v.soundTotal)
                    j = m_v.soundTotal;
                if (j > m_played) {
                    m_played = j;
                    m_sim.play(m_v.volume);
                }
                if (m_v.soundTotal == 0 || j < m_v.soundTotal)
                    next = std::min(next, (j + 1) * m_v.soundDelay - a);
                const qint64 q = a - j * m_v.soundDelay;
                // For 2000 ms after each sound, the title alternates message and "..." every 250
                // ms, with "..." when q is from 250 up to 499. This matches quickPulsate's four
                // rounds.
                if (!m_calm && j > 0 && q < 2000) {
                    value = ((q / 250) & 1) ? QStringLiteral("...") : m;
                    next = std::min(next, 250 - q % 250);
                }
            }
            if (m_v.stopAfter)
                next = std::min(next, m_v.stopAfterMs - t);
            title(value);
        }
        // kNever means nothing is left to change, so no timer is set.
        if (next < kNever) {
            if (!m_v.clockTiming)
                m_t += next;
            m_id = m_sim.setTimeout([this] { tick(); }, next);
        }
    }

    AlertSimulation &m_sim;
    const ScriptValues m_v;
    const bool m_asksForReducedMotion;
    QString m_pageTitle;
    QString m_shown;
    QString m_seen; // the title as the tab showed it after the script's last write
    bool m_run = false;
    bool m_on = false;
    int m_count = 0;
    int m_id = 0;
    qint64 m_t = 0;
    bool m_alerted = false;
    bool m_calm = false;
    qint64 m_played = 0;
    bool m_greet = false;     // the welcome-back message is up
    const QStringList m_base; // the messages, the main one in the visitor's language
    QStringList m_messages;   // the messages as shown: with the page's title for "{title}"
};

AlertSimulation::AlertSimulation(const ScriptValues &values, const Visitor &visitor)
    : m_values(values)
    , m_visitor(visitor)
{
    // Code pasted above <title> runs while the page has no title yet.
    if (!visitor.codeBeforeTitle)
        m_title = shownTitle(visitor.pageTitle);
    if (values.visitorScript)
        m_script = std::make_unique<VisitorScript>(*this, values, visitor.asksForReducedMotion);
    else
        m_script = std::make_unique<ClassicScript>(*this, values);
    // After the script is built, the tab shows the page's title. A ClassicScript built while the
    // title was empty picks it up at its first hidden().
    m_title = shownTitle(visitor.pageTitle);
    // Kept at least 1, so an interval always moves forward in time.
    m_shortestInterval = std::max<qint64>(1, visitor.shortestInterval);
}

AlertSimulation::~AlertSimulation() = default;

AlertSimulation::Frame AlertSimulation::frameAt(const ScriptValues &values, const Visitor &visitor, qint64 ms)
{
    AlertSimulation sim(values, visitor);
    sim.hide();
    sim.runFor(ms);
    // A sound counts when the last play fell within the final second before ms.
    const bool sound = !sim.plays().isEmpty() && sim.plays().constLast().at > ms - 1000;
    return {sim.title(), sim.badge(), sound};
}

void AlertSimulation::hide()
{
    m_hidden = true;
    m_script->hidden();
}

void AlertSimulation::show()
{
    m_hidden = false;
    m_script->shown();
}

void AlertSimulation::runFor(qint64 ms)
{
    // Each pass takes the earliest timer due by end. An interval is moved to its next time before
    // its callback runs, so a callback that clears its own id or sets new timers does not meet a
    // stale entry.
    const qint64 end = m_now + std::max<qint64>(0, ms);
    for (;;) {
        auto due = m_timers.end();
        for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
            if (it->second.at <= end && (due == m_timers.end() || it->second.at < due->second.at))
                due = it; // ids ascend, so the first of equal times is the one set first
        }
        if (due == m_timers.end())
            break;
        m_now = std::max(m_now, due->second.at);
        // Copied before erase, because erasing destroys the Timer that holds the function.
        const std::function<void()> run = due->second.run;
        if (due->second.interval < 0)
            m_timers.erase(due);
        else
            due->second.at += due->second.interval;
        run();
    }
    // The clock lands on end even when no timer was due.
    m_now = end;
}

void AlertSimulation::jump(qint64 ms)
{
    // The clock moves without firing anything, like a suspended tab. The next runFor fires the
    // overdue timers, and max() in runFor keeps the clock from going back to their older times.
    m_now += std::max<qint64>(0, ms);
}

QString AlertSimulation::shownTitle(const QString &title)
{
    // The blanks a browser collapses in a title: space, tab, line feed, form feed, carriage return.
    QString out;
    out.reserve(title.size());
    bool blank = false;
    for (const QChar c : title) {
        // Runs of blanks become one space, and leading and trailing blanks are dropped: "  a \n b
        // " becomes "a b".
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r') {
            blank = true;
            continue;
        }
        if (blank && !out.isEmpty())
            out += QLatin1Char(' ');
        blank = false;
        out += c;
    }
    return out;
}

int AlertSimulation::setTimeout(std::function<void()> run, qint64 delay)
{
    const int id = m_nextTimer++;
    // An interval of -1 marks a one-shot timer, which runFor erases instead of rescheduling.
    m_timers.emplace(id, Timer{m_now + std::max<qint64>(0, delay), -1, std::move(run)});
    return id;
}

int AlertSimulation::setInterval(std::function<void()> run, qint64 delay)
{
    const qint64 wait = std::max<qint64>(0, delay);
    const int id = m_nextTimer++;
    // A zero interval would come due forever at the same moment; browsers hold it back too. A
    // throttled tab holds back the first run as well; the tests' clock runs it at once.
    const qint64 interval = std::max(m_shortestInterval, wait);
    // With no throttling, the first run comes after the requested wait. A throttled tab also holds
    // back the first run to the shortest interval.
    const qint64 first = m_shortestInterval > 1 ? interval : wait;
    m_timers.emplace(id, Timer{m_now + first, interval, std::move(run)});
    return id;
}

void AlertSimulation::clearTimer(int id)
{
    m_timers.erase(id);
}

void AlertSimulation::setTitle(const QString &title)
{
    m_title = shownTitle(title);
    // Without history, only the latest title is kept.
    if (!m_keepHistory)
        m_titles.clear();
    m_titles.append({m_now, m_title});
}

void AlertSimulation::reload()
{
    // Storage notes survive a reload, so once-per-session and once-per-days still apply to the new
    // page view.
    m_timers.clear();
    m_hidden = false;
    m_badge = false;
    m_title = shownTitle(m_visitor.pageTitle);
    if (m_values.visitorScript)
        m_script = std::make_unique<VisitorScript>(*this, m_values, m_visitor.asksForReducedMotion);
    else
        m_script = std::make_unique<ClassicScript>(*this, m_values);
}

void AlertSimulation::newSession()
{
    // Only the session note is dropped; the local note for once-per-days stays.
    m_sessionNote.reset();
    reload();
}

void AlertSimulation::setPageTitle(const QString &title)
{
    // The page's own write goes through setTitle. It is recorded, and because it differs from the
    // script's m_seen, own() takes it as the page's title.
    setTitle(title);
}

void AlertSimulation::play(int volume)
{
    // Counted even when the history of plays is not kept.
    ++m_playCount;
    if (!m_keepHistory)
        m_plays.clear();
    m_plays.append({m_now, volume});
}

void AlertSimulation::navigate(const QString &address)
{
    m_navigations.append(address);
}
