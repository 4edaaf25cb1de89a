// Real touch in a phone-sized page: fingers through the DevTools protocol in a 360 x 640 viewport at
// device pixel ratio 3, from the main menu to level 1 passed by a swipe across its rope; the pass is kept
// over a reload.
'use strict';
const assert = require('node:assert');
const { test } = require('node:test');
const h = require('./harness');

const VIEWPORT = { width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
// Where the page's CSS pixels land in design units: the frame is 1080 x 1920, 640 units wide.
const UNITS_PER_CSS_PIXEL = 640 / 360;
const DESIGN_HEIGHT = 1920 * 640 / 1080;
// The level frame (960 high) is centred in the taller window.
const LEVEL_OFFSET = (DESIGN_HEIGHT - 960) / 2;

function cssOf(x, y) {
  return { x: x / UNITS_PER_CSS_PIXEL, y: (DESIGN_HEIGHT - y) / UNITS_PER_CSS_PIXEL };
}

// A page of the game in test mode, its first second shown.
async function openGame(browser, origin, query) {
  const game = await h.openGame(browser, origin, `trace=console&${query}`, { viewport: VIEWPORT });
  await game.waitFrames(60);
  return game;
}

const PLAY = cssOf(320, 508);
const LEVEL_BUTTON = [null, { x: 107.7, y: 208.8 }, { x: 180, y: 208.8 }];

const suite = h.suite();

test('touch: Play, level 1, a swipe across the rope, the goal; a reload keeps level 2 open', async () => {
  const game = await openGame(suite.browser, suite.origin, 'screen=menu');
  await game.tap(PLAY);
  await game.waitForEvent((e) => e.event === 'scene' && e.name === 'levelLayer', 120);
  const touched = game.events().find((e) => e.event === 'touch' && e.phase === 'began');
  assert.ok(Math.abs(touched.x - 320) < 1 && Math.abs(touched.y - 508) < 1, JSON.stringify(touched));

  await game.waitFrames(40);
  await game.tap(LEVEL_BUTTON[1]);
  await game.waitForEvent((e) => e.event === 'level_start' && e.level === 1, 120);
  await game.waitFrames(40);
  // The rope of level 1 crosses y = 628 of its frame between x = 284 and 356.
  await game.swipe(cssOf(270, 628 + LEVEL_OFFSET), cssOf(370, 628 + LEVEL_OFFSET), 4);
  await game.waitForEvent((e) => e.event === 'cut', 10);
  await game.waitForEvent((e) => e.event === 'pass' && e.level === 1, 300);
  await game.waitForEvent((e) => e.event === 'save' && e.changed === 'level2=65535', 400);
  // Every save so far is in IndexedDB before the page goes.
  await game.page.waitForFunction(() => window.swingberrySyncsAsked > 0 &&
    window.swingberrySyncsDone === window.swingberrySyncsAsked, { timeout: 30000, polling: 20 });
  assert.deepStrictEqual(game.seen.errors, []);
  await game.page.close();

  const again = await openGame(suite.browser, suite.origin, 'screen=chapters');
  await again.tap(LEVEL_BUTTON[2]);
  await again.waitForEvent((e) => e.event === 'level_start' && e.level === 2, 120);
  await again.page.close();
});
