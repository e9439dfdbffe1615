// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the web backend: the canvas, the keyboard, the on-screen keys, Web Audio,
// the captions and the screen's text for assistive technology, the page's controls, and a
// record the page's test reads. Key events and taps stay here until the program polls for
// them, so no event ever calls into the program while it sleeps.
//
// window.tolvane, for the page and its test:
//   state       'running', then 'ended'
//   sound       'waiting' until the first key or tap starts the audio, then the audio's state:
//               'running' once it plays, 'suspended' while it rests after 2 s of silence
//   muted       whether "Sound on/off" is off
//   frames      frames shown so far; firstFrameMs, when the first one was shown
//   tones       the first 2000 tones queued: {atMs, frequencyHz, ticks}
//   blocks      sound blocks scheduled on the audio clock; blockLog, the first 2000 of them:
//               {atS, samples, rateHz, rises}, rises the wave's upward zero crossings
//   keysOffered the names of the on-screen keys of the screen that waits now
//   keyEvents   keyboard events the page has seen
//   caption     the words of the sound now playing ('' in silence); captions, the first 2000
//   screenLines the settled screen's lines, as the hidden text region holds them
//   screenText  a function giving the screen read back as 25 lines of text

mergeInto(LibraryManager.library, {
  $TolvaneWeb: {
    keys: [],
    // The program suspended the audio while it was silent; only the program resumes it then.
    resting: false,
    wake: null,
    audio: null,
    context: null,
    // A browser's key buffer is not the program's: a burst beyond this is dropped, as the
    // program's own queue of 15 drops what it cannot hold.
    maxKeyEvents: 64,
    // The test's logs hold the start of a run; a long lesson does not grow them further.
    maxLogged: 2000,

    record: function () {
      if (!window.tolvane) window.tolvane = {};
      return window.tolvane;
    },

    element: function (id) {
      return document.getElementById(id);
    },

    // A line of the page's own beside the picture: shown with its text, hidden when empty.
    // A line that is done keeps its last text while hidden, so that its space stays and
    // nothing below it moves under a finger that is pressing.
    show: function (id, text) {
      var line = TolvaneWeb.element(id);
      if (!line) return;
      if (text !== '') line.textContent = text;
      line.hidden = text === '';
    },

    say: function (text) {
      TolvaneWeb.show('status', text);
    },

    startSound: function () {
      if (TolvaneWeb.audio) {
        if (TolvaneWeb.audio.state === 'suspended' && !TolvaneWeb.resting) {
          TolvaneWeb.audio.resume();
        }
        return;
      }
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      var audio = new Context({latencyHint: 'interactive'});
      TolvaneWeb.audio = audio;
      // Every sound goes through one gain, which "Sound on/off" sets to silence and back.
      TolvaneWeb.output = audio.createGain();
      TolvaneWeb.output.gain.value = TolvaneWeb.record().muted ? 0 : 1;
      TolvaneWeb.output.connect(audio.destination);
      TolvaneWeb.record().sound = audio.state;
      audio.onstatechange = function () {
        TolvaneWeb.record().sound = audio.state;
      };
      audio.resume();
      TolvaneWeb.say('');
    },

    toggleFullScreen: function () {
      if (document.fullscreenElement) {
        document.exitFullscreen();
      } else if (document.documentElement.requestFullscreen) {
        document.documentElement.requestFullscreen();
      }
    },

    sendKey: function (value) {
      if (TolvaneWeb.record().state !== 'running') return;
      if (TolvaneWeb.keys.length < TolvaneWeb.maxKeyEvents) TolvaneWeb.keys.push(value);
      if (TolvaneWeb.wake) TolvaneWeb.wake();
    },

    onKeyDown: function (event) {
      TolvaneWeb.record().keyEvents += 1;
      // The browser's own shortcuts (reload, close, copy ...) stay the browser's.
      if (event.ctrlKey || event.metaKey) return;
      // F11 is the browser's full screen already.
      if (event.key === 'F11') return;
      // Enter and the space bar on one of the page's buttons press that button.
      if (event.target instanceof HTMLButtonElement && (event.key === 'Enter' || event.key === ' ')) {
        return;
      }
      // Tab moves between the page's buttons unless the screen waits for it.
      if (event.key === 'Tab' && TolvaneWeb.keyValues.indexOf('Tab') < 0) return;
      TolvaneWeb.startSound();
      event.preventDefault();
      if (event.altKey && event.key === 'Enter') {
        if (!event.repeat) TolvaneWeb.toggleFullScreen();
        return;
      }
      TolvaneWeb.sendKey(event.key);
    },

    // The `key` values of the on-screen keys, for the test on Tab.
    keyValues: [],

    // The on-screen keys: one button for each key the waiting screen takes.
    showKeys: function (buttons) {
      var box = TolvaneWeb.element('keys');
      if (!box) return;
      var focused = document.activeElement;
      var focusedLabel = focused && box.contains(focused) ? focused.textContent : null;
      box.textContent = '';
      var labels = [];
      TolvaneWeb.keyValues = [];
      buttons.split('\n').forEach(function (line) {
        var tab = line.indexOf('\t');
        if (tab < 0) return;
        var label = line.slice(0, tab);
        var value = line.slice(tab + 1);
        var button = document.createElement('button');
        button.type = 'button';
        button.className = 'key';
        button.textContent = label;
        button.addEventListener('click', function (event) {
          TolvaneWeb.startSound();
          TolvaneWeb.sendKey(value);
          // After a tap or a click the keyboard goes back to the program's screen.
          if (event.detail > 0) TolvaneWeb.focusStage(false);
        });
        box.appendChild(button);
        labels.push(label);
        TolvaneWeb.keyValues.push(value);
      });
      TolvaneWeb.record().keysOffered = labels;
      if (focusedLabel !== null) {
        var same = Array.prototype.find.call(box.children, function (button) {
          return button.textContent === focusedLabel;
        });
        if (same) same.focus();
        else TolvaneWeb.focusStage();
      }
    },

    // Gives the keyboard to the program's screen. The yellow frame round it is for keyboard
    // focus: `frame` false keeps it off when a finger or a mouse moved the focus, true shows
    // it, and undefined leaves it to the browser.
    focusStage: function (frame) {
      var stage = TolvaneWeb.element('stage');
      if (stage) stage.focus({preventScroll: true, focusVisible: frame});
    },

    // The learner's choices of "Keys", "Captions" and "Sound on/off", kept in the page's
    // localStorage: read at once at the start, before the controls are first laid out, so
    // that the page never shows one choice and then moves to another. A browser that keeps
    // nothing for the page simply starts with the usual choices.
    choicesName: 'tolvane-choices',

    keptChoices: function () {
      try {
        var kept = JSON.parse(window.localStorage.getItem(TolvaneWeb.choicesName) || '{}');
        return kept && typeof kept === 'object' ? kept : {};
      } catch (error) {
        return {};
      }
    },

    keepChoice: function (name, on) {
      var kept = TolvaneWeb.keptChoices();
      kept[name] = on;
      try {
        window.localStorage.setItem(TolvaneWeb.choicesName, JSON.stringify(kept));
      } catch (error) {
        // Storage refused (full, or off): the choice holds until the page is closed.
      }
    },

    // A kept choice, or the usual one when none was kept.
    choice: function (kept, name, usual) {
      return typeof kept[name] === 'boolean' ? kept[name] : usual;
    },

    // A toggle button of the page's controls: its state in aria-pressed.
    setPressed: function (id, pressed) {
      var button = TolvaneWeb.element(id);
      if (button) button.setAttribute('aria-pressed', pressed ? 'true' : 'false');
    },

    setMuted: function (muted) {
      TolvaneWeb.record().muted = muted;
      if (TolvaneWeb.output) TolvaneWeb.output.gain.value = muted ? 0 : 1;
      TolvaneWeb.setPressed('sound-toggle', !muted);
    },

    setKeysShown: function (shown) {
      var box = TolvaneWeb.element('keys');
      if (box) box.hidden = !shown;
      TolvaneWeb.setPressed('keys-toggle', shown);
    },

    setCaptionsShown: function (shown) {
      var line = TolvaneWeb.element('caption');
      if (line) line.classList.toggle('off', !shown);
      TolvaneWeb.setPressed('captions-toggle', shown);
    },

    // A control's click: its action with the state it turns to, and that state kept under
    // the choice's name when it has one.
    onControl: function (id, action, choiceName) {
      var button = TolvaneWeb.element(id);
      if (!button) return;
      button.addEventListener('click', function (event) {
        var on = button.getAttribute('aria-pressed') !== 'true';
        action(on);
        if (choiceName) TolvaneWeb.keepChoice(choiceName, on);
        if (event.detail > 0) TolvaneWeb.focusStage(false);
      });
    },

    // The page's buttons around the picture, and the keys shown at first where fingers tap.
    setUpControls: function () {
      TolvaneWeb.onControl('sound-toggle', function (on) {
        TolvaneWeb.startSound();
        TolvaneWeb.setMuted(!on);
      }, 'sound');
      TolvaneWeb.onControl('fullscreen-toggle', function () {
        TolvaneWeb.toggleFullScreen();
      });
      TolvaneWeb.onControl('keys-toggle', TolvaneWeb.setKeysShown, 'keys');
      TolvaneWeb.onControl('captions-toggle', TolvaneWeb.setCaptionsShown, 'captions');
      // "Review" opens the page afresh with the review of the vessels missed in force.
      TolvaneWeb.onControl('review-start', function () {
        location.search = '?review';
      });
      document.addEventListener('fullscreenchange', function () {
        TolvaneWeb.setPressed('fullscreen-toggle', Boolean(document.fullscreenElement));
      });
      // Sound and captions are on, and the keys shown where fingers tap, unless the learner
      // chose otherwise before.
      var kept = TolvaneWeb.keptChoices();
      TolvaneWeb.setMuted(!TolvaneWeb.choice(kept, 'sound', true));
      TolvaneWeb.setKeysShown(TolvaneWeb.choice(kept, 'keys', window.matchMedia('(pointer: coarse)').matches));
      TolvaneWeb.setCaptionsShown(TolvaneWeb.choice(kept, 'captions', true));
      // The screen has the keyboard from the start; its frame shows at once where a keyboard
      // is the way in, and not where fingers tap.
      var coarse = window.matchMedia('(pointer: coarse)').matches;
      TolvaneWeb.focusStage(!coarse);
      // A press on the picture that has the frame from the start takes the frame away.
      var stage = TolvaneWeb.element('stage');
      if (stage) {
        stage.addEventListener('pointerdown', function () {
          if (document.activeElement === stage && stage.matches(':focus-visible')) {
            stage.blur();
            TolvaneWeb.focusStage(false);
          }
        });
      }
    },
  },

  tolvane_web_start__deps: ['$TolvaneWeb'],
  tolvane_web_start: function () {
    var record = TolvaneWeb.record();
    record.state = 'running';
    record.sound = 'waiting';
    record.frames = 0;
    record.tones = [];
    record.blocks = 0;
    record.blockLog = [];
    record.keysOffered = [];
    record.keyEvents = 0;
    record.caption = '';
    record.captions = [];
    record.screenLines = [];
    record.screenText = function () {
      return UTF8ToString(Module['_tolvane_web_screen_text']());
    };
    var canvas = document.getElementById('screen');
    TolvaneWeb.context = canvas.getContext('2d', {alpha: false});
    TolvaneWeb.say('Tap or press a key to start the sound.');
    TolvaneWeb.setUpControls();
    window.addEventListener('keydown', TolvaneWeb.onKeyDown);
    // A click or touch is a gesture too, and starts the sound without typing a key.
    window.addEventListener('pointerdown', TolvaneWeb.startSound);
  },

  tolvane_web_now_ms: function () {
    return performance.now();
  },

  tolvane_web_wait__deps: ['$TolvaneWeb'],
  tolvane_web_wait: function (milliseconds) {
    return Asyncify.handleSleep(function (wakeUp) {
      var timer = 0;
      var done = function () {
        clearTimeout(timer);
        TolvaneWeb.wake = null;
        wakeUp();
      };
      timer = setTimeout(done, milliseconds);
      TolvaneWeb.wake = done;
    });
  },

  tolvane_web_next_key__deps: ['$TolvaneWeb'],
  tolvane_web_next_key: function (buffer, size) {
    if (TolvaneWeb.keys.length === 0) return -1;
    var key = TolvaneWeb.keys.shift();
    // Longer names than the buffer holds are no key of the program's.
    if (lengthBytesUTF8(key) >= size) return 0;
    return stringToUTF8(key, buffer, size);
  },

  tolvane_web_present__deps: ['$TolvaneWeb'],
  tolvane_web_present: function (rgba, pictureWidth, pictureHeight, x, y, width, height) {
    var bytes = new Uint8ClampedArray(HEAPU8.buffer, rgba, pictureWidth * pictureHeight * 4);
    var picture = new ImageData(bytes, pictureWidth, pictureHeight);
    TolvaneWeb.context.putImageData(picture, 0, 0, x, y, width, height);
    var record = TolvaneWeb.record();
    if (record.frames === 0) record.firstFrameMs = performance.now();
    record.frames += 1;
  },

  tolvane_web_audio_time__deps: ['$TolvaneWeb'],
  tolvane_web_audio_time: function () {
    var audio = TolvaneWeb.audio;
    return audio && audio.state === 'running' ? audio.currentTime : -1;
  },

  tolvane_web_audio_rate__deps: ['$TolvaneWeb'],
  tolvane_web_audio_rate: function () {
    return TolvaneWeb.audio ? TolvaneWeb.audio.sampleRate : 0;
  },

  tolvane_web_audio_rest__deps: ['$TolvaneWeb'],
  tolvane_web_audio_rest: function () {
    var audio = TolvaneWeb.audio;
    if (audio && audio.state === 'running' && !TolvaneWeb.resting) {
      TolvaneWeb.resting = true;
      audio.suspend();
    }
  },

  tolvane_web_audio_wake__deps: ['$TolvaneWeb'],
  tolvane_web_audio_wake: function () {
    if (!TolvaneWeb.resting) return;
    TolvaneWeb.resting = false;
    TolvaneWeb.audio.resume();
  },

  tolvane_web_play__deps: ['$TolvaneWeb'],
  tolvane_web_play: function (samples, count, atSeconds) {
    var audio = TolvaneWeb.audio;
    var buffer = audio.createBuffer(1, count, audio.sampleRate);
    buffer.copyToChannel(HEAPF32.subarray(samples >> 2, (samples >> 2) + count), 0);
    var source = audio.createBufferSource();
    source.buffer = buffer;
    source.connect(TolvaneWeb.output);
    source.start(atSeconds);
    var record = TolvaneWeb.record();
    record.blocks += 1;
    if (record.blockLog.length < TolvaneWeb.maxLogged) {
      var rises = 0;
      var channel = buffer.getChannelData(0);
      for (var i = 1; i < count; ++i) {
        if (channel[i - 1] <= 0 && channel[i] > 0) ++rises;
      }
      record.blockLog.push({atS: atSeconds, samples: count, rateHz: audio.sampleRate, rises: rises});
    }
  },

  tolvane_web_page_hidden: function () {
    return document.hidden ? 1 : 0;
  },

  tolvane_web_tone_queued__deps: ['$TolvaneWeb'],
  tolvane_web_tone_queued: function (frequencyHz, ticks) {
    var tones = TolvaneWeb.record().tones;
    if (tones.length < TolvaneWeb.maxLogged) {
      tones.push({atMs: performance.now(), frequencyHz: frequencyHz, ticks: ticks});
    }
  },

  tolvane_web_keys__deps: ['$TolvaneWeb'],
  tolvane_web_keys: function (buttons) {
    TolvaneWeb.showKeys(UTF8ToString(buttons));
  },

  tolvane_web_caption__deps: ['$TolvaneWeb'],
  tolvane_web_caption: function (wordsPointer) {
    var words = UTF8ToString(wordsPointer);
    var record = TolvaneWeb.record();
    record.caption = words;
    if (record.captions.length < TolvaneWeb.maxLogged) record.captions.push(words);
    var line = TolvaneWeb.element('caption');
    if (line) line.textContent = words;
    // The live region keeps the last words: clearing it would say nothing anyway.
    var news = TolvaneWeb.element('sound-news');
    if (news && words !== '') news.textContent = words;
  },

  tolvane_web_screen_lines__deps: ['$TolvaneWeb'],
  tolvane_web_screen_lines: function (linesPointer, newPointer) {
    var lines = UTF8ToString(linesPointer).split('\n').filter(function (line) {
      return line !== '';
    });
    TolvaneWeb.record().screenLines = lines;
    var region = TolvaneWeb.element('screen-text');
    if (region) {
      region.textContent = '';
      lines.forEach(function (line) {
        var paragraph = document.createElement('p');
        paragraph.textContent = line;
        region.appendChild(paragraph);
      });
    }
    var added = UTF8ToString(newPointer).trim();
    var news = TolvaneWeb.element('screen-news');
    if (news && added !== '') news.textContent = added.split('\n').join(' \u2014 ');
  },

  tolvane_web_ended__deps: ['$TolvaneWeb'],
  tolvane_web_ended: function () {
    TolvaneWeb.record().state = 'ended';
    TolvaneWeb.keys.length = 0;
    TolvaneWeb.say('Tolvane has ended. Reload the page to start it again.');
  },
});
