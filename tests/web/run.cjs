// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the browser build's site in headless Chromium over the DevTools protocol, as a user
// would: the start window, the main window after a mouse move over it, modal dialogs and message
// boxes (a message over a modal dialog too), the program again from the service worker's copy
// without a network, and the first load on a 20 Mbit/s link against the budget (the start window
// within 3 s, at most 7 MB over the wire).
// On a tablet's touch screen: the Linux scenario's drawing through the menus and dialogs, saved
// and compared with the Linux program's BMP, undo and redo by keys and by a long press's menu, a
// fifth graph's warning answered, and every window inside an iPad's and a Chromebook's screen.
// Usage: node run.cjs SITE OUT LINUX-BMP   (puppeteer-core on NODE_PATH; KURVIO_CHROMIUM names the
// browser; LINUX-BMP is the Linux program's drawing of tests/wine/drawing.sh)
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');
const { serveSite } = require('./serve.cjs');
const { findWindows } = require('./screen.cjs');
const { decodePng } = require('./png.cjs');

const [site, out, reference] = process.argv.slice(2);
const kBudgetSeconds = 3;
const kBudgetBytes = 7 * 1000 * 1000;
const kLinkBytesPerSecond = 20e6 / 8;  // 20 Mbit/s
const kViewport = { width: 1024, height: 768, hasTouch: true };  // an iPad's screen, touch and all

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
  noteFit('the start window', start.shot, kTablets[0]);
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
  const chromebook = kTablets[1];  // the first start on the other tablet's screen
  await page.setViewport({ width: chromebook.width, height: chromebook.height, hasTouch: true });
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
  if (start)
    noteFit('the start window', start.shot, chromebook);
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

// --- The tablet screens, touch, the drawing against the Linux program's, undo, the limit --------

// The two screens a pupil's tablet gives the page: an iPad's and a Chromebook's.
const kTablets = [{ name: 'iPad', width: 1024, height: 768 }, { name: 'Chromebook', width: 1366, height: 768 }];

// The drawing of tests/wine/drawing.sh, as its scenario names the labels the canvas writes (for
// the mask of the text) and its magnification.
const kDrawingLabels = ['y = 0.5 x^2 - 5 ', 'x^2 + y^2 =  16 ', 'y = - x + 3 '];
const kDrawingScale = '2';
// The page's font (Noto Sans CJK JP) at the canvas's 13 pixels is 19 pixels a line: its text
// reaches lower than the desktop's, whose line is the em.
const kPageFontLine = 19;

// Where the windows on the screen break out of the page of `viewport`: each title bar whole
// inside it (its top, left and right edges off the page's edges, as the frame around it is), each
// window above the page's bottom (a window cut there would reach it) and within its right edge.
// Gives the problems, none if it fits.
function outsideThePage(windows, viewport) {
  const problems = [];
  for (const bar of windows.titleBars.filter((b) => b.bottom - b.top >= 12)) {
    if (bar.left < 2 || bar.top < 2 || bar.left + bar.width > viewport.width - 2)
      problems.push(`a title bar at (${bar.left}, ${bar.top}), ${bar.width} wide`);
  }
  for (const w of windows) {
    if (w.left + w.width > viewport.width || w.top + w.height >= viewport.height)
      problems.push(`a window ${w.width} x ${w.height} at (${w.left}, ${w.top})`);
  }
  return problems;
}

// Every window that the tablet checks see, each by its name on one screen: those that leave the
// page, with the screenshot that shows it.
const tabletScreens = { seen: 0, misfits: [] };
function noteFit(name, screen, viewport) {
  ++tabletScreens.seen;
  const problems = outsideThePage(findWindows(screen), viewport);
  if (problems.length > 0) {
    const file = `misfit-${viewport.name}-${tabletScreens.misfits.length + 1}.png`;
    fs.writeFileSync(path.join(out, file), screen);
    tabletScreens.misfits.push(`${name} on the ${viewport.name}'s screen: ${problems.join(', ')} (${file})`);
  }
}

// The title bar of a window beside the main window `main` (a dialog at the screen's corner, a
// message box over the main window), with the windows.
const besideMain = (main) => (windows) => {
  const bar = windows.titleBars.find((b) => b.bottom - b.top >= 12 && !isMainBar(main, b));
  return bar && { bar, windows };
};
// The main window's own title bar (one that runs on into a window beside it reads as one).
const isMainBar = (main, bar) => Math.abs(bar.left - main.left - 3) <= 4 &&
    Math.abs(bar.top - main.top - 3) <= 4 && Math.abs(bar.width - main.width + 8) <= 4;
