// What the browser tests share: the real generator, a loopback web server, Debian's Chromium and a
// page whose visibility, title, sounds and promise rejections the test controls or records.

import { execFileSync } from 'node:child_process';
import http from 'node:http';
import { chromium } from 'playwright-core';

const CHROMIUM = process.env.QUORBLE_CHROMIUM || '/usr/bin/chromium';

export const HOST_TITLE = 'Host page';
export const HOST_TEXT = 'Host content stays';
export const PREVIEW_TITLE = 'Preview Page Title';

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

// A page with the code pasted into its head, after the title or, as some owners will paste it,
// before it.
export function hostPage(code, { beforeTitle = false } = {}) {
    const head = Buffer.from('<!DOCTYPE html>\n<html><head><meta charset="utf-8">\n');
    const title = Buffer.from(`<title>${HOST_TITLE}</title>\n`);
    return Buffer.concat([
        head,
        ...(beforeTitle ? [code, title] : [title, code]),
        Buffer.from(`\n</head><body><p id="content">${HOST_TEXT}</p>`
            + '<script>window.__qbAfter = true;</script></body></html>\n'),
    ]);
}

// Serves registered pages, the landing page of redirects and sound files, on 127.0.0.1 only.
export async function startServer() {
    const pages = new Map();
    const requests = [];
    const wav = silentWav();
    const server = http.createServer((req, res) => {
        requests.push(req.url);
        const path = req.url.split('?')[0];
        if (pages.has(path)) {
            const { body, type } = pages.get(path);
            res.writeHead(200, { 'content-type': type, 'cache-control': 'no-store' });
            res.end(body);
        } else if (path.startsWith('/landing')) {
            res.writeHead(200, { 'content-type': 'text/html; charset=utf-8' });
            res.end('<!DOCTYPE html><title>Landing</title><p id="landed">Landed</p>');
        } else if (path.startsWith('/sounds/')) {
            res.writeHead(200, { 'content-type': 'audio/wav' });
            res.end(wav);
        } else {
            res.writeHead(404, { 'content-type': 'text/plain' });
            res.end('not here');
        }
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const base = `http://127.0.0.1:${server.address().port}`;
    let next = 0;
    return {
        base,
        requests,
        // Registers a page and returns its address.
        add(body, type = 'text/html; charset=utf-8') {
            const path = `/page/${++next}`;
            pages.set(path, { body, type });
            return base + path;
        },
        close: () => new Promise((resolve) => server.close(resolve)),
    };
}

export async function launchBrowser() {
    // playwright-core gives every launch a fresh, empty --user-data-dir.
    return chromium.launch({
        executablePath: CHROMIUM,
        headless: true,
        args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
            '--disable-background-networking', '--disable-component-update', '--disable-sync'],
    });
}

// Runs in the page before any of its scripts. Headless Chromium keeps every tab visible (bringing
// another tab to the front or minimising the window changes nothing), so visibility is driven
// here and the page's own visibilitychange listeners run as they would on a real tab switch.
function pageProbe({ refusePlay }) {
    const q = {
        hidden: false,
        titles: [],     // every title the page set, as the tab shows it: {t, v}
        plays: [],      // every play(): {t, volume, src, outcome}
        rejections: [], // unhandled promise rejections
        errors: [],     // uncaught errors
    };
    window.__qb = q;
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
    Object.defineProperty(Document.prototype, 'hidden', {
        configurable: true, enumerable: true, get() { return q.hidden; },
    });
    Object.defineProperty(Document.prototype, 'visibilityState', {
        configurable: true, enumerable: true, get() { return q.hidden ? 'hidden' : 'visible'; },
    });
    window.__qbSetHidden = (hidden) => {
        q.hidden = hidden;
        document.dispatchEvent(new Event('visibilitychange'));
    };
    // The promise handed back mirrors the browser's own, so a caller that ignores a refusal
    // still leaves an unhandled rejection behind.
    const play = HTMLMediaElement.prototype.play;
    HTMLMediaElement.prototype.play = function () {
        const rec = { t: Date.now(), volume: this.volume, src: this.src, outcome: 'pending' };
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
}

// A fresh context and page with the probe installed; requests that leave 127.0.0.1 are refused
// and recorded.
export async function openPage(browser, { refusePlay = false } = {}) {
    const context = await browser.newContext();
    const outside = [];
    await context.route((url) => url.hostname !== '127.0.0.1', (route) => {
        outside.push(route.request().url());
        return route.abort();
    });
    const page = await context.newPage();
    const pageErrors = [];
    page.on('pageerror', (e) => pageErrors.push(e.message));
    await page.addInitScript(pageProbe, { refusePlay });
    return { context, page, outside, pageErrors };
}

export const setHidden = (page, hidden) => page.evaluate((h) => window.__qbSetHidden(h), hidden);
export const probe = (page) => page.evaluate(() => window.__qb);

// One real task later in the page (no timer, so it also works under the fake clock).
const nextTask = (page) => page.evaluate(() => new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => resolve();
    channel.port2.postMessage(0);
}));

// Waits until every play() has been answered, then lets the browser report unhandled
// rejections, which it does a task after the rejection.
export async function settle(page, timeoutMs = 10000) {
    const end = Date.now() + timeoutMs;
    while ((await probe(page)).plays.some((p) => p.outcome === 'pending')) {
        if (Date.now() > end)
            throw new Error('a play() call was never answered');
        await new Promise((resolve) => setTimeout(resolve, 20));
    }
    for (let i = 0; i < 3; ++i)
        await nextTask(page);
}
