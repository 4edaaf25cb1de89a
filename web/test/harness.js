// What the browser tests share: the built site served on loopback, the system's Chromium headless through
// puppeteer-core, a game page whose trace lines are read from the console, and the desktop's headless runs
// that the browser's are held to.
'use strict';
const assert = require('assert');
const { spawnSync } = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { before, after } = require('node:test');
const puppeteer = require('puppeteer-core');

const ROOT = path.resolve(__dirname, '..', '..');
const SITE = process.env.SWINGBERRY_SITE || path.join(ROOT, 'build-web', 'site');
// The desktop game, whose headless runs the browser's are held to.
const DESKTOP = process.env.SWINGBERRY_BINARY || path.join(ROOT, 'build', 'swingberry');
const TYPES = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json', '.data': 'application/octet-stream', '.txt': 'text/plain',
};

// Serves the site, and the repository's tests/ under /tests/ (the solutions' scripts), on 127.0.0.1.
function startServer() {
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, 'http://localhost');
    const relative = decodeURIComponent(url.pathname);
    const base = relative.startsWith('/tests/') ? ROOT : SITE;
    const file = path.join(base, relative.endsWith('/') ? relative + 'index.html' : relative);
    if (!file.startsWith(base) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => resolve({ server, origin: `http://127.0.0.1:${server.address().port}` }));
  });
}

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':')) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(dir, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  throw new Error('no chromium on PATH (set CHROMIUM)');
}

// A fresh headless Chromium with its own empty profile; WebGL 2 through SwiftShader.
async function launchBrowser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'swingberry-chromium-'));
  const args = [
    '--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-quic',
    '--autoplay-policy=no-user-gesture-required', '--disable-renderer-backgrounding',
    '--disable-background-timer-throttling', '--disable-backgrounding-occluded-windows',
  ];
  // Chromium will not start as root with its sandbox; nobody else needs it turned off.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(), headless: true, args, userDataDir: profile,
    ignoreDefaultArgs: ['--headless'],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// Opens the game at `query` in `page` and collects its console: trace lines (JSON) and the rest.
function watchConsole(page) {
  const seen = { trace: [], lines: [], errors: [] };
  page.on('console', (message) => {
    const text = message.text();
    if (message.type() === 'log' && text.startsWith('{')) seen.trace.push(text);
    else seen.lines.push(text);
  });
  page.on('pageerror', (error) => seen.errors.push(String(error)));
  return seen;
}

// Waits until the game has ended (its frame limit) and gives its exit code.
async function waitForExit(page, timeoutMs) {
  await page.waitForFunction(() => window.swingberryExit !== undefined, { timeout: timeoutMs, polling: 100 });
  return page.evaluate(() => window.swingberryExit);
}

// The site served and one browser for the tests of a file: `suite.origin`, `suite.browser`.
function suite() {
  const shared = {};
  before(async () => {
    const served = await startServer();
    shared.server = served.server;
    shared.origin = served.origin;
    shared.browser = await launchBrowser();
  });
  after(async () => {
    await shared.browser.close();
    shared.server.close();
  });
  return shared;
}

const FRAME_TIMEOUT_MS = 120000;

