// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the web backend: the canvas, the keyboard, Web Audio and a record the
// page's test reads. Key events stay here until the program polls for them, so no event ever
// calls into the program while it sleeps.
//
// window.tolvane, for the page and its test:
//   state       'running', then 'ended'
//   sound       'waiting' until the first key starts the audio, then the audio's state:
//               'running' once it plays, 'suspended' while it rests after 2 s of silence
//   frames      frames shown so far; firstFrameMs, when the first one was shown
//   tones       the first 2000 tones queued: {atMs, frequencyHz, ticks}
//   blocks      sound blocks scheduled on the audio clock; blockLog, the first 2000 of them:
//               {atS, samples, rateHz, rises}, rises the wave's upward zero crossings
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

    say: function (text) {
      var status = document.getElementById('status');
      if (!status) return;
      status.textContent = text;
      status.hidden = text === '';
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

    onKeyDown: function (event) {
      // The browser's own shortcuts (reload, close, copy ...) stay the browser's.
      if (event.ctrlKey || event.metaKey) return;
      // F11 is the browser's full screen already.
      if (event.key === 'F11') return;
      TolvaneWeb.startSound();
      event.preventDefault();
      if (event.altKey && event.key === 'Enter') {
        if (!event.repeat) TolvaneWeb.toggleFullScreen();
        return;
      }
      if (TolvaneWeb.record().state !== 'running') return;
      if (TolvaneWeb.keys.length < TolvaneWeb.maxKeyEvents) TolvaneWeb.keys.push(event.key);
      if (TolvaneWeb.wake) TolvaneWeb.wake();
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
    record.screenText = function () {
      return UTF8ToString(Module['_tolvane_web_screen_text']());
    };
    var canvas = document.getElementById('screen');
    TolvaneWeb.context = canvas.getContext('2d', {alpha: false});
    TolvaneWeb.say('Press a key to start the sound.');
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
    source.connect(audio.destination);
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

  tolvane_web_ended__deps: ['$TolvaneWeb'],
  tolvane_web_ended: function () {
    TolvaneWeb.record().state = 'ended';
    TolvaneWeb.keys.length = 0;
    TolvaneWeb.say('Tolvane has ended. Reload the page to start it again.');
  },
});
