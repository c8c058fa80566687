// The generated embed code, run in Chromium, Firefox and WebKitGTK on pages served from
// 127.0.0.1.
//
// Each case generates the code with the real generator, loads it in a page, hides and shows the
// page and drives the page's clock, then compares everything the script did (titles, sounds,
// navigation) with what the settings promise. The same table runs in every engine; where an
// engine behaves differently the case says so, per engine, with the reason.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
    HOST_TEXT, HOST_TITLE, PREVIEW_TITLE, enginesToRun, forEngine, generate, hostPage, launchEngine, probe,
    jumpClock, runClock, setHidden, settle, startServer, waitUntil,
} from './harness.mjs';

let server;

before(async () => {
    server = await startServer();
});

after(async () => {
    await server?.close();
});

import { CASES, oneSound } from './cases.mjs';

const START = Date.UTC(2030, 0, 1);

// A case that hangs (a driver that never answers) fails alone instead of stalling the run.
const TEST_TIMEOUT = 120 * 1000;

function withBase(value) {
    if (typeof value === 'string')
        return value.replaceAll('{base}', server.base);
    if (Array.isArray(value))
        return value.map(withBase);
    if (value && typeof value === 'object')
        return Object.fromEntries(Object.entries(value).map(([k, v]) => [k, withBase(v)]));
    return value;
}

// Compares addresses the way they reach the server, whatever the browser percent-encodes.
const sameAddress = (a, b) => decodeURIComponent(a) === decodeURIComponent(b);

// Volumes as compared. Once a sound has loaded, WebKit reads its volume back from the player as
// a 32-bit float (0.8 the code set reads back as 0.800000011920929), and as the double set before
// that; Chromium and Firefox always give back the double. So WebKit's are compared at float
// precision, where the ten steps of the volume setting still stay far apart.
const volume = (v, engine) => (engine === 'webkit' ? Math.fround(v) : v);

async function checkContent(tab, kind) {
    const seen = await tab.evaluate(() => ({
        title: document.title, text: document.body.innerText.trim(), after: window.__qbAfter === true,
    }));
    if (kind === 'preview') {
        assert.equal(seen.title, PREVIEW_TITLE);
        assert.match(seen.text, /How to test the Quorble/);
        assert.match(seen.text, /CLICK THIS LINK/);
        assert.doesNotMatch(seen.text, /qb_|<script|%QB_/i);
    } else if (kind === 'link') {
        assert.deepEqual([seen.title, seen.after], [HOST_TITLE, true]);
        assert.match(seen.text, new RegExp(`^${HOST_TEXT}`));
    } else {
        assert.deepEqual(seen, { title: HOST_TITLE, text: HOST_TEXT, after: true });
    }
    return seen.title;
}

