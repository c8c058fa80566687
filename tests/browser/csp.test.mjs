// The ways onto a site with a strict Content-Security-Policy, proved in Chromium: the hash the CSP
// kit gives, the nonce variant and the script file behind its integrity tag. Every piece comes from
// the program's own core functions through embedgen; the pages are served from 127.0.0.1 with the
// policy as a response header.
//
// The probe and the host page's own inline scripts get their hashes in every policy too, so what
// the browser refuses is the code under test and nothing else, and the test keeps its eyes.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { after, before, describe, test } from 'node:test';

import {
    HOST_TITLE, enginesToRun, generate, hostPage, launchEngine, probe, probeScript, runClock, setHidden, settle,
    startServer, waitUntil,
} from './harness.mjs';

const MESSAGE = 'Strict site';
const SILENT = { activationDelay: '0', pulsate: false, enableSound: false, message: MESSAGE };
const WITH_SOUND = { ...SILENT, enableSound: true, soundDelay: '1', repeatIndex: 1, customSound: '{base}/sounds/ding.wav' };
const PROBE_OPTIONS = { clock: 'fake' };
const NONCE = 'c3RyaWN0LXNpdGUtbm9uY2U=';

// Records every violation the browser reports, from before the code under test.
const WATCH = "window.__cspViolations = []; document.addEventListener('securitypolicyviolation', (e) => {"
    + " window.__cspViolations.push({ directive: e.effectiveDirective, blocked: e.blockedURI }); });";

// What embedgen prints for one of its outputs (see embedgen.cpp).
function offered(settings, ...args) {
    return execFileSync(process.env.QUORBLE_EMBEDGEN, args, { input: JSON.stringify(settings) });
}

const sha256 = (text) => `'sha256-${createHash('sha256').update(text).digest('base64')}'`;

// The inline scripts the test itself puts in every page: the probe, the watch, the host page's own.
function testScriptSources() {
    const host = [...hostPage(Buffer.alloc(0)).toString('utf8').matchAll(/<script>([\s\S]*?)<\/script>/g)]
        .map((m) => sha256(m[1]));
    return [sha256(probeScript(PROBE_OPTIONS)), sha256(WATCH), ...host].join(' ');
}

// One byte of the script changed, the script still valid: only its hash or digest can tell.
const changeOneByte = (buffer) => {
    const text = buffer.toString('utf8');
    assert.ok(text.includes(MESSAGE));
    return Buffer.from(text.replace(MESSAGE, MESSAGE.replace('S', 's')), 'utf8');
};

// page: how the code reaches the page. 'hash': inline, with the kit's lines in the policy;
// 'nonce': the nonce variant with the placeholder replaced by `tagNonce`, the policy naming NONCE;
// 'file': the script file behind the tag the export copies, the policy allowing this site's files.
const CASES = [
    {
        name: 'the CSP kit\'s hash lets the inline code run',
        page: 'hash', runs: true,
    },
    {
        name: 'one byte of the code changed: the hash no longer matches and Chromium reports the refusal',
        page: 'hash', change: true, runs: false, violation: 'script-src-elem',
    },
    {
        name: 'the nonce variant with the page\'s nonce in place of the placeholder runs',
        page: 'nonce', tagNonce: NONCE, runs: true,
    },
    {
        name: 'the nonce variant with another nonce does not',
        page: 'nonce', tagNonce: 'd3Jvbmc=', runs: false, violation: 'script-src-elem',
    },
    {
        name: 'the exported script file behind its integrity tag behaves like the inline code',
        page: 'file', runs: true,
    },
    {
        name: 'a script file changed after the export is refused',
        page: 'file', change: true, runs: false,
    },
    {
        name: 'a sound: the kit\'s media-src lets it load under default-src \'none\'',
        page: 'hash', settings: WITH_SOUND, runs: true, played: 'played',
    },
    {
        name: 'a sound without the kit\'s media-src is refused, and Chromium reports it',
        page: 'hash', settings: WITH_SOUND, dropOthers: true, runs: true, played: 'NotSupportedError',
        violation: 'media-src',
    },
];

const TEST_TIMEOUT = 120 * 1000;

let server;

