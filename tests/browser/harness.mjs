// What the browser tests share: the real generator, a loopback web server that is also every
// browser's proxy, the three engines behind one small interface, and a probe that each page runs
// before its own scripts to record titles, sounds, visibility and errors, and to stand in for the
// page's clock.

import { execFileSync, spawn } from 'node:child_process';
import http from 'node:http';
import net from 'node:net';
import { chromium } from 'playwright-core';
import puppeteer from 'puppeteer-core';
import { Builder, By } from 'selenium-webdriver';

const CHROMIUM = process.env.QUORBLE_CHROMIUM || '/usr/bin/chromium';
const FIREFOX = process.env.QUORBLE_FIREFOX || '/usr/bin/firefox-esr';
const WEBKIT_DRIVER = process.env.QUORBLE_WEBKIT_DRIVER || '/usr/bin/WebKitWebDriver';
// Debian ships the WebKitGTK test browser inside libwebkit2gtk-4.1-0, next to the library.
const MINIBROWSER = process.env.QUORBLE_MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

export const HOST_TITLE = 'Host page';
export const HOST_TEXT = 'Host content stays';
export const PREVIEW_TITLE = 'Preview Page Title';

export const ENGINES = ['chromium', 'firefox', 'webkit'];

// QUORBLE_ENGINES=firefox,webkit narrows a run (CTest runs one engine per test); unset means all.
export function enginesToRun() {
    const asked = (process.env.QUORBLE_ENGINES || ENGINES.join(','))
        .split(',').map((s) => s.trim()).filter(Boolean);
    for (const e of asked) {
        if (!ENGINES.includes(e))
            throw new Error(`QUORBLE_ENGINES names an unknown engine: ${e}`);
    }
    return asked;
}

// A value the table gives once or per engine ({ chromium, firefox, webkit }).
export function forEngine(value, engine) {
    if (value && typeof value === 'object' && !Array.isArray(value)
        && Object.keys(value).length > 0 && Object.keys(value).every((k) => ENGINES.includes(k)))
        return value[engine];
    return value;
}

// Runs the real generator; `preview` asks for the whole preview page instead of the code.
export function generate(settings, { preview = null } = {}) {
    const exe = process.env.QUORBLE_EMBEDGEN;
    if (!exe)
        throw new Error('QUORBLE_EMBEDGEN must name the embedgen program (CTest sets it)');
    const args = preview === null ? [] : ['--preview', preview];
    return execFileSync(exe, args, { input: JSON.stringify(settings) });
}

// A short silent WAV, so that real play() calls have something to play.
function silentWav() {
    const samples = 800;
    const b = Buffer.alloc(44 + samples, 128);
    b.write('RIFF', 0);
    b.writeUInt32LE(36 + samples, 4);
    b.write('WAVEfmt ', 8);
    b.writeUInt32LE(16, 16);
    b.writeUInt16LE(1, 20); // PCM
    b.writeUInt16LE(1, 22); // mono
    b.writeUInt32LE(8000, 24);
    b.writeUInt32LE(8000, 28);
    b.writeUInt16LE(1, 32);
    b.writeUInt16LE(8, 34);
    b.write('data', 36);
    b.writeUInt32LE(samples, 40);
    return b;
}

// A tiny 2 x 2 picture in BMP form, which every engine draws: the icon of the pages that have one.
function iconBmp() {
    const b = Buffer.alloc(54 + 16);
    b.write('BM', 0);
    b.writeUInt32LE(b.length, 2);
    b.writeUInt32LE(54, 10);
    b.writeUInt32LE(40, 14);
    b.writeInt32LE(2, 18); // width
    b.writeInt32LE(2, 22); // height
    b.writeUInt16LE(1, 26);
    b.writeUInt16LE(24, 28); // bits per pixel; rows padded to 4 bytes
    b.writeUInt32LE(16, 34);
    for (const row of [54, 62])
        for (const px of [row, row + 3])
            b.set([0xc0, 0x60, 0x30], px); // blue-green-red
    return b;
}

