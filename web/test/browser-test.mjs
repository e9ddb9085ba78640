// The web build played in headless Chromium, in real time: a seeded scripted run by
// night and by day beside the native program's, a drag with a finger, saves kept
// across reloads (in IndexedDB), an offline second visit, a second chance's video on
// the overlay with the leaderboard and analytics files kept, a purchase on the store's
// sheet, a phone's window and a resize, a Japanese visitor's fonts, a fresh profile's
// new player, a browser that refuses storage, and the figures (sizes fetched, time to
// the first frame, frames per second, in figures.json beside the pictures). Any page
// exception fails it.
//   node --test web/test/browser-test.mjs       (STACKORA_WEB_DIR: the page's folder)
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync, existsSync } from 'node:fs';
import { brotliCompressSync, gzipSync } from 'node:zlib';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from '../serve.mjs';
import {
  SAVE_FOLDER, SIZE, framesRun, launchBrowser, loadGame, openPage, pixelsOf, readProgramFile, savedDataWritten,
  setPageHidden, sideBySide, tapToStart, waitForFrame, writeProgramFile,
} from './game-page.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const source = resolve(here, '../..');
const webDir = resolve(process.env.STACKORA_WEB_DIR || join(source, 'build/wasm/web'));
const outDir = resolve(process.env.STACKORA_WEB_TEST_OUT || join(webDir, '../web-test'));
const nativeProgram = join(source, 'build/default/stackora');
// A saved game of the original release: day mode, best score 187, 4321 coins.
const DAY_SAVE = readFileSync(join(source, 'tests/fixtures/legacy/full_record.secret'));
const NIGHT_BACKGROUND = [43, 43, 43];  // (0.17, 0.17, 0.17)
const DAY_BACKGROUND = [255, 255, 255];
const fixed = `size=${SIZE.width}x${SIZE.height}`;

let server, base;
const figures = {};

function near(actual, expected, tolerance, what) {
  for (let i = 0; i < 3; i++)
    assert.ok(Math.abs(actual[i] - expected[i]) <= tolerance, `${what}: ${actual.slice(0, 3)} is not near ${expected}`);
}

// The frame's background and that something real is drawn on it: the tower's column
// (neither black nor background) and many colours, not a blank or loading screen.
function assertGameFrame(pixels, background, what) {
  near(pixels.at(20, 300), background, 6, `${what} background`);
  const tower = pixels.at(270, 900);
  assert.ok(tower.slice(0, 3).some((c, i) => Math.abs(c - background[i]) > 30), `${what}: no tower at the bottom`);
  const colours = new Set();
  for (let i = 0; i < pixels.data.length; i += 4 * 97) colours.add(pixels.data.slice(i, i + 3).join());
  assert.ok(colours.size > 20, `${what}: only ${colours.size} colours`);
}

// The two-drop script of a first launch (by night) or of a returning player (by day).
const twoDropsScript = (daySave) => (daySave ? 'web_two_drops_day.txt' : 'web_two_drops.txt');

// The same script in the native program, for the side-by-side picture.
function nativeTwin(name, daySave) {
  if (!existsSync(nativeProgram)) return null;
  const work = mkdtempSync(join(tmpdir(), 'stackora-native-'));
  if (daySave) writeFileSync(join(work, 'stackora21.secret'), DAY_SAVE);
  execFileSync(nativeProgram, ['--headless', '--seed', '7', '--data-dir', work, '--size', `${SIZE.width}x${SIZE.height}`,
    '--script', join(here, 'scripts', twoDropsScript(daySave))], { cwd: work, stdio: 'ignore' });
  const picture = readFileSync(join(work, 'two_drops.png'));
  writeFileSync(join(outDir, `${name}-native.png`), picture);
  rmSync(work, { recursive: true, force: true });
  return picture;
}

