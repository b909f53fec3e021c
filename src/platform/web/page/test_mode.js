// The page's test mode (index.html?test): frames run only when a test says, which watches the page here.
(function () {
  if (!new URLSearchParams(location.search).has('test')) return;
  Module.arguments = ['--test'];
  const phases = ['loading', 'welcome', 'running', 'held', 'ended'];

  function base64(bytes) {
    let text = '';
    const kChunk = 0x8000;
    for (let i = 0; i < bytes.length; i += kChunk) text += String.fromCharCode.apply(null, bytes.subarray(i, i + kChunk));
    return btoa(text);
  }

  window.vyrexTest = {
    state: function () {
      if (!Module.calledRun) return { phase: 'loading', frame: 0, keys: 0, shown: 0, drawn: 0 };
      return {
        phase: phases[Module._vyrex_test_phase()],
        frame: Module._vyrex_test_frame(),
        keys: Module._vyrex_test_keys(),
        shown: Module._vyrex_test_shown(),
        drawn: Module._vyrex_test_drawn(),
      };
    },
    run: function (frames) { Module._vyrex_test_run(frames); },
    // The picture as it stands, read back at its own size: the pixels the page shows, unscaled.
    canvas: function () {
      const canvas = Module.vyrexScreen.picture();
      const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      return { width: canvas.width, height: canvas.height, rgba: base64(pixels) };
    },
    file: function (name) {
      const path = '/play/' + name;
      return FS.analyzePath(path).exists ? base64(FS.readFile(path)) : null;
    },
    focusScreen: function () { Module.vyrexPage.focusScreen(); },
    // A file of the copy of the play folder that a recording plays in, while it plays.
    playedFile: function (name) {
      const path = '/played/' + name;
      return FS.analyzePath(path).exists ? base64(FS.readFile(path)) : null;
    },
    dump: function () { return UTF8ToString(Module._vyrex_test_dump()); },
  };
})();
