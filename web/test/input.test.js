// The desktop browser's and the phone's other inputs, in level 1 and on the menus: device motion (asked
// for at the first gesture, iOS's signs turned round) and held arrow keys as tilt, the mouse as a finger,
// Escape, Backspace and the browser's back button as the back key.
'use strict';
const assert = require('node:assert');
const { test } = require('node:test');
const h = require('./harness');

const WINDOW = '640x960';
const STATE_FRAME = 90;
const TILT_FROM = 20;
const TILT_FRAMES = 30;
// How far half a second of tilting by half a g swings the orange from where it hangs at rest.
const SWING = 20;
const IPHONE = 'Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) ' +
  'Version/17.0 Mobile/15E148 Safari/604.1';

const suite = h.suite();
const none = async () => {};

// One device motion event per animation frame, `frames` of them: gravity along the device's axes in m/s^2.
function tilt(game, reading, frames) {
  return game.page.evaluate((g, n) => new Promise((resolve) => {
    let sent = 0;
    const send = () => {
      window.dispatchEvent(new DeviceMotionEvent('devicemotion', { accelerationIncludingGravity: g }));
      if (++sent < n) requestAnimationFrame(send); else resolve();
    };
    send();
  }), reading, frames);
}

// iOS's permission question, answered `answer`; the first `refusals` questions fail as iOS's do when asked
// outside a gesture that activates the page (a swipe's end). The page's questions are counted.
function askedPermission(answer, refusals = 0) {
  return async (page) => {
    await page.setUserAgent(IPHONE);
    await page.evaluateOnNewDocument((reply, failing) => {
      window.permissionQuestions = 0;
      DeviceMotionEvent.requestPermission = () => {
        window.permissionQuestions += 1;
        if (window.permissionQuestions <= failing) return Promise.reject(new DOMException('no gesture', 'NotAllowedError'));
        return Promise.resolve(reply);
      };
    }, answer, refusals);
  };
}

// Level 1 in test mode with `prepare` before the page loads and `act` while it runs: its state at
// STATE_FRAME.
async function levelOneState(prepare, act) {
  const game = await h.openGame(suite.browser, suite.origin,
    `level=1&trace=console&frames=${STATE_FRAME + 2}&window=${WINDOW}&state=${STATE_FRAME}`, { prepare });
  try {
    await game.waitUntilFrame(10);
    await act(game);
    assert.strictEqual(await h.waitForExit(game.page, 120000), 0, game.seen.lines.join('\n'));
    assert.deepStrictEqual(game.seen.errors, []);
    const state = JSON.parse((await game.readFile(`/run/state-${STATE_FRAME}.json`)).toString('utf8'));
    const questions = await game.page.evaluate(() => window.permissionQuestions);
    return { state, questions };
  } finally {
    await game.page.close();
  }
}

function heroX(state) {
  return state.bodies.find((body) => body.kind === 80).x;
}

test('tilt: device motion once a gesture has asked for it, iOS signs and permission, held arrow keys', async (t) => {
  const resting = JSON.parse(h.desktopRun(['--level', '1', '--frames', String(STATE_FRAME + 2), '--window', WINDOW,
    '--state', `${STATE_FRAME}:OUT/state.json`], ['state.json'])['state.json'].toString('utf8'));
  const rest = heroX(resting);
  const key = async (game) => game.page.keyboard.press('Space');
  const click = async (game) => game.page.mouse.click(20, 20);
  const twoClicks = async (game) => {
    await click(game);
    await game.waitFrames(2);
    await click(game);
  };
  // Right edge down: Android reports gravity along -x, iOS along +x.
  const right = { x: -4.9, y: 8.5, z: 0 };
  const left = { x: 4.9, y: 8.5, z: 0 };
  const iosRight = { x: 4.9, y: -8.5, z: 0 };
  const cases = [
    // name, before the page loads, the gesture, the tilt, where the orange is, permission questions
    ['motion before any gesture is not read', none, none, right, 'rest'],
    ['a key, then the right edge down', none, key, right, 'right'],
    ['a click, then the left edge down', none, click, left, 'left'],
    ['iOS: the first tap asks once, granted; its signs are turned round', askedPermission('granted'), click, iosRight,
      'right', 1],
    ['iOS: permission refused', askedPermission('denied'), click, iosRight, 'rest', 1],
    ['iOS: a question that could not be asked is asked again at the next gesture', askedPermission('granted', 1),
      twoClicks, iosRight, 'right', 2],
    ['the right arrow key held', none, none, 'ArrowRight', 'right'],
  ];
  for (const [name, prepare, gesture, reading, where, questions] of cases) {
    await t.test(name, async () => {
      const run = await levelOneState(prepare, async (game) => {
        await gesture(game);
        await game.waitUntilFrame(TILT_FROM);
        if (typeof reading === 'string') {
          await game.page.keyboard.down(reading);
          await game.waitFrames(TILT_FRAMES);
          await game.page.keyboard.up(reading);
        } else {
          await tilt(game, reading, TILT_FRAMES);
        }
      });
      const x = heroX(run.state);
      if (where === 'rest') assert.deepStrictEqual(run.state, resting);
      if (where === 'right') assert.ok(x > rest + SWING, `${x} is not right of ${rest}`);
      if (where === 'left') assert.ok(x < rest - SWING, `${x} is not left of ${rest}`);
      if (questions !== undefined) assert.strictEqual(run.questions, questions);
    });
  }
});

