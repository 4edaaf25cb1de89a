// The browser draws the main menu and level 1 as the desktop's headless software renderer does: a frame
// saved in test mode (?screenshot=N, read back from the canvas) is close to the desktop's of the same frame.
'use strict';
const assert = require('node:assert');
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test, before, after } = require('node:test');
const h = require('./harness');

const FRAME = 90;
const WINDOW = '640x960';
// The renderers differ in rounding and in the edges of textured triangles.
const MEAN_DIFFERENCE = 6;  // per channel, of 255
const FAR_PIXELS = 0.06;  // share of pixels off by more than 48 in a channel

function desktopFrame(options) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'swingberry-shot-'));
  const file = path.join(dir, 'frame.png');
  const run = spawnSync(h.DESKTOP, ['--headless', '--window', WINDOW, '--frames', String(FRAME + 1),
    '--screenshot', `${FRAME}:${file}`, '--data-dir', path.join(dir, 'data'), ...options], { encoding: 'utf8' });
  assert.strictEqual(run.status, 0, run.stderr);
  const png = fs.readFileSync(file);
  fs.rmSync(dir, { recursive: true, force: true });
  return png;
}

// Both PNGs decoded in the page; the mean channel difference and the share of far pixels.
async function compare(page, webPng, desktopPng) {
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
  }, webPng.toString('base64'), desktopPng.toString('base64'));
}

let served;
let browser;
before(async () => {
  served = await h.startServer();
  browser = await h.launchBrowser();
});
after(async () => {
  await browser.close();
  served.server.close();
});

for (const [name, query, options] of [
  ['main menu', 'screen=menu', ['--screen', 'menu']],
  ['level 1', 'level=1', ['--level', '1']],
]) {
  test(`the ${name} at frame ${FRAME} looks as on the desktop`, async () => {
    const page = await browser.newPage();
    await page.setViewport({ width: 640, height: 960 });
    const seen = h.watchConsole(page);
    await page.goto(`${served.origin}/?${query}&frames=${FRAME + 1}&window=${WINDOW}&screenshot=${FRAME}`);
    assert.strictEqual(await h.waitForExit(page, 120000), 0, seen.lines.join('\n'));
    const web = Buffer.from(await page.evaluate((file) => Array.from(Module.FS.readFile(file)), `/run/frame-${FRAME}.png`));
    const result = await compare(page, web, desktopFrame(options));
    await page.close();
    assert.ok(result.mean <= MEAN_DIFFERENCE && result.far <= FAR_PIXELS, JSON.stringify(result));
  });
}