// A page with the code pasted into its head, after the title or, as some owners will paste it,
// before it. `link` adds a link away from the page after the content; `icons` lists the page's
// icon elements as [rel, href] pairs, put in the head before the code.
export function hostPage(code, { beforeTitle = false, link = null, icons = [] } = {}) {
    const iconTags = icons.map(([rel, href]) => `<link rel="${rel}" href="${href.replaceAll('"', '&quot;')}">\n`).join('');
    const head = Buffer.from(`<!DOCTYPE html>\n<html><head><meta charset="utf-8">\n${iconTags}`);
    const title = Buffer.from(`<title>${HOST_TITLE}</title>\n`);
    const away = link ? `<a id="away" href="${link}">Away</a>` : '';
    return Buffer.concat([
        head,
        ...(beforeTitle ? [code, title] : [title, code]),
        Buffer.from(`\n</head><body><p id="content">${HOST_TEXT}</p>${away}`
            + '<script>window.__qbAfter = true;</script></body></html>\n'),
    ]);
}

// Runs in the page before any of its scripts (the server puts it first in the head).
//
// clock 'fake': timers and Date belong to the test, which moves time with __qbClock.runFor(ms);
// every due timer runs as a task of its own, in time order, and Date.now() reads the time of the
// timer that runs. The page never moves by itself, so the same case gives the same timeline in
// every engine. clock 'real': the browser's own timers, only counted.
//
// visibility 'stub': document.hidden and visibilityState answer what the test set with
// __qbSetHidden(), which also dispatches visibilitychange, so the page's own listeners run as on
// a real tab switch. visibility 'real': the browser's own, recorded as it changes.
//
// reducedMotion: the page's matchMedia says the visitor asked for reduced motion.
//
// storage 'refused': the page's sessionStorage and localStorage throw, as in a private mode that
// blocks them. A page address with ?qbclock=MS starts the fake clock there (a reload that keeps
// the test's time).
//
// dataLayer: 'array' gives the page an empty window.dataLayer, as a tag manager does; 'object' one
// that is not an array, whose push throws.
function pageProbe({ refusePlay = false, clock = 'fake', visibility = 'stub', start = 0, reducedMotion = false,
    dataLayer = null, storage = null, languages = null }) {
    const q = {
        hidden: false,
        titles: [],     // every title the page set, as the tab shows it: {t, v}
        plays: [],      // every play(): {t, volume, muted, src, outcome}
        rejections: [], // unhandled promise rejections
        errors: [],     // uncaught errors
        events: [],     // visibilitychange, pagehide and pageshow as the page saw them
        told: [],       // the quorble:alert and quorble:return events window received: {t, type, detail}
    };
    window.__qb = q;
    for (const type of ['quorble:alert', 'quorble:return'])
        window.addEventListener(type, (e) => { q.told.push({ t: Date.now(), type, detail: e.detail }); });
    if (dataLayer === 'array')
        window.dataLayer = [];
    else if (dataLayer === 'object')
        window.dataLayer = { push() { throw new Error('not an array'); } };

    const pending = new Map(); // timer id -> timer, for the fake clock and the count
    if (languages) {
        // The languages the visitor's browser asks for.
        Object.defineProperty(Navigator.prototype, 'languages', { configurable: true, get: () => languages.slice() });
        Object.defineProperty(Navigator.prototype, 'language', { configurable: true, get: () => languages[0] });
    }
    if (storage === 'refused') {
        for (const name of ['sessionStorage', 'localStorage']) {
            const refuse = { configurable: true, get() { throw new DOMException('The storage is off.', 'SecurityError'); } };
            try { Object.defineProperty(Window.prototype, name, refuse); } catch { /* an own property below */ }
            try { Object.defineProperty(window, name, refuse); } catch { /* the prototype's above */ }
        }
    }
    if (clock === 'fake') {
        const at = new URLSearchParams(location.search).get('qbclock');
        let now = at === null ? start : Number(at);
        let nextId = 1;
        const RealDate = Date;
        function FakeDate(...args) {
            if (!new.target)
                return new RealDate(now).toString();
            return args.length === 0 ? new RealDate(now) : new RealDate(...args);
        }
        FakeDate.prototype = RealDate.prototype;
        FakeDate.now = () => now;
        FakeDate.UTC = RealDate.UTC;
        FakeDate.parse = RealDate.parse;
        window.Date = FakeDate;

        const schedule = (handler, delay, args, repeat) => {
            const id = nextId++;
            const wait = Math.max(0, Number(delay) || 0);
            const fn = typeof handler === 'function' ? handler : () => (0, eval)(String(handler));
            // A zero interval would come due forever at the same instant; browsers clamp it too.
            pending.set(id, { id, fn, args, at: now + wait, interval: repeat ? Math.max(1, wait) : null });
            return id;
        };
        const clear = (id) => { pending.delete(id); };
        window.setTimeout = (handler, delay, ...args) => schedule(handler, delay, args, false);
        window.setInterval = (handler, delay, ...args) => schedule(handler, delay, args, true);
        // Browsers share one list of ids between the two, and the code relies on it.
        window.clearTimeout = clear;
        window.clearInterval = clear;

        const channel = new MessageChannel();
        const waiting = [];
        channel.port1.onmessage = () => waiting.shift()();
        const nextTask = () => new Promise((resolve) => { waiting.push(resolve); channel.port2.postMessage(0); });

        window.__qbClock = {
            async runFor(ms) {
                const end = now + ms;
                for (let fired = 0; ; ++fired) {
                    if (fired > 100000)
                        throw new Error('timers keep coming due');
                    let due = null;
                    for (const t of pending.values()) {
                        if (t.at <= end && (!due || t.at < due.at || (t.at === due.at && t.id < due.id)))
                            due = t;
                    }
                    if (!due)
                        break;
                    // A timer overdue after jump() runs late, at the time it is now.
                    now = Math.max(now, due.at);
                    if (due.interval === null)
                        pending.delete(due.id);
                    else
                        due.at += due.interval;
                    try {
                        due.fn.apply(window, due.args);
                    } catch (e) {
                        window.reportError(e);
                    }
                    await nextTask();
                }
                now = end;
            },
            // Time passes without a timer running, as in a tab the browser froze or throttled;
            // the timers that came due run at the next runFor().
            jump(ms) {
                now += ms;
            },
        };
    } else {
        const { setTimeout: st, setInterval: si, clearTimeout: ct, clearInterval: ci } = window;
        window.setTimeout = function (handler, delay, ...args) {
            const id = st.call(window, function () {
                pending.delete(id);
                return typeof handler === 'function' ? handler.apply(this, args) : (0, eval)(String(handler));
            }, delay);
            pending.set(id, {});
            return id;
        };
        window.setInterval = function (handler, delay, ...args) {
            const id = si.call(window, handler, delay, ...args);
            pending.set(id, {});
            return id;
        };
        window.clearTimeout = (id) => { pending.delete(id); ct.call(window, id); };
        window.clearInterval = (id) => { pending.delete(id); ci.call(window, id); };
    }

    const title = Object.getOwnPropertyDescriptor(Document.prototype, 'title');
    Object.defineProperty(Document.prototype, 'title', {
        configurable: true,
        enumerable: true,
        get() { return title.get.call(this); },
        set(v) {
            title.set.call(this, v);
            q.titles.push({ t: Date.now(), v: title.get.call(this) });
        },
    });
    if (visibility === 'stub') {
        // The browser still hides the page itself when it leaves for the back/forward cache; a
        // stub that answered "visible" then would send the code down its return path.
        const realHidden = Object.getOwnPropertyDescriptor(Document.prototype, 'hidden').get;
        const isHidden = (doc) => q.hidden || realHidden.call(doc);
        Object.defineProperty(Document.prototype, 'hidden', {
            configurable: true, enumerable: true, get() { return isHidden(this); },
        });
        Object.defineProperty(Document.prototype, 'visibilityState', {
            configurable: true, enumerable: true, get() { return isHidden(this) ? 'hidden' : 'visible'; },
        });
        window.__qbSetHidden = (hidden) => {
            q.hidden = hidden;
            document.dispatchEvent(new Event('visibilitychange'));
        };
    }
    // Registered before the page's code, so each entry shows the state the code is about to see.
    document.addEventListener('visibilitychange', () => {
        q.events.push({ t: Date.now(), type: 'visibilitychange', state: document.visibilityState });
    });
    // Each entry also notes the title and the timers waiting as the page's own code is about to see
    // the event: at pagehide what the page left with, at a pageshow what it was kept with.
    for (const type of ['pagehide', 'pageshow']) {
        window.addEventListener(type, (e) => {
            q.events.push({ t: Date.now(), type, persisted: e.persisted, title: document.title, pending: pending.size });
            // Leaving ends the test's hiding, as it ends a real one: the page comes back visible.
            if (type === 'pagehide')
                q.hidden = false;
        });
    }

    // The promise handed back mirrors the browser's own, so a caller that ignores a refusal
    // still leaves an unhandled rejection behind.
    const play = HTMLMediaElement.prototype.play;
    HTMLMediaElement.prototype.play = function () {
        const rec = { t: Date.now(), volume: this.volume, muted: this.muted, src: this.src, outcome: 'pending' };
        q.plays.push(rec);
        const real = refusePlay
            ? Promise.reject(new DOMException(
                "play() failed because the user didn't interact with the document first.", 'NotAllowedError'))
            : play.call(this);
        return new Promise((resolve, reject) => real.then(
            (v) => { rec.outcome = 'played'; resolve(v); },
            (e) => { rec.outcome = e.name; reject(e); }));
    };
    window.addEventListener('unhandledrejection', (e) => {
        q.rejections.push(String((e.reason && e.reason.name) || e.reason));
    });
    window.addEventListener('error', (e) => { q.errors.push(String(e.message)); });

    if (reducedMotion) {
        const matchMedia = window.matchMedia.bind(window);
        window.matchMedia = (query) => (/prefers-reduced-motion:\s*reduce/.test(query)
            ? { matches: true, media: query, addEventListener() {}, removeEventListener() {} }
            : matchMedia(query));
    }

    // Every badge the page's icon elements got: a data: address put on an icon link, in order.
    q.badges = [];
    const isIcon = (n) => n.nodeName === 'LINK' && /(^|\s)icon(\s|$)/i.test(n.rel);
    new MutationObserver((records) => {
        for (const r of records) {
            const nodes = r.type === 'attributes' ? [r.target] : [...r.addedNodes];
            for (const n of nodes) {
                if (isIcon(n) && (n.getAttribute('href') || '').startsWith('data:'))
                    q.badges.push(n.getAttribute('href'));
            }
        }
    }).observe(document, { subtree: true, childList: true, attributes: true, attributeFilter: ['href'] });

    // The page's icon elements as they stand: rel, href, and the mark the test gave the originals.
    const icons = () => [...document.querySelectorAll('link')].filter((l) => /(^|\s)icon(\s|$)/i.test(l.rel))
        .map((l) => ({ rel: l.getAttribute('rel'), href: l.getAttribute('href'), mark: l.__qbMark ?? null,
            inHead: l.parentNode === document.head }));

    // A plain copy: what a driver hands back must not depend on how it serialises live objects.
    window.__qbSnapshot = () => ({
        ...JSON.parse(JSON.stringify(q)),
        dataLayer: Array.isArray(window.dataLayer) ? JSON.parse(JSON.stringify(window.dataLayer))
            : typeof window.dataLayer,
        pendingTimers: pending.size,
        title: document.title,
        visibilityState: document.visibilityState,
        icons: icons(),
        headOrder: [...document.head.children].map((e) => e.__qbMark ?? e.tagName.toLowerCase()),
    });
    // Marks the page's own icon elements, so a test can tell them from copies.
    window.__qbMarkIcons = () => {
        document.querySelectorAll('link').forEach((l, i) => { l.__qbMark = `icon${i}`; });
    };
}

