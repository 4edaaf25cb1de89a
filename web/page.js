// The page around the game's module: the address's query as the command line, the frame fitted to the
// window, the resources' package, the writable directory in IndexedDB, tilt, the back button, sound
// unlocked by the first touch, and the service worker.
(function () {
  'use strict';
  var query = new URLSearchParams(location.search);
  var canvas = document.getElementById('canvas');
  var status = document.getElementById('status');
  // Parameters that make a run a test (see app/web/WebMain.cpp): no service worker.
  var testRun = ['script', 'trace', 'frames'].some(function (key) { return query.has(key); });

  // The frame in device pixels: ?window=WxH, else the window's portrait shape (2:3 when it is wider).
  function frameSize() {
    var asked = /^(\d+)x(\d+)$/.exec(query.get('window') || '');
    if (asked) return [Number(asked[1]), Number(asked[2])];
    var ratio = window.devicePixelRatio || 1;
    var width = window.innerWidth, height = window.innerHeight;
    if (height < width * 1.5) width = height / 1.5;
    return [Math.max(2, Math.round(width * ratio)), Math.max(3, Math.round(height * ratio))];
  }
  var frame = frameSize();

  // The canvas as large as the window allows at the frame's shape, bars where the shapes differ.
  function fit() {
    var scale = Math.min(window.innerWidth / frame[0], window.innerHeight / frame[1]);
    canvas.style.width = frame[0] * scale + 'px';
    canvas.style.height = frame[1] * scale + 'px';
  }

  // The query as the game's command line; files it names are fetched into the module's file system.
  var args = ['--window', frame[0] + 'x' + frame[1], '--data-dir', '/data', '--resources', '/Resources'];
  var downloads = [];
  query.forEach(function (value, key) {
    switch (key) {
      case 'level': case 'frames': case 'screen': case 'score': case 'lang':
        args.push('--' + key, value);
        break;
      case 'script': case 'host':
        args.push('--' + key, '/run/' + key);
        downloads.push([value, '/run/' + key]);
        break;
      case 'trace':
        if (value === 'console') args.push('--trace', '/dev/stdout');
        else console.warn('swingberry: trace=' + value + ': only trace=console is known');
        break;
      case 'screenshot':
        // Read back from the module's files (Module.FS.readFile) by the browser tests.
        args.push('--screenshot', value + ':/run/frame-' + value + '.png');
        break;
      case 'state':
        args.push('--state', value + ':/run/state-' + value + '.json');
        break;
      case 'window':
        break;
      default:
        console.warn('swingberry: unknown parameter ' + key);
    }
  });

  function mountData() {
    var FS = Module.FS;
    FS.mkdir('/data');
    FS.mount(FS.filesystems.IDBFS, {}, '/data');
    FS.mkdir('/run');
    Module.addRunDependency('swingberry-data');
    FS.syncfs(true, function (failure) {
      if (failure) console.error('swingberry: the saved files could not be read from IndexedDB: ' + failure);
      Module.removeRunDependency('swingberry-data');
    });
  }

  function fetchFiles() {
    downloads.forEach(function (download) {
      var id = 'swingberry-' + download[1];
      Module.addRunDependency(id);
      fetch(download[0]).then(function (response) {
        if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
        return response.arrayBuffer();
      }).then(function (bytes) {
        Module.FS.writeFile(download[1], new Uint8Array(bytes));
      }).catch(function (failure) {
        console.error('swingberry: can not fetch ' + download[0] + ': ' + failure);
      }).finally(function () {
        Module.removeRunDependency(id);
      });
    });
  }

  // Browsers start sound suspended until a touch, a click or a key: every audio context is resumed then.
  var audioContexts = [];
  var BrowserAudioContext = window.AudioContext || window.webkitAudioContext;
  if (BrowserAudioContext) {
    var CountedAudioContext = function (options) {
      var context = new BrowserAudioContext(options);
      audioContexts.push(context);
      return context;
    };
    CountedAudioContext.prototype = BrowserAudioContext.prototype;
    window.AudioContext = CountedAudioContext;
  }
  // The browser tests read it: 'running' once sound plays.
  window.swingberrySoundStates = function () {
    return audioContexts.map(function (context) { return context.state; });
  };
  function unlockSound() {
    audioContexts.forEach(function (context) {
      if (context.state === 'suspended') context.resume();
    });
  }

  // Tilt: DeviceMotion's gravity reading with Android's signs (iOS reports the opposite), clamped in C++.
  var iOS = /iP(hone|ad|od)/.test(navigator.userAgent) ||
    (navigator.userAgent.indexOf('Mac') >= 0 && 'ontouchend' in document);
  function onMotion(event) {
    var g = event.accelerationIncludingGravity;
    if (!g || g.x === null || !Module.calledRun) return;
    var sign = iOS ? -1 : 1;
    Module._swingberry_motion(sign * g.x, sign * g.y, sign * g.z);
  }
  var motionAsked = false;
  function listenToMotion() {
    if (motionAsked) return;
    motionAsked = true;
    var Motion = window.DeviceMotionEvent;
    if (Motion && typeof Motion.requestPermission === 'function') {
      // iOS asks the player, and only from inside a gesture that activates the page (a tap, not the end of a
      // swipe): refused for want of one, the page asks again at the next gesture.
      Motion.requestPermission().then(function (answer) {
        if (answer === 'granted') window.addEventListener('devicemotion', onMotion);
      }).catch(function () {
        motionAsked = false;
      });
    } else {
      window.addEventListener('devicemotion', onMotion);
    }
  }
  if (!(window.DeviceMotionEvent && typeof window.DeviceMotionEvent.requestPermission === 'function')) {
    listenToMotion();
  }
  ['touchend', 'mouseup', 'keydown'].forEach(function (type) {
    document.addEventListener(type, function () {
      unlockSound();
      listenToMotion();
    }, true);
  });

  // The browser's clipboard as far as the page may read it without asking the player (the game reads it
  // through swingberry_clipboard): the game's own copies, what is pasted (Ctrl+V), and the clipboard itself
  // at each touch, click or key once the player has let the page read it.
  document.addEventListener('paste', function (event) {
    Module.clipboardText = event.clipboardData.getData('text/plain');
  });
  function readClipboard() {
    if (!navigator.clipboard || !navigator.clipboard.readText || !navigator.permissions) return;
    navigator.permissions.query({ name: 'clipboard-read' }).then(function (permission) {
      if (permission.state !== 'granted') return undefined;
      return navigator.clipboard.readText().then(function (text) { Module.clipboardText = text; });
    }).catch(function () {});
  }
  ['touchstart', 'mousedown', 'keydown'].forEach(function (type) {
    document.addEventListener(type, readClipboard, true);
  });

  // The browser's back button is the game's back key; the page stays.
  function keepBackInGame() {
    history.pushState({ swingberry: true }, '');
  }
  var closed = false;
  window.addEventListener('popstate', function () {
    if (closed) return;
    keepBackInGame();
    if (Module.calledRun) Module._swingberry_back();
  });

  // The player quit (the main menu's exit notice) or the game stopped: as an app closes on a phone, the
  // game is gone; the back button leaves the page again, and a tap starts a new game.
  function showClosed(code) {
    closed = true;
    if (history.state && history.state.swingberry) history.back();
    canvas.style.display = 'none';
    status.textContent = code === 0 ? 'Swingberry is closed. Tap to play again.'
      : 'Swingberry stopped (status ' + code + '). Tap to try again.';
    status.style.display = '';
    document.addEventListener('click', function () { location.reload(); });
  }

  var Module = window.Module = {
    canvas: canvas,
    arguments: args,
    clipboardText: '',
    preRun: [mountData, fetchFiles],
    postRun: [function () {
      fit();
      window.addEventListener('resize', fit);
      if (!closed) keepBackInGame();
    }],
    print: function (line) { console.log(line); },
    printErr: function (line) { console.error(line); },
    setStatus: function (text) {
      if (closed) return;
      status.textContent = text;
      status.style.display = text ? '' : 'none';
    },
    // The browser tests read these.
    postMainLoop: function () {
      if (!window.swingberryFirstFrame) window.swingberryFirstFrame = performance.now();
      window.swingberryFrames = (window.swingberryFrames || 0) + 1;
    },
    // fsyncs asked for, and how many of them the last finished write to IndexedDB covers.
    filesSyncRequested: function (count) { window.swingberrySyncsAsked = count; },
    filesPersisted: function (covered) { window.swingberrySyncsDone = covered; },
    gameExited: function (code) {
      window.swingberryExit = code;
      console.log('swingberry: exit ' + code);
      if (!testRun) showClosed(code);
    },
  };

  if (!testRun && 'serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').catch(function (failure) {
      console.warn('swingberry: no offline copy: ' + failure);
    });
  }

  // The resources' package, then the game itself.
  function load(src, then) {
    var script = document.createElement('script');
    script.src = src;
    script.onload = then;
    script.onerror = function () { Module.setStatus('Can not load ' + src); };
    document.body.appendChild(script);
  }
  load('resources.js', function () { load('swingberry.js'); });
})();
