// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the browser build's site in headless Chromium over the DevTools protocol, as a user
// would: the start window, the main window after a mouse move over it, modal dialogs and message
// boxes (a message over a modal dialog too), the program again from the service worker's copy
// without a network, and the first load on a 20 Mbit/s link against the budget (the start window
// within 3 s, at most 7 MB over the wire).
// Usage: node run.cjs SITE OUT   (puppeteer-core on NODE_PATH; KURVIO_CHROMIUM names the browser)
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');
const { serveSite } = require('./serve.cjs');
const { findWindows } = require('./screen.cjs');
const { decodePng } = require('./png.cjs');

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
  const began = Date.now();
  await page.goto(origin);
  const start = await waitForScreen(page, startWindow, 60);
  check('the start window shows', start !== null,
        start && `${start.found.width} x ${start.found.height} at (${start.found.left}, ${start.found.top}),` +
        ` ${((Date.now() - began) / 1000).toFixed(2)} s from 127.0.0.1`);
  if (!start)
    return page;
  fs.writeFileSync(path.join(out, 'start-window.png'), start.shot);
  const centre = { x: start.found.left + start.found.width / 2, y: start.found.top + start.found.height / 2 };
  await page.mouse.move(centre.x - 40, centre.y + 40);
  await page.mouse.move(centre.x, centre.y + 60, { steps: 5 });
  const main = await waitForScreen(page, (windows) => !startWindow(windows) && mainWindow(windows), 10);
  check('a mouse move over the start window gives the main window', main !== null,
        main && `${main.found.width} x ${main.found.height} at (${main.found.left}, ${main.found.top})`);
  if (main) {
    fs.writeFileSync(path.join(out, 'main-window.png'), main.shot);
    await modalDialogs(page, main.found);
  }
  return page;
}

// The main window's canvas as the screen shows it, row by row, "r,g,b" per pixel.
async function canvasPixels(page, main) {
  const picture = decodePng(await page.screenshot({ type: 'png' }));
  const pixels = [];
  for (let y = main.top + 52; y < main.top + 364; ++y)
    for (let x = main.left + 6; x < main.left + 322; ++x)
      pixels.push(picture.pixel(x, y).join(','));
  return pixels;
}

// Its dark pixels: the drawing's lines (the canvas is white).
async function canvasInk(page, main) {
  return (await canvasPixels(page, main))
      .filter((pixel) => pixel.split(',').every((channel) => Number(channel) < 80)).length;
}

// A window other than the main window: apart from it, or over it, where the two read as one
// region and only its title bar tells it (its frame then taken as 3 pixels around the bar).
const otherWindow = (main) => (windows) => {
  const apart = windows.find((w) => w.titleBar && (w.left !== main.left || w.top !== main.top));
  const bar = windows.titleBars.find((b) => Math.abs(b.top - main.top) > 6);
  return apart || (bar && { left: bar.left - 3, top: bar.top - 3, width: bar.width + 6 });
};
const onlyMain = (main) => (windows) =>
  windows.length === 1 && windows[0].left === main.left && windows[0].top === main.top &&
  windows.titleBars.length === 1;