const PROBE_SOURCE = pageProbe.toString();
if (/<\/script|<!--/i.test(PROBE_SOURCE))
    throw new Error('the probe cannot be inlined in a page');

// The text of the probe's script element, for a page whose policy must let it run.
export const probeScript = (options) => `(${PROBE_SOURCE})(${JSON.stringify(options)});`;

// The probe goes first in the head, but after a meta charset so the browser still finds it in
// the first bytes.
function withProbe(body, options) {
    const html = body.toString('utf8');
    const tag = `<script>${probeScript(options)}</script>`;
    const at = [/<meta[^>]*charset[^>]*>/i, /<head[^>]*>/i, /<!DOCTYPE[^>]*>/i]
        .map((re) => re.exec(html)).find((m) => m);
    const cut = at ? at.index + at[0].length : 0;
    return Buffer.from(html.slice(0, cut) + tag + html.slice(cut), 'utf8');
}

// Serves registered pages, the landing page of redirects and sound files on 127.0.0.1 only. It is
// also the proxy of every browser: a request for anything but this server is recorded in
// `outside` and refused, so nothing a page or a browser asks for leaves the machine.
export async function startServer() {
    const pages = new Map();
    const requests = [];
    const outside = [];
    const wav = silentWav();
    const icon = iconBmp();
    let self = '';
    const server = http.createServer((req, res) => {
        let target = req.url;
        if (!target.startsWith('/')) {
            // Absolute form: the browser came here as to its proxy.
            let url = null;
            try { url = new URL(target); } catch { /* recorded below */ }
            if (!url || url.host !== self) {
                outside.push(target);
                res.writeHead(502, { 'content-type': 'text/plain' });
                res.end('only 127.0.0.1 is served here');
                return;
            }
            target = url.pathname + url.search;
        }
        requests.push(target);
        const path = target.split('?')[0];
        if (pages.has(path)) {
            const { body, type, cache, headers } = pages.get(path);
            res.writeHead(200, { 'content-type': type, ...(cache ? {} : { 'cache-control': 'no-store' }), ...headers });
            res.end(body);
        } else if (path.startsWith('/landing')) {
            // Never from the browser's cache: each navigation to a landing page must reach the server,
            // where the cases count them (WebKitGTK's windows share one cache across cases).
            res.writeHead(200, { 'content-type': 'text/html; charset=utf-8', 'cache-control': 'no-store' });
            res.end('<!DOCTYPE html><title>Landing</title><p id="landed">Landed</p>');
        } else if (path.startsWith('/icons/')) {
            res.writeHead(200, { 'content-type': 'image/bmp' });
            res.end(icon);
        } else if (path.startsWith('/sounds/')) {
            res.writeHead(200, { 'content-type': 'audio/wav' });
            res.end(wav);
        } else {
            res.writeHead(404, { 'content-type': 'text/plain' });
            res.end('not here');
        }
    });
    server.on('connect', (req, socket) => {
        outside.push(`CONNECT ${req.url}`);
        socket.on('error', () => {});
        socket.end('HTTP/1.1 502 Bad Gateway\r\n\r\n');
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    self = `127.0.0.1:${server.address().port}`;
    const base = `http://${self}`;
    let next = 0;
    return {
        base,
        proxy: base,
        requests,
        outside,
        // Registers a page and returns its address. `probe` (options of the probe) puts the probe
        // in it; `cache` lets the browser keep it (pages are no-store otherwise); `headers` are
        // more response headers, such as a Content-Security-Policy.
        add(body, { type = 'text/html; charset=utf-8', probe = null, cache = false, headers = {} } = {}) {
            const path = `/page/${++next}`;
            pages.set(path, { body: probe ? withProbe(body, probe) : body, type, cache, headers });
            return base + path;
        },
        close: () => new Promise((resolve) => {
            server.closeAllConnections?.();
            server.close(resolve);
        }),
    };
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function beyondLoopback(address) {
    const url = new URL(address);
    return /^(https?|wss?):$/.test(url.protocol) && url.hostname !== '127.0.0.1';
}

// Polls a condition until it holds; `what` names it in the failure. A condition that throws
// (a page in the middle of navigating cannot answer) is asked again.
export async function waitUntil(condition, what, timeoutMs = 10000) {
    const end = Date.now() + timeoutMs;
    let failure = null;
    for (;;) {
        try {
            const value = await condition();
            if (value)
                return value;
            failure = null;
        } catch (e) {
            failure = e;
        }
        if (Date.now() > end) {
            throw new Error(`timed out after ${timeoutMs} ms waiting for ${what}`
                + (failure ? ` (last: ${failure.message})` : ''));
        }
        await sleep(25);
    }
}

// ---------------------------------------------------------------------------------------------
// Engines. Each one gives tabs with the same methods:
//   goto(url)          load and wait for the load event
//   evaluate(fn, arg)  run a self-contained function in the page, awaiting a promise it returns
//   url()              the address shown
//   click(selector)    click an element (following a link does not wait for the next page)
//   back()             the Back button, without waiting for a load event (a page restored from
//                      the back/forward cache has none)
//   hide() / show()    the browser itself hides the page (another tab in front, or the window
//                      minimised) and brings it back
//   driverErrors()     uncaught page errors the driver reports, where it reports them
//   outside()          what the page asked for beyond 127.0.0.1 (the proxy refused all of it)
//   close()
// ---------------------------------------------------------------------------------------------

// Chromium through playwright-core, for every case but a real tab switch (see below).
class PlaywrightChromium {
    constructor(browser, proxy) {
        this.browser = browser;
        this.proxy = proxy;
        this.realTabs = null;
    }

    static async launch(proxy) {
        const browser = await chromium.launch({
            executablePath: CHROMIUM,
            headless: true,
            args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                // Chromium still asks Google's servers for updates and accounts on its own;
                // through the test server those requests end here.
                `--proxy-server=${proxy}`],
            // playwright-core turns the back/forward cache off; the cache case needs it.
            ignoreDefaultArgs: ['--disable-back-forward-cache'],
        });
        return new PlaywrightChromium(browser, proxy);
    }

    // playwright-core emulates focus on every page it drives, and Chromium counts that as a
    // capture that keeps the page visible: behind another tab it never hides. A page that must
    // really hide is opened in a second Chromium driven over CDP by puppeteer-core.
    async open({ hideable = false } = {}) {
        if (hideable) {
            this.realTabs ??= await PuppeteerEngine.launchChromium(this.proxy);
            return this.realTabs.open();
        }
        // playwright-core gives every context a fresh, empty profile.
        const context = await this.browser.newContext();
        const page = await context.newPage();
        const errors = [];
        page.on('pageerror', (e) => errors.push(e.message));
        const outside = [];
        context.on('request', (r) => { if (beyondLoopback(r.url())) outside.push(r.url()); });
        return {
            goto: (url) => page.goto(url),
            evaluate: (fn, arg) => page.evaluate(fn, arg),
            url: async () => page.url(),
            click: (selector) => page.click(selector, { noWaitAfter: true }),
            back: () => page.goBack({ waitUntil: 'commit' }),
            hide: () => { throw new Error('unreachable: real tabs come from the CDP browser'); },
            show: () => { throw new Error('unreachable: real tabs come from the CDP browser'); },
            driverErrors: () => errors,
            outside: () => outside,
            close: () => context.close(),
        };
    }

    async close() {
        await this.realTabs?.close();
        await this.browser.close();
    }
}

// Firefox over WebDriver BiDi, and Chromium over CDP for real tab switches, through
// puppeteer-core. Every tab gets a browser context of its own.
class PuppeteerEngine {
    constructor(browser, bidi) {
        this.browser = browser;
        this.bidi = bidi;
    }

    static async launchFirefox(proxy) {
        const { hostname, port } = new URL(proxy);
        const browser = await puppeteer.launch({
            browser: 'firefox',
            protocol: 'webDriverBiDi',
            executablePath: FIREFOX,
            headless: true,
            // Firefox asks its settings server on its own even so; the proxy ends that too.
            extraPrefsFirefox: {
                'network.proxy.type': 1,
                'network.proxy.http': hostname,
                'network.proxy.http_port': Number(port),
                'network.proxy.ssl': hostname,
                'network.proxy.ssl_port': Number(port),
                'network.proxy.no_proxies_on': '',
                'network.proxy.allow_hijacking_localhost': false,
                'network.dns.disablePrefetch': true,
                'network.trr.mode': 5,
                'network.captive-portal-service.enabled': false,
                'network.connectivity-service.enabled': false,
                'browser.safebrowsing.malware.enabled': false,
                'browser.safebrowsing.phishing.enabled': false,
                'app.update.enabled': false,
                'toolkit.telemetry.enabled': false,
                'datareporting.policy.dataSubmissionEnabled': false,
            },
        });
        return new PuppeteerEngine(browser, true);
    }

    static async launchChromium(proxy) {
        const browser = await puppeteer.launch({
            executablePath: CHROMIUM,
            headless: true,
            args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-component-update', `--proxy-server=${proxy}`],
            // A hidden tab should get what it gets in a visitor's browser.
            ignoreDefaultArgs: ['--disable-background-timer-throttling', '--disable-renderer-backgrounding',
                '--disable-backgrounding-occluded-windows'],
        });
        return new PuppeteerEngine(browser, false);
    }

    async open() {
        const context = await this.browser.createBrowserContext();
        const page = await context.newPage();
        const errors = [];
        page.on('pageerror', (e) => errors.push(e.message));
        const outside = [];
        page.on('request', (r) => { if (beyondLoopback(r.url())) outside.push(r.url()); });
        let front = null;
        const bidi = this.bidi;
        return {
            goto: (url) => page.goto(url, { waitUntil: 'load' }),
            evaluate: (fn, arg) => page.evaluate(fn, arg),
            // page.url() misses a return from the back/forward cache over BiDi; the document
            // knows, unless it is being replaced right now.
            url: () => page.evaluate(() => location.href).catch(() => page.url()),
            click: (selector) => page.click(selector),
            async back() {
                if (bidi) {
                    // page.goBack() waits for a load event that a page from the cache never has.
                    await page.mainFrame().browsingContext.traverseHistory(-1);
                } else {
                    await page.goBack({ waitUntil: 'domcontentloaded' });
                }
            },
            async hide() {
                front = await context.newPage();
                await front.bringToFront();
            },
            async show() {
                await page.bringToFront();
                await front?.close();
                front = null;
            },
            driverErrors: () => errors,
            outside: () => outside,
            close: () => context.close(),
        };
    }

    async close() {
        await this.browser.close();
    }
}

// A TCP port nobody listens on now.
async function freePort() {
    const s = net.createServer();
    await new Promise((resolve) => s.listen(0, '127.0.0.1', resolve));
    const { port } = s.address();
    await new Promise((resolve) => s.close(resolve));
    return port;
}

// Kills a process started with detached: true and everything it started, and waits for it.
async function stopGroup(child) {
    if (!child || child.exitCode !== null || child.signalCode !== null)
        return;
    const gone = new Promise((resolve) => child.once('exit', resolve));
    try { process.kill(-child.pid, 'SIGTERM'); } catch { return; }
    const late = setTimeout(() => { try { process.kill(-child.pid, 'SIGKILL'); } catch { /* gone */ } }, 3000);
    await gone;
    clearTimeout(late);
}

const started = new Set();
process.on('exit', () => {
    for (const child of started) {
        try { process.kill(-child.pid, 'SIGKILL'); } catch { /* gone */ }
    }
});

function startGroup(cmd, args, options) {
    const child = spawn(cmd, args, { detached: true, ...options });
    started.add(child);
    child.once('exit', () => started.delete(child));
    return child;
}

// An Xvfb of its own, on a display number Xvfb picks itself, so that tests running at the same
// time never meet on one display.
async function startXvfb() {
    const xvfb = startGroup('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
        { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
    let err = '';
    xvfb.stderr.on('data', (d) => { err += d; });
    const display = await new Promise((resolve, reject) => {
        let out = '';
        xvfb.stdio[3].on('data', (d) => {
            out += d;
            if (out.includes('\n'))
                resolve(`:${out.trim()}`);
        });
        xvfb.once('exit', (code) => reject(new Error(`Xvfb exited (${code}): ${err}`)));
    });
    return { xvfb, display };
}

// WebKitGTK's MiniBrowser through WebKitWebDriver and selenium-webdriver, on its own Xvfb. One
// session; every tab is a window of its own.
class SeleniumWebKit {
    constructor(driver, xvfb, webdriver, server) {
        this.server = server;
        this.driver = driver;
        this.xvfb = xvfb;
        this.webdriver = webdriver;
        this.home = null;
    }

    static async launch(server) {
        const proxy = server.proxy;
        const { xvfb, display } = await startXvfb();
        let webdriver = null;
        try {
            // The port is free when asked; should another program take it first, try again.
            for (let attempt = 1; ; ++attempt) {
                const port = await freePort();
                // MiniBrowser inherits this: GTK on our display, whatever the session around has.
                const env = { ...process.env, DISPLAY: display, GDK_BACKEND: 'x11' };
                delete env.WAYLAND_DISPLAY;
                webdriver = startGroup(WEBKIT_DRIVER, [`--port=${port}`, '--host=local'],
                    { stdio: ['ignore', 'ignore', 'pipe'], env });
                let err = '';
                webdriver.stderr.on('data', (d) => { err += d; });
                const url = `http://127.0.0.1:${port}`;
                const ready = await waitUntil(async () => {
                    if (webdriver.exitCode !== null)
                        return 'exited';
                    try {
                        const r = await fetch(`${url}/status`);
                        return r.ok ? 'ready' : null;
                    } catch {
                        return null;
                    }
                }, 'WebKitWebDriver to answer', 15000);
                if (ready === 'ready') {
                    const driver = await new Builder().usingServer(url).withCapabilities({
                        browserName: 'MiniBrowser',
                        'webkitgtk:browserOptions': {
                            binary: MINIBROWSER,
                            args: ['--automation', `--proxy=${proxy}`],
                        },
                    }).build();
                    const engine = new SeleniumWebKit(driver, xvfb, webdriver, server);
                    engine.home = await driver.getWindowHandle();
                    // With a script timeout WebKit arms a timer in the page itself for every
                    // executeScript, through the page's own setTimeout: the test's clock would run
                    // it and the timer count would see it. The tests' waits have their own limits.
                    await driver.manage().setTimeouts({ script: null });
                    return engine;
                }
                if (attempt === 3)
                    throw new Error(`WebKitWebDriver did not start: ${err}`);
            }
        } catch (e) {
            await stopGroup(webdriver);
            await stopGroup(xvfb);
            throw e;
        }
    }

    async open() {
        const d = this.driver;
        await d.switchTo().newWindow('window');
        const handle = await d.getWindowHandle();
        const home = this.home;
        const proxied = this.server.outside;
        const first = proxied.length;
        return {
            goto: (url) => d.get(url),
            evaluate: (fn, arg) => d.executeScript(`return (${fn}).apply(null, arguments);`,
                ...(arg === undefined ? [] : [arg])),
            url: () => d.getCurrentUrl(),
            click: (selector) => d.findElement(By.css(selector)).click(),
            back: () => d.navigate().back(),
            hide: () => d.manage().window().minimize(),
            // Setting the window's size and place restores it from the minimised state.
            show: () => d.manage().window().setRect({ x: 0, y: 0, width: 1024, height: 768 }),
            // WebDriver classic reports no page errors; the probe's error listener covers them.
            driverErrors: () => [],
            // WebDriver classic shows no requests either. MiniBrowser asks for nothing of its own,
            // so what reached the proxy while the tab was open came from the page.
            outside: () => proxied.slice(first),
            async close() {
                await d.switchTo().window(handle);
                await d.close();
                await d.switchTo().window(home);
            },
        };
    }

    async close() {
        try {
            await this.driver.quit();
        } finally {
            await stopGroup(this.webdriver);
            await stopGroup(this.xvfb);
        }
    }
}

export async function launchEngine(name, server) {
    if (name === 'chromium')
        return PlaywrightChromium.launch(server.proxy);
    if (name === 'firefox')
        return PuppeteerEngine.launchFirefox(server.proxy);
    if (name === 'webkit')
        return SeleniumWebKit.launch(server);
    throw new Error(`unknown engine ${name}`);
}

// ---------------------------------------------------------------------------------------------
// What the cases do to a tab, whatever the engine.

export const probe = (tab) => tab.evaluate(() => window.__qbSnapshot());
export const setHidden = (tab, hidden) => tab.evaluate((h) => { window.__qbSetHidden(h); }, hidden);
export const runClock = (tab, ms) => tab.evaluate((n) => window.__qbClock.runFor(n), ms);
export const jumpClock = (tab, ms) => tab.evaluate((n) => { window.__qbClock.jump(n); }, ms);

// One real task later in the page (no timer, so it also works under the fake clock).
const nextTask = (tab) => tab.evaluate(() => new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => resolve();
    channel.port2.postMessage(0);
}));

// Waits until every play() has been answered, then lets the browser report unhandled
// rejections, which it does a task after the rejection.
export async function settle(tab, timeoutMs = 10000) {
    await waitUntil(async () => !(await probe(tab)).plays.some((p) => p.outcome === 'pending'),
        'every play() call to be answered', timeoutMs);
    for (let i = 0; i < 3; ++i)
        await nextTask(tab);
}
