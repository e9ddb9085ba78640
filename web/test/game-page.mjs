// The game's page in the machine's headless Chromium, driven over the DevTools
// protocol in real time: a browser per profile, the page's address with the program's
// options, the tap that starts the game, and the program's files read back.
import { mkdtempSync, rmSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, delimiter } from 'node:path';
import puppeteer from 'puppeteer-core';

export const SIZE = { width: 540, height: 960 };
// Where the game keeps its saved data in the page (SDL's data folder).
export const SAVE_FOLDER = '/libsdl/Stackora/stackora';

// Chromium from the CHROMIUM setting, or the first on PATH.
export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
      if (existsSync(join(dir, name))) return join(dir, name);
    }
  }
  throw new Error('no Chromium found: install it (scripts/setup-web) or set CHROMIUM');
}

// A browser with a profile of its own (a new visitor), and everything that goes wrong
// in its pages collected in `errors`.
export async function launchBrowser() {
  const profile = mkdtempSync(join(tmpdir(), 'stackora-web-profile-'));
  const args = [
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader',  // WebGL without a GPU
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-first-run', '--disable-quic',
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');  // Chromium refuses root otherwise
  const browser = await puppeteer.launch({
    executablePath: findChromium(), headless: 'new', userDataDir: profile, args,
    defaultViewport: { ...SIZE, hasTouch: true }, protocolTimeout: 120000,
  });
  browser.errors = [];
  browser.closeAll = async () => {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

export async function openPage(browser) {
  const page = await browser.newPage();
  page.on('pageerror', (error) => browser.errors.push(`page exception: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') browser.errors.push(`console error: ${message.text()}`);
    if (process.env.STACKORA_WEB_TEST_VERBOSE) console.log(`  [page] ${message.text()}`);
  });
  return page;
}

// Opens the game with `query` and waits for it to offer the tap that starts it;
// `beforeStart(page)` may then prepare the program's files.
export async function loadGame(page, base, query, { beforeStart } = {}) {
  await page.goto(`${base}?${query}`, { waitUntil: 'load' });
  await page.waitForFunction(() => window.Module && Module.startOffered, { timeout: 90000 });
  if (beforeStart) await beforeStart(page);
}

// Taps "Tap to play" and waits for the game's first frame.
export async function tapToStart(page) {
  const box = await (await page.$('#start')).boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  await page.waitForFunction(() => Module.firstFrameAt, { timeout: 60000 });
}

export function framesRun(page) {
  return page.evaluate(() => Module._stackora_frames_run());
}

export async function waitForFrame(page, frame, timeout = 60000) {
  await page.waitForFunction((n) => Module._stackora_frames_run() >= n, { timeout, polling: 50 }, frame);
}

// A file the program wrote (a dump, a screenshot), once it is there.
export async function readProgramFile(page, path, { timeout = 60000, text = false } = {}) {
  await page.waitForFunction((p) => Module.FS.analyzePath(p).exists, { timeout, polling: 100 }, path);
  const bytes = await page.evaluate((p) => Array.from(Module.FS.readFile(p)), path);
  const buffer = Buffer.from(bytes);
  return text ? buffer.toString('utf8') : buffer;
}

export async function writeProgramFile(page, path, bytes) {
  await page.evaluate((p, data) => {
    Module.FS.mkdirTree(p.slice(0, p.lastIndexOf('/')));
    Module.FS.writeFile(p, new Uint8Array(data));
  }, path, Array.from(bytes));
}

// Once the saves the game made have reached IndexedDB.
export async function savedDataWritten(page) {
  await page.waitForFunction(() => Module.savedData.writes > 0 && !Module.savedData.busy && !Module.savedData.again,
    { timeout: 30000, polling: 100 });
}

// As if the player switched to another tab (and back): the page's visibility changes.
export async function setPageHidden(page, hidden) {
  await page.evaluate((h) => {
    if (h) Object.defineProperty(document, 'visibilityState', { get: () => 'hidden', configurable: true });
    else delete document.visibilityState;
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

// RGBA pixels of a PNG, decoded by the page itself, as a function of (x, y).
export async function pixelsOf(page, png) {
  const { width, height, data } = await page.evaluate(async (base64) => {
    const blob = await (await fetch(`data:image/png;base64,${base64}`)).blob();
    const bitmap = await createImageBitmap(blob);
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const image = context.getImageData(0, 0, bitmap.width, bitmap.height);
    return { width: image.width, height: image.height, data: Array.from(image.data) };
  }, Buffer.from(png).toString('base64'));
  const at = (x, y) => data.slice((y * width + x) * 4, (y * width + x) * 4 + 4);
  return { width, height, data, at };
}

// PNG pictures side by side in one PNG, composed by the page (for looking at them).
export async function sideBySide(page, pngs) {
  const base64 = await page.evaluate(async (list) => {
    const bitmaps = await Promise.all(list.map(async (b) => createImageBitmap(await (await fetch(`data:image/png;base64,${b}`)).blob())));
    const gap = 12;
    const canvas = new OffscreenCanvas(bitmaps.reduce((w, b) => w + b.width + gap, -gap), Math.max(...bitmaps.map((b) => b.height)));
    const context = canvas.getContext('2d');
    let x = 0;
    for (const bitmap of bitmaps) {
      context.drawImage(bitmap, x, 0);
      x += bitmap.width + gap;
    }
    const bytes = new Uint8Array(await (await canvas.convertToBlob({ type: 'image/png' })).arrayBuffer());
    let text = '';
    for (const byte of bytes) text += String.fromCharCode(byte);
    return btoa(text);
  }, pngs.map((p) => Buffer.from(p).toString('base64')));
  return Buffer.from(base64, 'base64');
}
