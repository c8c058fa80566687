// The table of cases the browser tests run in every engine, and that the tab preview's simulation
// (tst_alertsimulation, through dump-cases.mjs) plays too: one table, so the two cannot drift apart.

const DING = '{base}/sounds/ding.wav';
const silent = { enableSound: false };
export const oneSound = { enableSound: true, repeatIndex: 1 /* "1 time" */, volumeIndex: 8, customSound: DING };

// The quick pulsation after a sound at `at`: the message, then '...' and the message in turn every
// 250 ms, ending on the message after two seconds (M stands for the message).
const quick = (at) => [250, 500, 750, 1000, 1250, 1500, 1750, 2000].map((d, i) => [at + d, i % 2 ? 'M' : '...']);

// Two icon elements of the kinds pages have, one with an address that needs escaping in HTML.
const TWO_ICONS = [['icon', '/icons/plain.bmp'], ['shortcut icon', '/icons/it\'s "here".bmp?a=<b>&c']];

const HOSTILE_MESSAGES = [
    ['apostrophe', "It's time to come back"],
    ['trailing backslash', 'Come back \\'],
    ['backslash-n as text', 'Line\\nbreak stays text'],
    ['closing script tag', '</script><p id="injected">injected</p>'],
    ['comment opener', '<!--<script>'],
    ['quotes', 'Say "hi" and \'bye\' `now`'],
    ['emoji', 'Come back 🎉😀'],
    ['non-Latin', 'Вернись! 戻ってきて عد'],
    ['placeholder name', '%qb_soundfile% and %QB_REDIRECTURL%'],
];

