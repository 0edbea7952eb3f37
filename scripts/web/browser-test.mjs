// Plays the built page in Debian's headless Chromium, through the DevTools protocol: waits for
// the menu, taps to the first sequences level (the first tap by touch, the others by mouse),
// builds the level's program by dragging palette pieces, presses GO, sees the victory, reloads
// the page and finds the progress kept; then opens the page in a Spanish browser and finds the
// menu in Spanish. Every step waits on what the page reports (scene, objects, storage
// flushes), never on a fixed pause; every step saves a screenshot, and a failure saves one
// more and the page's console.
//
// The page is read without a user gesture (DevTools' own evaluation would count as one), so
// the browser holds the sound back as it does on a child's first visit, until the first tap.
//
//   node scripts/web/browser-test.mjs PAGE-DIR SHOT-DIR
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startServer } from './serve.mjs';

const require = createRequire(import.meta.url);
const puppeteer = require('puppeteer-core');

const [pageDir = 'build/web', shotDir = 'build/web-test'] = process.argv.slice(2);
const CHROMIUM = process.env.PASITO_CHROMIUM ?? '/usr/bin/chromium';
const STEP_TIMEOUT_MS = 60_000; // generous: a loaded 2-core machine compiles the wasm slowly
const WIDTH = 1280;
const HEIGHT = 720;

// The level the test plays and the program that wins it, from the level file itself.
const CATEGORY = 1; // sequences
const LEVEL_FILE = 'content/levels/1/0/00.json';
const PROGRAM = JSON.parse(readFileSync(LEVEL_FILE, 'utf8')).solution.main.split(' ');
const PALETTE = {
  L: 'Canvas/Palette/goLeft',
  R: 'Canvas/Palette/goRight',
  U: 'Canvas/Palette/goUp',
  D: 'Canvas/Palette/goDown',
  J: 'Canvas/Palette/Actions/jump',
  S: 'Canvas/Palette/Actions/shoot',
  G: 'Canvas/Palette/Actions/grabColllectionable',
};
const PROGRESS_KEY = `category:${CATEGORY},tematica:0,level:0`;
// The sequences card's name in the text table, in English and in Spanish.
const CARD_NAME = (() => {
  const lines = readFileSync('content/texts.csv', 'utf8').split(/\r?\n/);
  const columns = lines[0].split(',');
  const row = lines.find((l) => l.startsWith('secuencias,')).split(',');
  return { en: row[columns.indexOf('EN')], es: row[columns.indexOf('ES')] };
})();
const CARD_LABEL = 'Canvas/Categories/Secuencias/Name';

mkdirSync(shotDir, { recursive: true });
// A screenshot left from an earlier run would tell of a step this run did not take.
for (const f of readdirSync(shotDir)) if (/^\d\d-.*\.png$/.test(f)) rmSync(join(shotDir, f));
const consoleLines = [];
let shotCount = 0;
let page;
let cdp; // DevTools session of `page`

