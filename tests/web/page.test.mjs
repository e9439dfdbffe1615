// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tolvane's page in a real headless Chromium, driven over the DevTools protocol: the title
// screen pixel for pixel against the headless runner's capture of the same moment, the keys
// through to a quiz answer, and the tones the title queues; then on an emulated phone with
// taps on the on-screen keys alone, the screen's text and captions for assistive technology,
// the layout at four sizes; the learner's record kept in the browser across reloads, the
// "Review" button and a newer record left alone; the service worker that starts the page
// with the server gone; and, in a browser of its own, the first tap or click of a fresh page
// landing where it was aimed at four sizes, the choices of the controls kept across a reload,
// the focus frame shown for the keyboard only, and the page's heading, landmark, maskable icon
// and deferred program.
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
import { deletePageRecord, openBrowser, pageEvaluator, waitUntil } from './harness.mjs';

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
let evaluate;
// Every request of the page's that failed or was answered with an error, while the server ran.
const failedRequests = [];

before(async () => {
  opened = await openBrowser(pageDir, chromiumPath);
  ({ client, url: pageUrl } = opened);
  evaluate = pageEvaluator(client);
  await client.Page.enable();
  await client.Runtime.enable();
  await client.Network.enable();
  client.Network.responseReceived(({ response }) => {
    if (response.status >= 400) failedRequests.push(`${response.status} ${response.url}`);
  });
  client.Network.loadingFailed(({ errorText, requestId }) => {
    if (opened.server) failedRequests.push(`${errorText} (request ${requestId})`);
  });
});

after(async () => {
  await opened?.close();
});

// ---- Talking to the page ------------------------------------------------------------------

// Waits until the page expression is true; fails with what the page last said otherwise.
const waitFor = (expression, timeoutMs, what) =>
  waitUntil(evaluate, expression, timeoutMs, async () => {
    const text = await evaluate('window.tolvane?.screenText?.() ?? "(no screen text)"');
    assert.fail(`${what} did not come within ${timeoutMs} ms; the screen reads:\n${text}`);
  });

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

// The middle of the element the selector finds, in CSS pixels of the viewport.
async function centreOf(selector) {
  const centre = await evaluate(`(() => {
    const element = document.querySelector(${JSON.stringify(selector)});
    if (!element || element.getClientRects().length === 0) return null;
    const box = element.getBoundingClientRect();
    return {x: box.x + box.width / 2, y: box.y + box.height / 2};
  })()`);
  assert.ok(centre, `${selector} is shown`);
  return centre;
}

async function click(selector) {
  const { x, y } = await centreOf(selector);
  for (const type of ['mousePressed', 'mouseReleased']) {
    await client.Input.dispatchMouseEvent({ type, x, y, button: 'left', clickCount: 1 });
  }
}

// A finger's tap on the on-screen key of that name.
async function tap(label) {
  await waitFor(`window.tolvane.keysOffered.includes(${JSON.stringify(label)})`, 10000,
                `the key "${label}"`);
  const index = await evaluate(`window.tolvane.keysOffered.indexOf(${JSON.stringify(label)})`);
  const { x, y } = await centreOf(`#keys button:nth-child(${index + 1})`);
  await client.Input.dispatchTouchEvent({ type: 'touchStart', touchPoints: [{ x, y }] });
  await client.Input.dispatchTouchEvent({ type: 'touchEnd', touchPoints: [] });
}

const offered = () => evaluate('window.tolvane.keysOffered');