test('the mouse is a finger: a stroke across the rope of level 1 cuts it and the level is passed', async () => {
  const game = await h.openGame(suite.browser, suite.origin, `level=1&trace=console&window=${WINDOW}`);
  await game.waitFrames(60);
  // The page shows the frame at 1:1; the rope crosses y = 628 (from the bottom) between x = 284 and 356.
  await game.swipe({ x: 270, y: 960 - 628 }, { x: 370, y: 960 - 628 }, 4, true);
  const began = game.events().find((e) => e.event === 'touch' && e.phase === 'began');
  assert.ok(began && began.id === 0 && Math.abs(began.x - 270) < 1 && Math.abs(began.y - 628) < 1,
    JSON.stringify(began));
  await game.waitForEvent((e) => e.event === 'cut', 10);
  await game.waitForEvent((e) => e.event === 'pass' && e.level === 1, 300);
  assert.deepStrictEqual(game.seen.errors, []);
  await game.page.close();
});

// Ends the page's run: the trace without its frame numbers.
async function eventsOf(game) {
  assert.strictEqual(await h.waitForExit(game.page, 120000), 0, game.seen.lines.join('\n'));
  return game.events().map(({ frame, ...rest }) => JSON.stringify(rest));
}

test('the back key: Escape, Backspace and the browser\'s back, as on the desktop', async (t) => {
  const FRAMES = 150;
  const backKey = {
    Escape: (game) => game.page.keyboard.press('Escape'),
    Backspace: (game) => game.page.keyboard.press('Backspace'),
    'the browser\'s back': (game) => game.page.evaluate(() => history.back()),
  };
  for (const [name, back] of Object.entries(backKey)) {
    await t.test(`${name}: the level board goes to the main menu; a level stays; the page stays`, async () => {
      for (const [screen, leaves] of [['screen=chapters', true], ['level=1', false]]) {
        const game = await h.openGame(suite.browser, suite.origin, `${screen}&trace=console&frames=${FRAMES}`);
        const address = game.page.url();
        await game.waitUntilFrame(30);
        await back(game);
        await eventsOf(game);
        const menu = game.events().some((e) => e.event === 'scene' && e.name === 'mainMenuLayer');
        assert.strictEqual(menu, leaves, `${screen}: ${game.seen.trace.join(' ')}`);
        assert.strictEqual(game.page.url(), address);
        await game.page.close();
      }
    });
  }

  await t.test('the main menu: the first back key tries an interstitial, the second shows the exit notice', async () => {
    const SHOT = FRAMES - 1;
    const game = await h.openGame(suite.browser, suite.origin,
      `screen=menu&trace=console&frames=${FRAMES}&window=${WINDOW}&screenshot=${SHOT}`);
    for (const frame of [30, 60]) {
      await game.waitUntilFrame(frame);
      await backKey.Escape(game);
    }
    const events = await eventsOf(game);
    const web = await game.readFile(`/run/frame-${SHOT}.png`);
    const script = '30 key down back\n31 key up back\n60 key down back\n61 key up back\n';
    const desktop = h.desktopRun(['--screen', 'menu', '--window', WINDOW, '--frames', String(FRAMES),
      '--script', `OUT/keys.txt`, '--trace', 'OUT/trace.jsonl', '--screenshot', `${SHOT}:OUT/frame.png`],
    ['trace.jsonl', 'frame.png'], { 'keys.txt': script });
    const desktopEvents = desktop['trace.jsonl'].toString('utf8').split('\n').filter((line) => line)
      .map((line) => { const { frame, ...rest } = JSON.parse(line); return JSON.stringify(rest); });
    assert.deepStrictEqual(events, desktopEvents);
    const difference = await h.compareImages(game.page, web, desktop['frame.png']);
    await game.page.close();
    assert.ok(h.looksAlike(difference), JSON.stringify(difference));
  });

  await t.test('yes on the exit notice closes the game: the page says so, back leaves again, a tap plays', async () => {
    const game = await h.openGame(suite.browser, suite.origin, `screen=menu&window=${WINDOW}`);
    await game.waitFrames(30);
    await backKey.Escape(game);
    await game.waitFrames(10);
    await backKey.Escape(game);
    // The notice's "yes" sits left of "no", both 120 units wide and as far apart, at 0.45 of the height.
    await game.waitFrames(40);
    await game.page.mouse.click(320 - 120, 960 - 0.45 * 960);
    await game.page.waitForFunction(() => window.swingberryExit === 0, { timeout: 30000, polling: 20 });
    assert.match(await game.page.$eval('#status', (element) => element.textContent), /closed/);
    assert.strictEqual(await game.page.evaluate(() => history.state), null);
    await Promise.all([game.page.waitForNavigation(), game.page.mouse.click(320, 480)]);
    await game.page.waitForFunction(() => (window.swingberryFrames || 0) > 10, { timeout: 60000, polling: 20 });
    assert.deepStrictEqual(game.seen.errors, []);
    await game.page.close();
  });
});
