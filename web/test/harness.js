// What the browser tests share: the built site served on loopback, the system's Chromium headless through
// puppeteer-core, and a game run in test mode whose trace lines are read from the console.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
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
  const profile = fs.mkdtempSync(path.join(require('os').tmpdir(), 'swingberry-chromium-'));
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

module.exports = { ROOT, SITE, DESKTOP, startServer, launchBrowser, watchConsole, waitForExit };