// The table's own cases: the test's clock and visibility, an exact timeline.
async function runClockCase(tab, c, settings, engine) {
    const redirect = c.redirect ? withBase(c.redirect) : null;
    const probeOptions = { clock: 'fake', start: START, refusePlay: c.refusePlay === true, ...c.probe };
    let url;
    if (c.page === 'preview') {
        url = server.add(generate(settings, { preview: `${server.base}/banner.png` }),
            { type: 'text/html', probe: probeOptions });
    } else {
        const pageOptions = typeof c.page === 'object' ? c.page : { beforeTitle: c.page === 'before-title' };
        url = server.add(hostPage(generate(settings), pageOptions), { probe: probeOptions });
    }
    const firstRequest = server.requests.length;
    await tab.goto(url);
    const pageTitle = await checkContent(tab, c.page);
    await freshStorage(tab);

    const t0 = await tab.evaluate(() => Date.now());
    const hashes = [];
    let ownIcons = null;
    const iconsSeen = [];
    let seen = await probe(tab);
    let shown = false;
    const earlierPages = { titles: [], plays: [] }; // what the page views before a reload saw
    const address = url;
    for (const step of c.steps) {
        if (typeof step === 'number') {
            await runClock(tab, step);
            // After the return: what the page shows a while later (a welcome-back message ending).
            if (shown) {
                await settle(tab);
                seen = await probe(tab);
            }
        } else if (typeof step === 'object' && 'title' in step) {
            await tab.evaluate((v) => { document.title = v; }, step.title);
        } else if (typeof step === 'object') {
            await jumpClock(tab, step.jump);
        } else if (step === 'mark') {
            ownIcons = await tab.evaluate(() => { window.__qbMarkIcons(); return window.__qbSnapshot(); });
        } else if (step === 'icons') {
            // The badge is drawn over the page's icon once that has loaded, which takes real time.
            if (c.badge?.drawn)
                await waitUntil(async () => (await probe(tab)).badges.length >= 2, 'the badge drawn over the icon');
            else
                await settle(tab);
            iconsSeen.push(await probe(tab));
        } else if (step === 'reload' || step === 'new-session') {
            // The page opened again in the same tab, on the test's time; a new session starts
            // without the old one's session storage.
            const now = await tab.evaluate(() => Date.now());
            if (step === 'new-session')
                await tab.evaluate(() => { sessionStorage.clear(); });
            earlierPages.titles.push(...seen.titles);
            earlierPages.plays.push(...seen.plays);
            url = `${address}?qbclock=${now}`;
            await tab.goto(url);
            await checkContent(tab, c.page);
            seen = await probe(tab);
        } else if (step === 'click') {
            await tab.click('#content');
        } else if (step === 'hide') {
            shown = false;
            await setHidden(tab, true);
        } else if (step === 'hash') {
            hashes.push(await tab.evaluate(() => {
                const hash = location.hash;
                history.replaceState(null, '', location.pathname + location.search);
                return hash;
            }));
        } else {
            // Settle first: a redirect takes the page away with the return.
            await settle(tab);
            seen = await tab.evaluate(() => { window.__qbSetHidden(false); return window.__qbSnapshot(); });
            shown = true;
        }
    }

    if (redirect) {
        await waitUntil(async () => sameAddress(await tab.url(), redirect), `the redirect to ${redirect}`);
        const landings = server.requests.slice(firstRequest).filter((r) => sameAddress(server.base + r, redirect));
        assert.equal(landings.length, 1, 'one navigation to the redirect address');
    } else {
        // Whatever was still running would show within a minute.
        await runClock(tab, 60 * 1000);
        await settle(tab);
        const later = await probe(tab);
        assert.equal(later.titles.length, seen.titles.length, 'no title change after the return');
        assert.equal(later.plays.length, seen.plays.length, 'no sound after the return');
        seen = later;
        assert.equal(seen.title, c.endTitle ?? pageTitle);
        assert.equal(await tab.url(), url, 'no navigation');
    }

    seen.titles = [...earlierPages.titles, ...seen.titles];
    seen.plays = [...earlierPages.plays, ...seen.plays];
    const names = { M: settings.message, P: pageTitle, W: settings.welcomeMessage };
    (settings.rotateMessages ?? []).forEach((m, i) => { names[`R${i + 1}`] = m; });
    if (c.titles) {
        assert.deepEqual(seen.titles.map(({ t, v }) => [t - t0, v]),
            c.titles.map(([t, v]) => [t, names[v] ?? v]));
    }
    if (c.plays) {
        // A muted play() readies the sound at a click; the others are the alert's sounds.
        const sounds = seen.plays.filter((p) => !p.muted);
        assert.deepEqual(sounds.map((p) => [p.t - t0, volume(p.volume, engine)]),
            c.plays.map(([t, v]) => [t, volume(v, engine)]));
        if (c.refusal) {
            const refusal = forEngine(c.refusal, engine);
            assert.deepEqual(seen.plays.map((p) => p.outcome), seen.plays.map(() => refusal));
        }
        if (c.outcome)
            assert.deepEqual(sounds.map((p) => p.outcome), c.plays.map(() => c.outcome));
        assert.equal(seen.plays.length - sounds.length, c.readied ?? 0, 'muted play() calls that ready the sound');
        for (const p of seen.plays)
            assert.ok(sameAddress(p.src, settings.customSound), `plays ${p.src}`);
    }
    if (c.hashes)
        assert.deepEqual(hashes, c.hashes);
    if (c.told) {
        assert.deepEqual(seen.told.map(({ t, type, detail }) => [t - t0, type, detail]),
            c.told.map(([t, type, alerted, awaySeconds]) => [t, type, { alerted, awaySeconds }]));
    }
    if (c.dataLayer)
        assert.deepEqual(seen.dataLayer, c.dataLayer);
    if (c.badge) {
        // While the alert runs the page has one icon, the badge; afterwards its own again, the very
        // elements in their places.
        for (const during of iconsSeen) {
            assert.equal(during.icons.length, 1, 'one icon while the alert runs');
            assert.equal(during.icons[0].rel, 'icon');
            assert.match(during.icons[0].href, /^data:image\/png;base64,/);
            assert.equal(during.icons[0].mark, null);
        }
        assert.deepEqual(seen.icons, ownIcons.icons, 'the page\'s own icon elements after the return');
        assert.deepEqual(seen.headOrder, ownIcons.headOrder, 'each in its place');
        const badges = seen.badges;
        if (c.badge.drawn) {
            assert.equal(badges.length, 2, 'a dot first, then the dot drawn over the page\'s icon');
            assert.notEqual(badges[0], badges[1]);
        } else {
            assert.equal(badges.length, 1, 'a plain dot: there is no icon to draw over');
        }
    }
    assert.deepEqual(seen.errors, [], 'script errors');
    assert.deepEqual(seen.rejections, [], 'unhandled rejections');
}

