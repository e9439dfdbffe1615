// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tolvane's page in a real headless Chromium, driven over the DevTools protocol: the title
// screen pixel for pixel against the headless runner's capture of the same moment, the keys
// through to a quiz answer, and the tones the title queues.
//
// Settings (tests/web/run.sh sets them):
//   TOLVANE_PAGE_DIR   the built page (index.html, tolvane.js, tolvane.wasm)
//   TOLVANE_SCRIPT     the headless runner, tolvane-script
//   TOLVANE_CHROMIUM   the browser to start; "chromium" on PATH when unset
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { after, before, test } from 'node:test';
import { openBrowser } from './harness.mjs';

const pageDir = resolve(process.env.TOLVANE_PAGE_DIR ?? 'build-web/page');
const scriptRunner = resolve(process.env.TOLVANE_SCRIPT ?? 'build/tools/tolvane-script');
const chromiumPath = process.env.TOLVANE_CHROMIUM || 'chromium';
const width = 640;
const height = 350;

// ---- The headless runner's captures -------------------------------------------------------

// The runner's PNG as ImageMagick reads it (which ./test.sh installs): its size and its
// width * height * 3 bytes of RGB.
function readRgbPng(file) {
  const [pngWidth, pngHeight] = execFileSync('identify', ['-format', '%w %h', file])
    .toString()
    .split(' ')
    .map(Number);
  const rgb = execFileSync('convert', [file, '-depth', '8', 'rgb:-'], { maxBuffer: 1 << 24 });
  return { width: pngWidth, height: pngHeight, rgb };
}

// Runs the headless runner on a script in a fresh folder and returns that folder.
function runScript(lines) {
  const folder = mkdtempSync(join(tmpdir(), 'tolvane-web-ref-'));
  execFileSync(scriptRunner, [], { cwd: folder, input: lines.join('\n') + '\n' });
  return folder;
}

function readTones(file) {
  return readFileSync(file, 'utf8')
    .trim()
    .split('\n')
    .slice(1)
    .map((line) => {
      const [, frequency, ticks] = line.split(',').map(Number);
      return { frequencyHz: frequency, ticks };
    });
}

let opened;
let client;
let pageUrl;

before(async () => {
  opened = await openBrowser(pageDir, chromiumPath);
  ({ client, url: pageUrl } = opened);
  await client.Page.enable();
  await client.Runtime.enable();
});

after(async () => {
  await opened?.close();
});

// ---- Talking to the page ------------------------------------------------------------------

async function evaluate(expression) {
  const { result, exceptionDetails } = await client.Runtime.evaluate({
    expression,
    awaitPromise: true,
    returnByValue: true,
  });
  if (exceptionDetails) throw new Error(`in the page: ${JSON.stringify(exceptionDetails)}`);
  return result.value;
}

// Waits until the page expression is true; fails with what the page last said otherwise.
async function waitFor(expression, timeoutMs, what) {
  const deadline = Date.now() + timeoutMs;
  while (Date.now() < deadline) {
    if (await evaluate(`Boolean(${expression})`)) return;
    await new Promise((wake) => setTimeout(wake, 20));
  }
  const text = await evaluate('window.tolvane?.screenText?.() ?? "(no screen text)"');
  assert.fail(`${what} did not come within ${timeoutMs} ms; the screen reads:\n${text}`);
}

// Watches the canvas until every pixel equals the picture; resolves with the smallest number
// of differing pixels seen (0 when it matched).
async function watchForPicture(rgb, timeoutMs) {
  return evaluate(`(async () => {
    const want = Uint8Array.from(atob(${JSON.stringify(rgb.toString('base64'))}),
                                 (c) => c.charCodeAt(0));
    const context = document.getElementById('screen').getContext('2d');
    const deadline = performance.now() + ${timeoutMs};
    let fewest = ${width * height};
    while (performance.now() < deadline) {
      const have = context.getImageData(0, 0, ${width}, ${height}).data;
      let differing = 0;
      for (let p = 0; p < ${width * height}; ++p) {
        if (have[4 * p] !== want[3 * p] || have[4 * p + 1] !== want[3 * p + 1] ||
            have[4 * p + 2] !== want[3 * p + 2] || have[4 * p + 3] !== 255) ++differing;
      }
      fewest = Math.min(fewest, differing);
      if (differing === 0) return 0;
      await new Promise((wake) => setTimeout(wake, 5));
    }
    return fewest;
  })()`);
}

