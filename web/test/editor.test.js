// The level editor in the browser: a level made by touch (the desktop's editor script) gives the desktop's
// trace and level file, is kept in IndexedDB, and after a reload "Your levels" lists it and plays it; a
// share code in the browser's clipboard is imported.
'use strict';
const assert = require('node:assert');
const path = require('node:path');
const { test } = require('node:test');
const h = require('./harness');

const WINDOW = '640x960';
const SCRIPT = 'tests/flows/level-editor.script';
// The script taps Save at frame 42 and Verify at 56; the browser has no solver process to verify with.
const FRAMES = 50;
const LEVEL = 'levels/level1.level';
// The first row of "Your levels" (its name, 190 units below the top) and the import button, in the page's
// pixels.
const FIRST_ROW = { x: 0.4 * 640, y: 190 };
const IMPORT = { x: 0.7 * 640, y: 960 - 100 };
// The desktop's editor flow: made by touch, proven by the solver, then shared (tests/flows).
const PROVEN_FRAMES = 1003;

const suite = h.suite();

test('a level made in the editor is saved as on the desktop; after a reload "Your levels" plays it', async () => {
  const editing = await h.openGame(suite.browser, suite.origin,
    `screen=editor&script=/${SCRIPT}&trace=console&frames=${FRAMES}&window=${WINDOW}`);
  assert.strictEqual(await h.waitForExit(editing.page, 120000), 0, editing.seen.lines.join('\n'));
  const desktop = h.desktopRun(['--screen', 'editor', '--script', path.join(h.ROOT, SCRIPT), '--frames',
    String(FRAMES), '--window', WINDOW, '--trace', 'OUT/trace.jsonl'], ['trace.jsonl', `data/${LEVEL}`]);
  assert.deepStrictEqual(editing.seen.trace, desktop['trace.jsonl'].toString('utf8').split('\n').filter((l) => l));
  assert.strictEqual((await editing.readFile(`/data/${LEVEL}`)).toString('utf8'),
    desktop[`data/${LEVEL}`].toString('utf8'));
  await editing.page.waitForFunction(() => window.swingberrySyncsAsked > 0 &&
    window.swingberrySyncsDone === window.swingberrySyncsAsked, { timeout: 30000, polling: 20 });
  assert.deepStrictEqual(editing.seen.errors, []);
  await editing.page.close();

  const list = await h.openGame(suite.browser, suite.origin, `screen=levels&trace=console&window=${WINDOW}`);
  await list.waitFrames(30);
  await list.page.mouse.click(FIRST_ROW.x, FIRST_ROW.y);
  await list.waitForEvent((e) => e.event === 'level_start', 120);
  assert.deepStrictEqual(list.seen.errors, []);
  await list.page.close();
});

test('a share code in the browser\'s clipboard is imported into "Your levels"', async () => {
  const made = h.desktopRun(['--screen', 'editor', '--script', path.join(h.ROOT, SCRIPT), '--frames',
    String(PROVEN_FRAMES), '--window', WINDOW, '--trace', 'OUT/trace.jsonl'], ['trace.jsonl', `data/${LEVEL}`]);
  const shared = made['trace.jsonl'].toString('utf8').split('\n').filter((l) => l).map((l) => JSON.parse(l))
    .find((e) => e.event === 'level_share');
  assert.ok(shared, 'the desktop shared no level');
  // Another player: a profile of its own, which lets the page read the clipboard.
  const player = await suite.browser.createBrowserContext();
  try {
    await player.overridePermissions(suite.origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    const list = await h.openGame(player, suite.origin, `screen=levels&trace=console&window=${WINDOW}`);
    await list.waitFrames(30);
    await list.page.evaluate((code) => navigator.clipboard.writeText(code), shared.code);
    await list.page.mouse.move(IMPORT.x, IMPORT.y);
    await list.page.mouse.down();
    await list.waitFrames(5);
    await list.page.mouse.up();
    await list.waitForEvent((e) => e.event === 'scene' && e.name === 'yourLevelsLayer' && e.frame > 30, 120);
    assert.strictEqual((await list.readFile(`/data/${LEVEL}`)).toString('utf8'), made[`data/${LEVEL}`].toString('utf8'));
    assert.deepStrictEqual(list.seen.errors, []);
  } finally {
    await player.close();
  }
});
