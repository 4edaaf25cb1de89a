// The browser draws the main menu and level 1 as the desktop's headless software renderer does: a frame
// saved in test mode (?screenshot=N, read back from the canvas) is close to the desktop's of the same frame.
'use strict';
const assert = require('node:assert');
const { test } = require('node:test');
const h = require('./harness');

const FRAME = 90;
const WINDOW = '640x960';

const suite = h.suite();

for (const [name, query, options] of [
  ['main menu', 'screen=menu', ['--screen', 'menu']],
  ['level 1', 'level=1', ['--level', '1']],
  ['"Your levels" screen', 'screen=levels', ['--screen', 'levels']],
  ['level editor', 'screen=editor', ['--screen', 'editor']],
]) {
  test(`the ${name} at frame ${FRAME} looks as on the desktop`, async () => {
    const game = await h.openGame(suite.browser, suite.origin,
      `${query}&frames=${FRAME + 1}&window=${WINDOW}&screenshot=${FRAME}`);
    assert.strictEqual(await h.waitForExit(game.page, 120000), 0, game.seen.lines.join('\n'));
    const web = await game.readFile(`/run/frame-${FRAME}.png`);
    const desktop = h.desktopRun(['--window', WINDOW, '--frames', String(FRAME + 1),
      '--screenshot', `${FRAME}:OUT/frame.png`, ...options], ['frame.png'])['frame.png'];
    const result = await h.compareImages(game.page, web, desktop);
    await game.page.close();
    assert.ok(h.looksAlike(result), JSON.stringify(result));
  });
}