// Runs `fn(...args)` in the page and gives its value back. Unlike puppeteer's own evaluation
// it is no user gesture, so only the test's taps and keys count as the player's.
async function inPage(fn, ...args) {
  const { result, exceptionDetails } = await cdp.send('Runtime.evaluate', {
    expression: `(${fn})(...${JSON.stringify(args)})`, returnByValue: true, awaitPromise: true,
  });
  if (exceptionDetails) throw new Error(`in the page: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
  return result.value;
}

const nextFrame = () => inPage(() => new Promise((r) => requestAnimationFrame(() => r(true))));

function log(text) {
  console.log(`browser-test: ${text}`);
}

async function shot(name) {
  const file = join(shotDir, `${String(++shotCount).padStart(2, '0')}-${name}.png`);
  await page.screenshot({ path: file });
  log(`screenshot ${file}`);
}

// What the page reports, read through the game's own probes (app/web/page_probe.cpp).
function scene() {
  return inPage(() => (window.Module?.pasitoRunning ? Module.ccall('pasito_scene', 'string') : ''));
}

async function locate(path) {
  return inPage((p) => {
    if (!window.Module?.pasitoRunning) return { found: false };
    const out = JSON.parse(Module.ccall('pasito_locate', 'string', ['string'], [p]));
    // Game screen pixels to the canvas's CSS pixels.
    const canvas = document.getElementById('canvas');
    const box = canvas.getBoundingClientRect();
    if (out.found) {
      const sx = box.width / out.screenW;
      const sy = box.height / out.screenH;
      out.x = box.left + out.x * sx;
      out.y = box.top + out.y * sy;
      out.rect = [box.left + out.rect[0] * sx, box.top + out.rect[1] * sy,
                  box.left + out.rect[2] * sx, box.top + out.rect[3] * sy];
    }
    return out;
  }, path);
}

async function prefInt(key) {
  return inPage((k) => Module.ccall('pasito_pref_int', 'number', ['string', 'number'], [k, -1]), key);
}

// Polls `check` (async, returns a truthy value when done) until it holds or the time runs out.
async function waitFor(what, check, timeout = STEP_TIMEOUT_MS) {
  const start = Date.now();
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() - start > timeout) throw new Error(`timed out after ${timeout} ms waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

const gameClock = () => inPage(() => JSON.parse(Module.ccall('pasito_clock', 'string')));

async function waitScene(name) {
  await waitFor(`scene ${name}`, async () => (await scene()) === name);
}

// An object that is active and has held still for a few frames (buttons rise into view).
async function settled(path) {
  let last = null;
  let still = 0;
  return waitFor(`${path} active and still`, async () => {
    const at = await locate(path);
    if (!at.found || !at.active) {
      still = 0;
      return null;
    }
    if (last && Math.abs(last.x - at.x) < 0.5 && Math.abs(last.y - at.y) < 0.5) still++;
    else still = 0;
    last = at;
    return still >= 5 ? at : null;
  });
}

// A tap that leaves a screen makes the taps right after the next screen first shows the rest
// of a double tap (dropped, by design). The game says when that interval ends, on its own
// clock; a slow first frame of the new screen moves the end later than the scene change.
const pastDoubleTap = () => waitFor('the double-tap interval of the new screen over', async () => {
  const clock = await gameClock();
  return clock.tapsActFrom !== null && clock.time >= clock.tapsActFrom;
});

// Taps `path` and waits for scene `name`.
async function tapTo(path, name, options = {}) {
  await tap(path, options);
  await waitScene(name);
}

async function tap(path, { touch = false } = {}) {
  const at = await settled(path);
  await pastDoubleTap();
  if (touch) await page.touchscreen.tap(at.x, at.y);
  else await page.mouse.click(at.x, at.y);
  log(`tapped ${path}${touch ? ' (touch)' : ''} at ${at.x.toFixed(0)},${at.y.toFixed(0)}`);
}

// Presses on `fromPath`, moves in small steps to (x, y), releases: the pointer events a hand
// makes, one animation frame apart so the game sees the drag frame by frame.
async function drag(fromPath, x, y) {
  const from = await settled(fromPath);
  await pastDoubleTap();
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  const steps = 16;
  for (let i = 1; i <= steps; i++) {
    await page.mouse.move(from.x + ((x - from.x) * i) / steps, from.y + ((y - from.y) * i) / steps);
    await nextFrame();
  }
  await nextFrame();
  await page.mouse.up();
  log(`dragged ${fromPath} to ${x.toFixed(0)},${y.toFixed(0)}`);
}

async function openPage(url, label) {
  const started = Date.now();
  await page.goto(url, { waitUntil: 'load', timeout: STEP_TIMEOUT_MS });
  await waitScene('MainMenu');
  const marks = await inPage(() => {
    const at = (name) => performance.getEntriesByName(name)[0]?.startTime ?? null;
    return { runtimeReady: at('pasito-runtime-ready'), firstFrame: at('pasito-first-frame'),
             firstMenuFrame: at('pasito-first-menu-frame') };
  });
  log(`${label}: runtime ready ${marks.runtimeReady?.toFixed(0)} ms, first frame ` +
      `${marks.firstFrame?.toFixed(0)} ms, first menu frame ` +
      `${marks.firstMenuFrame?.toFixed(0)} ms after navigation (menu seen ${Date.now() - started} ms after goto)`);
  return marks;
}

// A browser on `profile` (both visits of a language share one: the reload must find
// IndexedDB) whose language is `lang`; `page` and `cdp` become its page.
async function launch(profile, lang) {
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--disable-gpu-sandbox', '--use-angle=swiftshader',
           '--enable-unsafe-swiftshader', `--window-size=${WIDTH},${HEIGHT}`,
           // The page's navigator.languages: headless Chromium takes it from --accept-lang.
           `--lang=${lang}`, `--accept-lang=${lang}`],
    protocolTimeout: 4 * STEP_TIMEOUT_MS,
  });
  page = await browser.newPage();
  cdp = await page.createCDPSession();
  await page.setViewport({ width: WIDTH, height: HEIGHT });
  page.on('console', (m) => consoleLines.push(`[${lang}] [${m.type()}] ${m.text()}`));
  page.on('pageerror', (e) => consoleLines.push(`[${lang}] [pageerror] ${e.message}`));
  return browser;
}

