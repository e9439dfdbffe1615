// What the page's test and its figures share: a static server for the built page and a
// headless Chromium started with the flags that work on a closed network.
import { spawn } from 'node:child_process';
import { readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join } from 'node:path';

const contentTypes = {
  '.html': 'text/html',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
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
