// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser version's figures beside the native program's, measured in one run: the page's
// size, its load time to the first frame (from the network, and again through its service
// worker), its memory and the CPU it uses while it waits at a prompt with its keys shown.
// Figures only: nothing here passes or fails on a number.
//
// Usage: node figures.mjs PAGE_DIR PATH_TO_NATIVE_TOLVANE [EARLIER_PAGE_DIR]
// An earlier build's page, given as well, is measured the same way in the same run.
// Needs Chromium (TOLVANE_CHROMIUM or "chromium" on PATH), and Xvfb and xdotool for the
// native program.
import { execFileSync, spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import { openBrowser } from './harness.mjs';

const pageDir = resolve(process.argv[2] ?? '../../build-web/page');
const nativeProgram = resolve(process.argv[3] ?? '../../build/tolvane');
const earlierPageDir = process.argv[4] ? resolve(process.argv[4]) : null;
const chromiumPath = process.env.TOLVANE_CHROMIUM || 'chromium';
const settleS = Number(process.env.TOLVANE_FIGURES_SETTLE_S ?? 12);
const measureS = Number(process.env.TOLVANE_FIGURES_MEASURE_S ?? 10);
const ticksPerSecond = Number(execFileSync('getconf', ['CLK_TCK']).toString());

const sleep = (ms) => new Promise((wake) => setTimeout(wake, ms));
const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
const mib = (bytes) => `${(bytes / 1024 / 1024).toFixed(1)} MiB`;

// ---- Processes: CPU time and proportional memory of a process and its children --------------

function parentOf(pid) {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
    return Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
  } catch {
    return -1;
  }
}

function processTree(root) {
  const all = readdirSync('/proc').filter((name) => /^\d+$/.test(name)).map(Number);
  const tree = new Set([root]);
  for (let grown = true; grown;) {
    grown = false;
    for (const pid of all) {
      if (!tree.has(pid) && tree.has(parentOf(pid))) {
        tree.add(pid);
        grown = true;
      }
    }
  }
  return [...tree];
}

function cpuTicks(pid) {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    return Number(fields[11]) + Number(fields[12]);
  } catch {
    return 0;
  }
}

function pssBytes(pid) {
  try {
    const match = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8').match(/^Pss:\s+(\d+) kB/m);
    return match ? Number(match[1]) * 1024 : 0;
  } catch {
    return 0;
  }
}

// The share of one core that each set of processes used over the same next measureS seconds.
async function cpuShares(...sets) {
  const before = sets.map((pids) => pids.map(cpuTicks));
  const started = performance.now();
  await sleep(measureS * 1000);
  const seconds = (performance.now() - started) / 1000;
  return sets.map((pids, set) => {
    const used = pids.map(cpuTicks).reduce((sum, ticks, i) => sum + ticks - before[set][i], 0);
    return `${((100 * used) / ticksPerSecond / seconds).toFixed(2)} % of one core`;
  });
}

// The renderers' share and the whole browser's, over the same seconds.
async function browserShares(browser) {
  const [renderer, browserAll] = await cpuShares(renderersOf(browser), processTree(browser.pid));
  return { renderer, browserAll };
}

const commandLine = (pid) => {
  try {
    return readFileSync(`/proc/${pid}/cmdline`, 'utf8');
  } catch {
    return '';
  }
};

const renderersOf = (browser) =>
  processTree(browser.pid).filter((pid) => commandLine(pid).includes('--type=renderer'));

// Proportional memory of the renderer processes (how many there are) and of the whole browser.
function memoryOf(browser) {
  const renderers = renderersOf(browser);
  const sum = (pids) => pids.reduce((total, pid) => total + pssBytes(pid), 0);
  return {
    rendererPss: `${mib(sum(renderers))} in ${renderers.length} renderer process(es)`,
    browserAllPss: mib(sum(processTree(browser.pid))),
  };
}

// ---- The page ------------------------------------------------------------------------------

// Every file of the page, and all of them together.
function pageSizes(dir) {
  const sizes = {};
  let total = 0;
  let totalGzipped = 0;
  for (const file of readdirSync(dir).sort()) {
    const bytes = readFileSync(join(dir, file));
    const gzipped = gzipSync(bytes, { level: 9 }).length;
    total += bytes.length;
    totalGzipped += gzipped;
    sizes[file] = `${kib(bytes.length)} (${kib(gzipped)} gzipped)`;
  }
  sizes.all = `${kib(total)} (${kib(totalGzipped)} gzipped)`;
  return sizes;
}

