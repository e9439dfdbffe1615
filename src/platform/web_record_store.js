// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the learner's record: an IndexedDB database of the page's own, with a
// store of quizzes and one of answers, laid out as the record file's tables are. Each quiz and
// each answer is written in its own durable transaction as it is given; an answer and a quiz's
// end are linked to the quiz by the key the browser gave it. Each quiz also holds, in the same
// transaction as each of its answers, whether each entry asked in it was right at every first
// attempt (`entries`): the page reads only the quizzes when it starts, which is what the review
// needs and a small part of the answers. Nothing leaves the page.
//
// window.tolvane, for the page's test:
//   recordState   'reading', then 'open', or 'unused' when the browser keeps nothing for us
//   recordNotice  the one line said when the record could not be kept ('' until then)
//   recordReadMs  how long opening the record and reading its answers took

mergeInto(LibraryManager.library, {
  // The page's test reads window.tolvane through the backend's TolvaneWeb.record().
  $TolvaneRecord__deps: ['$TolvaneWeb'],
  $TolvaneRecord: {
    // The database's name and schema version; a record of a later version is left alone.
    name: 'tolvane-record',
    version: 1,
    database: null,
    // Why the record cannot be kept, once that is known, and whether the page has said it.
    failure: '',
    told: false,
    // The key of the quiz begun last, once the browser has kept it; undefined when it was not.
    quiz: null,
    read: '',

    reason: function (error) {
      if (!error) return 'the browser gave no reason';
      if (error.name === 'QuotaExceededError') return 'the browser has no room left for it';
      return error.message || error.name || String(error);
    },

    // Says once, in the page's line for it, that the answers are not being kept.
    tell: function (reason) {
      if (!TolvaneRecord.failure) TolvaneRecord.failure = reason;
      if (TolvaneRecord.told) return;
      TolvaneRecord.told = true;
      var line = 'Tolvane cannot keep your answers in this browser (' + TolvaneRecord.failure +
          '); the quiz goes on without keeping them.';
      TolvaneWeb.record().recordNotice = line;
      TolvaneWeb.show('record-news', line);
    },

    // Opens the database and reads each quiz's entries and whether they were right at the
    // first attempt, as lines.
    open: function () {
      return new Promise(function (resolve) {
        var unused = function (reason) {
          TolvaneRecord.failure = reason;
          TolvaneWeb.record().recordState = 'unused';
          resolve('');
        };
        var request;
        try {
          if (!window.indexedDB) return unused('it keeps no IndexedDB for this page');
          request = indexedDB.open(TolvaneRecord.name, TolvaneRecord.version);
        } catch (error) {
          return unused(TolvaneRecord.reason(error));
        }
        request.onupgradeneeded = function (event) {
          var database = request.result;
          if (event.oldVersion < 1) {
            database.createObjectStore('quizzes', {keyPath: 'id', autoIncrement: true});
            database.createObjectStore('answers', {keyPath: 'id', autoIncrement: true});
          }
        };
        request.onerror = function (event) {
          event.preventDefault();
          var error = request.error;
          unused(error && error.name === 'VersionError'
            ? 'its record was kept by a newer Tolvane'
            : TolvaneRecord.reason(error));
        };
        request.onsuccess = function () {
          var database = request.result;
          // A newer Tolvane opened in another tab takes the record over; this one stops keeping.
          database.onversionchange = function () {
            database.close();
            TolvaneRecord.database = null;
            TolvaneRecord.failure = 'a newer Tolvane in another tab has taken over its record';
          };
          var reading;
          try {
            reading = database.transaction('quizzes', 'readonly').objectStore('quizzes').getAll();
          } catch (error) {
            database.close();
            return unused(TolvaneRecord.reason(error));
          }
          reading.onsuccess = function () {
            TolvaneRecord.database = database;
            TolvaneWeb.record().recordState = 'open';
            var lines = [];
            reading.result.forEach(function (quiz) {
              Object.keys(quiz.entries || {}).forEach(function (entry) {
                lines.push(quiz.id + '\t' + entry + '\t' + quiz.entries[entry]);
              });
            });
            resolve(lines.join('\n'));
          };
          reading.onerror = function (event) {
            event.preventDefault();
            database.close();
            unused(TolvaneRecord.reason(reading.error));
          };
        };
      });
    },

    // Runs one durable read-write transaction on the stores; resolves with the result of the
    // request `act` gives back, once the transaction has completed.
    write: function (storeNames, act) {
      return new Promise(function (resolve, reject) {
        var database = TolvaneRecord.database;
        if (!database) return reject(new Error(TolvaneRecord.failure));
        var transaction = database.transaction(storeNames, 'readwrite', {durability: 'strict'});
        var request = act(transaction);
        transaction.oncomplete = function () {
          resolve(request.result);
        };
        transaction.onabort = function () {
          reject(transaction.error || request.error);
        };
      }).catch(function (error) {
        TolvaneRecord.tell(TolvaneRecord.reason(error));
        return undefined;
      });
    },

    // Changes the kept quiz of that key within the transaction; gives back the reading request.
    updateQuiz: function (transaction, key, change) {
      var store = transaction.objectStore('quizzes');
      var request = store.get(key);
      request.onsuccess = function () {
        if (!request.result) return;
        change(request.result);
        store.put(request.result);
      };
      return request;
    },

    // Writes to the quiz's answers or its end once the quiz itself has been kept.
    withQuiz: function (write) {
      var quiz = TolvaneRecord.quiz;
      if (!quiz) return;
      TolvaneRecord.quiz = quiz.then(function (key) {
        if (key === undefined) return undefined;
        return write(key).then(function () { return key; });
      });
    },
  },

  tolvane_record_read__deps: ['$TolvaneRecord'],
  tolvane_record_read: function () {
    // Asyncify calls this again when the program resumes: everything here that is not for the
    // return value happens once, inside the sleep.
    return Asyncify.handleSleep(function (wakeUp) {
      var page = TolvaneWeb.record();
      page.recordState = 'reading';
      page.recordNotice = '';
      var started = performance.now();
      TolvaneRecord.open().then(function (text) {
        page.recordReadMs = performance.now() - started;
        TolvaneRecord.read = text;
        wakeUp(lengthBytesUTF8(text));
      });
    });
  },

  tolvane_record_copy__deps: ['$TolvaneRecord'],
  tolvane_record_copy: function (buffer, size) {
    stringToUTF8(TolvaneRecord.read, buffer, size);
    TolvaneRecord.read = '';
  },

  tolvane_record_begin_quiz__deps: ['$TolvaneRecord'],
  tolvane_record_begin_quiz: function (json) {
    TolvaneRecord.quiz = null;
    if (!TolvaneRecord.database) {
      TolvaneRecord.tell(TolvaneRecord.failure);
      return;
    }
    var quiz = JSON.parse(UTF8ToString(json));
    quiz.entries = {};
    TolvaneRecord.quiz = TolvaneRecord.write('quizzes', function (transaction) {
      return transaction.objectStore('quizzes').add(quiz);
    });
  },

  tolvane_record_keep_answer__deps: ['$TolvaneRecord'],
  tolvane_record_keep_answer: function (json) {
    var answer = JSON.parse(UTF8ToString(json));
    TolvaneRecord.withQuiz(function (key) {
      answer.quiz = key;
      return TolvaneRecord.write(['answers', 'quizzes'], function (transaction) {
        TolvaneRecord.updateQuiz(transaction, key, function (quiz) {
          var entries = quiz.entries || (quiz.entries = {});
          entries[answer.entry] = entries[answer.entry] === 0 ? 0 : answer.first_right;
        });
        return transaction.objectStore('answers').add(answer);
      });
    });
  },

  tolvane_record_end_quiz__deps: ['$TolvaneRecord'],
  tolvane_record_end_quiz: function (json) {
    var end = JSON.parse(UTF8ToString(json));
    TolvaneRecord.withQuiz(function (key) {
      return TolvaneRecord.write('quizzes', function (transaction) {
        return TolvaneRecord.updateQuiz(transaction, key, function (quiz) {
          Object.assign(quiz, end);
        });
      });
    });
    TolvaneRecord.quiz = null;
  },

  // Whether the page was opened by its "Review" button, with the review in force; a later
  // reload of the page starts it as usual again.
  tolvane_record_review_asked: function () {
    var asked = /(^\?|&)review(&|=|$)/.test(location.search);
    if (asked) history.replaceState(null, '', location.pathname + location.hash);
    return asked ? 1 : 0;
  },
});