// Waits until the screen shows the text somewhere.
const waitForText = (text, timeoutMs, what = text) =>
  waitFor(`window.tolvane?.screenText?.().includes(${JSON.stringify(text)})`, timeoutMs, what);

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

  await t.test('keys the program takes do not scroll the page; Tab leaves it for the buttons', async () => {
    // The quiz's answer does not take Tab, so Tab moves on to the page's buttons.
    assert.ok(!(await evaluate('window.tolvane.keysOffered')).includes('Tab'));
    const defaultPrevented = await evaluate(`(() => {
      const keys = ['ArrowDown', ' ', 'PageDown', 'End', 'Tab'];
      return keys.map((key) => {
        const event = new KeyboardEvent('keydown', {key, cancelable: true});
        window.dispatchEvent(event);
        return event.defaultPrevented;
      });
    })()`);
    assert.deepEqual(defaultPrevented, [true, true, true, true, false]);
  });

  await t.test('with a mouse the keys are hidden until "Keys" shows them', async () => {
    assert.equal(await evaluate('matchMedia("(pointer: coarse)").matches'), false);
    assert.equal(await evaluate('document.getElementById("keys").hidden'), true);
    await click('#keys-toggle');
    assert.equal(await evaluate('document.getElementById("keys").hidden'), false);
    assert.equal(await evaluate('document.getElementById("keys-toggle").getAttribute("aria-pressed")'), 'true');
    // A click gives the keyboard back to the program's screen.
    assert.equal(await evaluate('document.activeElement.id'), 'stage');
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

// ---- On a phone, with a screen reader, at four sizes, offline ------------------------------

const phone = { width: 390, height: 844 };
const sizes = [phone, { width: 844, height: 390 }, { width: 768, height: 1024 }, { width: 1280, height: 960 }];

async function emulate({ width, height }, touch) {
  await client.Emulation.setDeviceMetricsOverride({ width, height, deviceScaleFactor: 1, mobile: touch });
  await client.Emulation.setTouchEmulationEnabled({ enabled: touch, maxTouchPoints: touch ? 5 : 1 });
}

// A hash of the canvas's rows from the top down to y, to tell whether the picture there moves.
const pictureHash = (rows) => evaluate(`(() => {
  const data = document.getElementById('screen').getContext('2d').getImageData(0, 0, 640, ${rows}).data;
  let hash = 0;
  for (let i = 0; i < data.length; i += 4) hash = (hash * 31 + data[i] + 7 * data[i + 1] + 13 * data[i + 2]) | 0;
  return hash;
})()`);

async function pictureMoves(rows, seconds) {
  const seen = new Set();
  for (let look = 0; look < 8; ++look) {
    seen.add(await pictureHash(rows));
    await new Promise((wake) => setTimeout(wake, (seconds * 1000) / 8));
  }
  return seen.size > 1;
}

// The names of the accessibility tree's nodes of one role.
async function namesOfRole(role) {
  const { nodes } = await client.Accessibility.getFullAXTree();
  return nodes.filter((node) => node.role?.value === role).map((node) => node.name?.value ?? '');
}

// At each of the four sizes nothing scrolls, nothing covers the picture, and every button is
// inside the page and large enough for a finger; portrait puts the keys under the picture,
// landscape beside it. Ends at the phone's size.
async function checkLayoutAtEverySize() {
  const keyCount = (await offered()).length;
  for (const size of sizes) {
    const touch = size.width < 1000;
    await emulate(size, touch);
    await evaluate('new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)))');
    const layout = await evaluate(`(() => {
      const box = (element) => element.getBoundingClientRect().toJSON();
      const screen = box(document.getElementById('screen'));
      const shown = [...document.querySelectorAll('button, #caption')].filter((e) => e.getClientRects().length);
      return {
        scroll: [document.scrollingElement.scrollWidth, document.scrollingElement.scrollHeight],
        viewport: [innerWidth, innerHeight],
        screen,
        keys: box(document.getElementById('keys')),
        items: shown.map((e) => ({name: e.id || e.textContent, tag: e.tagName, ...box(e)})),
      };
    })()`);
    const what = `at ${size.width} x ${size.height}`;
    assert.deepEqual(layout.scroll, layout.viewport, `nothing scrolls ${what}`);
    assert.equal(layout.items.filter((item) => item.tag === 'BUTTON').length, keyCount + 5,
                 `every key and control shown ${what}`);
    for (const item of layout.items) {
      const inside = item.left >= 0 && item.top >= 0 && item.right <= size.width && item.bottom <= size.height;
      assert.ok(inside, `"${item.name}" lies inside the page ${what}`);
      if (item.tag === 'BUTTON') {
        assert.ok(item.width >= 44 && item.height >= 44, `"${item.name}" is ${item.width} x ${item.height} ${what}`);
      }
      const overlaps = item.left < layout.screen.right && layout.screen.left < item.right &&
                       item.top < layout.screen.bottom && layout.screen.top < item.bottom;
      assert.ok(!overlaps, `"${item.name}" stays off the picture ${what}`);
    }
    const { screen, keys } = layout;
    assert.ok(Math.abs(screen.width / screen.height - 4 / 3) < 0.01, `the picture at 4:3 ${what}`);
    if (size.height > size.width) {
      // Portrait: the picture across the full width at the top, the keys below it.
      assert.ok(screen.top < 10 && screen.width >= size.width - 10, `the picture across the top ${what}`);
      assert.ok(keys.top >= screen.bottom, `the keys below the picture ${what}`);
    } else {
      // Landscape: the picture as large as the height allows beside the keys.
      assert.ok(keys.left >= screen.right, `the keys beside the picture ${what}`);
      assert.ok(screen.height >= Math.min(size.height - 60, ((size.width - 250) * 3) / 4), `the picture's height ${what}`);
    }
  }
  await emulate(phone, true);
}

test('on a phone, taps on the on-screen keys alone go from the title to a quiz answer', async (t) => {
  await emulate(phone, true);
  await client.Emulation.setFocusEmulationEnabled({ enabled: true });
  await client.Page.navigate({ url: pageUrl });
  await waitFor('window.tolvane?.frames > 0', 20000, 'the first frame');

  await t.test('the keys show at once where fingers tap, with the page focused on the screen', async () => {
    assert.equal(await evaluate('matchMedia("(pointer: coarse)").matches'), true);
    assert.equal(await evaluate('document.getElementById("keys").hidden'), false);
    assert.equal(await evaluate('document.activeElement.id'), 'stage');
  });

  await t.test('the title says its horn tune in words while it plays', async () => {
    await waitFor('window.tolvane.caption === "horn tune"', 15000, 'the horn tune caption');
    assert.equal(await evaluate('document.getElementById("caption").textContent'), 'horn tune');
    assert.equal(await evaluate('document.getElementById("sound-news").textContent'), 'horn tune');
  });

  await t.test('a yes/no question offers exactly "Y" and "N"', async () => {
    await waitForText('Have you used this program before ? (Y/N)', 20000);
    await waitFor('window.tolvane.keysOffered.length > 0', 5000, 'the keys of the question');
    assert.deepEqual([...(await offered())].sort(), ['N', 'Y']);
  });

  await t.test('the main menu offers exactly "0" to "5", and its lines are text in the page', async () => {
    await tap('Y');
    await waitForText('M E N U', 10000, 'the main menu');
    await waitFor('window.tolvane.keysOffered.includes("5")', 5000, 'the menu keys');
    assert.deepEqual(await offered(), ['0', '1', '2', '3', '4', '5']);
    const line = 'To enter your choice PRESS 0, 1, 2, 3, 4 or 5.';
    await waitFor(`window.tolvane.screenLines.includes(${JSON.stringify(line)})`, 5000, 'the menu as text');
    const texts = await namesOfRole('StaticText');
    for (const expected of ['M E N U', '5. To END program', line]) {
      assert.ok(texts.includes(expected), `the accessibility tree holds "${expected}"`);
    }
    // The live region says what the new screen brought, once it has settled.
    assert.match(await evaluate('document.getElementById("screen-news").textContent'), /M E N U/);
    assert.ok((await namesOfRole('image')).some((name) => /Tolvane's screen/.test(name)));
    assert.ok((await namesOfRole('application')).some((name) => /Tolvane/.test(name)));
    const buttons = await namesOfRole('button');
    for (const control of ['Sound on/off', 'Full screen', 'Keys', 'Captions', '0', '5']) {
      assert.ok(buttons.includes(control), `a button named "${control}"`);
    }
  });

  await t.test('Look: the fishing vessel, her purse-seine lights and her fog signal in words', async () => {
    await tap('0');
    await waitForText('Is this correct ? (Y/N)', 5000);
    assert.deepEqual([...(await offered())].sort(), ['N', 'Y']);
    await tap('Y');
    await waitForText('Enter letter to LOOK at a vessel', 10000);
    await tap('C');
    await waitForText('Press key to select your option', 10000);
    assert.match(await screenText(), /FISHING other/);
    // The picture strip stands still until the purse-seine lights flash.
    assert.equal(await pictureMoves(250, 1.2), false, 'nothing moves before "J"');
    await tap('J');
    assert.equal(await pictureMoves(250, 2), true, 'the purse-seine lights flash');
    await tap('I');
    await waitFor('/prolonged blast/.test(window.tolvane.caption)', 5000, 'the fog signal caption');
    const caption = await evaluate('window.tolvane.caption');
    assert.equal(caption, 'one prolonged blast and two short blasts, every 2 minutes');
    assert.equal(await evaluate('document.getElementById("caption").textContent'), caption);
    assert.equal(await evaluate('document.getElementById("sound-news").textContent'), caption);
    // "Captions" hides the line under the picture; the live region stays.
    await tap('Q');
    await evaluate('document.getElementById("captions-toggle").click()');
    assert.equal(await evaluate('getComputedStyle(document.getElementById("caption")).visibility'), 'hidden');
    assert.equal(await evaluate('document.getElementById("sound-news").textContent'), caption);
    await evaluate('document.getElementById("captions-toggle").click()');
    assert.equal(await evaluate('getComputedStyle(document.getElementById("caption")).visibility'), 'visible');
    await waitFor('window.tolvane.caption === ""', 20000, 'the end of the fog signal');
    await waitForText('M E N U', 10000, 'the main menu after "Q"');
  });

  await t.test('a level 1 quiz question is answered by a tap', async (question) => {
    await tap('1');
    await waitForText('Is this correct ? (Y/N)', 5000);
    await tap('Y');
    await waitForText('What type of vessel is it ?', 15000, 'the first question');
    await waitFor('window.tolvane.keysOffered.includes("R")', 5000, 'the answer keys');
    assert.deepEqual(await offered(), [...'ABCDEFGHIJKLMNOPQR']);
    // The most keys any screen offers: the eighteen answers of a first attempt.
    await question.test('at each of four sizes nothing scrolls, nothing covers the picture and every button takes a finger',
                        checkLayoutAtEverySize);
    await tap('A');
    await waitFor('/CORRECT - 2 points|INCORRECT - Have another LOOK!/.test(window.tolvane.screenText())', 5000,
                  'the verdict on "A"');
    assert.equal(await evaluate('window.tolvane.keyEvents'), 0, 'no key events at all');
  });

  await t.test('"Sound on/off" turns the program\'s sound off and on again', async () => {
    const pressed = () => evaluate('document.getElementById("sound-toggle").getAttribute("aria-pressed")');
    assert.equal(await evaluate('window.tolvane.muted'), false);
    assert.equal(await pressed(), 'true');
    for (const muted of [true, false]) {
      const { x, y } = await centreOf('#sound-toggle');
      await client.Input.dispatchTouchEvent({ type: 'touchStart', touchPoints: [{ x, y }] });
      await client.Input.dispatchTouchEvent({ type: 'touchEnd', touchPoints: [] });
      await waitFor(`window.tolvane.muted === ${muted}`, 2000, `the sound ${muted ? 'off' : 'on'}`);
      assert.equal(await pressed(), String(!muted));
    }
  });
});

// ---- The learner's record in the browser -------------------------------------------------

// The page's record as the browser holds it: every quiz and every answer, in the order kept.
const keptRecord = () => evaluate(`new Promise((resolve, reject) => {
  const opening = indexedDB.open('tolvane-record');
  opening.onerror = () => reject(opening.error);
  opening.onsuccess = () => {
    const database = opening.result;
    const names = [...database.objectStoreNames];
    if (!names.includes('answers')) {
      database.close();
      return resolve({version: database.version, quizzes: [], answers: []});
    }
    const transaction = database.transaction(['quizzes', 'answers'], 'readonly');
    const quizzes = transaction.objectStore('quizzes').getAll();
    const answers = transaction.objectStore('answers').getAll();
    transaction.oncomplete = () => {
      database.close();
      resolve({version: database.version, quizzes: quizzes.result, answers: answers.result});
    };
  };
})`);

// The page's record once the browser has completed the writes the test waits for.
async function keptRecordWhen(written, timeoutMs = 5000) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const kept = await keptRecord();
    if (written(kept)) return kept;
    assert.ok(Date.now() < deadline, `the record as awaited; it holds ${JSON.stringify(kept)}`);
    await new Promise((wake) => setTimeout(wake, 50));
  }
}

const deleteRecord = () => deletePageRecord(evaluate);

// From the title to the first question of a level 1 quiz, by keys.
async function startLevelOneQuiz(rangeLine) {
  await waitForText('Have you used this program before ? (Y/N)', 30000, 'the first question');
  await press('y');
  await waitForText('M E N U', 15000, 'the main menu');
  if (rangeLine) await waitForText(rangeLine, 2000, `the range line "${rangeLine}"`);
  await press('1');
  await waitForText('Is this correct ? (Y/N)', 5000, 'the confirmation');
  await press('y');
  await waitForText('What type of vessel is it ?', 10000, 'the first question');
}

const verdict = /CORRECT - 2 points|INCORRECT - Have another LOOK!/;

// Answers "A", and "B" when "A" was wrong, as far as the way on; whether "A" was wrong.
async function answerAThenB() {
  await press('a');
  await waitFor(`${verdict}.test(window.tolvane.screenText())`, 5000, 'the verdict on "A"');
  const wrongFirst = (await screenText()).includes('INCORRECT');
  if (wrongFirst) await press('b');
  await waitForText('Press <SPACEBAR> -or- <Q> to Quit', 5000, 'the way on');
  return wrongFirst;
}

test('the record: answers kept in the browser across a reload, the "Review" button, a newer record left alone', async (t) => {
  await emulate({ width: 1280, height: 960 }, false);
  const requests = [];
  client.Network.requestWillBeSent(({ request }) => requests.push(request.url));
  await deleteRecord();
  await client.Page.navigate({ url: pageUrl });
  await waitFor('window.tolvane?.recordState === "open"', 20000, 'the record opened');

  let missed;
  await t.test('each answer is kept as it is given, and the quiz with its end', async () => {
    await startLevelOneQuiz();
    // "A" until it is wrong at the first attempt; then "B" and "Q".
    let answered = 0;
    let wrongFirst = false;
    for (; answered < 12 && !wrongFirst; ++answered) {
      if (answered > 0) {
        await press(' ');
        await waitFor(`!${verdict}.test(window.tolvane.screenText())`, 10000, 'the next question');
      }
      wrongFirst = await answerAThenB();
    }
    assert.ok(wrongFirst, '"A" was wrong at the first attempt within 12 questions');
    await press('q');
    await waitForText('Press <SPACEBAR', 5000, 'the results page');
    const kept = await keptRecordWhen((record) => record.quizzes[0]?.ending !== undefined);
    assert.equal(kept.version, 1);
    assert.equal(kept.quizzes.length, 1);
    const [quiz] = kept.quizzes;
    assert.deepEqual([quiz.level, quiz.range, quiz.ending, quiz.max_marks > 0], [1, '1', 'quit', true]);
    assert.ok(quiz.started_ms <= quiz.ended_ms && Math.abs(quiz.started_ms - Date.now()) < 600000);
    assert.equal(kept.answers.length, answered);
    for (const answer of kept.answers) {
      assert.equal(answer.quiz, quiz.id);
      // Level 1 asks a vessel's type, and a power-driven vessel's aspect after it.
      assert.deepEqual([answer.level, answer.range, answer.first_key], [1, '1', 'A']);
      assert.ok(['type', 'aspect'].includes(answer.question), answer.question);
      assert.ok(answer.entry !== '' && answer.entry_name !== '');
    }
    // The quiz holds what the review reads when the page starts: each entry asked in it and
    // whether it was right at every first attempt.
    const entries = {};
    for (const answer of kept.answers) entries[answer.entry] = entries[answer.entry] === 0 ? 0 : answer.first_right;
    assert.deepEqual(quiz.entries, entries);
    const last = kept.answers.at(-1);
    assert.deepEqual([last.first_right, last.second_key], [0, 'B']);
    assert.ok(kept.answers.slice(0, -1).every((answer) => answer.first_right === 1 && answer.second_key === null));
    missed = last;
    await press(' ');
    await waitForText('M E N U', 10000, 'the main menu after the quiz');
  });

  await t.test('"Review" opens the page afresh with the vessel missed as the range', async () => {
    assert.equal(await evaluate('document.getElementById("review-start").textContent'), 'Review');
    const loaded = client.Page.loadEventFired();
    await click('#review-start');
    await loaded;
    await waitFor('window.tolvane?.recordState === "open"', 20000, 'the record opened again');
    assert.equal(await evaluate('location.search'), '', 'a later reload starts as usual');
    await startLevelOneQuiz('Review: the 1 vessel you missed');
    await answerAThenB();
    const kept = await keptRecordWhen((record) => record.answers.some((answer) => answer.quiz === record.quizzes[1]?.id));
    const reviewQuiz = kept.quizzes.at(-1);
    assert.equal(kept.quizzes.length, 2);
    assert.equal(reviewQuiz.range, 'review');
    const reviewAnswers = kept.answers.filter((answer) => answer.quiz === reviewQuiz.id);
    assert.equal(reviewAnswers.length, 1);
    assert.equal(reviewAnswers[0].entry, missed.entry, 'the review asks the entry missed');
  });

  await t.test('with the browser\'s storage full the page says so once and the quiz goes on', async () => {
    const origin = new URL(pageUrl).origin;
    await client.Storage.overrideQuotaForOrigin({ origin, quotaSize: 1 });
    try {
      const before = await keptRecord();
      const loaded = client.Page.loadEventFired();
      await client.Page.reload();
      await loaded;
      await waitFor('window.tolvane?.recordState === "open"', 20000, 'the record opened');
      await startLevelOneQuiz();
      await waitFor('window.tolvane.recordNotice !== ""', 5000, 'the notice');
      const notice = 'Tolvane cannot keep your answers in this browser (the browser has no room ' +
                     'left for it); the quiz goes on without keeping them.';
      assert.equal(await evaluate('document.getElementById("record-news").textContent'), notice);
      await answerAThenB();
      await press(' ');
      await waitFor(`!${verdict}.test(window.tolvane.screenText())`, 10000, 'the next question');
      await answerAThenB();
      assert.equal(await evaluate('document.getElementById("record-news").textContent'), notice);
      assert.deepEqual(await keptRecord(), before, 'nothing was kept');
    } finally {
      await client.Storage.overrideQuotaForOrigin({ origin });
    }
  });

  await t.test('a record of a newer Tolvane is never written, and the page says so once', async () => {
    // A later Tolvane moves the record on; the page that has it open lets go.
    await evaluate(`new Promise((resolve, reject) => {
      const opening = indexedDB.open('tolvane-record', 2);
      opening.onerror = () => reject(opening.error);
      opening.onsuccess = () => { opening.result.close(); resolve(true); };
    })`);
    const before = await keptRecord();
    const loaded = client.Page.loadEventFired();
    await client.Page.reload();
    await loaded;
    await waitFor('window.tolvane?.recordState === "unused"', 20000, 'the record left alone');
    await startLevelOneQuiz('All Vessels');
    assert.equal(await evaluate('document.getElementById("record-news").hidden'), false);
    const notice = 'Tolvane cannot keep your answers in this browser (its record was kept by a newer ' +
                   'Tolvane); the quiz goes on without keeping them.';
    assert.equal(await evaluate('document.getElementById("record-news").textContent'), notice);
    await answerAThenB();
    const after = await keptRecord();
    assert.deepEqual(after, before, 'the newer record is as it was');
    await deleteRecord();
  });

  assert.deepEqual(requests.filter((url) => new URL(url).origin !== new URL(pageUrl).origin), [],
                   'nothing leaves the page');
});

test('the service worker keeps the page: with the server stopped a reload reaches the title', async () => {
  await waitFor('navigator.serviceWorker.controller !== null', 10000, 'the service worker in control');
  const cached = await evaluate(`caches.keys().then(async (names) => {
    const cache = await caches.open(names.find((name) => name.startsWith('tolvane-')));
    return (await cache.keys()).map((request) => new URL(request.url).pathname).sort();
  })`);
  assert.deepEqual(cached, ['/', '/icon-192.png', '/icon-512.png', '/icon-maskable-512.png', '/icon.svg',
                            '/index.html', '/manifest.webmanifest', '/tolvane.js', '/tolvane.wasm']);
  const manifest = await client.Page.getAppManifest();
  assert.deepEqual(manifest.errors, [], 'the manifest reads without errors');
  const { display, short_name: shortName, icons } = JSON.parse(manifest.data);
  assert.equal(display, 'standalone');
  assert.equal(shortName, 'Tolvane');
  const iconSizes = await evaluate(`Promise.all(${JSON.stringify(icons.filter((icon) => icon.type === 'image/png').map((icon) => icon.src))}
    .map((src) => fetch(src).then((r) => r.blob()).then(createImageBitmap).then((b) => b.width + 'x' + b.height)))`);
  assert.deepEqual(iconSizes, ['192x192', '512x512', '512x512']);
  assert.deepEqual(failedRequests, [], 'no request failed');

  await opened.stopServer();
  await client.Page.reload();
  await waitForText('Have you used this program before ? (Y/N)', 30000, 'the title with the server gone');
});

// ---- The first press, the choices kept, the focus frame, the page's outline ---------------

const firstPressSizes = [
  { ...phone, touch: true },
  { width: 844, height: 390, touch: true },
  { width: 768, height: 1024, touch: true },
  { width: 1280, height: 800, touch: false },
];

// Opens the page afresh at the size, and waits until it asks for the first press.
async function openFresh(size, ready = 'true') {
  await emulate(size, size.touch);
  const loaded = client.Page.loadEventFired();
  await client.Page.navigate({ url: pageUrl });
  await loaded;
  await waitFor(`window.tolvane?.state === "running" && window.tolvane.sound === "waiting" && (${ready})`,
                20000, 'the page asking for the first press');
  assert.equal(await evaluate('document.getElementById("status").hidden'), false);
}

// Every button's box and the keys offered, as one text for each button, in the page.
const layoutSnapshot = `(() => [...document.querySelectorAll('button')]
  .filter((button) => button.getClientRects().length)
  .map((button) => {
    const box = button.getBoundingClientRect();
    return [button.id || button.textContent, box.x, box.y, box.width, box.height].join(' ');
  }))()`;

// Presses at a point of the button the selector finds ("top", "middle" or "bottom" edge, at
// its horizontal middle), by a finger or a mouse, as the first press of a fresh page. The click
// is caught before the page acts on it, so that every control can be tried first; resolves
// with the button the click reached and the buttons' boxes before the press, at the click and
// once the page has drawn again.
async function firstPress(selector, edge, touch) {
  await evaluate(`(() => {
    window.pressWatch = {before: ${layoutSnapshot}, reached: null, atClick: null};
    window.addEventListener('click', (event) => {
      const button = event.target.closest ? event.target.closest('button') : null;
      window.pressWatch.reached = button ? (button.id || button.textContent) : event.target.id || event.target.tagName;
      window.pressWatch.atClick = ${layoutSnapshot};
      event.stopPropagation();
    }, {capture: true, once: true});
  })()`);
  const box = await evaluate(`document.querySelector(${JSON.stringify(selector)}).getBoundingClientRect().toJSON()`);
  const x = box.left + box.width / 2;
  const y = { top: box.top + 1, middle: box.top + box.height / 2, bottom: box.bottom - 1 }[edge];
  if (touch) {
    await client.Input.dispatchTouchEvent({ type: 'touchStart', touchPoints: [{ x, y }] });
    await client.Input.dispatchTouchEvent({ type: 'touchEnd', touchPoints: [] });
  } else {
    for (const type of ['mousePressed', 'mouseReleased']) {
      await client.Input.dispatchMouseEvent({ type, x, y, button: 'left', clickCount: 1 });
    }
  }
  await waitFor('window.pressWatch.reached !== null', 5000, `the click of the press on ${selector}`);
  await evaluate('new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)))');
  return evaluate(`({...window.pressWatch, after: ${layoutSnapshot}})`);
}

test('the first press lands, the choices are kept, the focus frame is the keyboard\'s, and the page has its outline', async (t) => {
  // Its own browser, in a fresh profile, for its thirty fresh pages; the other tests' browser
  // is given back at the end, as it was.
  const shared = { opened, client, pageUrl, evaluate };
  opened = await openBrowser(pageDir, chromiumPath);
  ({ client, url: pageUrl } = opened);
  evaluate = pageEvaluator(client);
  t.after(async () => {
    await opened.close();
    ({ opened, client, pageUrl, evaluate } = shared);
  });
  await client.Page.enable();
  await client.Runtime.enable();
  await client.Emulation.setFocusEmulationEnabled({ enabled: true });

  await t.test('at four sizes a first tap or click lands at the top, middle and bottom of a button, and on every control', async () => {
    const controls = ['sound-toggle', 'fullscreen-toggle', 'keys-toggle', 'captions-toggle', 'review-start'];
    for (const size of firstPressSizes) {
      const presses = [
        ...['top', 'middle', 'bottom'].map((edge) => ({ id: 'keys-toggle', edge })),
        ...controls.filter((id) => id !== 'keys-toggle').map((id) => ({ id, edge: 'middle' })),
      ];
      for (const { id, edge } of presses) {
        const what = `a first ${size.touch ? 'tap' : 'click'} at the ${edge} of #${id} at ${size.width} x ${size.height}`;
        await openFresh(size);
        const press = await firstPress(`#${id}`, edge, size.touch);
        assert.equal(press.reached, id, `${what} lands`);
        assert.deepEqual(press.atClick, press.before, `nothing moved before the click of ${what}`);
        assert.deepEqual(press.after, press.before, `nothing moved after ${what}`);
        // The hint goes with the first press, and its space stays.
        assert.equal(await evaluate('document.getElementById("status").hidden'), true, `the hint gone after ${what}`);
      }
    }
    // The first tap on a key of the screen, at its bottom edge: "Y" of the title's question.
    await openFresh(firstPressSizes[0], 'window.tolvane.keysOffered.includes("Y")');
    const index = await evaluate('window.tolvane.keysOffered.indexOf("Y")');
    const press = await firstPress(`#keys button:nth-child(${index + 1})`, 'bottom', true);
    assert.equal(press.reached, 'Y', 'a first tap at the bottom of "Y" lands');
    assert.deepEqual(press.after, press.before, 'nothing moved after the first tap on "Y"');
  });

  await t.test('"Keys", "Captions" and "Sound on/off" are kept across a reload', async () => {
    const desktop = firstPressSizes.at(-1);
    await evaluate('localStorage.clear()');
    const choices = () => evaluate(`({
      keys: !document.getElementById('keys').hidden,
      captions: getComputedStyle(document.getElementById('caption')).visibility === 'visible',
      sound: !window.tolvane.muted,
      pressed: ['keys-toggle', 'captions-toggle', 'sound-toggle']
        .map((id) => document.getElementById(id).getAttribute('aria-pressed')),
    })`);
    await openFresh(desktop);
    const usual = { keys: false, captions: true, sound: true, pressed: ['false', 'true', 'true'] };
    assert.deepEqual(await choices(), usual, 'with a mouse the keys start hidden');
    for (const id of ['keys-toggle', 'captions-toggle', 'sound-toggle']) await click(`#${id}`);
    const chosen = { keys: true, captions: false, sound: false, pressed: ['true', 'false', 'false'] };
    assert.deepEqual(await choices(), chosen);
    await openFresh(desktop);
    assert.deepEqual(await choices(), chosen, 'the choices after a reload');
    // Kept apart from the learner's record.
    assert.deepEqual(await evaluate('Object.keys(localStorage)'), ['tolvane-choices']);
    for (const id of ['keys-toggle', 'captions-toggle', 'sound-toggle']) await click(`#${id}`);
    await openFresh(desktop);
    assert.deepEqual(await choices(), usual, 'the choices turned back after a reload');
    await evaluate('localStorage.clear()');
  });

  await t.test('the yellow frame round the picture shows after a keyboard Tab, not after a touch', async () => {
    const frame = () => evaluate('getComputedStyle(document.getElementById("stage")).boxShadow');
    const yellowFrame = /rgb\(255, 255, 85\) 0px 0px 0px 3px inset/;
    await openFresh(firstPressSizes[0]);
    assert.equal(await evaluate('document.activeElement.id'), 'stage');
    assert.equal(await frame(), 'none', 'no frame at the start on a touch device');
    const { x, y } = await centreOf('#screen');
    await client.Input.dispatchTouchEvent({ type: 'touchStart', touchPoints: [{ x, y }] });
    await client.Input.dispatchTouchEvent({ type: 'touchEnd', touchPoints: [] });
    assert.equal(await evaluate('document.activeElement.id'), 'stage');
    assert.equal(await frame(), 'none', 'no frame after a touch on the picture');
    // A tap on a control gives the keyboard back to the picture, without the frame.
    await tap('Y');
    await waitForText('M E N U', 10000, 'the main menu');
    assert.equal(await evaluate('document.activeElement.id'), 'stage');
    assert.equal(await frame(), 'none', 'no frame after a tap on a key');
    // Tab on to the first button and back to the picture.
    for (const modifiers of [0, 8]) {
      for (const type of ['rawKeyDown', 'keyUp']) {
        await client.Input.dispatchKeyEvent({ type, key: 'Tab', code: 'Tab', windowsVirtualKeyCode: 9, modifiers });
      }
    }
    assert.equal(await evaluate('document.activeElement.id'), 'stage');
    assert.match(await frame(), yellowFrame, 'the frame after a keyboard Tab');
    // With a mouse the frame shows from the start, and a click on the picture takes it away.
    await openFresh(firstPressSizes.at(-1));
    assert.match(await frame(), yellowFrame, 'the frame at the start with a mouse');
    await click('#screen');
    assert.equal(await evaluate('document.activeElement.id'), 'stage');
    assert.equal(await frame(), 'none', 'no frame after a click on the picture');
  });

  await t.test('the page has one top-level heading, a main landmark, a maskable icon and a deferred program', async () => {
    const outline = await evaluate(`(() => {
      const heading = document.querySelector('h1');
      return {
        h1: document.querySelectorAll('h1').length,
        h1InMain: Boolean(heading && heading.closest('main')),
        h1Size: heading ? [heading.getBoundingClientRect().width, heading.getBoundingClientRect().height] : null,
        mains: document.querySelectorAll('main, [role="main"]').length,
        program: [...document.scripts].filter((script) => /tolvane\.js$/.test(script.src))
          .map((script) => script.defer || script.type === 'module'),
      };
    })()`);
    assert.deepEqual(outline, { h1: 1, h1InMain: true, h1Size: [1, 1], mains: 1, program: [true] });
    assert.deepEqual(await namesOfRole('main'), ['']);
    assert.deepEqual((await namesOfRole('heading')).sort(), ['Screen text', 'Tolvane']);
    const manifest = await client.Page.getAppManifest();
    assert.deepEqual(manifest.errors, [], 'the manifest reads without errors');
    const maskable = JSON.parse(manifest.data).icons.filter((icon) => icon.purpose.split(' ').includes('maskable'));
    assert.equal(maskable.length, 1, 'one maskable icon');
    const size = await evaluate(`fetch(${JSON.stringify(maskable[0].src)}).then((r) => r.blob())
      .then(createImageBitmap).then((b) => b.width + 'x' + b.height)`);
    assert.equal(size, maskable[0].sizes);
  });
});
