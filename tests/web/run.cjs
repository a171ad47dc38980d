// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the browser build's site in headless Chromium over the DevTools protocol, as a user
// would: the start window, the main window after a mouse move over it, the program again from
// the service worker's copy without a network, and the first load on a 20 Mbit/s link against
// the budget (the start window within 3 s, at most 7 MB over the wire).
// Usage: node run.cjs SITE OUT   (puppeteer-core on NODE_PATH; KURVIO_CHROMIUM names the browser)
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');
const { serveSite } = require('./serve.cjs');
const { findWindows } = require('./screen.cjs');

const [site, out] = process.argv.slice(2);
const kBudgetSeconds = 3;
const kBudgetBytes = 7 * 1000 * 1000;
const kLinkBytesPerSecond = 20e6 / 8;  // 20 Mbit/s
const kViewport = { width: 1024, height: 768 };

const results = [];
function check(name, ok, detail) {
  results.push({ name, ok });
  console.log(`${ok ? 'PASS' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
}

function chromium() {
  if (process.env.KURVIO_CHROMIUM)
    return process.env.KURVIO_CHROMIUM;
  for (const folder of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(folder, name);
      if (fs.existsSync(candidate))
        return candidate;
    }
  }
  throw new Error('Chromium is not on the PATH (install-deps --web installs it)');
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Polls the screen until `wanted` finds what it waits for in the windows on it; gives that, or
// null at the deadline.
async function waitForScreen(page, wanted, seconds) {
  const deadline = Date.now() + seconds * 1000;
  while (Date.now() < deadline) {
    const shot = await page.screenshot({ type: 'png' });
    const found = wanted(findWindows(shot));
    if (found)
      return { found, shot };
    await sleep(20);
  }
  return null;
}

const startWindow = (windows) => windows.find((w) => !w.titleBar);
const mainWindow = (windows) => windows.find((w) => w.titleBar);

async function newPage(context) {
  const page = await context.newPage();
  await page.setViewport(kViewport);
  page.on('pageerror', (error) => console.log(`page error: ${error.message}`));
  return page;
}

async function startAndMainWindow(context, origin) {
  const page = await newPage(context);
  await page.goto(origin);
  const start = await waitForScreen(page, startWindow, 60);
  check('the start window shows', start !== null,
        start && `${start.found.width} x ${start.found.height} at (${start.found.left}, ${start.found.top})`);
  if (!start)
    return page;
  fs.writeFileSync(path.join(out, 'start-window.png'), start.shot);
  const centre = { x: start.found.left + start.found.width / 2, y: start.found.top + start.found.height / 2 };
  await page.mouse.move(centre.x - 40, centre.y + 40);
  await page.mouse.move(centre.x, centre.y + 60, { steps: 5 });
  const main = await waitForScreen(page, (windows) => !startWindow(windows) && mainWindow(windows), 10);
  check('a mouse move over the start window gives the main window', main !== null,
        main && `${main.found.width} x ${main.found.height} at (${main.found.left}, ${main.found.top})`);
  if (main)
    fs.writeFileSync(path.join(out, 'main-window.png'), main.shot);
  return page;
}

async function offlineStart(context, page) {
  const kept = await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  const session = await page.createCDPSession();
  await session.send('Network.enable');
  await session.send('Network.emulateNetworkConditions',
                     { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  await page.reload();
  const start = await waitForScreen(page, startWindow, 60);
  check('without a network the program starts from the service worker\'s copy', kept && start !== null);
}

async function throttledStart(browser, origin) {
  const context = await browser.createBrowserContext();
  const page = await newPage(context);
  const session = await page.createCDPSession();
  await session.send('Network.enable');
  await session.send('Network.setCacheDisabled', { cacheDisabled: true });
  await session.send('Network.emulateNetworkConditions', {
    offline: false, latency: 20, downloadThroughput: kLinkBytesPerSecond,
    uploadThroughput: kLinkBytesPerSecond,
  });
  let bytes = 0;
  session.on('Network.loadingFinished', (event) => { bytes += event.encodedDataLength; });
  const began = Date.now();
  await page.goto(origin, { waitUntil: 'domcontentloaded' });
  const start = await waitForScreen(page, startWindow, 60);
  const seconds = (Date.now() - began) / 1000;
  check(`the start window within ${kBudgetSeconds} s on a 20 Mbit/s link`,
        start !== null && seconds <= kBudgetSeconds, `${seconds.toFixed(2)} s`);
  check(`at most ${kBudgetBytes / 1e6} MB over the wire`, bytes > 0 && bytes <= kBudgetBytes,
        `${(bytes / 1e6).toFixed(2)} MB`);
  await context.close();
}

function siteSize() {
  let bytes = 0;
  for (const name of fs.readdirSync(site))
    bytes += fs.statSync(path.join(site, name)).size;
  check(`the site holds at most ${kBudgetBytes / 1e6} MB`, bytes <= kBudgetBytes,
        `${(bytes / 1e6).toFixed(2)} MB, kurvio.wasm.gz ${(fs.statSync(path.join(site, 'kurvio.wasm.gz')).size / 1e6).toFixed(2)} MB`);
}

async function main() {
  fs.mkdirSync(out, { recursive: true });
  const server = await serveSite(site);
  const origin = `http://127.0.0.1:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kurvio-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                // The page draws through WebGL, which headless Chromium has only in software.
                '--enable-unsafe-swiftshader'];
  if (process.getuid && process.getuid() === 0)
    args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: chromium(), headless: true, userDataDir: profile, args,
  });
  try {
    siteSize();
    const context = browser.defaultBrowserContext();
    const page = await startAndMainWindow(context, origin);
    await offlineStart(context, page);
    await throttledStart(browser, origin);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((error) => {
  check('the run ends without an error', false, error.stack);
}).finally(() => {
  const failed = results.filter((r) => !r.ok).length;
  console.log(`web: ${results.length - failed} passed, ${failed} failed`);
  process.exitCode = failed === 0 && results.length > 0 ? 0 : 1;
});