// A page of the test server starts without what an earlier case left in the site's storage
// (WebKitGTK's windows share one profile).
const freshStorage = (tab) => tab.evaluate(() => {
    try { localStorage.clear(); sessionStorage.clear(); } catch { /* refused on purpose */ }
});

// The browser hides the page itself and runs the page's timers as it does for a hidden tab.
async function runRealHide(tab, c, settings, engine, t) {
    const url = server.add(hostPage(generate(settings), c.page ?? {}), { probe: { clock: 'real', visibility: 'real' } });
    await tab.goto(url);
    await checkContent(tab);
    await freshStorage(tab);
    assert.equal((await probe(tab)).visibilityState, 'visible');
    if (c.click) {
        // The visitor clicks in the page before leaving it: the code readies the sound, muted.
        await tab.click('#content');
        const readied = await waitUntil(async () => {
            const s = await probe(tab);
            return s.plays.length > 0 && s.plays[0].outcome !== 'pending' ? s : null;
        }, 'the sound readied at the click');
        assert.equal(readied.plays.length, 1, 'readied once');
        assert.equal(readied.plays[0].muted, true, 'readied without a sound');
        assert.equal(readied.plays[0].outcome, 'played', 'the click lets it play');
        await tab.click('#content');
        await settle(tab);
        assert.equal((await probe(tab)).plays.length, 1, 'a second click readies nothing');
    }
    if (!settings.enableSound) {
        await runRealHideSilent(tab, c, settings);
        return;
    }

    await tab.hide();
    const message = settings.message;
    // Message, own title, message again: the pulsation runs. Then a sound is tried and the quick
    // pulsation takes a step ('...', then the message).
    const hidden = await waitUntil(async () => {
        const s = await probe(tab);
        const v = s.titles.map((x) => x.v);
        const first = v.indexOf(message);
        const own = v.indexOf(HOST_TITLE, first + 1);
        const again = v.indexOf(message, own + 1);
        const sounds = s.plays.filter((p) => !p.muted);
        if (!(first >= 0 && own > first && again > own) || sounds.length === 0 || sounds[0].outcome === 'pending')
            return null;
        const quick = s.titles.filter((x) => x.t >= sounds[0].t).map((x) => x.v);
        const dots = quick.indexOf('...');
        return dots >= 0 && quick.indexOf(message, dots + 1) > dots ? s : null;
    }, 'the title to alternate and a sound to be tried while hidden', 30000);
    assert.equal(hidden.visibilityState, 'hidden');

    await tab.show();
    const back = await waitUntil(async () => {
        const s = await probe(tab);
        return s.visibilityState === 'visible' && s.title === HOST_TITLE ? s : null;
    }, 'the return to restore the title', 10000);
    assert.equal(back.pendingTimers, 0, 'the return stops every timer of the script');
    assert.deepEqual(back.events.filter((e) => e.type === 'visibilitychange').map((e) => e.state),
        ['hidden', 'visible']);
    back.plays = back.plays.filter((p) => !p.muted);
    assert.equal(volume(back.plays[0].volume, engine), volume(0.8, engine));
    assert.equal(back.plays[0].outcome, forEngine(c.hiddenPlay, engine), 'what play() got in the hidden tab');
    // The quick pulsation's first '...' is due 250 ms after the sound. Woken once a second it
    // comes near a second later; only a far-off bound is asserted either way.
    const dots = back.titles.find((x) => x.t >= back.plays[0].t && x.v === '...');
    const wait = dots.t - back.plays[0].t;
    const throttled = forEngine(c.throttled, engine);
    if (throttled === true)
        assert.ok(wait >= 600, `the hidden tab's 250 ms timer waited ${wait} ms`);
    else if (throttled === false)
        assert.ok(wait < 1000, `the hidden tab's 250 ms timer waited ${wait} ms`);
    assert.deepEqual(back.errors, [], 'script errors');
    assert.deepEqual(back.rejections, [], 'unhandled rejections');
    const t0 = back.titles[0].t;
    t.diagnostic(`hidden tab: play() at +${back.plays[0].t - t0} ms: ${back.plays[0].outcome}; titles ${
        back.titles.map((x) => `${x.v === '...' ? '.' : x.v.slice(0, 1)}@${x.t - t0}`).join(' ')}`);
}

