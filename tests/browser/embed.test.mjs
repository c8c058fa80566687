// The generated embed code, run in Chromium on pages served from 127.0.0.1.
//
// Each case generates the code with the real generator, loads it in a page, hides and shows the
// page and drives the page's clock, then compares everything the script did (titles, sounds,
// navigation) with what the settings promise.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
    HOST_TEXT, HOST_TITLE, PREVIEW_TITLE, generate, hostPage, launchBrowser, openPage, probe, setHidden,
    settle, startServer,
} from './harness.mjs';

let server;
let browser;

before(async () => {
    server = await startServer();
    browser = await launchBrowser();
});

after(async () => {
    await browser?.close();
    await server?.close();
});

const DING = '{base}/sounds/ding.wav';
const silent = { enableSound: false };
const oneSound = { enableSound: true, repeatIndex: 1 /* "1 time" */, volumeIndex: 8, customSound: DING };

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

// Times are milliseconds after the first step; in titles, M stands for the message and P for the
// page's own title. Steps: 'hide', 'show', a number (run the page's clock that long), 'hash'
// (note the location's fragment and clear it).
const CASES = [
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
        refusal: 'NotSupportedError',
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
];

const START = Date.UTC(2030, 0, 1);

function withBase(value) {
    if (typeof value === 'string')
        return value.replaceAll('{base}', server.base);
    if (value && typeof value === 'object')
        return Object.fromEntries(Object.entries(value).map(([k, v]) => [k, withBase(v)]));
    return value;
}

// Compares addresses the way they reach the server, whatever the browser percent-encodes.
const sameAddress = (a, b) => decodeURIComponent(a) === decodeURIComponent(b);

async function checkContent(page, kind) {
    const seen = await page.evaluate(() => ({
        title: document.title, text: document.body.innerText.trim(), after: window.__qbAfter === true,
    }));
    if (kind === 'preview') {
        assert.equal(seen.title, PREVIEW_TITLE);
        assert.match(seen.text, /How to test the Quorble/);
        assert.match(seen.text, /CLICK THIS LINK/);
        assert.doesNotMatch(seen.text, /qb_|<script|%QB_/i);
    } else {
        assert.deepEqual(seen, { title: HOST_TITLE, text: HOST_TEXT, after: true });
    }
    return seen.title;
}

for (const c of CASES) {
    test(c.name, async () => {
        const settings = withBase({ message: 'Come back!', ...c.settings });
        const redirect = c.redirect ? withBase(c.redirect) : null;
        let url;
        if (c.page === 'preview')
            url = server.add(generate(settings, { preview: `${server.base}/banner.png` }), 'text/html');
        else
            url = server.add(hostPage(generate(settings), { beforeTitle: c.page === 'before-title' }));

        const { context, page, outside, pageErrors } = await openPage(browser, { refusePlay: c.refusePlay });
        const firstRequest = server.requests.length;
        try {
            await page.clock.install({ time: START });
            await page.goto(url);
            await page.clock.pauseAt(START + 3600 * 1000);
            const pageTitle = await checkContent(page, c.page);

            const t0 = await page.evaluate(() => Date.now());
            const hashes = [];
            let seen = await probe(page);
            for (const step of c.steps) {
                if (typeof step === 'number') {
                    await page.clock.runFor(step);
                } else if (step === 'hide') {
                    await setHidden(page, true);
                } else if (step === 'hash') {
                    hashes.push(await page.evaluate(() => {
                        const hash = location.hash;
                        history.replaceState(null, '', location.pathname + location.search);
                        return hash;
                    }));
                } else {
                    // Settle first: a redirect takes the page away with the return.
                    await settle(page);
                    seen = await page.evaluate(() => { window.__qbSetHidden(false); return window.__qb; });
                }
            }

            if (redirect) {
                await page.waitForURL((u) => sameAddress(u.href, redirect), { timeout: 10000 });
                const landings = server.requests.slice(firstRequest).filter((r) => sameAddress(server.base + r, redirect));
                assert.equal(landings.length, 1, 'one navigation to the redirect address');
            } else {
                // Whatever was still running would show within a minute.
                await page.clock.runFor(60 * 1000);
                await settle(page);
                const later = await probe(page);
                assert.equal(later.titles.length, seen.titles.length, 'no title change after the return');
                assert.equal(later.plays.length, seen.plays.length, 'no sound after the return');
                seen = later;
                assert.equal(await page.evaluate(() => document.title), pageTitle);
                assert.equal(page.url(), url, 'no navigation');
            }

            const names = { M: settings.message, P: pageTitle };
            if (c.titles) {
                assert.deepEqual(seen.titles.map(({ t, v }) => [t - t0, v]),
                    c.titles.map(([t, v]) => [t, names[v] ?? v]));
            }
            if (c.plays) {
                assert.deepEqual(seen.plays.map(({ t, volume }) => [t - t0, volume]), c.plays);
                if (c.refusal)
                    assert.deepEqual(seen.plays.map((p) => p.outcome), c.plays.map(() => c.refusal));
                for (const p of seen.plays)
                    assert.ok(sameAddress(p.src, settings.customSound), `plays ${p.src}`);
            }
            if (c.hashes)
                assert.deepEqual(hashes, c.hashes);
            assert.deepEqual(pageErrors, [], 'script errors');
            assert.deepEqual(seen.errors, [], 'script errors');
            assert.deepEqual(seen.rejections, [], 'unhandled rejections');
            assert.deepEqual(outside, [], 'requests beyond 127.0.0.1');
        } finally {
            await context.close();
        }
    });
}

test('the probe notices a play() refusal nobody handles', async () => {
    // Without this the rejection cases above could pass with a blind probe.
    const url = server.add(hostPage(Buffer.from('')));
    const { context, page } = await openPage(browser, { refusePlay: true });
    try {
        await page.goto(url);
        await page.evaluate(() => { document.createElement('audio').play(); });
        await settle(page);
        assert.deepEqual((await probe(page)).rejections, ['NotAllowedError']);
    } finally {
        await context.close();
    }
});

test('with the browser\'s own timers: pulsation, sound and redirect in real time', async () => {
    const landing = `${server.base}/landing/real-time`;
    const settings = withBase({ activationDelay: '0', pulsate: true, pulseDelay: '1', soundDelay: '1',
        ...oneSound, message: 'Real time', redirectUrl: landing });
    const url = server.add(hostPage(generate(settings)));
    const { context, page, pageErrors } = await openPage(browser);
    try {
        await page.goto(url);
        await setHidden(page, true);
        await page.waitForFunction(() => window.__qb.titles.some((x) => x.v === '...'), null, { timeout: 10000 });
        await settle(page);
        const seen = await page.evaluate(() => { window.__qbSetHidden(false); return window.__qb; });
        await page.waitForURL(landing, { timeout: 10000 });
        assert.equal(seen.plays.length, 1);
        assert.equal(seen.plays[0].volume, 0.8);
        const shown = seen.titles.map((x) => x.v);
        assert.equal(shown[0], 'Real time');
        assert.ok(shown.indexOf('...') > 0);
        assert.equal(shown.at(-1), HOST_TITLE);
        assert.deepEqual(pageErrors, []);
        assert.deepEqual(seen.rejections, []);
    } finally {
        await context.close();
    }
});