async function press(key) {
  const text = key.length === 1 ? key : undefined;
  await client.Input.dispatchKeyEvent({ type: 'keyDown', key, text });
  await client.Input.dispatchKeyEvent({ type: 'keyUp', key });
}

const screenText = () => evaluate('window.tolvane.screenText()');

// Waits until the screen shows the text somewhere.
const waitForText = (text, timeoutMs, what = text) =>
  waitFor(`window.tolvane.screenText().includes(${JSON.stringify(text)})`, timeoutMs, what);

// ---- The test -----------------------------------------------------------------------------

test('the page runs Tolvane as the headless runner does, from the title to a quiz answer', async (t) => {
  // The title at its first-use question, with the blinking marker off and then on; and the
  // main menu of someone who has used the program before.
  const reference = runScript([
    'run',
    'shot title-off.png',
    'wait 0.05',
    'shot title-on.png',
    'tones title.csv',
    'type y',
    'run',
    'shot menu.png',
    'type 0',
    'run',
    'type y',
    'run',
    'type a',
    'run',
    'type i',
    'run',
    'tones look.csv',
  ]);
  const titleOff = readRgbPng(join(reference, 'title-off.png'));
  const titleOn = readRgbPng(join(reference, 'title-on.png'));
  const menu = readRgbPng(join(reference, 'menu.png'));
  const titleTones = readTones(join(reference, 'title.csv'));
  const lookFogTone = readTones(join(reference, 'look.csv'))[titleTones.length];
  rmSync(reference, { recursive: true, force: true });
  assert.deepEqual([titleOff.width, titleOff.height], [width, height]);
  assert.notDeepEqual(titleOff.rgb, titleOn.rgb, 'the two captures show the marker off and on');

  await client.Page.navigate({ url: pageUrl });
  await waitFor('window.tolvane?.frames > 0', 20000, 'the first frame');

  await t.test('the title screen is the headless capture, pixel for pixel', async () => {
    // The title stands for a while and the horn tune plays before the question comes.
    assert.equal(await watchForPicture(titleOff.rgb, 30000), 0, 'pixels differing, marker off');
    assert.equal(await watchForPicture(titleOn.rgb, 5000), 0, 'pixels differing, marker on');
    assert.match(await screenText(), /Have you used this program before \? \(Y\/N\)/);
  });

  await t.test('the title queues the horn tune with the frequencies and lengths of the headless run', async () => {
    const tones = await evaluate('window.tolvane.tones.map((t) => ({frequencyHz: t.frequencyHz, ticks: t.ticks}))');
    assert.deepEqual(tones, titleTones);
    assert.ok(titleTones.length >= 3 && titleTones.every((tone) => tone.frequencyHz === 200));
  });

  await t.test('the page asks for a key to start the sound, and the first key starts it', async () => {
    assert.equal(await evaluate('window.tolvane.sound'), 'waiting');
    assert.equal(await evaluate('document.getElementById("status").hidden'), false);
    assert.match(await evaluate('document.getElementById("status").textContent'), /key to start the sound/);
    await press('y');
    await waitFor('window.tolvane.sound === "running"', 5000, 'the sound');
    assert.equal(await evaluate('document.getElementById("status").hidden'), true);
  });

  await t.test('"y" leads to the main menu, pixel for pixel', async () => {
    assert.equal(await watchForPicture(menu.rgb, 10000), 0, 'pixels differing at the main menu');
    assert.match(await screenText(), /M E N U/);
  });

  await t.test('Look sounds the fog signal of the headless run through the audio clock', async () => {
    for (const [key, shown] of [
      ['0', 'Is this correct ? (Y/N)'],
      ['y', 'Enter letter to LOOK at a vessel'],
      ['a', 'Press key to select your option'],
    ]) {
      await press(key);
      await waitForText(shown, 10000);
    }
    // After two seconds of silence the audio rests; the fog signal wakes it.
    await waitFor('window.tolvane.sound === "suspended"', 10000, 'the audio resting in silence');
    const before = await evaluate('window.tolvane.tones.length');
    await press('i');
    await waitFor(`window.tolvane.tones.length > ${before}`, 5000, 'the fog signal');
    const fogTone = await evaluate(`(({frequencyHz, ticks}) => ({frequencyHz, ticks}))(window.tolvane.tones[${before}])`);
    assert.deepEqual(fogTone, lookFogTone);
    // The blast is rendered in blocks that follow each other without a gap on the audio
    // clock, as long as the tone, at its pitch.
    const seconds = fogTone.ticks / 18.2065;
    await waitFor(`window.tolvane.blockLog.reduce((s, b) => s + b.samples / b.rateHz, 0) >= ${seconds}`,
                  seconds * 1000 + 5000, 'the whole blast rendered');
    const blocks = await evaluate('window.tolvane.blockLog');
    assert.equal(await evaluate('window.tolvane.blocks'), blocks.length, 'every block logged');
    for (let i = 1; i < blocks.length; ++i) {
      const expected = blocks[i - 1].atS + blocks[i - 1].samples / blocks[i - 1].rateHz;
      assert.ok(Math.abs(blocks[i].atS - expected) < 1e-6, `block ${i} starts at ${blocks[i].atS}, not ${expected}`);
    }
    const rendered = blocks.reduce((sum, block) => sum + block.samples / block.rateHz, 0);
    const blockSeconds = blocks[0].samples / blocks[0].rateHz;
    assert.ok(rendered < seconds + 2 * blockSeconds, `${rendered} s rendered for a ${seconds} s tone`);
    // Inner blocks only: the first and last hold the fades and the silence around the tone.
    const inner = blocks.slice(1, -1);
    const rises = inner.reduce((sum, block) => sum + block.rises, 0);
    const pitch = rises / inner.reduce((sum, block) => sum + block.samples / block.rateHz, 0);
    assert.ok(Math.abs(pitch - fogTone.frequencyHz) < 2, `sounds at ${pitch} Hz`);
    assert.equal(await evaluate('window.tolvane.sound'), 'running');
    await press('q');
    await waitForText('M E N U', 15000, 'the main menu again');
  });

  await t.test('a level 1 quiz opens and takes an answer', async () => {
    await press('1');
    await waitForText('Is this correct ? (Y/N)', 5000, 'the confirmation');
    await press('y');
    await waitForText('What type of vessel is it ?', 10000, 'the first question');
    await press('a');
    await waitFor('/CORRECT - 2 points|INCORRECT - Have another LOOK!/.test(window.tolvane.screenText())', 5000, 'the verdict on "A"');
    assert.match(await screenText(), /Input your answer or <Q>uit\s+A/);
  });

  await t.test('keys the program takes do not scroll or leave the page', async () => {
    const defaultPrevented = await evaluate(`(() => {
      const keys = ['ArrowDown', ' ', 'PageDown', 'Tab', 'End'];
      return keys.map((key) => {
        const event = new KeyboardEvent('keydown', {key, cancelable: true});
        window.dispatchEvent(event);
        return event.defaultPrevented;
      });
    })()`);
    assert.deepEqual(defaultPrevented, [true, true, true, true, true]);
  });

  await t.test('the quiz quits to the menu, "5" ends the program and the page says so', async () => {
    // The quiz's path depends on its random picks: "Q" answers or quits until the results page.
    for (let tries = 0; tries < 10; ++tries) {
      if ((await screenText()).includes('Press <SPACEBAR')) break;
      await press('q');
      await new Promise((wake) => setTimeout(wake, 500));
    }
    await press(' ');
    await waitForText('M E N U', 10000, 'the main menu after the quiz');
    await press('5');
    await waitForText('Is this correct ? (Y/N)', 5000, 'the confirmation');
    await press('y');
    await waitForText('E N D    O F     P R O G R A M', 5000, 'the end screen');
    assert.equal(await evaluate('window.tolvane.state'), 'running', 'the end screen stands a while');
    await waitFor('window.tolvane.state === "ended"', 15000, 'the end of the program');
    assert.match(await screenText(), /E N D    O F     P R O G R A M/, 'the end screen stays shown');
    assert.equal(await evaluate('document.getElementById("status").hidden'), false);
    assert.match(await evaluate('document.getElementById("status").textContent'), /has ended.*Reload/);
  });
});