// Through the menus into the modal dialogs: バージョン情報 and its OK, 新規グラフ,
// 一次関数 drawing y = 2x + 1, and 新規グラフ again, whose question (save first?) is answered いいえ.
async function modalDialogs(page, main) {
  const at = (dx, dy) => page.mouse.click(main.left + dx, main.top + dy);
  await at(284, 36);  // ヘルプ(H)
  await sleep(300);
  await at(312, 61);  // バージョン情報(A)
  const about = await waitForScreen(page, otherWindow(main), 10);
  check('ヘルプ → バージョン情報 opens its dialog', about !== null);
  if (!about)
    return;
  fs.writeFileSync(path.join(out, 'about.png'), about.shot);
  await page.mouse.click(about.found.left + about.found.width - 36,
                         about.found.top + about.found.height - 24);  // OK
  check('its OK closes it and the program goes on', await waitForScreen(page, onlyMain(main), 10) !== null);

  await at(32, 36);  // ファイル(F)
  await sleep(300);
  await at(68, 61);  // 新規グラフ(N)
  await sleep(300);
  await at(206, 36);  // グラフの描画(A)
  await sleep(300);
  await at(219, 61);  // 一次関数(M)
  const shape = await waitForScreen(page, otherWindow(main), 10);
  check('グラフの描画 → 一次関数 opens its dialog', shape !== null);
  if (!shape)
    return;
  const box = shape.found;
  await page.mouse.click(box.left + 172, box.top + 45);
  await page.keyboard.type('2');
  await page.mouse.click(box.left + 252, box.top + 45);
  await page.keyboard.type('1');
  await page.mouse.click(box.left + 290, box.top + 114);  // 描画
  await sleep(1000);
  const drawn = await canvasInk(page, main);
  check('描画 draws y = 2x + 1 with its axes on the canvas', drawn > 300, `${drawn} dark pixels`);
  await page.mouse.click(box.left + 226, box.top + 114);  // 閉じる
  await waitForScreen(page, onlyMain(main), 10);

  await at(32, 36);  // ファイル(F)
  await sleep(300);
  await at(68, 61);  // 新規グラフ(N)
  const question = await waitForScreen(page, otherWindow(main), 10);
  check('新規グラフ over an unsaved drawing asks in a message box', question !== null);
  if (!question)
    return;
  fs.writeFileSync(path.join(out, 'question.png'), question.shot);
  await page.keyboard.press('n');  // いいえ(N)
  const answered = await waitForScreen(page, onlyMain(main), 10);
  await sleep(500);
  fs.writeFileSync(path.join(out, 'answered.png'), await page.screenshot({ type: 'png' }));
  const cleared = await canvasInk(page, main);
  check('いいえ starts a new graph on a clean canvas', answered !== null && cleared < 20,
        `${cleared} dark pixels`);
  if (answered) {
    await typedThroughInputMethod(page, main);
    await savedAndOpened(page, main);
    await recoveredAfterReload(page, main);
  }
}

// 一次関数 with its coefficients typed in: through an input method (composed, then committed, as
// Japanese kana-kanji conversion does), or as plain key presses.
async function drawLine(page, main, name, slope, intercept, enter) {
  const at = (dx, dy) => page.mouse.click(main.left + dx, main.top + dy);
  await at(206, 36);  // グラフの描画(A)
  await sleep(300);
  await at(219, 61);  // 一次関数(M)
  const shape = await waitForScreen(page, otherWindow(main), 10);
  if (!shape)
    return null;
  const box = shape.found;
  await page.mouse.click(box.left + 172, box.top + 45);
  await enter(slope);
  await page.mouse.click(box.left + 252, box.top + 45);
  await enter(intercept);
  await page.mouse.click(box.left + 290, box.top + 114);  // 描画
  await sleep(1000);
  fs.writeFileSync(path.join(out, `${name}.png`), await page.screenshot({ type: 'png' }));
  const pixels = await canvasPixels(page, main);
  await page.mouse.click(box.left + 226, box.top + 114);  // 閉じる
  await waitForScreen(page, onlyMain(main), 10);
  return pixels;
}

async function typedThroughInputMethod(page, main) {
  const session = await page.createCDPSession();
  const compose = async (text) => {
    await session.send('Input.imeSetComposition',
                       { text, selectionStart: text.length, selectionEnd: text.length });
    await sleep(100);
    await session.send('Input.insertText', { text });
    await sleep(100);
  };
  const composed = await drawLine(page, main, 'line-composed', 'ー２', '１/２', compose);
  const at = (dx, dy) => page.mouse.click(main.left + dx, main.top + dy);
  await at(32, 36);  // ファイル(F)
  await sleep(300);
  await at(68, 61);  // 新規グラフ(N)
  if (await waitForScreen(page, otherWindow(main), 10))
    await page.keyboard.press('n');  // いいえ(N)
  await waitForScreen(page, onlyMain(main), 10);
  const typed = await drawLine(page, main, 'line-typed', '-2', '1/2', (text) => page.keyboard.type(text));
  const ink = composed ? composed.filter((p) => p.split(',').every((c) => Number(c) < 80)).length : 0;
  check('"ー２" and "１/２" composed through an input method draw y = -2x + 1/2, as typed keys do',
        composed !== null && typed !== null && ink > 300 &&
            composed.every((pixel, i) => pixel === typed[i]),
        `${ink} dark pixels`);
}

