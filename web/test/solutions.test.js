// Level solutions played in the browser's test mode pass with every reward and give the desktop's
// headless trace, event for event.
'use strict';
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const { test, before, after } = require('node:test');
const h = require('./harness');

const LEVELS = [1, 12, 28, 48];
const PASS_MARGIN = 60;
const WINDOW = '640x960';

function scriptOf(level) {
  return `tests/solutions/level${String(level).padStart(2, '0')}.txt`;
}

function framesFor(level) {
  const text = fs.readFileSync(path.join(h.ROOT, scriptOf(level)), 'utf8');
  const mark = /# passes at frame (\d+)/.exec(text);
  assert.ok(mark, `${scriptOf(level)} says at which frame it passes`);
  return Number(mark[1]) + PASS_MARGIN;
}

function desktopTrace(level, frames) {
  const out = h.desktopRun(['--level', String(level), '--frames', String(frames), '--window', WINDOW,
    '--script', path.join(h.ROOT, scriptOf(level)), '--trace', 'OUT/trace.jsonl'], ['trace.jsonl']);
  return out['trace.jsonl'].toString('utf8').split('\n').filter((line) => line);
}

function verdict(lines, level) {
  const events = lines.map((line) => JSON.parse(line));
  const pass = events.find((e) => e.event === 'pass' && e.level === level);
  const rewards = events.filter((e) => e.event === 'reward' && (!pass || e.frame <= pass.frame)).pop();
  return { passed: Boolean(pass), collected: rewards ? rewards.collected : 0, placed: rewards ? rewards.placed : -1 };
}

let served;
before(async () => { served = await h.startServer(); });
after(() => served.server.close());

test('solutions in the browser', { concurrency: LEVELS.length }, async (t) => {
  await Promise.all(LEVELS.map((level) =>
    t.test(`level ${level}`, async () => {
      const frames = framesFor(level);
      const browser = await h.launchBrowser();
      try {
        const page = await browser.newPage();
        await page.setViewport({ width: 640, height: 960 });
        const seen = h.watchConsole(page);
        await page.goto(`${served.origin}/?level=${level}&script=/${scriptOf(level)}&trace=console` +
          `&frames=${frames}&window=${WINDOW}`);
        assert.strictEqual(await h.waitForExit(page, 15 * 60 * 1000), 0, seen.lines.join('\n'));
        assert.deepStrictEqual(seen.errors, []);
        const result = verdict(seen.trace, level);
        assert.ok(result.passed, `level ${level} is not passed`);
        assert.strictEqual(result.collected, result.placed, `level ${level}: a reward is left`);
        assert.deepStrictEqual(seen.trace, desktopTrace(level, frames));
      } finally {
        await browser.close();
      }
    })));
});