const mainAlone = (main) => (windows) => !besideMain(main)(windows) && windows.length === 1 &&
    Math.abs(windows[0].left - main.left) <= 4 && Math.abs(windows[0].top - main.top) <= 4;

async function pressKeys(page, ...keys) {
  for (const key of keys) {
    const parts = key.split('+');
    for (const modifier of parts.slice(0, -1))
      await page.keyboard.down(modifier);
    await page.keyboard.press(parts[parts.length - 1]);
    for (const modifier of parts.slice(0, -1).reverse())
      await page.keyboard.up(modifier);
    await sleep(150);
  }
}

// Opens a window with `open` and waits for its title bar beside the main window; notes whether
// it fits the page. Gives { bar, windows, shot } or null.
async function openWindow(page, main, viewport, name, open) {
  await open();
  const shown = await waitForScreen(page, besideMain(main), 10);
  if (!shown) {
    fs.writeFileSync(path.join(out, `not-shown-${name}.png`), await page.screenshot({ type: 'png' }));
    return null;
  }
  noteFit(name, shown.shot, viewport);
  return { ...shown.found, shot: shown.shot };
}

// A click (or with `finger` a tap) on a control of a dialog whose title bar is `bar`, the control
// placed at LEFT, TOP (WIDTH x HEIGHT) in twips of the client area (15 twips a pixel), as
// tests/e2e places them.
async function clickControl(page, bar, left, top, width, height, finger = false) {
  const x = bar.left + (left + width / 2) / 15, y = bar.top + 22 + (top + height / 2) / 15;
  await (finger ? page.touchscreen.tap(x, y) : page.mouse.click(x, y));
  await sleep(100);
}
async function typeInto(page, bar, left, top, width, height, text, finger = false) {
  await clickControl(page, bar, left, top, width, height, finger);
  await page.keyboard.type(text);
}

// The main window alone on the screen, its region.
async function mainOnScreen(page) {
  const shown = await waitForScreen(page, (windows) => windows.length === 1 && windows[0].titleBar &&
      windows.titleBars.filter((b) => b.bottom - b.top >= 12).length === 1 && windows[0], 10);
  return shown && shown.found;
}

// A click on the main window's title bar, which gives it the keyboard (after a download or a file
// chooser the page's focus may be elsewhere).
async function focusMain(page, main) {
  await page.mouse.click(main.left + 120, main.top + 12);
  await sleep(100);
}

// Waits until the window of title bar `bar` has gone and the main window is alone again.
async function closedAgain(page, main) {
  return await waitForScreen(page, mainAlone(main), 10) !== null;
}

// The graphs of tests/wine/drawing.sh, each through its dialog: its text boxes as typed, the
// boxes it ticks, its draw button and its close button (placed as in tests/e2e).
const kDrawing = [
  { name: '二次関数', keys: ['Alt+a', 'd'], ticks: [],
    texts: [[1440, 720, 495, 300, '-4'], [3720, 720, 495, 285, '3'],  // -4 < x < 3
            [480, 240, 615, 330, '0.5'], [3000, 240, 615, 330, '-5']],
    draw: [3360, 1200, 900, 495], close: [2400, 1200, 900, 495] },
  { name: '円', keys: ['Alt+a', 'c'], texts: [[840, 120, 1335, 330, '4']],
    ticks: [[1800, 1440, 255, 180]],  // chkCenter
    draw: [1320, 1800, 900, 495], close: [360, 1800, 900, 495] },
  { name: '一次関数', keys: ['Alt+a', 'm'], ticks: [],
    texts: [[2280, 120, 495, 330, '-1'], [3480, 120, 495, 330, '3']],
    draw: [3840, 1080, 900, 495], close: [2880, 1080, 900, 495] },
];