// A BMP file's size and its dark pixels (bottom-up or top-down, 24 or 32 bits).
function readBmp(bytes) {
  if (bytes.length < 54 || bytes.toString('latin1', 0, 2) !== 'BM')
    return null;
  const offset = bytes.readUInt32LE(10), width = bytes.readInt32LE(18);
  const height = Math.abs(bytes.readInt32LE(22)), bits = bytes.readUInt16LE(28);
  const stride = Math.ceil((width * bits) / 32) * 4;
  let ink = 0;
  for (let y = 0; y < height; ++y)
    for (let x = 0; x < width; ++x) {
      const at = offset + y * stride + x * (bits / 8);
      ink += bytes[at] < 80 && bytes[at + 1] < 80 && bytes[at + 2] < 80 ? 1 : 0;
    }
  return { width, height, bits, ink };
}

// 名前をつけて保存 hands the BMP to the browser's downloads under the typed name; ファイルを開く
// takes it back from the browser's file chooser onto a new graph's canvas.
async function savedAndOpened(page, main) {
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'kurvio-downloads-'));
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  const drawn = await canvasPixels(page, main);
  const at = (dx, dy) => page.mouse.click(main.left + dx, main.top + dy);
  await at(32, 36);  // ファイル(F)
  await sleep(300);
  await at(68, 138);  // 名前をつけて保存(S)
  const asked = await waitForScreen(page, otherWindow(main), 10);
  fs.writeFileSync(path.join(out, 'save-name.png'), await page.screenshot({ type: 'png' }));
  check('名前をつけて保存 asks for the file\'s name', asked !== null);
  if (!asked)
    return;
  await page.keyboard.type('直線');
  await page.keyboard.press('Enter');
  const file = path.join(downloads, '直線.bmp');
  const deadline = Date.now() + 10000;
  while (!fs.existsSync(file) && Date.now() < deadline)
    await sleep(50);
  await sleep(300);
  const bmp = fs.existsSync(file) ? readBmp(fs.readFileSync(file)) : null;
  check('the BMP goes to the browser\'s downloads as 直線.bmp, the canvas\'s 316 x 316 pixels',
        bmp !== null && bmp.width === 316 && bmp.height === 316 && bmp.ink > 300,
        bmp && `${bmp.width} x ${bmp.height}, ${bmp.bits} bits, ${bmp.ink} dark pixels`);
  if (!bmp)
    return;
  await waitForScreen(page, onlyMain(main), 10);
  await at(32, 36);  // ファイル(F)
  await sleep(300);
  await at(68, 61);  // 新規グラフ(N): the drawing is saved, so nothing is asked
  await sleep(500);
  const cleared = await canvasInk(page, main);
  const chooser = page.waitForFileChooser({ timeout: 10000 });
  await at(32, 36);  // ファイル(F)
  await sleep(300);
  await at(68, 86);  // ファイルを開く(O)
  let opened = null;
  try {
    await (await chooser).accept([file]);
    await sleep(1000);
    opened = await canvasPixels(page, main);
  } catch (error) {
    console.log(`file chooser: ${error.message}`);
  }
  check('ファイルを開く takes it from the browser\'s file chooser: the canvas shows it again',
        cleared < 20 && opened !== null && opened.every((pixel, i) => pixel === drawn[i]),
        `${cleared} dark pixels before`);
  fs.rmSync(downloads, { recursive: true, force: true });
}

// A drawing that no file holds, the page reloaded (as a closed tab or a crashed browser leaves
// it): once the main window shows, the start asks whether to bring it back, and はい does, pixel
// for pixel.
async function recoveredAfterReload(page, main) {
  const drawn = await drawLine(page, main, 'line-unsaved', '2', '1', (text) => page.keyboard.type(text));
  if (!drawn)
    return;
  await sleep(1000);  // the recovery copy is written after the change, then stored
  await page.reload();
  const start = await waitForScreen(page, startWindow, 60);
  if (!start)
    return;
  const centre = { x: start.found.left + start.found.width / 2, y: start.found.top + start.found.height / 2 };
  await page.mouse.move(centre.x - 40, centre.y + 40);
  await page.mouse.move(centre.x, centre.y + 60, { steps: 5 });
  const asked = await waitForScreen(page, (windows) => windows.titleBars.length >= 2 && windows, 10);
  check('after a reload the start asks to bring the unsaved drawing back', asked !== null);
  if (!asked)
    return;
  fs.writeFileSync(path.join(out, 'recovery-question.png'), asked.shot);
  await page.keyboard.press('y');  // はい(Y)
  const back = await waitForScreen(
      page, (windows) => windows.titleBars.length === 1 && !startWindow(windows) && mainWindow(windows), 10);
  await sleep(500);
  const restored = back ? await canvasPixels(page, back.found) : null;
  check('はい brings the drawing back as it was', restored !== null &&
        restored.every((pixel, i) => pixel === drawn[i]));
  if (restored && await exportRefusesZeroUnit(page))
    await exportedPdf(page);
}

