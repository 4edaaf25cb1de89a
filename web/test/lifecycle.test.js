// The page in a browser's life: a hidden tab holds the game and its sound until it is shown again, sound
// waits for the first gesture, after a first visit the service worker's copy starts the game offline, and
// a game that can not start says so.
'use strict';
const assert = require('node:assert');
const { test } = require('node:test');
const h = require('./harness');

const suite = h.suite();

function soundStates(game) {
  return game.page.evaluate(() => window.swingberrySoundStates());
}

async function waitForSound(game, state) {
  await game.page.waitForFunction((s) => {
    const states = window.swingberrySoundStates();
    return states.length > 0 && states.every((each) => each === s);
  }, { timeout: 30000, polling: 20 }, state);
}

// The browser's own window minimised and restored: the page is hidden and shown for real.
async function setWindowState(game, windowState) {
  const { windowId } = await game.cdp.send('Browser.getWindowForTarget');
  await game.cdp.send('Browser.setWindowBounds', { windowId, bounds: { windowState } });
  await game.page.waitForFunction((hidden) => document.hidden === hidden, { timeout: 30000, polling: 20 },
    windowState === 'minimized');
}

test('a hidden tab pauses the game and its sound at once; shown again, both go on', async () => {
  const game = await h.openGame(suite.browser, suite.origin, 'screen=menu&trace=console');
  await game.waitForEvent((e) => e.event === 'music', 60);
  await waitForSound(game, 'running');

  await setWindowState(game, 'minimized');
  // No frame runs in a hidden tab: the sound stops from the page's own event.
  await waitForSound(game, 'suspended');
  const hiddenAt = await game.frames();
  assert.ok(game.seen.lines.includes('AudioManager Miniaudio engine stop successfully'), game.seen.lines.join('\n'));

  await setWindowState(game, 'normal');
  await waitForSound(game, 'running');
  await game.waitFrames(30);
  const later = game.events().filter((e) => e.frame >= hiddenAt);
  assert.ok(later.every((e) => e.event !== 'scene'), JSON.stringify(later));
  assert.deepStrictEqual(game.seen.errors, []);
  await game.page.close();
});

// Browsers of the field start sound suspended until a gesture; headless Chromium does not, so the page gets
// that rule before it loads.
async function soundWaitsForGesture(page) {
  await page.evaluateOnNewDocument(() => {
    const Original = window.AudioContext;
    window.AudioContext = function (options) {
      const context = new Original(options);
      context.suspend();
      return context;
    };
    window.AudioContext.prototype = Original.prototype;
  });
}

test('sound starts suspended and the first click, tap or key unlocks it', async (t) => {
  for (const [name, gesture] of [
    ['click', (game) => game.page.mouse.click(5, 5)],
    ['tap', (game) => game.tap({ x: 5, y: 5 })],
    ['key', (game) => game.page.keyboard.press('Space')],
  ]) {
    await t.test(name, async () => {
      const game = await h.openGame(suite.browser, suite.origin, 'screen=menu&trace=console',
        { viewport: { width: 360, height: 640, hasTouch: true }, prepare: soundWaitsForGesture });
      await game.waitForEvent((e) => e.event === 'music', 60);
      await game.waitFrames(10);
      assert.deepStrictEqual(await soundStates(game), ['suspended']);
      await gesture(game);
      await waitForSound(game, 'running');
      assert.deepStrictEqual(game.seen.errors, []);
      await game.page.close();
    });
  }
});

test('offline: after a first visit the service worker serves the page, the module and the resources', async () => {
  const game = await h.openGame(suite.browser, suite.origin, 'screen=menu');
  await game.waitFrames(10);
  await game.page.evaluate(() => navigator.serviceWorker.ready);
  await game.page.setOfflineMode(true);
  await game.page.reload();
  await game.page.waitForFunction(() => (window.swingberryFrames || 0) >= 30, { timeout: 60000, polling: 20 });
  const fromWorker = await game.page.evaluate(() => performance.getEntriesByType('resource')
    .filter((entry) => /swingberry\.wasm|resources\.data/.test(entry.name))
    .map((entry) => entry.workerStart > 0));
  assert.deepStrictEqual(fromWorker, [true, true]);
  assert.deepStrictEqual(game.seen.errors, []);
  await game.page.close();
});

test('a game that can not start says so on the page, which stays', async () => {
  const game = await h.openGame(suite.browser, suite.origin, 'level=99');
  const address = game.page.url();
  await game.page.waitForFunction(() => window.swingberryExit !== undefined, { timeout: 60000, polling: 20 });
  await game.page.waitForFunction(() => document.getElementById('status').textContent !== '',
    { timeout: 10000, polling: 20 });
  assert.match(await game.page.$eval('#status', (element) => element.textContent), /stopped \(status 2\)/);
  assert.strictEqual(game.page.url(), address);
  await game.page.close();
});