// A page of the game at `query` (the site's address, test parameters and all), with a finger, the mouse
// and the keys on it, its console watched; `prepare(page)` runs before the page loads.
async function openGame(browser, origin, query, { viewport = { width: 640, height: 960 }, prepare } = {}) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  if (prepare) await prepare(page);
  const seen = watchConsole(page);
  const cdp = await page.createCDPSession();
  await page.goto(`${origin}/?${query}`);
  const frames = () => page.evaluate(() => window.swingberryFrames || 0);
  const game = {
    page, seen, cdp,
    frames,
    async waitFrames(n) {
      const start = await frames();
      await page.waitForFunction((s, k) => (window.swingberryFrames || 0) >= s + k,
        { timeout: FRAME_TIMEOUT_MS, polling: 20 }, start, n);
    },
    async waitUntilFrame(n) {
      await page.waitForFunction((k) => (window.swingberryFrames || 0) >= k, { timeout: FRAME_TIMEOUT_MS, polling: 5 }, n);
    },
    async finger(type, point) {
      await cdp.send('Input.dispatchTouchEvent',
        { type, touchPoints: point ? [{ x: point.x, y: point.y, id: 1 }] : [] });
      await game.waitFrames(1);
    },
    async tap(point) {
      await game.finger('touchStart', point);
      await game.waitFrames(2);
      await game.finger('touchEnd');
    },
    // A straight stroke of `steps` moves, with the finger or (`mouse`) the left button.
    async swipe(from, to, steps, mouse = false) {
      const at = (i) => ({ x: from.x + (to.x - from.x) * i / steps, y: from.y + (to.y - from.y) * i / steps });
      if (!mouse) {
        await game.finger('touchStart', from);
        for (let i = 1; i <= steps; ++i) await game.finger('touchMove', at(i));
        await game.finger('touchEnd');
        return;
      }
      await page.mouse.move(from.x, from.y);
      await page.mouse.down();
      await game.waitFrames(1);
      for (let i = 1; i <= steps; ++i) {
        await page.mouse.move(at(i).x, at(i).y);
        await game.waitFrames(1);
      }
      await page.mouse.up();
      await game.waitFrames(1);
    },
    events() { return seen.trace.map((line) => JSON.parse(line)); },
    async waitForEvent(match, frames) {
      for (let waited = 0; waited < frames; waited += 10) {
        const found = game.events().find(match);
        if (found) return found;
        await game.waitFrames(10);
      }
      assert.fail(`no such event within ${frames} frames: ${seen.trace.slice(-5).join(' ')}`);
    },
    // A file the run wrote into the module's file system (/run/state-N.json, /run/frame-N.png).
    async readFile(file) {
      return Buffer.from(await page.evaluate((f) => Array.from(Module.FS.readFile(f)), file));
    },
  };
  return game;
}

// A headless run of the desktop game in a fresh directory: `inputs` (name to text) are written there first,
// `outputs` are files it writes there, given back by name; `args` name both as OUT/name.
function desktopRun(args, outputs, inputs = {}) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'swingberry-desktop-'));
  try {
    for (const [name, text] of Object.entries(inputs)) fs.writeFileSync(path.join(dir, name), text);
    const run = spawnSync(DESKTOP, ['--headless', '--data-dir', path.join(dir, 'data'),
      ...args.map((arg) => arg.replace('OUT/', dir + path.sep))], { encoding: 'utf8' });
    assert.strictEqual(run.status, 0, run.stderr);
    return Object.fromEntries(outputs.map((name) => [name, fs.readFileSync(path.join(dir, name))]));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// Two PNGs decoded in `page`: the mean channel difference (of 255) and the share of pixels off by more
// than 48 in a channel.
async function compareImages(page, firstPng, secondPng) {
  return page.evaluate(async (a, b) => {
    const decode = async (base64) => {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      return context.getImageData(0, 0, bitmap.width, bitmap.height);
    };
    const [x, y] = [await decode(a), await decode(b)];
    if (x.width !== y.width || x.height !== y.height) return { size: `${x.width}x${x.height} / ${y.width}x${y.height}` };
    let sum = 0, far = 0;
    for (let i = 0; i < x.data.length; i += 4) {
      let worst = 0;
      for (let c = 0; c < 3; ++c) {
        const d = Math.abs(x.data[i + c] - y.data[i + c]);
        sum += d;
        worst = Math.max(worst, d);
      }
      if (worst > 48) ++far;
    }
    const pixels = x.data.length / 4;
    return { mean: sum / (pixels * 3), far: far / pixels };
  }, firstPng.toString('base64'), secondPng.toString('base64'));
}

// The browser's frame is close to the desktop's: the renderers differ in rounding and in the edges of
// textured triangles.
function looksAlike(difference) {
  return difference.mean <= 6 && difference.far <= 0.06;
}

module.exports = {
  ROOT, SITE, DESKTOP, startServer, launchBrowser, watchConsole, waitForExit, suite, openGame, desktopRun,
  compareImages, looksAlike,
};