// Rows of an SQLite file the game wrote (its preferences, its leaderboard), read by the
// machine's Python.
function sqliteRows(bytes, query) {
  const work = mkdtempSync(join(tmpdir(), 'stackora-sqlite-'));
  try {
    writeFileSync(join(work, 'file.sqlite'), bytes);
    const read = 'import json, sqlite3, sys; print(json.dumps(sqlite3.connect(sys.argv[1]).execute(sys.argv[2]).fetchall()))';
    return JSON.parse(execFileSync('python3', ['-c', read, join(work, 'file.sqlite'), query], { encoding: 'utf8' }));
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}

// The integer entries of the saved preferences, by key.
function savedInts(bytes) {
  return Object.fromEntries(sqliteRows(bytes, "SELECT key, int_value FROM preferences WHERE kind = 'int'"));
}

async function meanDifference(page, a, b) {
  const [pa, pb] = [await pixelsOf(page, a), await pixelsOf(page, b)];
  assert.equal(pa.data.length, pb.data.length);
  let sum = 0;
  for (let i = 0; i < pa.data.length; i++) if (i % 4 !== 3) sum += Math.abs(pa.data[i] - pb.data[i]);
  return sum / (pa.data.length * 0.75);
}

// The web frame beside the native one, and how far apart they are (0 to 255 a channel):
// a seeded script lands the same shapes in the same places, drawn by WebGL and by the
// native software renderer. Skipped without a native build.
async function compareWithNative(page, name, picture, daySave) {
  const native = nativeTwin(name, daySave);
  if (!native) return;
  writeFileSync(join(outDir, `${name}-web-and-native.png`), await sideBySide(page, [picture, native]));
  const difference = await meanDifference(page, picture, native);
  figures[`${name}DifferenceFromNative`] = Number(difference.toFixed(3));
  assert.ok(difference < 3, `the ${name} frame is ${difference} away from the native one`);
}

// The seeded two-drop script by night (a first launch, through the tutorial) or by day
// (from the saved game, through the day's reward): the frame the game captured and the
// page's own screenshot must show a real frame on that background, close to the native
// program's. Returns the run's state at the script's end.
async function playTwoDrops(page, name, { daySave = false } = {}) {
  const beforeStart = daySave ? (p) => writeProgramFile(p, `${SAVE_FOLDER}/stackora21.secret`, DAY_SAVE) : undefined;
  // Frames of 1/60 s, as the native headless run's: the scenery moves and the shapes
  // come as there, however fast the page draws.
  await loadGame(page, base, `${fixed}&seed=7&fixed-frames&script=scripts/${twoDropsScript(daySave)}`, { beforeStart });
  await tapToStart(page);
  const picture = await readProgramFile(page, '/two_drops.png', { timeout: 90000 });
  const state = JSON.parse(await readProgramFile(page, '/two_drops.json', { text: true }));
  const shot = await page.screenshot({ type: 'png' });
  writeFileSync(join(outDir, `${name}-web.png`), picture);
  writeFileSync(join(outDir, `${name}-web-page.png`), shot);
  const background = daySave ? DAY_BACKGROUND : NIGHT_BACKGROUND;
  assertGameFrame(await pixelsOf(page, shot), background, `${name} page`);
  assertGameFrame(await pixelsOf(page, picture), background, `${name} frame`);
  assert.equal(state.landed.length, 2, 'both drops landed');
  await compareWithNative(page, name, picture, daySave);
  return state;
}

// Tests that share one browser profile, as one visitor would, ending with a check that
// none of its pages threw or logged an error.
function visitor(name, tests) {
  describe(name, () => {
    const visit = {};
    before(async () => { visit.browser = await launchBrowser(); });
    after(async () => { await visit.browser.closeAll(); });
    tests(visit);
    it('threw no page exception and logged no error', () => assert.deepEqual(visit.browser.errors, []));
  });
}

before(async () => {
  assert.ok(existsSync(join(webDir, 'index.html')), `no web build in ${webDir}: run make web`);
  mkdirSync(outDir, { recursive: true });
  server = await serve(webDir, 0);
  base = `http://127.0.0.1:${server.address().port}/`;
});

// Each file of the page as it lies in the build and compressed as a host sends it.
function fileSizes() {
  const sizes = {};
  for (const name of readdirSync(webDir).sort()) {
    const path = join(webDir, name);
    if (!statSync(path).isFile() || /\.(br|gz)$/.test(name)) continue;
    const body = readFileSync(path);
    sizes[name] = {
      raw: body.length, gzip: gzipSync(body, { level: 9 }).length,
      brotli: existsSync(`${path}.br`) ? statSync(`${path}.br`).size : brotliCompressSync(body).length,
    };
  }
  return sizes;
}

after(() => {
  server?.close();
  figures.files = fileSizes();
  console.log(`web figures: ${JSON.stringify(figures, null, 2)}`);
  writeFileSync(join(outDir, 'figures.json'), `${JSON.stringify(figures, null, 2)}\n`);
});

visitor('a new visitor', (visit) => {
  it('plays the seeded script by night as the native program does, with the fetch sizes and timings', async () => {
    const page = await openPage(visit.browser);
    server.bytesSent.clear();
    await playTwoDrops(page, 'night');
    // Once the service worker has kept the page's files (it asks for them too).
    await page.evaluate(() => navigator.serviceWorker.ready);

    // What the first visit fetched (compressed, as the server sent it: the browser's own
    // count leaves out a program compiled while it streams in), the time to the first
    // frame, frames per second.
    const sizes = Object.fromEntries(server.bytesSent);
    figures.firstVisitBytes = sizes;
    figures.firstVisitTotal = Object.values(sizes).reduce((a, b) => a + b, 0);
    const timing = await page.evaluate(() => ({
      startOffered: Module.startOffered, tappedAt: Module.startedAt, firstFrame: Module.firstFrameAt }));
    figures.navigationToStartOfferMs = Math.round(timing.startOffered);
    figures.tapToFirstFrameMs = Math.round(timing.firstFrame - timing.tappedAt);
    // The page's clock counts from the navigation: this includes the test's tap.
    figures.navigationToFirstFrameMs = Math.round(timing.firstFrame);
    const [f0, t0] = [await framesRun(page), Date.now()];
    await new Promise((r) => setTimeout(r, 3000));
    figures.framesPerSecond = Math.round(((await framesRun(page)) - f0) / ((Date.now() - t0) / 1000));
    assert.ok(figures.firstVisitTotal < 3e6, `the first visit fetched ${figures.firstVisitTotal} bytes`);
    assert.ok(!Object.keys(sizes).some((p) => p.includes('cjk')), 'no CJK fonts for an English page');
    assert.ok(figures.framesPerSecond >= 20, `only ${figures.framesPerSecond} frames per second`);
    await page.close();
  });

  it('drops a shape dragged with a finger', async () => {
    // No run has ended in this profile yet: the tutorial shows, and the finger ends it.
    const page = await openPage(visit.browser);
    await loadGame(page, base, `${fixed}&seed=3&script=scripts/web_touch_wait.txt`);
    await tapToStart(page);
    // The tap that started the game let it play sound.
    assert.equal(await page.evaluate(() => Module.SDL2.audioContext.state), 'running');
    await waitForFrame(page, 260);  // the script's tap, and the tutorial's 3 s
    const box = await (await page.$('#canvas')).boundingBox();
    // Below the middle, where a touch ends the tutorial and picks up the shape.
    const at = (x) => [box.x + x * box.width / SIZE.width, box.y + 700 * box.height / SIZE.height];
    await page.touchscreen.touchStart(...at(270));
    for (let x = 275; x <= 330; x += 5) {
      await page.touchscreen.touchMove(...at(x));
      await new Promise((r) => setTimeout(r, 20));
    }
    await page.touchscreen.touchEnd();
    const state = JSON.parse(await readProgramFile(page, '/touch_drag.json', { text: true }));
    assert.deepEqual(state.states, ['PlayState'], 'the tutorial is gone');
    assert.equal(state.landed.length, 1, 'the dragged shape landed');
    // 60 pixels of a 540-pixel screen 1000 units wide.
    assert.ok(Math.abs(state.landed[0].x - 60 * 1000 / 540) < 12, `landed at x = ${state.landed[0].x}`);
    assert.equal(await page.evaluate(() => scrollY + document.scrollingElement.scrollTop), 0, 'the page did not scroll');
    await page.close();
  });

});

visitor('a player with a saved game', (visit) => {
  it('plays by day from a saved game, keeps best score and coins across reloads, and starts offline', async () => {
    // The original release's save is imported (its day's reward adds to the coins); the
    // game saves when the page is hidden.
    const page = await openPage(visit.browser);
    const day = await playTwoDrops(page, 'day', { daySave: true });
    assert.equal(day.bestScore, 187, 'the saved game was imported');
    assert.ok(day.coins > 4321, `the saved coins and the day's reward: ${day.coins}`);
    await setPageHidden(page, true);
    await savedDataWritten(page);
    await setPageHidden(page, false);

    // A reload plays on from that save with the bot; the run's end (--frames) saves too.
    await loadGame(page, base, `${fixed}&seed=5&autoplay&frames=1500&dump-state=/played.json`);
    await tapToStart(page);
    const played = JSON.parse(await readProgramFile(page, '/played.json', { text: true, timeout: 120000 }));
    await savedDataWritten(page);
    assert.ok(played.coins >= day.coins && played.bestScore >= day.bestScore,
      `played on from the save: ${JSON.stringify([day.coins, day.bestScore, played.coins, played.bestScore])}`);

    // The next visit finds that save in IndexedDB before the game starts, and the game
    // loads it (a start may pay a daily reward on top: this save's chain has one due).
    await loadGame(page, base, `${fixed}&frames=3&dump-save=/saved.json`);
    const stored = savedInts(await readProgramFile(page, `${SAVE_FOLDER}/preferences.sqlite`));
    assert.equal(stored.COINS, played.coins, 'coins kept');
    assert.equal(stored.BEST_SCORE, played.bestScore, 'best score kept');
    await tapToStart(page);
    const saved = JSON.parse(await readProgramFile(page, '/saved.json', { text: true }));
    assert.equal(saved.bestScore, played.bestScore, 'best score loaded');
    assert.ok(saved.coins >= played.coins, `coins loaded: ${saved.coins} after ${played.coins}`);
    assert.equal(saved.gamesPlayed, played.gamesPlayed, 'games played loaded');
    assert.equal(saved.nightMode, false, 'still by day');

    // A second visit needs no network: the service worker has the page.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.setOfflineMode(true);
    await loadGame(page, base, `${fixed}&frames=30`);
    await tapToStart(page);
    await page.setOfflineMode(false);
    await page.close();
  });

});

visitor('a player who takes a second chance', (visit) => {
  it('watches the rewarded video on the overlay, plays on, and keeps the leaderboard and analytics', async () => {
    const page = await openPage(visit.browser);
    await loadGame(page, base, `${fixed}&seed=7&script=scripts/web_second_chance.txt`);
    await tapToStart(page);
    const lost = JSON.parse(await readProgramFile(page, '/lost.json', { text: true, timeout: 120000 }));
    const continued = JSON.parse(await readProgramFile(page, '/continued.json', { text: true }));
    const [playing, ended] = [await readProgramFile(page, '/video_playing.png'), await readProgramFile(page, '/video_ended.png')];
    writeFileSync(join(outDir, 'video-playing.png'), playing);
    writeFileSync(join(outDir, 'video-ended.png'), ended);

    // The stand-in covers the game: its card's sky, and its close button, which lights
    // up once the video has played to its end.
    const [during, after] = [await pixelsOf(page, playing), await pixelsOf(page, ended)];
    const sky = during.at(100, 300);
    assert.ok(sky[2] > 180 && sky[2] > sky[0] + 30, `no video card: ${sky}`);
    const ACCENT = [128, 224, 199];
    near(after.at(489, 33), ACCENT, 30, 'the close button at the end');
    assert.ok(Math.abs(during.at(489, 33)[1] - ACCENT[1]) > 40, 'the close button lit before the end');

    // The watched video continued the run; the next fall ended it.
    assert.deepEqual(continued.states, ['PlayState'], 'the run went on');
    assert.equal(continued.landed.length, lost.landed.length);
    assert.ok(lost.states.includes('LoseState'), `the run ended: ${lost.states}`);
    assert.equal(lost.gamesPlayed, 1);
    assert.ok(lost.bestScore > 0);
    await savedDataWritten(page);

    // A reload finds the leaderboard's score and the analytics lines in IndexedDB.
    await loadGame(page, base, `${fixed}&frames=3`);
    const board = sqliteRows(await readProgramFile(page, `${SAVE_FOLDER}/leaderboard.sqlite`),
      'SELECT leaderboard, score FROM scores');
    assert.deepEqual(board, [['best_score', lost.bestScore]]);
    const events = (await readProgramFile(page, `${SAVE_FOLDER}/analytics.jsonl`, { text: true }))
      .trim().split('\n').map((line) => JSON.parse(line).name);
    assert.ok(events.includes('Resurrect touch') && events.includes('end game'), `analytics: ${events}`);
    await tapToStart(page);
    await page.close();
  });
});

visitor('a player who buys in the shops', (visit) => {
  it('buys a coin pack on the desktop store\'s sheet and a booster with its coins, and keeps them', async () => {
    // A player short of coins for every booster, as the native shops script expects.
    const work = mkdtempSync(join(tmpdir(), 'stackora-shops-'));
    let preferences;
    try {
      execFileSync('python3', [join(source, 'tests/scripts/saved_data.py'), work, '--played', '--upgrades', '3', '--coins', '29']);
      preferences = readFileSync(join(work, 'preferences.sqlite'));
    } finally {
      rmSync(work, { recursive: true, force: true });
    }
    const page = await openPage(visit.browser);
    // The script counts frames as the native run does, so each frame counts 1/60 s
    // whatever rate the page draws at.
    await loadGame(page, base, `${fixed}&seed=7&fixed-frames&script=scripts/shops.txt`,
      { beforeStart: (p) => writeProgramFile(p, `${SAVE_FOLDER}/preferences.sqlite`, preferences) });
    await tapToStart(page);
    const bought = JSON.parse(await readProgramFile(page, '/coins_shop_bought.json', { text: true, timeout: 90000 }));
    const booster = JSON.parse(await readProgramFile(page, '/boosters_shop_bought.json', { text: true, timeout: 60000 }));
    writeFileSync(join(outDir, 'purchase-sheet.png'), await readProgramFile(page, '/purchase_sheet.png'));
    assert.equal(bought.coins, 29 + 300, 'the pack\'s coins at once');
    assert.equal(booster.coins, 329 - 30, 'the drop booster paid with them');
    assert.deepEqual(booster.states, ['BoostersShopState']);
    await page.waitForFunction(() => Module.programEnded === 0, { timeout: 30000 });
    await savedDataWritten(page);

    await loadGame(page, base, `${fixed}&frames=3`);
    assert.equal(savedInts(await readProgramFile(page, `${SAVE_FOLDER}/preferences.sqlite`)).COINS, 299, 'coins kept');
    await page.close();
  });
});

visitor('other windows and languages', (visit) => {
  it('fills a phone\'s window at its pixel density, and stays sharp and letterboxed on a resize', async () => {
    const page = await openPage(visit.browser);
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
    await loadGame(page, base, 'seed=4');
    await tapToStart(page);
    await waitForFrame(page, 10);
    const canvasBox = () => page.$eval('#canvas', (c) => {
      const r = c.getBoundingClientRect();
      return { width: c.width, height: c.height, left: r.left, top: r.top, cssWidth: r.width, cssHeight: r.height };
    });
    assert.deepEqual(await canvasBox(), { width: 1170, height: 2532, left: 0, top: 0, cssWidth: 390, cssHeight: 844 });

    // A wide window on a denser screen: the same portrait picture, centred, redrawn at the new size.
    await page.setViewport({ width: 900, height: 600, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
    await page.waitForFunction(() => document.getElementById('canvas').width !== 1170, { timeout: 10000 });
    const framesBefore = await framesRun(page);
    await waitForFrame(page, framesBefore + 10);
    const wide = await canvasBox();
    assert.equal(wide.cssHeight, 600);
    assert.ok(Math.abs(wide.cssWidth - 600 * 390 / 844) < 1 && Math.abs(wide.left - (900 - wide.cssWidth) / 2) < 1, JSON.stringify(wide));
    assert.equal(wide.width, Math.round(wide.cssWidth * 2));
    assert.ok(Math.abs(wide.height / wide.width - 844 / 390) < 0.01, JSON.stringify(wide));
    const shot = await page.screenshot({ type: 'png' });
    writeFileSync(join(outDir, 'resized-page.png'), shot);
    const pixels = await pixelsOf(page, shot);  // in device pixels, two to a page pixel
    near(pixels.at(20, 600), [0, 0, 0], 2, 'the letterbox');
    near(pixels.at(Math.round((wide.left + 10) * 2), 600), NIGHT_BACKGROUND, 6, 'the game beside it');
    await page.close();
  });

  it('fetches the Chinese and Japanese fonts only for a visitor whose browser speaks one of those', async () => {
    const page = await openPage(visit.browser);
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(navigator, 'languages', { get: () => ['ja-JP', 'en'] });
      Object.defineProperty(navigator, 'language', { get: () => 'ja-JP' });
    });
    const fetched = [];
    page.on('requestfinished', (request) => fetched.push(new URL(request.url()).pathname));
    const logged = [];
    page.on('console', (message) => logged.push(message.text()));
    await loadGame(page, base, `${fixed}&seed=4`);
    await tapToStart(page);
    await waitForFrame(page, 30);
    writeFileSync(join(outDir, 'japanese-page.png'), await page.screenshot({ type: 'png' }));
    assert.ok(fetched.includes('/cjk-fonts.data'), `fetched ${fetched}`);
    assert.deepEqual(logged.filter((line) => /font/i.test(line)), [], 'every font opened and drew every character');
    await page.close();
  });

});

visitor('a visitor with a fresh profile', (visit) => {
  it('starts as a new player, and plays on when storage is refused', async () => {
    const page = await openPage(visit.browser);
    await loadGame(page, base, `${fixed}&frames=3&dump-save=/fresh.json`);
    await tapToStart(page);
    const fresh = JSON.parse(await readProgramFile(page, '/fresh.json', { text: true }));
    assert.equal(fresh.bestScore, 0);
    assert.equal(fresh.coins, 0);
    assert.equal(fresh.gamesPlayed, 0);

    const refused = await openPage(visit.browser);
    await refused.evaluateOnNewDocument(() => {
      Object.defineProperty(window, 'indexedDB', { get() { throw new DOMException('denied', 'SecurityError'); } });
    });
    await loadGame(refused, base, `${fixed}&seed=2&autoplay`);
    await tapToStart(refused);
    await waitForFrame(refused, 120);
    const notice = await refused.$eval('#notice', (n) => !n.hidden && n.textContent);
    assert.match(notice || '', /progress/, 'the page says progress is not kept');
    assert.equal(await refused.evaluate(() => Module.savedData.state), 'refused');
  });
});
