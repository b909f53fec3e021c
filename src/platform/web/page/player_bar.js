// The bar over the picture while a recording plays: time, length, speed, pause, and buttons for a touch screen.
Module.vyrexPlayer = (function () {
  const bar = document.getElementById('player');
  const track = document.getElementById('player-track');
  const fill = document.getElementById('player-fill');
  const time = document.getElementById('player-time');
  const mode = document.getElementById('player-mode');
  const warning = document.getElementById('player-warning');
  const area = document.getElementById('screen-area');
  let state = null;

  function clock(seconds) {
    const tenths = Math.floor(Math.max(0, seconds) * 10);
    const minutes = Math.floor(tenths / 600);
    const rest = (tenths % 600) / 10;
    return minutes + ':' + (rest < 10 ? '0' : '') + rest.toFixed(1);
  }

  function call(name, types, values) {
    if (state) Module.ccall(name, null, types, values);
  }

  // As the window's bar says them: "1:05.2 / 10:00.0", and "x2 paused".
  function show() {
    bar.hidden = false;
    bar.classList.toggle('resting', !state.bar);
    const part = state.length > 0 ? Math.min(Math.max(state.seconds / state.length, 0), 1) : 1;
    fill.style.width = (part * 100) + '%';
    time.textContent = clock(state.seconds) + ' / ' + clock(state.length);
    let text = state.speed === 1 ? '' : 'x' + state.speed;
    if (state.paused) text += text ? ' paused' : 'paused';
    mode.textContent = text;
    document.getElementById('player-pause').textContent = state.paused ? 'Go on' : 'Pause';
  }

  track.addEventListener('pointerdown', function (event) {
    const box = track.getBoundingClientRect();
    const part = Math.min(Math.max((event.clientX - box.left) / box.width, 0), 1);
    if (box.width > 0) call('vyrex_player_seek', ['number'], [part]);
    event.preventDefault();
  });
  // As in the footer, a button pressed with the pointer never takes the keys from the picture.
  bar.addEventListener('mousedown', function (event) { event.preventDefault(); });
  for (const button of bar.querySelectorAll('button[data-code]')) {
    button.addEventListener('click', function () {
      call('vyrex_control_key', ['string', 'string', 'number'], [button.dataset.code, '', 1]);
      Module.vyrexPage.focusScreen();
    });
  }
  area.addEventListener('pointermove', function () { call('vyrex_player_touched', [], []); });
  area.addEventListener('pointerdown', function () { call('vyrex_player_touched', [], []); });

  return {
    update: function (now) {
      state = now;
      show();
    },
    warn: function (text) { warning.textContent = text; },
    // The recording is no longer on show.
    end: function () {
      state = null;
      bar.hidden = true;
      warning.textContent = '';
    },
    // Where the player stands, for the tests: null while nothing plays.
    state: function () { return state; },
  };
})();