// The drawing of tests/wine/drawing.sh through the menus' access keys and the dialogs' controls:
// 新規グラフ, every display option (200 %), y = 0.5x^2 - 5 over -4 < x < 3 (dotted beyond), the
// circle x^2 + y^2 = 16 with its centre, and y = -x + 3. Gives the canvas before and after the
// line, or null.
async function drawingAsOnLinux(page, main, viewport) {
  await focusMain(page, main);
  await pressKeys(page, 'Alt+f', 'n');
  const asked = await waitForScreen(page, besideMain(main), 2);
  if (asked) {
    noteFit('新規グラフ\'s question', asked.shot, viewport);
    await page.keyboard.press('n');  // いいえ(N)
  }
  if (!await closedAgain(page, main))
    return null;
  const options = await openWindow(page, main, viewport, 'オプション', () => pressKeys(page, 'Alt+o'));
  if (!options)
    return null;
  for (const control of [[3240, 600, 255, 255], [3960, 360, 1575, 495], [2400, 1800, 255, 255],
                         [2400, 2160, 255, 255], [2400, 2520, 255, 255], [2400, 2880, 255, 255],
                         [2400, 1440, 255, 255], [5640, 2160, 255, 255], [5640, 1440, 255, 255],
                         [5640, 1800, 255, 255]])
    await clickControl(page, options.bar, ...control);  // 200 %, この倍率に決定, then each option
  await clickControl(page, options.bar, 4680, 2640, 1215, 495);  // OK
  if (!await closedAgain(page, main))
    return null;

  let beforeLine = null;
  for (const graph of kDrawing) {
    beforeLine = await canvasPixels(page, main);
    const dialog = await openWindow(page, main, viewport, graph.name, () => pressKeys(page, ...graph.keys));
    if (!dialog)
      return null;
    for (const [left, top, width, height, text] of graph.texts)
      await typeInto(page, dialog.bar, left, top, width, height, text);
    for (const control of [...graph.ticks, graph.draw])
      await clickControl(page, dialog.bar, ...control);
    await sleep(500);
    await clickControl(page, dialog.bar, ...graph.close);
    if (!await closedAgain(page, main))
      return null;
  }
  return { beforeLine, afterLine: await canvasPixels(page, main) };
}

// 名前をつけて保存 of the drawing into the browser's downloads, compared outside the text with
// the Linux program's BMP of the same steps (tests/wine/pictures.py, which masks the text).
async function savedAsOnLinux(page, main, viewport, reference) {
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'kurvio-downloads-'));
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  const asked = await openWindow(page, main, viewport, '名前をつけて保存', () => pressKeys(page, 'Alt+f', 's'));
  if (asked) {
    await page.keyboard.type('scenario');
    fs.writeFileSync(path.join(out, 'scenario-name.png'), await page.screenshot({ type: 'png' }));
    await page.keyboard.press('Enter');
  }
  const file = path.join(downloads, 'scenario.bmp');
  const deadline = Date.now() + 10000;
  while (asked && !fs.existsSync(file) && Date.now() < deadline)
    await sleep(50);
  await sleep(300);
  let compared = { status: 1, stdout: 'no file in the downloads' };
  if (fs.existsSync(file)) {
    fs.copyFileSync(file, path.join(out, 'scenario.bmp'));
    compared = require('node:child_process').spawnSync(
        'python3', [path.join(__dirname, '..', 'wine', 'pictures.py'), 'outside-text',
                    `--line=${kPageFontLine}`, file, reference, kDrawingScale, ...kDrawingLabels],
        { encoding: 'utf8' });
  }
  check('the drawing saved through the download equals the Linux program\'s BMP outside the text',
        compared.status === 0, `${compared.stdout}${compared.stderr || ''}`.trim().split('\n')[0]);
  await closedAgain(page, main);
  fs.rmSync(downloads, { recursive: true, force: true });
}

const samePixels = (a, b) => a !== null && b !== null && a.length === b.length && a.every((p, i) => p === b[i]);
const menuShown = (a, b) => a.filter((p, i) => p !== b[i]).length > 500;

// Ctrl+Z and Ctrl+Y take the line back and bring it again; the canvas's context menu, opened by a
// long press of a finger, does the same with a tap on 元に戻す and on やり直し.
async function undoAndRedo(page, main, drawing) {
  await focusMain(page, main);
  await pressKeys(page, 'Control+z');
  await sleep(300);
  const undone = await canvasPixels(page, main);
  await pressKeys(page, 'Control+y');
  await sleep(300);
  const redone = await canvasPixels(page, main);
  check('Ctrl+Z takes the line back, Ctrl+Y draws it again',
        samePixels(undone, drawing.beforeLine) && samePixels(redone, drawing.afterLine));

  const finger = { x: main.left + 250, y: main.top + 300 };
  const fromMenu = async (row) => {
    await page.touchscreen.touchStart(finger.x, finger.y);
    await sleep(800);
    await page.touchscreen.touchEnd();
    await sleep(300);
    await page.touchscreen.tap(finger.x + 50, finger.y + 13 + 25 * row);
    await sleep(300);
    return canvasPixels(page, main);
  };
  const undoneByTouch = await fromMenu(0);  // 元に戻す
  const redoneByTouch = await fromMenu(1);  // やり直し
  check('a long press opens the canvas\'s menu, whose 元に戻す and やり直し a tap chooses',
        samePixels(undoneByTouch, drawing.beforeLine) && samePixels(redoneByTouch, drawing.afterLine));
}