// The visitor script in a really hidden tab: message, own title, the next message, with the badge
// up; the return brings back the title and the page's own icon elements.
async function runRealHideSilent(tab, c, settings) {
    const own = await tab.evaluate(() => { window.__qbMarkIcons(); return window.__qbSnapshot(); });
    await tab.hide();
    const second = settings.rotateMessages?.[0] ?? settings.message;
    const hidden = await waitUntil(async () => {
        const s = await probe(tab);
        const v = s.titles.map((x) => x.v);
        const first = v.indexOf(settings.message);
        const ownTitle = v.indexOf(HOST_TITLE, first + 1);
        return first >= 0 && ownTitle > first && v.indexOf(second, ownTitle + 1) > ownTitle ? s : null;
    }, 'the title to alternate while hidden', 30000);
    assert.equal(hidden.visibilityState, 'hidden');
    if (settings.faviconBadge) {
        assert.equal(hidden.icons.length, 1, 'the badge while hidden');
        assert.match(hidden.icons[0].href, /^data:image\/png;base64,/);
    }

    await tab.show();
    const back = await waitUntil(async () => {
        const s = await probe(tab);
        return s.visibilityState === 'visible' && s.title === HOST_TITLE ? s : null;
    }, 'the return to restore the title', 10000);
    assert.equal(back.pendingTimers, 0, 'the return stops every timer of the script');
    assert.deepEqual(back.icons, own.icons, 'the page\'s own icon elements after the return');
    assert.deepEqual(back.headOrder, own.headOrder);
    assert.deepEqual(back.errors, [], 'script errors');
}