async function cardName() {
  const at = await settled(CARD_LABEL);
  return at.text ?? '';
}

async function main() {
  const { server, url } = await startServer(pageDir, 0);
  const profile = mkdtempSync(join(tmpdir(), 'pasito-browser-'));
  const spanishProfile = mkdtempSync(join(tmpdir(), 'pasito-browser-es-'));
  let browser = await launch(profile, 'en-US');
  const figures = {};
  try {
    try {
      figures.firstVisit = await openPage(url, 'first visit');
      if (!(await inPage(() => window.crossOriginIsolated))) throw new Error('the page is not cross-origin isolated');
      await settled('Canvas/Categories/Secuencias');
      const english = await cardName();
      if (english.toUpperCase() !== CARD_NAME.en.toUpperCase()) throw new Error(`the menu of an English browser says "${english}", expected "${CARD_NAME.en}"`);
      await shot('menu');

      // Menu -> map (by touch), map -> level selector, level selector -> the first level.
      // Before any gesture the browser holds the sound back; the first tap (a finger) starts it.
      const soundState = () => inPage(() => Module.SDL2?.audioContext?.state ?? 'none');
      const silent = await soundState();
      log(`sound before the first tap: ${silent}`);
      if (silent !== 'suspended') throw new Error(`the sound is "${silent}" before any gesture: expected the browser to hold it back (suspended)`);
      await tapTo('Canvas/Categories/Secuencias', 'Map', { touch: true });
      const audio = await waitFor('the sound running after the first tap',
                                  async () => ((await soundState()) === 'running' ? 'running' : null));
      log(`sound after the first tap: ${audio}`);
      figures.sound = { beforeFirstTap: silent, afterFirstTap: audio };
      await shot('map');
      await tapTo(`MainCanvas/Category${CATEGORY}/ScrollSnap/Content/Peana0`, 'LevelSelector');
      await shot('level-selector');
      await tapTo('Canvas/Grid/LevelButton[0]', 'Sequences');
      await settled('Canvas/GO');
      await shot('level');

      // The program, piece by piece, each dropped at the end of the main area.
      for (const [i, piece] of PROGRAM.entries()) {
        const area = await locate('Canvas/MainArea');
        const before = area.children;
        const [left, top, right, bottom] = area.rect;
        await drag(PALETTE[piece], right - (right - left) * 0.08, (top + bottom) / 2);
        await waitFor(`piece ${i + 1} (${piece}) in the main area`,
                      async () => (await locate('Canvas/MainArea')).children > before);
      }
      await shot('program');
      const flushesBefore = await inPage(() => Module.pasitoFlushes ?? 0);
      await tap('Canvas/GO');
      const frameSamples = [];
      await waitFor('the victory panel', async () => {
        frameSamples.push(await inPage(() => JSON.parse(Module.ccall('pasito_frame_times', 'string'))));
        return (await locate('Canvas/EndLevel/VictoryPanel')).active;
      }, 2 * STEP_TIMEOUT_MS);
      figures.midRun = frameSamples[Math.floor(frameSamples.length / 2)];
      log(`sequences mid-run frame times: ${JSON.stringify(figures.midRun)}`);
      await settled('Canvas/EndLevel/VictoryPanel/Next');
      await shot('victory');
      await waitFor(`${PROGRESS_KEY} stored`, async () => (await prefInt(PROGRESS_KEY)) === 1);
      // The save reached IndexedDB: a flush after the victory's commit has finished.
      await waitFor('the progress written to the browser storage', () =>
        inPage((n) => (Module.pasitoFlushes ?? 0) > n && !Module.pasitoFlushing, flushesBefore));

      // Reload: the progress is read back from the browser's storage.
      figures.reload = await openPage(url, 'after reload');
      const kept = await prefInt(PROGRESS_KEY);
      if (kept !== 1) throw new Error(`after the reload ${PROGRESS_KEY} is ${kept}, expected 1`);
      // The game asks for a rating from the second start on: that it asks is one more sign
      // that the first visit's store came back. "Later" closes it.
      const ratePopup = await waitFor('the rating popup of a second start', async () => {
        for (const path of ['Canvas/ParentalArea/RatePopup', 'Canvas/RatePopup']) {
          if ((await locate(path)).active) return path;
        }
        return null;
      });
      await shot('second-start-rating');
      await tap(`${ratePopup}/Later`);
      await waitFor('the rating popup closed', async () => !(await locate(ratePopup)).active);
      await tapTo('Canvas/Categories/Secuencias', 'Map');
      await tapTo(`MainCanvas/Category${CATEGORY}/ScrollSnap/Content/Peana0`, 'LevelSelector');
      const padlock = await settled('Canvas/Grid/LevelButton[1]');
      const locked = (await locate('Canvas/Grid/LevelButton[1]/Bloqueo')).active;
      if (locked) throw new Error('after the reload the second level is still locked');
      await shot('progress-kept');
      log(`progress kept after reload (${PROGRESS_KEY} = 1, level 2 open at ${padlock.x.toFixed(0)},${padlock.y.toFixed(0)})`);

      // The canvas follows the window at another shape (4:3).
      await page.setViewport({ width: 1024, height: 768 });
      await waitFor('the game laid out for 1024x768', async () => {
        const at = await locate('Canvas/Grid/LevelButton[0]');
        return at.found && Math.round(at.screenW) === 1024 && Math.round(at.screenH) === 768;
      });
      await settled('Canvas/Grid/LevelButton[0]');
      await shot('level-selector-4x3');

      // A browser that speaks Spanish: the game starts in Spanish.
      await browser.close();
      browser = await launch(spanishProfile, 'es-ES');
      figures.spanish = await openPage(url, 'Spanish browser');
      const spanish = await cardName();
      log(`menu of a Spanish browser: "${spanish}" (of an English one: "${english}")`);
      if (spanish.toUpperCase() !== CARD_NAME.es.toUpperCase()) throw new Error(`the menu of a Spanish browser says "${spanish}", expected "${CARD_NAME.es}"`);
      await shot('menu-spanish');
      writeFileSync(join(shotDir, 'figures.json'), JSON.stringify(figures, null, 2));
      log('1 passed, 0 failed');
    } catch (error) {
      log(`FAILED: ${error.message}`);
      try {
        await shot('failure');
      } catch {}
      writeFileSync(join(shotDir, 'console.log'), consoleLines.join('\n') + '\n');
      log(`the page's console is in ${join(shotDir, 'console.log')}`);
      process.exitCode = 1;
      log('0 passed, 1 failed');
    }
  } finally {
    writeFileSync(join(shotDir, 'console.log'), consoleLines.join('\n') + '\n');
    await browser.close();
    server.close();
    rmSync(profile, { recursive: true, force: true });
    rmSync(spanishProfile, { recursive: true, force: true });
  }
}

// The whole run stops by itself, whatever hangs.
const watchdog = setTimeout(() => {
  log('FAILED: the whole test ran past 10 minutes');
  process.exit(1);
}, 10 * 60_000);
watchdog.unref();
await main();
