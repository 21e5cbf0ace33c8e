// The page's controls around the canvas: its buttons for a phone, the full
// screen, the recorded games saved and watched, and the files kept for
// playing offline.
'use strict';
// The browser's SDL listens for the page's unload, to hand the game a quit
// it never reads: the page is gone by then. That one listener kept the page
// out of the browser's back/forward cache, and browsers are retiring the
// event, so it is not taken; the kept folder is written back before the
// page is left (platform/web/files.cpp).
(function() {
  var listen = window.addEventListener;
  window.addEventListener = function(type, listener, options) {
    if (type !== 'unload') listen.call(window, type, listener, options);
  };
})();
// The page's buttons press the console's buttons while they are held; the
// page hidden (another tab, the phone locked) pauses a mission.
var focusLostButton = 19;
function pressButton(button, down) {
  if (Module.calledRun && Module._pressPageButton) Module._pressPageButton(button, down ? 1 : 0);
}
document.querySelectorAll('#touch-buttons button[data-button]').forEach(function(element) {
  var button = Number(element.dataset.button);
  function press(event) {
    event.preventDefault();
    if (element.classList.contains('held')) return;
    element.classList.add('held');
    pressButton(button, true);
  }
  function release(event) {
    event.preventDefault();
    if (!element.classList.contains('held')) return;
    element.classList.remove('held');
    pressButton(button, false);
  }
  element.addEventListener('pointerdown', press);
  ['pointerup', 'pointercancel', 'pointerleave'].forEach(function(type) { element.addEventListener(type, release); });
});
document.addEventListener('visibilitychange', function() {
  if (document.visibilityState !== 'hidden') return;
  pressButton(focusLostButton, true);
  pressButton(focusLostButton, false);
});
// Full screen where the browser allows it, turned sideways where it can be.
(function() {
  var element = document.getElementById('full-screen');
  var page = document.documentElement;
  if (!document.fullscreenEnabled || !page.requestFullscreen) return;
  element.hidden = false;
  element.addEventListener('click', function() {
    if (document.fullscreenElement) {
      document.exitFullscreen();
      return;
    }
    page.requestFullscreen({navigationUI: 'hide'}).then(function() {
      if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
    }).catch(function() {});
  });
  document.addEventListener('fullscreenchange', scaleScreen);
})();
// Recorded games. The player's own game is recorded as it is played, in
// the page's memory only; "Save this game" downloads it as it stands.
// "Watch a recorded game" opens a file on the device: it is kept for this
// tab and the page opens again with ?play= naming it, where it is put in
// the program's working folder before the game starts, so the game reads
// and checks it as any recorded game the address names. The name is the
// file's own when it is a plain file name (always ending in .htlgame,
// which none of the page's own files does), so the game's messages name it.
(function() {
  var keptKey = 'holdtheline-watched-game';
  var address = new URLSearchParams(location.search);
  var watching = address.has('play') || address.has('timedemo');
  var line = document.getElementById('game-file-line');
  Module.sayAboutGameFiles = function(text) {
    line.hidden = false;
    line.textContent = text;
  };
  var save = document.getElementById('save-game');
  save.hidden = watching;
  // The buttons let the keyboard go at once: Return and Space are the
  // game's, and must not press them again.
  save.addEventListener('click', function() {
    save.blur();
    if (Module.calledRun && Module._saveThisGame) Module._saveThisGame();
  });
  function nameForWatching(name) {
    if (name === '' || name.length > 200 || /[\/\\]|\.\./.test(name)) return 'recorded game.htlgame';
    return /\.htlgame$/.test(name) ? name : name + '.htlgame';
  }
  function toBase64(bytes) {
    var text = '';
    for (var i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }
  var picker = document.getElementById('watched-file');
  var largestRecording = 8 * 1024 * 1024 + 64;
  document.getElementById('watch-game').addEventListener('click', function(event) {
    event.target.blur();
    picker.value = '';
    picker.click();
  });
  // Opens the page again to watch `bytes` under `name`; `back` is the part
  // of the page its end leads back to (none: the title menu). False, after
  // saying why, when this browser cannot keep them for the page.
  window.watchRecordedGame = function(name, bytes, back) {
    var fileName = nameForWatching(name);
    try {
      sessionStorage.setItem(keptKey, JSON.stringify({name: fileName, bytes: toBase64(bytes), back: back || ''}));
    } catch (error) {
      Module.sayAboutGameFiles(error && error.name === 'QuotaExceededError'
                               ? name + ' is too large to be watched in this page.'
                               : 'This browser keeps nothing for the page, so it cannot open ' + name + '.');
      return false;
    }
    // The page's own part (#best-scores) stays behind: kept, it opened the
    // view over the game being watched, which paused it.
    location.href = location.pathname + '?play=' + encodeURIComponent(fileName);
    return true;
  };
  picker.addEventListener('change', function() {
    var file = picker.files[0];
    if (!file) return;
    // Nothing longer was ever recorded: the page records a game into 8 MB
    // (replay/kept.h) and closes it with a few bytes, and a desktop's best
    // game is the same size at most. A larger file (a video picked by
    // mistake) is refused before a byte of it is read.
    if (file.size > largestRecording) {
      Module.sayAboutGameFiles(file.name + ' is not a recorded game of Hold the Line: it is larger than any ('
                               + Math.round(file.size / 1048576) + ' MB).');
      return;
    }
    file.arrayBuffer().then(function(buffer) {
      watchRecordedGame(file.name, new Uint8Array(buffer));
    }, function() {
      Module.sayAboutGameFiles(file.name + ' cannot be read.');
    });
  });
  var kept = null;
  try {
    kept = JSON.parse(sessionStorage.getItem(keptKey));
  } catch (error) {}
  Module.onRuntimeInitialized = function() {
    var played = address.get('play');
    if (!played) return;
    Module.sayAboutGameFiles('Watching ' + played);
    if (!kept || kept.name !== played || FS.analyzePath('/' + played).exists) return;
    var text = atob(kept.bytes);
    var bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
    FS.writeFile('/' + played, bytes);
  };
  // How the program ended, and the way back to the title menu.
  new MutationObserver(function() {
    var status = document.body.dataset.exitStatus;
    if (status === undefined) return;
    var said = !watching ? 'The game has ended.'
             : status === '0' ? 'The recorded game ended as it was recorded.'
             : status === '3' ? 'The recorded game did not end as it was recorded.'
             : 'The recorded game could not be played.';
    document.getElementById('ended-text').textContent = said;
    document.getElementById('ended').hidden = false;
  }).observe(document.body, {attributes: true, attributeFilter: ['data-exit-status']});
  document.getElementById('play-again').addEventListener('click', function() {
    var back = watching && kept && kept.name === address.get('play') ? kept.back : '';
    location.href = location.pathname + (back ? '#' + back : '');
  });
})();
// The page becomes installable (its manifest, whose icons the browser
// fetches) and its files are kept for the next visit, with or without a
// network, once the game has started: nothing of that delays the title menu.
window.addEventListener('holdtheline-started', function() {
  var manifest = document.createElement('link');
  manifest.rel = 'manifest';
  manifest.href = 'manifest.webmanifest';
  document.head.appendChild(manifest);
});
// The worker keeps the files as the browser's cache has them, so it starts
// once every file has come, the music last: a first visit then fetches each
// file once.
if ('serviceWorker' in navigator)
  window.addEventListener('holdtheline-fetched', function() {
    navigator.serviceWorker.register('serviceWorker.js').catch(function(error) {
      console.warn('holdtheline: the page cannot be kept for playing offline', error);
    });
  });