// Away by a link and back with the Back button.
async function runBackForward(tab, c, settings, engine, t) {
    const away = `${server.base}/landing/away`;
    // The test hides the page itself where the case does so; the browser's own hiding is left alone.
    const stub = c.alerting || c.hideAfter;
    const url = server.add(hostPage(generate(settings), { link: away, ...c.page }),
        { probe: { clock: 'real', visibility: stub ? 'stub' : 'real' }, cache: true });
    await tab.goto(url);
    await checkContent(tab, 'link');
    await freshStorage(tab);
    const own = await tab.evaluate(() => {
        window.__qbSameDocument = true;
        window.__qbMarkIcons();
        return window.__qbSnapshot();
    });
    if (c.alerting) {
        // The page leaves while its alert runs, as a hidden tab that navigates does.
        await setHidden(tab, true);
        await waitUntil(async () => (await probe(tab)).title === settings.message, 'the alert');
    }

    await tab.click('#away');
    await waitUntil(async () => (await tab.url()) === away
        && tab.evaluate(() => document.readyState === 'complete' && !!document.getElementById('landed')),
    'the landing page');
    await tab.back();
    const seen = await waitUntil(async () => {
        if ((await tab.url()) !== url)
            return null;
        const s = await tab.evaluate(() => (window.__qbSnapshot && document.readyState === 'complete'
            ? { ...window.__qbSnapshot(), sameDocument: window.__qbSameDocument === true } : null));
        return s && s.events.at(-1)?.type === 'pageshow' ? s : null;
    }, 'the page to be shown again');

    const shown = seen.events.at(-1);
    assert.equal(seen.sameDocument && shown.persisted, forEngine(c.persisted, engine),
        'the page came back from the back/forward cache');
    assert.equal(seen.title, HOST_TITLE, 'the page\'s own title after the return');
    if (settings.redirectUrl) {
        // A page that comes back from the cache never redirects: give a redirect time to start.
        await new Promise((resolve) => setTimeout(resolve, 1500));
        assert.equal(await tab.url(), url, 'no redirect after a return through the cache');
    }
    if (seen.sameDocument) {
        assert.deepEqual(seen.icons, own.icons, 'the page\'s own icon elements after the return');
        assert.deepEqual(seen.headOrder, own.headOrder);
    }
    if (seen.sameDocument && c.alerting) {
        // It left with the message up and its timers running, and was kept with neither.
        const left = seen.events.find((e) => e.type === 'pagehide');
        assert.equal(left.title, settings.message, 'the alert ran as the page left');
        assert.ok(left.pending > 0, 'with its timers');
        assert.equal(shown.title, HOST_TITLE, 'the page was kept with its own title');
        assert.equal(shown.pending, 0, 'and no timer');
        assert.equal(seen.pendingTimers, 0, 'none after the return either');
    } else if (seen.sameDocument) {
        // It saw itself hidden on the way out and visible on the way back, and stopped what the
        // hidden page had started.
        const states = seen.events.filter((e) => e.type === 'visibilitychange').map((e) => e.state);
        assert.deepEqual(states, ['hidden', 'visible']);
        assert.equal(seen.pendingTimers, 0, 'the return stops every timer of the script');
    }
    if (c.hideAfter) {
        // The page restored from the cache still notices the next hide, and the return after it.
        await setHidden(tab, true);
        const again = await waitUntil(async () => {
            const s = await probe(tab);
            return s.title === settings.message ? s : null;
        }, 'the alert after the return from the cache');
        if (settings.faviconBadge)
            assert.equal(again.icons.length, 1, 'the badge while hidden again');
        const back = await tab.evaluate(() => { window.__qbSetHidden(false); return window.__qbSnapshot(); });
        assert.equal(back.title, HOST_TITLE, 'the page\'s own title after the second return');
        assert.equal(back.pendingTimers, 0, 'no timer after the second return');
        if (seen.sameDocument)
            assert.deepEqual(back.icons, own.icons, 'the page\'s own icon elements after the second return');
        assert.deepEqual(back.errors, [], 'script errors');
    }
    assert.deepEqual(seen.errors, [], 'script errors');
    t.diagnostic(`events: ${seen.events.map((e) => e.state ?? `${e.type}${e.persisted ? '(persisted)' : ''}`).join(', ')}`);
}