const shortcut = async (page, modifier, key) => {
  await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  await page.keyboard.up(modifier);
};

// 書き出し with 1目盛 = 0: 数値のエラー over the export dialog, whose OK goes back to the dialog,
// and the page goes on (キャンセル closes the dialog). True when it did.
async function exportRefusesZeroUnit(page) {
  await shortcut(page, 'Control', 'e');
  const dialog = await waitForScreen(page, (windows) => windows.titleBars.length === 2 && windows, 10);
  if (!dialog) {
    check('書き出し opens its dialog', false);
    return false;
  }
  const bar = dialog.found.titleBars.reduce((wide, b) => (b.width > wide.width ? b : wide));
  await page.mouse.click(bar.left + 140, bar.top + 195);  // the box of 1目盛 =(U), as it opens
  await shortcut(page, 'Control', 'a');
  await page.keyboard.type('0');
  await page.keyboard.press('Enter');  // OK
  const message = await waitForScreen(page, (windows) => windows.titleBars.length === 3 && windows, 10);
  if (message)
    fs.writeFileSync(path.join(out, 'export-unit-zero.png'), message.shot);
  check('書き出し with 1目盛 = 0 shows 数値のエラー over the export dialog', message !== null);
  if (!message)
    return false;
  await page.keyboard.press('Enter');  // OK
  const back = await waitForScreen(page, (windows) => windows.titleBars.length === 2 && windows, 10);
  check('its OK returns to the export dialog', back !== null);
  await page.keyboard.press('Escape');  // キャンセル
  const goesOn = await waitForScreen(page, (windows) => windows.titleBars.length === 1 && windows, 10);
  check('the export dialog closes and the page goes on', back !== null && goesOn !== null);
  return back !== null && goesOn !== null;
}

// 書き出し (Ctrl+E) as its dialog proposes (PDF, where the browser has no SVG): its options, then
// its name, and the document goes to the browser's downloads.
async function exportedPdf(page) {
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'kurvio-downloads-'));
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await page.keyboard.down('Control');
  await page.keyboard.press('e');
  await page.keyboard.up('Control');
  await sleep(1000);
  await page.keyboard.press('Enter');  // OK
  await sleep(1000);
  const named = await waitForScreen(page, (windows) => windows.titleBars.length >= 2 && windows, 10);
  fs.writeFileSync(path.join(out, 'export-name.png'), await page.screenshot({ type: 'png' }));
  if (named) {
    const bar = named.found.titleBars.find((b) => b.width < 300) || named.found.titleBars[1];
    await page.mouse.click(bar.left + 55, bar.top + 116);  // OK: the name as proposed
  }
  const deadline = Date.now() + 20000;
  let files = [];
  while (Date.now() < deadline) {
    files = fs.readdirSync(downloads).filter((name) => name.endsWith('.pdf'));
    if (files.length > 0)
      break;
    await sleep(100);
  }
  await sleep(500);
  const bytes = files.length > 0 ? fs.readFileSync(path.join(downloads, files[0])) : Buffer.alloc(0);
  const pages = (bytes.toString('latin1').match(/\/Type\s*\/Page[^s]/g) || []).length;
  check('書き出し goes to the browser\'s downloads: the plane as a one-page PDF',
        bytes.toString('latin1', 0, 5) === '%PDF-' && pages === 1,
        files.length > 0 ? `${files[0]}, ${bytes.length} bytes, ${pages} page` : 'no file');
  fs.rmSync(downloads, { recursive: true, force: true });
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
