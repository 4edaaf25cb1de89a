// The level editor in the browser: a level made by touch (the desktop's editor script) gives the desktop's
// trace and level file, is kept in IndexedDB, and after a reload "Your levels" lists it and plays it.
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
// The first row of "Your levels": its name, 190 units below the top.
const FIRST_ROW = { x: 0.4 * 640, y: 190 };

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