async function measurePage(dir) {
  const opened = await openBrowser(dir, chromiumPath);
  const { url, browser, client } = opened;
  const figures = { size: pageSizes(dir), loads: [], loadsThroughServiceWorker: [] };
  try {
    await client.Page.enable();
    await client.Network.enable();
    await client.Network.setCacheDisabled({ cacheDisabled: true });
    const evaluate = async (expression) =>
      (await client.Runtime.evaluate({ expression, awaitPromise: true, returnByValue: true })).result
        .value;
    // The browser's own cost with an empty page, for comparison.
    await client.Page.navigate({ url: 'about:blank' });
    await sleep(3000);
    figures.emptyPage = await browserShares(browser);
    // The browser's cost of a canvas shown the same way whose one text cell blinks as the
    // prompt marker does, five times a second: what any page that blinks a cursor pays.
    const blinking = readFileSync(join(dir, 'index.html'), 'utf8').replace(
      /<script>[\s\S]*<\/script>/,
      `<script>
        // The page's scripts may stand before its canvas: the blink starts once it is there.
        document.addEventListener('DOMContentLoaded', () => {
          const context = document.getElementById('screen').getContext('2d');
          context.fillStyle = '#0000aa';
          context.fillRect(0, 0, 640, 350);
          let shown = false;
          setInterval(() => {
            shown = !shown;
            context.fillStyle = shown ? '#00aa00' : '#000000';
            context.fillRect(400, 322, 8, 14);
          }, 100);
        });
      </script>`,
    );
    await client.Page.navigate({ url: `data:text/html;base64,${Buffer.from(blinking).toString('base64')}` });
    await sleep(3000);
    figures.blinkingCanvas = { ...(await browserShares(browser)), ...memoryOf(browser) };
    // The first frame is the black screen the backend shows once the program runs; the first
    // picture is the first frame with anything on it, watched for every 2 ms. Three loads from
    // the network, the service worker left out; then, where the page has a service worker,
    // three through it.
    const firstFrames = async (log) => {
      await client.Page.navigate({ url: 'about:blank' });
      await client.Page.navigate({ url });
      const firstPicture = await evaluate(`(async () => {
        const canvas = document.getElementById('screen');
        while (!(window.tolvane?.frames > 0)) await new Promise((wake) => setTimeout(wake, 2));
        const context = canvas.getContext('2d');
        for (;;) {
          const data = context.getImageData(0, 0, 640, 350).data;
          for (let i = 0; i < data.length; i += 4) {
            if (data[i] || data[i + 1] || data[i + 2]) return performance.now();
          }
          await new Promise((wake) => setTimeout(wake, 2));
        }
      })()`);
      const firstFrame = await evaluate('window.tolvane.firstFrameMs');
      // A watch that started in the page being left gives nothing: that load is tried again.
      if (typeof firstPicture !== 'number' || typeof firstFrame !== 'number') return false;
      log.push(`first frame ${firstFrame.toFixed(0)} ms, first picture ${firstPicture.toFixed(0)} ms`);
      return true;
    };
    const loadThrice = async (log) => {
      for (let tries = 0; log.length < 3 && tries < 6; ++tries) await firstFrames(log);
    };
    await client.Network.setBypassServiceWorker({ bypass: true });
    await loadThrice(figures.loads);
    await client.Network.setBypassServiceWorker({ bypass: false });
    if (await evaluate('"serviceWorker" in navigator && document.querySelector("script")?.textContent.includes("sw.js")')) {
      await evaluate('navigator.serviceWorker.ready.then(() => true)');
      await loadThrice(figures.loadsThroughServiceWorker);
      figures.controlledByServiceWorker = await evaluate('navigator.serviceWorker.controller !== null');
    }
    // The on-screen keys shown, as on a phone, where the page has them.
    figures.keysShown = await evaluate(`(() => {
      const toggle = document.getElementById('keys-toggle');
      if (!toggle) return false;
      if (toggle.getAttribute('aria-pressed') !== 'true') toggle.click();
      return !document.getElementById('keys').hidden;
    })()`);
    await sleep(settleS * 1000);
    figures.waitingAtQuestion = await browserShares(browser);
    figures.memoryAtQuestion = {
      ...memoryOf(browser),
      wasmHeap: mib(await evaluate('HEAPU8.length')),
      jsHeapUsed: mib(await evaluate('performance.memory ? performance.memory.usedJSHeapSize : 0')),
    };
    await client.Input.dispatchKeyEvent({ type: 'keyDown', key: 'y', text: 'y' });
    await client.Input.dispatchKeyEvent({ type: 'keyUp', key: 'y' });
    await sleep(2000);
    figures.waitingAtMenuSoundOn = {
      ...(await browserShares(browser)),
      sound: await evaluate('window.tolvane.sound'),
    };
  } finally {
    await opened.close();
  }
  return figures;
}

// ---- The native program under Xvfb ---------------------------------------------------------

async function startXvfb() {
  const folder = mkdtempSync(join(tmpdir(), 'tolvane-xvfb-'));
  const server = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'], {
    stdio: ['ignore', 'ignore', 'ignore', 'pipe'],
  });
  const [chunk] = await once(server.stdio[3], 'data');
  return { server, folder, display: `:${chunk.toString().trim()}` };
}

async function measureNative() {
  const xvfb = await startXvfb();
  const environment = { ...process.env, DISPLAY: xvfb.display, SDL_AUDIODRIVER: 'dummy' };
  const figures = {};
  try {
    const started = performance.now();
    const program = spawn(nativeProgram, [], { env: environment, stdio: 'ignore' });
    let window = '';
    while (!window && performance.now() - started < 20000) {
      try {
        window = execFileSync('xdotool', ['search', '--onlyvisible', '--name', '^Tolvane$'], {
          env: environment,
        })
          .toString()
          .trim()
          .split('\n')[0];
      } catch {
        await sleep(5);
      }
    }
    figures.windowShownMs = (performance.now() - started).toFixed(0);
    await sleep(settleS * 1000);
    [figures.waitingAtQuestion] = await cpuShares([program.pid]);
    figures.memoryAtQuestionPss = mib(pssBytes(program.pid));
    execFileSync('xdotool', ['windowfocus', '--sync', window], { env: environment });
    execFileSync('xdotool', ['key', '--clearmodifiers', 'y'], { env: environment });
    await sleep(2000);
    [figures.waitingAtMenu] = await cpuShares([program.pid]);
    const ended = once(program, 'exit');
    program.kill('SIGTERM');
    await ended;
  } finally {
    xvfb.server.kill();
    rmSync(xvfb.folder, { recursive: true, force: true });
  }
  return figures;
}

const pages = { now: await measurePage(pageDir) };
if (earlierPageDir) pages.earlier = await measurePage(earlierPageDir);
console.log(JSON.stringify({ pages, native: await measureNative() }, null, 2));