// The canvas's context menu: a right click opens it, a long press of a finger opens the same
// menu at the same place, and a long press of the mouse does not; a tap beside it closes it.
async function contextMenuByTouch(page, main) {
  const at = { x: main.left + 150, y: main.top + 200 };
  const plain = await canvasPixels(page, main);
  await page.mouse.click(at.x, at.y, { button: 'right' });
  await sleep(400);
  const rightClick = await canvasPixels(page, main);
  await page.keyboard.press('Escape');
  await sleep(300);
  await page.mouse.move(at.x, at.y);
  await page.mouse.down();
  await sleep(800);
  await page.mouse.up();
  await sleep(400);
  const longMouse = await canvasPixels(page, main);
  await page.touchscreen.touchStart(at.x, at.y);
  await sleep(800);
  await page.touchscreen.touchEnd();
  await sleep(400);
  fs.writeFileSync(path.join(out, 'long-press.png'), await page.screenshot({ type: 'png' }));
  const longTouch = await canvasPixels(page, main);
  await page.touchscreen.tap(main.left + 40, main.top + 100);
  await sleep(400);
  const tappedAway = await canvasPixels(page, main);
  check('a right click on the canvas opens its menu', menuShown(rightClick, plain));
  check('a long press of a finger opens that menu there, a long mouse press does not, a tap beside closes it',
        samePixels(longTouch, rightClick) && samePixels(longMouse, plain) && samePixels(tappedAway, plain));
}

// The title bar of a message box over the dialog of title bar `dialog` (both at the screen's
// corner), with the windows.
const overDialog = (main, dialog) => (windows) => {
  const bar = windows.titleBars.find((b) => b.bottom - b.top >= 12 && Math.abs(b.top - dialog.top) > 4 &&
      !isMainBar(main, b));
  return bar && { bar, windows };
};

// Four graphs on the canvas, a fifth: its warning, answered with Escape (the key that cancels a
// box; the warning has no other button than OK) in the linear dialog and with its OK button in
// the vertical line's. Either way nothing is drawn; the warning closes the linear dialog, and the
// vertical line's stays open. Its text boxes and buttons, and the OK, are tapped with a finger.
async function fifthGraph(page, main, viewport) {
  await focusMain(page, main);
  const line = await openWindow(page, main, viewport, '一次関数', () => pressKeys(page, 'Alt+a', 'm'));
  if (!line)
    return;
  await typeInto(page, line.bar, 2280, 120, 495, 330, '1', true);
  await clickControl(page, line.bar, 3840, 1080, 900, 495, true);  // 描画: the fourth graph
  await sleep(500);
  const four = await canvasPixels(page, main);
  await clickControl(page, line.bar, 3840, 1080, 900, 495, true);  // 描画: the fifth
  await sleep(300);
  fs.writeFileSync(path.join(out, 'fifth-graph.png'), await page.screenshot({ type: 'png' }));
  const warned = await waitForScreen(page, overDialog(main, line.bar), 10);
  if (warned) {
    noteFit('the four-graph warning', warned.shot, viewport);
    await page.keyboard.press('Escape');
  }
  const cancelled = await waitForScreen(page, mainAlone(main), 10);
  check('a fifth graph, tapped in, warns; Escape closes the warning and the linear dialog, nothing drawn',
        warned !== null && cancelled !== null && samePixels(await canvasPixels(page, main), four));

  const vertical = await openWindow(page, main, viewport, 'x = h', () => pressKeys(page, 'Alt+a', 'k'));
  if (!vertical)
    return;
  await typeInto(page, vertical.bar, 720, 120, 495, 330, '2', true);
  await clickControl(page, vertical.bar, 1320, 960, 900, 495, true);  // 描画
  const box = await waitForScreen(page, overDialog(main, vertical.bar), 10);
  let kept = null;
  if (box) {
    noteFit('the four-graph warning', box.shot, viewport);
    // OK, the box's only button, at its bottom right as Qt lays the message box out.
    await page.touchscreen.tap(box.found.bar.left + box.found.bar.width - 51, box.found.bar.top + 85);
    kept = await waitForScreen(page, (windows) => {
      const bars = windows.titleBars.filter((b) => b.bottom - b.top >= 12);
      return bars.length === 2 && bars.some((b) => Math.abs(b.top - vertical.bar.top) <= 2) && windows;
    }, 10);
  }
  check('its OK, tapped, closes the warning and leaves the vertical line\'s dialog open, nothing drawn',
        box !== null && kept !== null && samePixels(await canvasPixels(page, main), four));
  await page.mouse.click(vertical.bar.left + vertical.bar.width - 8, vertical.bar.top + 8);  // its ×
  await closedAgain(page, main);
}

