// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of the learner's record in the browser, measured in headless Chromium: how long
// the page takes to open a record of 100,000 answers, and to reach its first frame with it,
// beside an empty record; and a durable IndexedDB transaction of one answer, as the page writes
// each answer, median and 99th percentile. Figures only: nothing here passes or fails on a
// number.
//
// Usage: node record_figures.mjs PAGE_DIR
// Needs Chromium (TOLVANE_CHROMIUM or "chromium" on PATH).
import { resolve } from 'node:path';
import { deletePageRecord, openBrowser, pageEvaluator, waitUntil } from './harness.mjs';

const pageDir = resolve(process.argv[2] ?? '../../build-web/page');
const chromiumPath = process.env.TOLVANE_CHROMIUM || 'chromium';
const loads = 5;

const opened = await openBrowser(pageDir, chromiumPath);
const { client, url } = opened;
await client.Page.enable();
await client.Runtime.enable();

const evaluate = pageEvaluator(client);
const waitFor = (expression, timeoutMs) =>
  waitUntil(evaluate, expression, timeoutMs, () => {
    throw new Error(`no ${expression} within ${timeoutMs} ms`);
  });

const percentile = (values, fraction) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(fraction * (sorted.length - 1))];
};
const round = (ms) => Math.round(ms * 10) / 10;

// Loads the page afresh, cache off, and gives how long the record took to read and how long
// from navigation to the first frame, for each load; `search` is '' or '?review'.
async function timeLoads(search) {
  await client.Network.setCacheDisabled({ cacheDisabled: true });
  const read = [];
  const firstFrame = [];
  for (let load = 0; load < loads; ++load) {
    const loaded = client.Page.loadEventFired();
    await client.Page.navigate({ url: url + search });
    await loaded;
    await waitFor('window.tolvane?.frames > 0 && window.tolvane.recordReadMs !== undefined', 30000);
    read.push(await evaluate('window.tolvane.recordReadMs'));
    firstFrame.push(await evaluate('window.tolvane.firstFrameMs'));
  }
  return { recordReadMs: read.map(round), firstFrameMs: firstFrame.map(round) };
}

const deleteRecord = () => deletePageRecord(evaluate);

// 1,000 quizzes of 100 answers each over the 63 entries, 80 % right at the first attempt, in
// the page's own record; written in one transaction, as no learner would.
const fillRecord = () => evaluate(`new Promise((resolve, reject) => {
  const opening = indexedDB.open('tolvane-record', 1);
  opening.onerror = () => reject(opening.error);
  opening.onupgradeneeded = () => {
    opening.result.createObjectStore('quizzes', {keyPath: 'id', autoIncrement: true});
    opening.result.createObjectStore('answers', {keyPath: 'id', autoIncrement: true});
  };
  opening.onsuccess = () => {
    const database = opening.result;
    const transaction = database.transaction(['quizzes', 'answers'], 'readwrite');
    let seed = 11;
    const random = () => ((seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648);
    for (let quiz = 1; quiz <= 1000; ++quiz) {
      const entries = {};
      for (let i = 0; i < 100; ++i) {
        const number = 1 + Math.floor(random() * 63);
        const entry = number > 53 ? String.fromCharCode(65 + number - 54) : String(number);
        const right = random() < 0.8 ? 1 : 0;
        transaction.objectStore('answers').add({answered_ms: quiz, level: 1, range: '2',
          list_group: 1, list_position: number, entry, entry_name: 'Vessel ' + entry,
          question: 'type', first_key: right ? 'A' : 'B', first_right: right,
          second_key: right ? null : 'A', second_right: right ? null : 1, quiz});
        entries[entry] = entries[entry] === 0 ? 0 : right;
      }
      transaction.objectStore('quizzes').add({started_ms: quiz, level: 1, range: '2', id: quiz,
        ended_ms: quiz, marks: 100, max_marks: 200, percentage: 50, ending: 'results page',
        entries});
    }
    transaction.oncomplete = () => { database.close(); resolve(true); };
    transaction.onerror = () => reject(transaction.error);
  };
})`);

// Each answer in its own durable transaction, as the page keeps it, in a scratch database.
const timeCommits = (count) => evaluate(`new Promise((resolve, reject) => {
  const opening = indexedDB.open('tolvane-figures-commit', 1);
  opening.onupgradeneeded = () =>
    opening.result.createObjectStore('answers', {keyPath: 'id', autoIncrement: true});
  opening.onerror = () => reject(opening.error);
  opening.onsuccess = async () => {
    const database = opening.result;
    const times = [];
    for (let i = 0; i < ${count}; ++i) {
      const start = performance.now();
      await new Promise((done, fail) => {
        const transaction = database.transaction('answers', 'readwrite', {durability: 'strict'});
        transaction.objectStore('answers').add({answered_ms: Date.now(), level: 2, range: '2',
          list_group: 1, list_position: 5, entry: '5', entry_name: 'Vessel 5', question: 'type',
          first_key: 'A', first_right: 1, second_key: null, second_right: null, quiz: 1});
        transaction.oncomplete = done;
        transaction.onerror = () => fail(transaction.error);
      });
      times.push(performance.now() - start);
    }
    database.close();
    indexedDB.deleteDatabase('tolvane-figures-commit');
    resolve(times);
  };
})`);

await client.Page.navigate({ url });
await waitFor('window.tolvane?.recordState === "open"', 30000);
await deleteRecord();
const empty = await timeLoads('');
await deleteRecord();
await fillRecord();
const full = await timeLoads('');
const fullReview = await timeLoads('?review');
const commits = await timeCommits(500);
await deleteRecord();
await opened.close();

console.log(JSON.stringify({
  emptyRecord: empty,
  record100000Answers: full,
  record100000AnswersWithReview: fullReview,
  answerCommitMs: { median: round(percentile(commits, 0.5)), p99: round(percentile(commits, 0.99)) },
}, null, 2));