before(async () => {
    server = await startServer();
});

after(async () => {
    await server?.close();
});

// The page for a case and the policy it is served with.
function servePage(c, settings) {
    const own = testScriptSources();
    let code;
    let policy;
    if (c.page === 'hash') {
        const [scriptSrc, ...others] = offered(settings, '--csp').toString('utf8').trim().split('\n');
        code = generate(settings);
        // The kit's hash is the one Node works out for the text between the tags.
        const body = /^<script>([\s\S]*)<\/script>$/.exec(code.toString('utf8'))[1];
        assert.equal(scriptSrc, `script-src ${sha256(body)}`);
        if (c.change)
            code = changeOneByte(code);
        policy = [`default-src 'none'`, `${scriptSrc} ${own}`, ...(c.dropOthers ? [] : others)];
    } else if (c.page === 'nonce') {
        const variant = offered(settings, '--nonce').toString('utf8');
        assert.match(variant, /^<script nonce="\{\{NONCE\}\}">/);
        code = Buffer.from(variant.replace('{{NONCE}}', c.tagNonce), 'utf8');
        policy = [`default-src 'none'`, `script-src 'nonce-${NONCE}' ${own}`];
    } else {
        let file = offered(settings, '--script-file');
        assert.equal(`<script>${file.toString('utf8')}</script>`, generate(settings).toString('utf8'));
        if (c.change)
            file = changeOneByte(file);
        const fileUrl = server.add(file, { type: 'text/javascript; charset=utf-8' });
        code = offered(settings, '--script-tag', fileUrl);
        policy = [`default-src 'none'`, `script-src 'self' ${own}`];
        c.fileUrl = fileUrl;
    }
    const page = hostPage(Buffer.concat([Buffer.from(`<script>${WATCH}</script>`), code]));
    return server.add(page, { probe: PROBE_OPTIONS, headers: { 'content-security-policy': policy.join('; ') } });
}

describe('chromium', { skip: !enginesToRun().includes('chromium') && 'Chromium is not among the engines run' },
    () => {
        let browser;

        before(async () => {
            browser = await launchEngine('chromium', server);
        }, { timeout: TEST_TIMEOUT });

        after(async () => {
            await browser?.close();
        }, { timeout: TEST_TIMEOUT });

        for (const c of CASES) {
            test(`[chromium] ${c.name}`, { timeout: TEST_TIMEOUT }, async () => {
                const settings = JSON.parse(JSON.stringify(c.settings ?? SILENT).replaceAll('{base}', server.base));
                const url = servePage(c, settings);
                const firstRequest = server.requests.length;
                const tab = await browser.open();
                try {
                    await tab.goto(url);
                    // The probe ran under the policy: without it nothing below could be seen.
                    const start = await probe(tab);
                    assert.equal(start.title, HOST_TITLE);

                    await setHidden(tab, true);
                    await runClock(tab, 1500);
                    await settle(tab);
                    const seen = await probe(tab);
                    const titles = seen.titles.map((x) => x.v);
                    if (c.runs)
                        assert.equal(titles[0], MESSAGE, 'the code ran: the hidden page shows the message');
                    else
                        assert.deepEqual(titles, [], 'the code never ran');
                    if (c.played)
                        assert.deepEqual(seen.plays.map((p) => p.outcome), [c.played]);
                    if (c.fileUrl) {
                        const path = new URL(c.fileUrl).pathname;
                        assert.ok(server.requests.slice(firstRequest).includes(path), 'the file was fetched');
                    }

                    const violations = c.violation
                        ? await waitUntil(async () => {
                            const v = await tab.evaluate(() => window.__cspViolations);
                            return v.length > 0 ? v : null;
                        }, 'the violation report')
                        : await tab.evaluate(() => window.__cspViolations);
                    assert.deepEqual(violations.map((v) => v.directive), c.violation ? [c.violation] : []);
                    if (c.violation === 'script-src-elem')
                        assert.equal(violations[0].blocked, 'inline');
                    assert.deepEqual(seen.errors, [], 'script errors');
                    assert.deepEqual(tab.outside(), [], 'requests beyond 127.0.0.1');
                } finally {
                    await tab.close();
                }
            });
        }
    });