for (const engine of enginesToRun()) {
    describe(engine, () => {
        let browser;

        before(async () => {
            browser = await launchEngine(engine, server);
        }, { timeout: TEST_TIMEOUT });

        after(async () => {
            await browser?.close();
        }, { timeout: TEST_TIMEOUT });

        for (const c of CASES) {
            const skip = forEngine(c.skip, engine);
            test(`[${engine}] ${c.name}`, { skip, timeout: TEST_TIMEOUT }, async (t) => {
                const settings = withBase({ message: 'Come back!', ...c.settings });
                const kind = c.kind ?? 'clock';
                const tab = await browser.open({ hideable: kind === 'real-hide' });
                try {
                    if (kind === 'clock')
                        await runClockCase(tab, c, settings, engine);
                    else if (kind === 'real-hide')
                        await runRealHide(tab, c, settings, engine, t);
                    else
                        await runBackForward(tab, c, settings, engine, t);
                    assert.deepEqual(tab.driverErrors(), [], 'script errors');
                    assert.deepEqual(tab.outside(), [], 'requests beyond 127.0.0.1');
                } finally {
                    await tab.close();
                }
            });
        }

        test(`[${engine}] the probe notices a play() refusal nobody handles`, { timeout: TEST_TIMEOUT }, async () => {
            // Without this the rejection cases above could pass with a blind probe.
            const url = server.add(hostPage(Buffer.from('')), { probe: { refusePlay: true } });
            const tab = await browser.open();
            try {
                await tab.goto(url);
                await tab.evaluate(() => { document.createElement('audio').play(); });
                await settle(tab);
                assert.deepEqual((await probe(tab)).rejections, ['NotAllowedError']);
            } finally {
                await tab.close();
            }
        });

        test(`[${engine}] with the browser's own timers: pulsation, sound and redirect in real time`,
            { timeout: TEST_TIMEOUT }, async () => {
            const landing = `${server.base}/landing/real-time`;
            const settings = withBase({ activationDelay: '0', pulsate: true, pulseDelay: '1', soundDelay: '1',
                ...oneSound, message: 'Real time', redirectUrl: landing });
            const url = server.add(hostPage(generate(settings)), { probe: { clock: 'real' } });
            const tab = await browser.open();
            try {
                await tab.goto(url);
                await setHidden(tab, true);
                await waitUntil(async () => (await probe(tab)).titles.some((x) => x.v === '...'),
                    'the quick pulsation');
                await settle(tab);
                const seen = await tab.evaluate(() => { window.__qbSetHidden(false); return window.__qbSnapshot(); });
                await waitUntil(async () => (await tab.url()) === landing, 'the redirect');
                assert.equal(seen.plays.length, 1);
                assert.equal(volume(seen.plays[0].volume, engine), volume(0.8, engine));
                // No one clicked in the page: WebKitGTK refuses the sound, the other two play it.
                assert.equal(seen.plays[0].outcome, forEngine(
                    { chromium: 'played', firefox: 'played', webkit: 'NotAllowedError' }, engine));
                const shown = seen.titles.map((x) => x.v);
                assert.equal(shown[0], 'Real time');
                assert.ok(shown.indexOf('...') > 0);
                assert.equal(shown.at(-1), HOST_TITLE);
                assert.deepEqual(tab.driverErrors(), []);
                assert.deepEqual(seen.rejections, []);
            } finally {
                await tab.close();
            }
        });
    });
}
