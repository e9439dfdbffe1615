// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's test and its figures share: a static server for the built page and a
// headless Chromium started with the flags that work on a closed network, with a DevTools
// client on it; evaluating in the page and waiting on it; and deleting the page's record.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join } from 'node:path';
import CDP from 'chrome-remote-interface';

const contentTypes = {
  '.html': 'text/html',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
};

export function servePage(pageDir) {
  const server = createServer((request, response) => {
    const name = new URL(request.url, 'http://localhost').pathname;
    const file = name === '/' ? 'index.html' : name.slice(1);
    if (file.includes('/') || file.includes('..')) {
      response.writeHead(404).end();
      return;
    }
    try {
      const body = readFileSync(join(pageDir, file));
      response.writeHead(200, { 'content-type': contentTypes[extname(file)] ?? 'text/plain' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolveServer) => {
    server.listen(0, '127.0.0.1', () => resolveServer(server));
  });
}

// Starts the browser with the flags that work on a closed network; resolves with its DevTools
// port once it says where it listens.
export function startChromium(chromiumPath, profile) {
  const args = [
    '--headless',
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    `--user-data-dir=${profile}`,
    '--remote-debugging-port=0',
    '--window-size=960,720',
    'about:blank',
  ];
  if (process.getuid?.() === 0) args.unshift('--no-sandbox');
  const browser = spawn(chromiumPath, args, { stdio: ['ignore', 'ignore', 'pipe'] });
  const port = new Promise((resolvePort, reject) => {
    let said = '';
    browser.stderr.on('data', (chunk) => {
      said += chunk;
      const match = said.match(/DevTools listening on ws:\/\/127\.0\.0\.1:(\d+)\//);
      if (match) resolvePort(Number(match[1]));
    });
    browser.on('error', reject);
    browser.on('exit', (code) => reject(new Error(`${chromiumPath} ended (${code}): ${said}`)));
  });
  return { browser, port };
}

// Removes the browser's profile; its helper processes may still write there for a moment after
// the browser has gone, so a few tries are allowed before giving up with a warning.
export async function removeProfile(profile) {
  for (let tries = 0; tries < 20; ++tries) {
    try {
      rmSync(profile, { recursive: true, force: true });
      return;
    } catch {
      await new Promise((wake) => setTimeout(wake, 100));
    }
  }
  console.warn(`could not remove the browser profile ${profile}`);
}

// Serves the page and starts the browser in a fresh profile with a DevTools client on it.
// Resolves with the page's URL, the browser, the client, stopServer(), which ends the page's
// server and every connection to it, and close(), which ends whatever of them was started and
// removes the profile; if any step fails, close() runs before the error is passed on.
export async function openBrowser(pageDir, chromiumPath) {
  const opened = {};
  opened.stopServer = async () => {
    const { server } = opened;
    opened.server = undefined;
    if (!server) return;
    const closed = once(server, 'close');
    server.close();
    server.closeAllConnections();
    await closed;
  };
  opened.close = async () => {
    await opened.client?.close();
    const { browser } = opened;
    if (browser && browser.exitCode === null && browser.signalCode === null) {
      const ended = once(browser, 'exit');
      browser.kill();
      await ended;
    }
    await opened.stopServer();
    if (opened.profile) await removeProfile(opened.profile);
  };
  try {
    opened.server = await servePage(pageDir);
    opened.url = `http://127.0.0.1:${opened.server.address().port}/`;
    opened.profile = mkdtempSync(join(tmpdir(), 'tolvane-chromium-'));
    const started = startChromium(chromiumPath, opened.profile);
    opened.browser = started.browser;
    opened.client = await CDP({ port: await started.port, host: '127.0.0.1' });
  } catch (error) {
    await opened.close();
    throw error;
  }
  return opened;
}

// A function that evaluates an expression in the page, awaiting a promise, and gives back its
// value; an exception in the page is thrown here.
export function pageEvaluator(client) {
  return async (expression) => {
    const { result, exceptionDetails } = await client.Runtime.evaluate({
      expression,
      awaitPromise: true,
      returnByValue: true,
    });
    if (exceptionDetails) throw new Error(`in the page: ${JSON.stringify(exceptionDetails)}`);
    return result.value;
  };
}

// Waits until the page expression is true, looking every 20 ms; after timeoutMs it gives way
// to onTimeout, which says what went wrong.
export async function waitUntil(evaluate, expression, timeoutMs, onTimeout) {
  const deadline = Date.now() + timeoutMs;
  while (Date.now() < deadline) {
    if (await evaluate(`Boolean(${expression})`)) return;
    await new Promise((wake) => setTimeout(wake, 20));
  }
  await onTimeout();
}

// Deletes the learner's record the page keeps; a running page lets go of it when asked.
export const deletePageRecord = (evaluate) => evaluate(`new Promise((resolve, reject) => {
  const deleting = indexedDB.deleteDatabase('tolvane-record');
  deleting.onsuccess = () => resolve(true);
  deleting.onerror = () => reject(deleting.error);
})`);
