// A text field in the browser (the editor's Name): the page's hidden text input takes the focus while the
// field is open, so that a phone shows its keyboard; a desktop's keys and a phone keyboard's text, which
// comes without keys, each type once; the input lets go when the field ends.
'use strict';
const assert = require('node:assert');
const { test } = require('node:test');
const h = require('./harness');

const WINDOW = '640x960';
// The editor's Name button and its message row, in the page's pixels.
const NAME = { x: 592, y: 960 - 567 };
const MESSAGE = { x: 320, y: 960 - 136 };
const INPUT = 'swingberry-keyboard';

const suite = h.suite();

test('the editor\'s Name field types from keys and from a phone\'s keyboard, once each', async () => {
  const game = await h.openGame(suite.browser, suite.origin, `screen=editor&window=${WINDOW}`);
  const focused = () => game.page.evaluate(() => document.activeElement && document.activeElement.id);
  const said = (line) => game.seen.lines.filter((l) => l.startsWith('editor: ')).pop() === `editor: ${line}`;
  await game.waitFrames(30);
  await game.tap(NAME);
  await game.waitFrames(2);
  assert.strictEqual(await focused(), INPUT);

  // A focus outside a tap may not hold (iOS): the next tap focuses again.
  await game.page.evaluate(() => document.activeElement.blur());
  await game.tap(MESSAGE);
  assert.strictEqual(await focused(), INPUT);

  // The old name erased, then keys, a composed word, inserted text and Backspace.
  for (let i = 0; i < 'level1'.length; ++i) await game.page.keyboard.press('Backspace');
  await game.page.keyboard.type('cas');
  await game.cdp.send('Input.imeSetComposition', { text: 't', selectionStart: 1, selectionEnd: 1 });
  await game.cdp.send('Input.insertText', { text: 't' });
  // More than a text event holds (31 bytes), cut between characters; a name leaves the accents out.
  await game.cdp.send('Input.insertText', { text: `${'é'.repeat(16)}lx` });
  await game.page.keyboard.press('Backspace');
  await game.page.keyboard.type('e');
  await game.waitFrames(3);
  assert.ok(said('name: castle_   (Enter keeps it, Escape does not)'), game.seen.lines.join('\n'));
  await game.page.keyboard.press('Enter');
  await game.waitFrames(3);
  assert.ok(said('editing castle'), game.seen.lines.join('\n'));
  assert.notStrictEqual(await focused(), INPUT);
  assert.deepStrictEqual(game.seen.errors, []);
  await game.page.close();
});
