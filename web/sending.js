// Games sent to the board of best scores from its view (scores.js): the
// game just ended, the best game this device keeps, or a file from the
// device. The game itself never touches the network, and nothing is sent
// without the player's press.
'use strict';
(function() {
  var board = window.bestScores;
  var checkLookEvery = 500;
  var checkLooks = 240;
  var nameKey = 'holdtheline-name';
  var largestSent = 256 * 1024;
  var address = new URLSearchParams(location.search);
  var watching = address.has('play') || address.has('timedemo');

  var nameField = document.getElementById('player-name');
  var outcome = document.getElementById('send-outcome');
  var thisGameLine = document.getElementById('this-game-line');
  var sendThisGame = document.getElementById('send-this-game');
  var sendBestGame = document.getElementById('send-best-game');
  var sentFile = document.getElementById('sent-file');
  var offer = document.getElementById('send-offer');

  var endedGame = null;   // the bytes of the game that ended last, if any
  var startToken = null;  // the board's token for the game being played
  var sending = false;

  // The best game this device keeps beside its best score, if any.
  var bestGamePath = '/saved/best.htlgame';
  function bestGameKept() {
    try {
      return !!Module.calledRun && FS.analyzePath(bestGamePath).exists;
    } catch (error) {
      return false;
    }
  }

  function keptBestGame() {
    try {
      return bestGameKept() ? FS.readFile(bestGamePath) : null;
    } catch (error) {
      return null;
    }
  }

  function showSendButtons() {
    sendThisGame.disabled = !endedGame || sending;
    sendBestGame.hidden = !bestGameKept();
    sendBestGame.disabled = sending;
    document.getElementById('send-file').disabled = sending;
  }

  function say(text) {
    outcome.textContent = text;
  }

  function sayVerdict(entry) {
    if (entry.state === 'refused') return say('The board refused the game: ' + entry.reason);
    board.keepOwn(entry);
    say('Entered with a score of ' + entry.score + (entry.rank ? ', rank ' + entry.rank : '') +
        (entry.live ? ', live.' : ', sent later.'));
    board.showBoard();
  }

  // Looks at the sent game until the board has checked it.
  function awaitVerdict(id, looks) {
    board.askBoard('games/' + id).then(function(entry) {
      if (entry.state === 'entered' || entry.state === 'refused') {
        sending = false;
        showSendButtons();
        return sayVerdict(entry);
      }
      if (looks <= 0) {
        sending = false;
        showSendButtons();
        return say('The board has not checked the game yet: look for it on the board later.');
      }
      setTimeout(function() { awaitVerdict(id, looks - 1); }, checkLookEvery);
    }, function(problem) {
      sending = false;
      showSendButtons();
      say(problem.said ? 'The board: ' + problem.said : 'The board cannot be reached to tell how the game did.');
    });
  }

  // `sent` is called once the board has taken the game.
  function send(bytes, token, sent) {
    var name = nameField.value.trim();
    if (!name) return say('Write your name first.');
    board.store(nameKey, name);
    sending = true;
    showSendButtons();
    say('Sending…');
    var path = 'games?name=' + encodeURIComponent(name) + (token ? '&start=' + encodeURIComponent(token) : '');
    board.askBoard(path, {method: 'POST', headers: {'Content-Type': 'application/octet-stream'}, body: bytes})
      .then(function(body) {
        if (sent) sent();
        say('Sent: the board is checking the game…');
        awaitVerdict(body.id, checkLooks);
      }, function(problem) {
        sending = false;
        showSendButtons();
        say(problem.said ? 'The board refused the game: ' + problem.said
                         : 'The board cannot be reached: nothing was sent.');
      });
  }

  // A game began in this visit: the board's token, which marks it live when
  // it is sent in time, is asked for while the page is online.
  Module.runBegins = function() {
    if (watching || startToken || !navigator.onLine) return;
    board.askBoard('starts', {method: 'POST'}).then(function(body) {
      if (typeof body.token === 'string') startToken = body.token;
    }, function() {});
  };

  // A game ended: `bytes` are the recording of this visit's games to this
  // moment (null when none is kept), `whole` false when it outgrew the
  // memory kept for it, `best` the best total they reached, which is what
  // the board will find in them.
  Module.gameEnded = function(bytes, whole, best) {
    if (watching) return;
    endedGame = bytes && whole ? bytes : null;
    thisGameLine.textContent = !bytes ? 'This game cannot be sent.'
                             : !whole ? 'This game is too long to be sent whole.'
                             : 'Your best total in this visit: ' + best + '.';
    document.getElementById('send-offer-text').textContent =
        endedGame ? 'Game over. Your best total in this visit: ' + best + '.' : '';
    offer.hidden = !endedGame;
    showSendButtons();
  };

  sendThisGame.addEventListener('click', function() {
    if (!endedGame) return;
    // A token serves one game: spent once the board has it.
    send(endedGame, startToken, function() { startToken = null; });
  });
  sendBestGame.addEventListener('click', function() {
    var bytes = keptBestGame();
    if (bytes) send(bytes, null);
  });
  document.getElementById('send-file').addEventListener('click', function() {
    sentFile.value = '';
    sentFile.click();
  });
  sentFile.addEventListener('change', function() {
    var file = sentFile.files[0];
    if (!file) return;
    // The board takes no recording over 256 KB (an hour of play and more):
    // a larger file is refused before a byte of it is read or sent.
    if (file.size > largestSent) return say(file.name + ' is too large for the board (at most 256 KB).');
    file.arrayBuffer().then(function(buffer) { send(new Uint8Array(buffer), null); },
                            function() { say(file.name + ' cannot be read.'); });
  });
  document.getElementById('offer-send').addEventListener('click', function(event) {
    event.target.blur();
    board.openView();
    nameField.focus();
  });
  // The view, as it opens, shows the name last written and what may be sent.
  board.opening = function() {
    nameField.value = board.readStored(nameKey) || '';
    showSendButtons();
  };
})();