// Each window that the program opens from the main window, opened and closed again by its title
// bar's ×: the dialogs of the menus and of the canvas's menu, and a message box.
const kWindows = [
  ['オプション', ['Alt+o']], ['一次関数', ['Alt+a', 'm']], ['二次関数', ['Alt+a', 'd']],
  ['三次関数', ['Alt+a', 't']], ['x = h', ['Alt+a', 'k']], ['円', ['Alt+a', 'c']], ['楕円', ['Alt+a', 's']],
  ['名前をつけて保存', ['Alt+f', 's']], ['バージョン情報', ['Alt+h', 'a']], ['書き出し', ['Control+e']],
  ['グラフの情報', ['Control+i']], ['大きく表示', ['Control+b']], ['パラメータ', ['Control+m']],
  ['グラフの消去\'s question', ['Alt+f', 'c']],
];
async function everyWindowFits(page, main, viewport) {
  noteFit('the main window', await page.screenshot({ type: 'png' }), viewport);
  for (const [name, keys] of kWindows) {
    await focusMain(page, main);
    const shown = await openWindow(page, main, viewport, name, () => pressKeys(page, ...keys));
    if (!shown) {
      tabletScreens.misfits.push(`${name} on the ${viewport.name}'s screen: no window`);
      continue;
    }
    await page.mouse.click(shown.bar.left + shown.bar.width - 8, shown.bar.top + 8);  // ×
    if (!await closedAgain(page, main)) {
      await page.keyboard.press('Escape');
      if (!await closedAgain(page, main))
        tabletScreens.misfits.push(`${name} on the ${viewport.name}'s screen: not closed by its ×`);
    }
  }
}

async function tabletAndScenario(page, reference) {
  await page.setViewport({ width: kTablets[0].width, height: kTablets[0].height, hasTouch: true });
  const main = await mainOnScreen(page);
  check('the main window is alone on the screen for the tablet checks', main !== null);
  if (!main)
    return;
  const drawing = await drawingAsOnLinux(page, main, kTablets[0]);
  check('the drawing of the Linux scenario through the menus and dialogs', drawing !== null);
  if (!drawing)
    return;
  fs.writeFileSync(path.join(out, 'scenario.png'), await page.screenshot({ type: 'png' }));
  await savedAsOnLinux(page, main, kTablets[0], reference);
  await undoAndRedo(page, main, drawing);
  await contextMenuByTouch(page, main);
  await fifthGraph(page, main, kTablets[0]);
  for (const viewport of kTablets) {
    await page.setViewport({ width: viewport.width, height: viewport.height, hasTouch: true });
    await sleep(500);
    const moved = await mainOnScreen(page);
    if (!moved) {
      tabletScreens.misfits.push(`the main window on the ${viewport.name}'s screen: not found`);
      continue;
    }
    await everyWindowFits(page, moved, viewport);
  }
}

// What the tablet checks saw, the start window of either screen included.
function everyWindowFitted() {
  check(`every window fits the iPad's 1024 x 768 and the Chromebook's 1366 x 768, title bar on the page`,
        tabletScreens.misfits.length === 0,
        tabletScreens.misfits.length ? tabletScreens.misfits.join('; ') : `${tabletScreens.seen} windows seen`);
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
    await tabletAndScenario(page, reference);
    await offlineStart(context, page);
    await throttledStart(browser, origin);
    everyWindowFitted();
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