// A case may also give `readied` (how many muted play() calls the code made to ready its sound at
// a click; 'click' clicks the page's text) and `outcome` (what every alert sound's play() got).
//
// Times are milliseconds after the first step; in titles, M stands for the message and P for the
// page's own title. Steps: 'hide', 'show', a number (run the page's clock that long), 'hash'
// (note the location's fragment and clear it), 'reload' and 'new-session' (the page opened again in
// the same tab, on the test's time, in the same browser session or a new one), { title } (the page sets its own title), { jump }
// (see the late-wake rows). Those cases run on the test's clock, with the
// visibility the test sets, so every engine must give the same timeline.
//
// Cases of another kind leave both to the browser: 'real-hide' (the browser hides the page
// itself) and 'back-forward' (away by a link and back with the Back button). A value given as
// { chromium, firefox, webkit } is that engine's expectation; `skip` so given names the engines
// that cannot run a case, and why.
export const CASES = [
    {
        name: 'pulsation: first swap one pulsating delay after the start, then alternating',
        settings: { activationDelay: '1', pulsate: true, pulseDelay: '1', ...silent },
        steps: ['hide', 4500, 'show'],
        titles: [[2000, 'M'], [3000, 'P'], [4000, 'M'], [4500, 'P']],
        plays: [],
    },
    {
        name: 'no pulsation: the title becomes the message once and stays',
        settings: { activationDelay: '1', pulsate: false, ...silent },
        steps: ['hide', 6000, 'show'],
        titles: [[1000, 'M'], [6000, 'P']],
        plays: [],
    },
    {
        name: 'a sound brings the quick pulsation, then the regular pulsation resumes',
        settings: { activationDelay: '0', pulsate: true, pulseDelay: '3', soundDelay: '2', ...oneSound },
        steps: ['hide', 9500, 'show'],
        titles: [[2000, 'M'], [2250, '...'], [2500, 'M'], [2750, '...'], [3000, 'M'], [3250, '...'],
            [3500, 'M'], [3750, '...'], [6000, 'P'], [9000, 'M'], [9500, 'P']],
        plays: [[2000, 0.8]],
    },
    {
        name: '"3 times" plays three sounds in every hidden period',
        settings: { activationDelay: '0', pulsate: true, pulseDelay: '1', soundDelay: '3', ...oneSound,
            repeatIndex: 3 /* "3 times" */ },
        steps: ['hide', 19500, 'show', 'hide', 19500, 'show'],
        plays: [[3000, 0.8], [6000, 0.8], [9000, 0.8], [22500, 0.8], [25500, 0.8], [28500, 0.8]],
    },
    {
        name: '"forever" keeps playing until the return',
        settings: { activationDelay: '0', pulsate: true, pulseDelay: '1', soundDelay: '3', ...oneSound,
            repeatIndex: 0 /* "forever" */ },
        steps: ['hide', 19500, 'show'],
        plays: [[3000, 0.8], [6000, 0.8], [9000, 0.8], [12000, 0.8], [15000, 0.8], [18000, 0.8]],
    },
    {
        name: 'a return during the quick pulsation ends it, and the next hide starts afresh',
        settings: { activationDelay: '0', pulsate: true, pulseDelay: '3', soundDelay: '2', ...oneSound },
        steps: ['hide', 2600, 'show', 2400, 'hide', 9500, 'show'],
        titles: [[2000, 'M'], [2250, '...'], [2500, 'M'], [2600, 'P'],
            [7000, 'M'], [7250, '...'], [7500, 'M'], [7750, '...'], [8000, 'M'], [8250, '...'],
            [8500, 'M'], [8750, '...'], [11000, 'P'], [14000, 'M'], [14500, 'P']],
        plays: [[2000, 0.8], [7000, 0.8]],
    },
    {
        name: 'a return before the activation delay: nothing starts later',
        settings: { activationDelay: '1', pulsate: true, pulseDelay: '1', soundDelay: '1', ...oneSound,
            repeatIndex: 0 },
        steps: ['hide', 500, 'show'],
        titles: [[500, 'P']],
        plays: [],
    },
    {
        name: 'code pasted before the title element: the return restores the page\'s title',
        page: 'before-title',
        settings: { activationDelay: '1', pulsate: false, ...silent },
        steps: ['hide', 2000, 'show', 'hide', 2000, 'show'],
        titles: [[1000, 'M'], [2000, 'P'], [3000, 'M'], [4000, 'P']],
        plays: [],
    },
    {
        name: 'redirect: on the return and only then',
        settings: { activationDelay: '0', pulsate: true, pulseDelay: '1', ...silent,
            redirectUrl: '{base}/landing/welcome-back' },
        steps: ['hide', 2500, 'show'],
        titles: [[1000, 'M'], [2000, 'P'], [2500, 'P']],
        plays: [],
        redirect: '{base}/landing/welcome-back',
    },
    {
        name: 'activate only once: a second hide starts nothing, every return restores and redirects',
        settings: { once: true, activationDelay: '1', pulsate: false, ...silent, redirectUrl: '#back' },
        steps: ['hide', 2000, 'hash', 'show', 'hash', 'hide', 5000, 'show', 'hash'],
        titles: [[1000, 'M'], [2000, 'P'], [7000, 'P']],
        plays: [],
        hashes: ['', '#back', '#back'],
    },
    {
        name: 'an autoplay refusal leaves no unhandled rejection',
        refusePlay: true,
        settings: { activationDelay: '0', pulsate: false, soundDelay: '1', ...oneSound, repeatIndex: 3 },
        steps: ['hide', 1400, 'show'],
        titles: [[0, 'M'], [1000, 'M'], [1250, '...'], [1400, 'P']],
        plays: [[1000, 0.8]],
        refusal: 'NotAllowedError',
    },
    {
        name: 'a sound file that cannot be loaded leaves no unhandled rejection',
        settings: { activationDelay: '0', pulsate: false, soundDelay: '1', ...oneSound,
            customSound: '{base}/missing/alert.mp3' },
        steps: ['hide', 1400, 'show'],
        titles: [[0, 'M'], [1000, 'M'], [1250, '...'], [1400, 'P']],
        plays: [[1000, 0.8]],
        // WebKitGTK refuses a sound no one clicked for before it looks at the file, so there the
        // refusal is the autoplay one; the promise path the code must handle is the same.
        refusal: { chromium: 'NotSupportedError', firefox: 'NotSupportedError', webkit: 'NotAllowedError' },
    },
    ...HOSTILE_MESSAGES.map(([what, message]) => ({
        name: `hostile values stay data: ${what}, and addresses with an apostrophe`,
        settings: { activationDelay: '0', pulsate: false, soundDelay: '1', ...oneSound, message,
            customSound: "{base}/sounds/it's here.wav", redirectUrl: "{base}/landing?from=it's\\" },
        steps: ['hide', 1100, 'show'],
        titles: [[0, 'M'], [1000, 'M'], [1100, 'P']],
        plays: [[1000, 0.8]],
        redirect: "{base}/landing?from=it's\\",
    })),
    {
        name: 'the preview page loads, shows its content and runs the code',
        page: 'preview',
        settings: { activationDelay: '1', pulsate: true, pulseDelay: '1', ...silent,
            message: 'Reviens vite ✨ 戻って' },
        steps: ['hide', 2500, 'show'],
        titles: [[2000, 'M'], [2500, 'P']],
        plays: [],
    },
    // The visitor script: any visitor option on. Its timeline comes from the time since the page
    // was hidden, so where it differs from the classic script above it says why.
    {
        name: 'visitor script: the same pulsation as the classic script',
        settings: { activationDelay: '1', pulsate: true, pulseDelay: '1', ...silent, clockTiming: true },
        steps: ['hide', 4500, 'show'],
        titles: [[2000, 'M'], [3000, 'P'], [4000, 'M'], [4500, 'P']],
        plays: [],
    },
    {
        // The classic script leaves '...' up until the next swap; this one goes back to the
        // message at once, as the pulsation has it at that moment.
        name: 'visitor script: after the quick pulsation the title is where the pulsation is',
        settings: { activationDelay: '0', pulsate: true, pulseDelay: '3', soundDelay: '2', ...oneSound,
            clockTiming: true },
        steps: ['hide', 9500, 'show'],
        titles: [[2000, 'M'], ...quick(2000), [6000, 'P'], [9000, 'M'], [9500, 'P']],
        plays: [[2000, 0.8]],
    },
    {
        name: 'timing that survives throttling: a tab woken late shows the state the clock says',
        settings: { activationDelay: '0', pulsate: true, pulseDelay: '1', ...silent, clockTiming: true },
        steps: ['hide', 2500, { jump: 11000 }, 1000, 'show'],
        titles: [[1000, 'M'], [2000, 'P'], [13500, 'M'], [14000, 'P']],
        plays: [],
    },
    {
        // The same late wake without the option: the script counts its own steps and lags.
        name: 'counted timing: a tab woken late carries on where it stopped',
        settings: { activationDelay: '0', pulsate: true, pulseDelay: '1', ...silent, stopAfter: true,
            stopAfterIndex: 7 /* 60 minutes */ },
        steps: ['hide', 2500, { jump: 11000 }, 1000, 'show'],
        titles: [[1000, 'M'], [2000, 'P'], [13500, 'M'], [14500, 'P']],
        plays: [],
    },
    {
        name: 'respect reduced motion: the title changes once, sounds still play, no quick pulsation',
        settings: { activationDelay: '0', pulsate: true, pulseDelay: '3', soundDelay: '2', ...oneSound,
            repeatIndex: 2 /* "2 times" */, reducedMotion: true },
        probe: { reducedMotion: true },
        steps: ['hide', 9500, 'show'],
        titles: [[0, 'M'], [9500, 'P']],
        plays: [[2000, 0.8], [4000, 0.8]],
    },
    {
        name: 'respect reduced motion, when the visitor did not ask for it: the pulsation runs',
        settings: { activationDelay: '0', pulsate: true, pulseDelay: '3', soundDelay: '2', ...oneSound,
            reducedMotion: true },
        steps: ['hide', 9500, 'show'],
        titles: [[2000, 'M'], ...quick(2000), [6000, 'P'], [9000, 'M'], [9500, 'P']],
        plays: [[2000, 0.8]],
    },
    {
        name: 'stop after 1 minute: the pulsation ends on the message until the return',
        settings: { activationDelay: '0', pulsate: true, pulseDelay: '10', ...silent, stopAfter: true,
            stopAfterIndex: 0 /* 1 minute */ },
        steps: ['hide', 130000, 'show'],
        titles: [[10000, 'M'], [20000, 'P'], [30000, 'M'], [40000, 'P'], [50000, 'M'], [130000, 'P']],
        plays: [],
    },
    {
        name: 'stop after 1 minute: sounds stop too',
        settings: { activationDelay: '0', pulsate: false, soundDelay: '20', ...oneSound,
            repeatIndex: 0 /* forever */, stopAfter: true, stopAfterIndex: 0 },
        steps: ['hide', 130000, 'show'],
        titles: [[0, 'M'], ...quick(20000), ...quick(40000), [130000, 'P']],
        plays: [[20000, 0.8], [40000, 0.8]],
    },
    {
        name: 'redirect only alerted visitors: a return before the alert stays on the page',
        settings: { activationDelay: '2', pulsate: false, ...silent, redirectOnlyAlerted: true,
            redirectUrl: '{base}/landing/alerted' },
        steps: ['hide', 1000, 'show'],
        titles: [],
        plays: [],
    },
    {
        name: 'redirect only alerted visitors: a return after the alert redirects',
        settings: { activationDelay: '2', pulsate: false, ...silent, redirectOnlyAlerted: true,
            redirectUrl: '{base}/landing/alerted' },
        steps: ['hide', 2500, 'show'],
        titles: [[2000, 'M'], [2500, 'P']],
        plays: [],
        redirect: '{base}/landing/alerted',
    },
    {
        name: 'visitor script without that option: a return before the alert redirects, as the classic one',
        settings: { activationDelay: '2', pulsate: false, ...silent, clockTiming: true,
            redirectUrl: '{base}/landing/anyway' },
        steps: ['hide', 1000, 'show'],
        titles: [],
        plays: [],
        redirect: '{base}/landing/anyway',
    },
    {
        name: 'rotate messages: each message in turn, alternating with the page\'s title',
        settings: { activationDelay: '0', pulsate: true, pulseDelay: '1', ...silent, rotate: true,
            rotateMessages: ['Sale ends soon', 'Your cart misses you'] },
        steps: ['hide', 7500, 'show'],
        titles: [[1000, 'M'], [2000, 'P'], [3000, 'R1'], [4000, 'P'], [5000, 'R2'], [6000, 'P'], [7000, 'M'],
            [7500, 'P']],
        plays: [],
    },
    {
        name: 'rotate messages without pulsation: one message after the other',
        settings: { activationDelay: '0', pulsate: false, pulseDelay: '1', ...silent, rotate: true,
            rotateMessages: ['Sale ends soon', 'Your cart misses you'] },
        steps: ['hide', 3500, 'show'],
        titles: [[0, 'M'], [1000, 'R1'], [2000, 'R2'], [3000, 'M'], [3500, 'P']],
        plays: [],
    },
    {
        // An unread count the page puts in its title while hidden is the page's title from then on:
        // the alternation shows it, and the return keeps it.
        name: 'the page\'s own title: one it sets while hidden alternates with the message and stays after the return',
        settings: { activationDelay: '0', pulsate: true, pulseDelay: '1', ...silent, clockTiming: true },
        steps: ['hide', 1500, { title: 'Inbox (3)' }, 4000, 'show'],
        titles: [[1000, 'M'], [1500, 'Inbox (3)'], [3000, 'M'], [4000, 'Inbox (3)'], [5000, 'M'],
            [5500, 'Inbox (3)']],
        plays: [],
        endTitle: 'Inbox (3)',
    },
    {
        // The browser collapses the blanks of what the script writes: the script compares with what
        // it reads back, so its own message is never taken for a title of the page's.
        name: 'the page\'s own title: the script\'s own message, its blanks collapsed by the browser, is not taken for it',
        settings: { activationDelay: '0', pulsate: true, pulseDelay: '1', ...silent, clockTiming: true,
            message: 'Come   back\tnow' },
        steps: ['hide', 3500, 'show'],
        titles: [[1000, 'Come back now'], [2000, 'P'], [3000, 'Come back now'], [3500, 'P']],
        plays: [],
    },
    {
        name: 'the page\'s own title, counted, without pulsation: one it sets while hidden stays after the return',
        settings: { activationDelay: '1', pulsate: false, ...silent, reducedMotion: true },
        steps: ['hide', 500, { title: 'Inbox (1)' }, 1000, { title: 'Inbox (2)' }, 1000, 'show'],
        titles: [[500, 'Inbox (1)'], [1000, 'M'], [1500, 'Inbox (2)']],
        plays: [],
        endTitle: 'Inbox (2)',
    },
    {
        // The events carry whether the alert had started and the seconds away, rounded; the first
        // return comes before the alert.
        name: 'tell the analytics: quorble:alert and quorble:return on window, and the same in dataLayer',
        probe: { dataLayer: 'array' },
        settings: { activationDelay: '2', pulsate: false, ...silent, analytics: true },
        steps: ['hide', 1000, 'show', 'hide', 5400, 'show'],
        titles: [[3000, 'M'], [6400, 'P']],
        plays: [],
        told: [[1000, 'quorble:return', false, 1], [3000, 'quorble:alert', true, 2], [6400, 'quorble:return', true, 5]],
        dataLayer: [{ event: 'quorble_return', quorble_alerted: false, quorble_away_s: 1 }, { event: 'quorble_alert' },
            { event: 'quorble_return', quorble_alerted: true, quorble_away_s: 5 }],
    },
    {
        name: 'tell the analytics: a dataLayer that is not an array is left alone, and the redirect still comes',
        probe: { dataLayer: 'object' },
        settings: { activationDelay: '0', pulsate: false, ...silent, analytics: true, clockTiming: true,
            redirectUrl: '{base}/landing/told' },
        steps: ['hide', 1500, 'show'],
        titles: [[0, 'M'], [1500, 'P']],
        plays: [],
        told: [[0, 'quorble:alert', true, 0], [1500, 'quorble:return', true, 2]],
        dataLayer: 'object',
        redirect: '{base}/landing/told',
    },
    {
        // Each message takes the page's title at each step, so a title the page sets on the way
        // comes into the next one.
        name: '{title} in the messages: the page\'s own title in its place, as the page has it now',
        settings: { activationDelay: '0', pulsate: false, pulseDelay: '1', ...silent, titlePlaceholder: true,
            message: 'Don\'t forget: {title}', rotate: true, rotateMessages: ['{title}, {title}'] },
        steps: ['hide', 500, { title: 'Inbox (3) $& $1' }, 1000, 'show'],
        titles: [[0, 'Don\'t forget: Host page'], [500, 'Inbox (3) $& $1'], [1000, 'Inbox (3) $& $1, Inbox (3) $& $1'],
            [1500, 'Inbox (3) $& $1']],
        plays: [],
        endTitle: 'Inbox (3) $& $1',
    },
    {
        name: '{title} without that option: the message shows it as it is',
        settings: { activationDelay: '0', pulsate: false, ...silent, clockTiming: true,
            message: 'Don\'t forget: {title}' },
        steps: ['hide', 500, 'show'],
        titles: [[0, 'M'], [500, 'P']],
        plays: [],
    },
    {
        // A return before the alert is not greeted; after it, the greeting shows for its time and
        // the page's title comes back.
        name: 'welcome back: an alerted visitor is greeted for 2 seconds, then the page\'s title',
        settings: { activationDelay: '1', pulsate: false, ...silent, welcomeBack: true,
            welcomeMessage: 'Welcome back, {title}!', welcomeIndex: 1 /* 2 seconds */ },
        steps: ['hide', 500, 'show', 1000, 'hide', 2000, 'show', 3000],
        titles: [[2500, 'M'], [3500, 'P'], [3500, 'W'], [5500, 'P']],
        plays: [],
    },
    {
        name: 'welcome back: hidden again during the greeting, the page\'s title is taken and the alert runs again',
        settings: { activationDelay: '0', pulsate: true, pulseDelay: '1', ...silent, welcomeBack: true,
            welcomeIndex: 9 /* 10 seconds */, titlePlaceholder: true, welcomeMessage: 'Hi again, {title}' },
        steps: ['hide', 1500, 'show', 1000, 'hide', 1500, 'show', 10000],
        titles: [[1000, 'M'], [1500, 'P'], [1500, 'Hi again, Host page'], [2500, 'P'], [3500, 'M'], [4000, 'P'],
            [4000, 'Hi again, Host page'], [14000, 'P']],
        plays: [],
    },
    {
        // A single title change, so it shows for a visitor who asked for less motion too.
        name: 'welcome back with reduced motion asked for: shown, without any pulsation',
        settings: { activationDelay: '0', pulsate: true, pulseDelay: '1', ...silent, welcomeBack: true,
            welcomeMessage: 'Welcome back!', welcomeIndex: 0 /* 1 second */, reducedMotion: true },
        probe: { reducedMotion: true },
        steps: ['hide', 2500, 'show', 2000],
        titles: [[0, 'M'], [2500, 'P'], [2500, 'W'], [3500, 'P']],
        plays: [],
    },
    {
        name: 'welcome back: no greeting when the redirect is about to happen',
        settings: { activationDelay: '0', pulsate: false, ...silent, welcomeBack: true,
            redirectUrl: '{base}/landing/greeted' },
        steps: ['hide', 1500, 'show'],
        titles: [[0, 'M'], [1500, 'P']],
        plays: [],
        redirect: '{base}/landing/greeted',
    },
    ...HOSTILE_MESSAGES.map(([what, message]) => ({
        name: `hostile values stay data: a welcome-back message with ${what}`,
        settings: { activationDelay: '0', pulsate: false, ...silent, welcomeBack: true, welcomeIndex: 0,
            welcomeMessage: message },
        steps: ['hide', 500, 'show', 1500],
        titles: [[0, 'M'], [500, 'P'], [500, 'W'], [1500, 'P']],
        plays: [],
    })),
    {
        // The first click readies the sound, muted and once; the alert's own sound then plays in
        // every engine, WebKitGTK included, which refuses it without the click.
        name: 'sound after the first click: the click readies the sound once, quietly, and the alert\'s sound plays',
        settings: { activationDelay: '0', pulsate: false, soundDelay: '1', ...oneSound, soundAfterClick: true },
        steps: ['click', 'click', 'hide', 1100, 'show'],
        titles: [[0, 'M'], [1100, 'P']],
        plays: [[1000, 0.8]],
        readied: 1,
        outcome: 'played',
    },
    {
        name: 'sound after the first click: refusals stay silent, the readying one too',
        refusePlay: true,
        settings: { activationDelay: '0', pulsate: false, soundDelay: '1', ...oneSound, soundAfterClick: true },
        steps: ['click', 'hide', 1100, 'show'],
        titles: [[0, 'M'], [1100, 'P']],
        plays: [[1000, 0.8]],
        readied: 1,
        refusal: 'NotAllowedError',
    },
    {
        name: 'sound after the first click, without a click: nothing is readied',
        settings: { activationDelay: '0', pulsate: false, soundDelay: '1', ...oneSound, soundAfterClick: true },
        steps: ['hide', 1100, 'show'],
        titles: [[0, 'M'], [1100, 'P']],
        plays: [[1000, 0.8]],
    },
    {
        // The alert is noted in the session's storage: the next page view of the same session does
        // not alert, a new session does.
        name: 'how often, each browser session: a second page view in the same session does not alert, a new session does',
        settings: { once: true, onceScopeIndex: 1, activationDelay: '1', pulsate: false, ...silent },
        steps: ['hide', 1500, 'show', 'reload', 'hide', 1500, 'show', 'new-session', 'hide', 1500, 'show'],
        titles: [[1000, 'M'], [1500, 'P'], [4000, 'M'], [4500, 'P']],
        plays: [],
    },
    {
        // Noted with the time in the site's local storage: new sessions within two days do not
        // alert, one after them does.
        name: 'how often, every 2 days: new sessions within the days do not alert, one after them does',
        settings: { once: true, onceScopeIndex: 2, onceDaysIndex: 1 /* 2 days */, activationDelay: '1',
            pulsate: false, ...silent },
        steps: ['hide', 1500, 'show', 'new-session', { jump: 86400000 }, 'hide', 1500, 'show', 'new-session',
            { jump: 86400000 }, 'hide', 1500, 'show'],
        titles: [[1000, 'M'], [1500, 'P'], [172804000, 'M'], [172804500, 'P']],
        plays: [],
    },
    {
        name: 'how often, where the browser refuses storage: once per page view, and no error',
        probe: { storage: 'refused' },
        settings: { once: true, onceScopeIndex: 1, activationDelay: '1', pulsate: false, ...silent },
        steps: ['hide', 1500, 'show', 'hide', 1500, 'show', 'reload', 'hide', 1500, 'show'],
        titles: [[1000, 'M'], [1500, 'P'], [4000, 'M'], [4500, 'P']],
        plays: [],
    },
    {
        name: 'messages by language: an exact tag the browser asks for first',
        probe: { languages: ['it', 'fr-CA', 'de-AT'] },
        settings: { activationDelay: '0', pulsate: true, pulseDelay: '1', ...silent, languages: true,
            languageMessages: ['de=Komm zurück!', 'fr=Reviens !', 'FR-ca=Reviens vite!'] },
        steps: ['hide', 2500, 'show'],
        titles: [[1000, 'Reviens vite!'], [2000, 'P']],
        plays: [],
    },
    {
        name: 'messages by language: then the primary subtag',
        probe: { languages: ['it', 'de-AT'] },
        settings: { activationDelay: '0', pulsate: false, ...silent, languages: true,
            languageMessages: ['de=Komm zurück!', 'fr-CA=Reviens vite!'] },
        steps: ['hide', 500, 'show'],
        titles: [[0, 'Komm zurück!'], [500, 'P']],
        plays: [],
    },
    {
        name: 'messages by language: none the browser asks for, the main message',
        probe: { languages: ['ja', 'en-US'] },
        settings: { activationDelay: '0', pulsate: false, ...silent, languages: true,
            languageMessages: ['de=Komm zurück!', 'fr-CA=Reviens vite!'] },
        steps: ['hide', 500, 'show'],
        titles: [[0, 'M'], [500, 'P']],
        plays: [],
    },
    ...HOSTILE_MESSAGES.map(([what, message]) => ({
        name: `hostile values stay data: a message by language with ${what}`,
        probe: { languages: ['pt-BR'] },
        settings: { activationDelay: '0', pulsate: false, ...silent, languages: true,
            languageMessages: [`pt=${message}`] },
        steps: ['hide', 500, 'show'],
        titles: [[0, message], [500, 'P']],
        plays: [],
    })),
    // The classic script's rows, run on the visitor script too: the visitor script keeps what they
    // prove. "Counted" rows turn the visitor script on with an option that changes nothing here
    // (reduced motion, which this visitor did not ask for); the others with the clock timing.
    {
        // Only the first hide alerts; the return after the second one has no title of the script's
        // to put back, but still redirects.
        name: 'visitor script, activate only once: a second hide starts nothing, every return redirects',
        settings: { once: true, activationDelay: '1', pulsate: false, ...silent, redirectUrl: '#back',
            clockTiming: true },
        steps: ['hide', 2000, 'hash', 'show', 'hash', 'hide', 5000, 'show', 'hash', 'hide', 5000, 'show', 'hash'],
        titles: [[1000, 'M'], [2000, 'P']],
        plays: [],
        hashes: ['', '#back', '#back', '#back'],
    },
    {
        name: 'visitor script, counted, activate only once: a second hide starts nothing',
        settings: { once: true, activationDelay: '1', pulsate: false, ...silent, reducedMotion: true },
        steps: ['hide', 2000, 'show', 'hide', 5000, 'show'],
        titles: [[1000, 'M'], [2000, 'P']],
        plays: [],
    },
    {
        name: 'visitor script, a return before the activation delay: nothing starts later',
        settings: { activationDelay: '1', pulsate: true, pulseDelay: '1', soundDelay: '1', ...oneSound,
            repeatIndex: 0, clockTiming: true },
        steps: ['hide', 500, 'show'],
        titles: [],
        plays: [],
    },
    {
        name: 'visitor script, counted, a return before the activation delay: nothing starts later',
        settings: { activationDelay: '1', pulsate: true, pulseDelay: '1', soundDelay: '1', ...oneSound,
            repeatIndex: 0, reducedMotion: true },
        steps: ['hide', 999, 'show', 500, 'hide', 999, 'show'],
        titles: [],
        plays: [],
    },
    {
        name: 'visitor script, a return during the quick pulsation ends it, and the next hide starts afresh',
        settings: { activationDelay: '0', pulsate: true, pulseDelay: '3', soundDelay: '2', ...oneSound,
            reducedMotion: true },
        steps: ['hide', 2600, 'show', 2400, 'hide', 9500, 'show'],
        titles: [[2000, 'M'], [2250, '...'], [2500, 'M'], [2600, 'P'], [7000, 'M'], ...quick(7000), [11000, 'P'],
            [14000, 'M'], [14500, 'P']],
        plays: [[2000, 0.8], [7000, 0.8]],
    },
    {
        name: 'visitor script, redirect: on the return and only then',
        settings: { activationDelay: '0', pulsate: true, pulseDelay: '1', ...silent, clockTiming: true,
            redirectUrl: '{base}/landing/welcome-back' },
        steps: ['hide', 2500, 'show'],
        titles: [[1000, 'M'], [2000, 'P']],
        plays: [],
        redirect: '{base}/landing/welcome-back',
    },
    ...HOSTILE_MESSAGES.map(([what, message]) => ({
        name: `hostile values stay data: a rotating message with ${what}`,
        settings: { activationDelay: '0', pulsate: false, pulseDelay: '1', ...silent, rotate: true,
            rotateMessages: [message] },
        steps: ['hide', 1500, 'show'],
        titles: [[0, 'M'], [1000, 'R1'], [1500, 'P']],
        plays: [],
    })),
    {
        name: 'favicon badge: drawn over the page\'s icon, and both icon elements back as they were',
        page: { icons: TWO_ICONS },
        settings: { activationDelay: '1', pulsate: false, ...silent, faviconBadge: true },
        steps: ['mark', 'hide', 1500, 'icons', 'show'],
        titles: [[1000, 'M'], [1500, 'P']],
        plays: [],
        badge: { drawn: true },
    },
    {
        name: 'favicon badge on a page without icons: a plain dot, and no icon after the return',
        settings: { activationDelay: '1', pulsate: false, ...silent, faviconBadge: true },
        steps: ['mark', 'hide', 1500, 'icons', 'show'],
        titles: [[1000, 'M'], [1500, 'P']],
        plays: [],
        badge: { drawn: false },
    },
    {
        // Chromium and Firefox hide the page when another tab comes to the front (Chromium's
        // through puppeteer-core, see the harness); WebKitGTK's when its window is minimised.
        name: 'a tab really hidden behind another: the title alternates, the return restores it',
        kind: 'real-hide',
        settings: { activationDelay: '0', pulsate: true, pulseDelay: '1', soundDelay: '3', ...oneSound },
        // A sound in a hidden tab nobody has clicked in: Chromium and Firefox play it, WebKitGTK
        // refuses it as it refuses every sound without a click.
        hiddenPlay: { chromium: 'played', firefox: 'played', webkit: 'NotAllowedError' },
        // Chromium and Firefox wake a hidden tab's timers once a second, so the quick pulsation's
        // 250 ms steps wait for the next second; WebKitGTK keeps them at 250 ms.
        throttled: { chromium: true, firefox: true, webkit: false },
    },
    {
        // A click in the page before it is hidden lets the hidden tab's sound play in WebKitGTK too.
        name: 'sound after the first click, in a tab really hidden after a click: the sound plays',
        kind: 'real-hide',
        click: true,
        settings: { activationDelay: '0', pulsate: true, pulseDelay: '1', soundDelay: '3', ...oneSound,
            soundAfterClick: true },
        hiddenPlay: 'played',
        // Firefox ESR holds this hidden tab's timers to once a second in some runs and not in others
        // (it was clicked in, and its sound plays): no bound there.
        throttled: { chromium: true, firefox: null, webkit: false },
    },
    {
        name: 'sound after the first click, in a tab really hidden without a click: WebKitGTK still refuses',
        kind: 'real-hide',
        settings: { activationDelay: '0', pulsate: true, pulseDelay: '1', soundDelay: '3', ...oneSound,
            soundAfterClick: true },
        hiddenPlay: { chromium: 'played', firefox: 'played', webkit: 'NotAllowedError' },
        throttled: { chromium: true, firefox: true, webkit: false },
    },
    {
        // Silent: a hidden tab wakes once a second, so with the clock the quick pulsation's 250 ms
        // steps show whichever step that second lands on.
        name: 'visitor script in a tab really hidden: the title alternates, the badge shows, the return restores both',
        kind: 'real-hide',
        page: { icons: TWO_ICONS },
        settings: { activationDelay: '0', pulsate: true, pulseDelay: '1', ...silent, clockTiming: true,
            faviconBadge: true, stopAfter: true, stopAfterIndex: 7, redirectOnlyAlerted: true, reducedMotion: true,
            rotate: true, rotateMessages: ['Second message'], analytics: true, titlePlaceholder: true,
            welcomeBack: true, welcomeIndex: 0, once: true, onceScopeIndex: 1, languages: true,
            languageMessages: ['x-klingon=Not this one', 'tlh=Not this one either'] },
    },
    {
        name: 'left by a link and back through the back/forward cache: the page shows its own title',
        kind: 'back-forward',
        settings: { activationDelay: '1', pulsate: true, pulseDelay: '1', ...silent },
        persisted: true,
    },
    {
        // After a return from the cache the page is hidden again: it alerts again, and the return
        // after that restores the title.
        name: 'back through the back/forward cache, then hidden again: the alert runs again',
        kind: 'back-forward',
        hideAfter: true,
        settings: { activationDelay: '0', pulsate: false, ...silent },
        persisted: true,
    },
    {
        name: 'visitor script back through the back/forward cache, then hidden again: the alert runs again',
        kind: 'back-forward',
        hideAfter: true,
        page: { icons: TWO_ICONS },
        settings: { activationDelay: '0', pulsate: false, ...silent, once: true, onceScopeIndex: 2, faviconBadge: true },
        persisted: true,
    },
    {
        name: 'visitor script leaving while its alert runs: kept in the cache with the page\'s own title and icons',
        kind: 'back-forward',
        alerting: true,
        page: { icons: TWO_ICONS },
        // Ten seconds on the first message, with the swap to the next one waiting.
        settings: { activationDelay: '0', pulsate: false, pulseDelay: '10', ...silent, faviconBadge: true,
            rotate: true, rotateMessages: ['Second message'], redirectOnlyAlerted: true,
            redirectUrl: '{base}/landing/never' },
        persisted: true,
    },
    {
        name: 'visitor script through the back/forward cache: own title and icons, and no redirect',
        kind: 'back-forward',
        page: { icons: TWO_ICONS },
        settings: { activationDelay: '0', pulsate: true, pulseDelay: '1', ...oneSound, clockTiming: true,
            faviconBadge: true, stopAfter: true, redirectOnlyAlerted: true, reducedMotion: true, rotate: true,
            rotateMessages: ['Second message'], redirectUrl: '{base}/landing/never', analytics: true,
            titlePlaceholder: true, welcomeBack: true, soundAfterClick: true, once: true, onceScopeIndex: 2,
            languages: true, languageMessages: ['tlh=Not this one'] },
        persisted: true,
    },
];
