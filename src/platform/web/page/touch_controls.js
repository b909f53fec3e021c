// The touch controls: the flight's keys over the picture once it is touched, and a soft keyboard for the console.
Module.vyrexTouch = (function () {
  const screen = document.getElementById('screen');
  const main = screen.closest('main');
  // A control stands for a key and reaches the game only as that key: its KeyboardEvent code,
  // which gives the set-1 scan code, and its key, which gives the keyboard buffer's entry.
  const kKeys = {
    left: ['ArrowLeft', 'ArrowLeft'], right: ['ArrowRight', 'ArrowRight'],
    dive: ['ArrowUp', 'ArrowUp'], climb: ['ArrowDown', 'ArrowDown'],
    thrust: ['KeyA', 'a'], brake: ['KeyZ', 'z'], grid: ['KeyG', 'g'], console: ['Backquote', '`'],
    screenshot: ['F10', 'F10'], escape: ['Escape', 'Escape'], enter: ['Enter', 'Enter'],
    backspace: ['Backspace', 'Backspace'], pageUp: ['PageUp', 'PageUp'], pageDown: ['PageDown', 'PageDown'],
  };
  // The stick's share of its radius that counts as at rest, as a gamepad's dead zone.
  const kStickRest = 0.25;
  // The soft keyboard: the characters the console takes, plain and with Shift.
  const kRows = [['1234567890-=', '!@#$%^&*()_+'], ['qwertyuiop[]', 'QWERTYUIOP{}'],
                 ["asdfghjkl;'\\", 'ASDFGHJKL:"|'], ['zxcvbnm,./', 'ZXCVBNM<>?']];
  const layer = document.createElement('div');
  const held = new Map();  // key name -> how many fingers hold it
  let shifted = false;

  function ready() { return Boolean(Module.calledRun); }

  function send(name, pressed) {
    if (!ready()) return;
    const key = kKeys[name];
    Module.ccall('vyrex_control_key', null, ['string', 'string', 'number'], [key[0], key[1], pressed ? 1 : 0]);
  }

  // A key goes down with the first finger on it and up when the last one leaves, the
  // picture's focus or not.
  function hold(name) {
    const fingers = held.get(name) || 0;
    held.set(name, fingers + 1);
    if (fingers === 0) send(name, true);
  }

  function letGo(name) {
    const fingers = held.get(name) || 0;
    if (fingers === 0) return;
    if (fingers > 1) {
      held.set(name, fingers - 1);
      return;
    }
    held.delete(name);
    send(name, false);
  }

  function letGoOfEverything() {
    for (const name of Array.from(held.keys())) {
      held.set(name, 1);
      letGo(name);
    }
  }

  function element(tag, className, text) {
    const made = document.createElement(tag);
    if (className) made.className = className;
    if (text) made.textContent = text;
    if (tag === 'button') {
      made.type = 'button';
      made.tabIndex = -1;
    }
    return made;
  }

  // The pointer's whole life on a control: down, up, or taken away by the browser. Its default
  // is refused, so the picture keeps the focus and the page neither scrolls nor zooms.
  function onPointer(target, down, up) {
    const fingers = new Set();
    target.addEventListener('pointerdown', function (event) {
      event.preventDefault();
      target.setPointerCapture(event.pointerId);
      fingers.add(event.pointerId);
      down(event);
    });
    const end = function (event) {
      if (!fingers.delete(event.pointerId)) return;
      up(event);
    };
    for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) target.addEventListener(type, end);
  }

  function holdButton(parent, label, name, after) {
    const button = element('button', 'touch-key', label);
    button.dataset.key = name;
    onPointer(button, function () { hold(name); }, function () {
      letGo(name);
      if (after) after();
    });
    parent.appendChild(button);
    return button;
  }

  // The stick: left and right, forward to dive and back to climb, as the arrows; a finger on a
  // diagonal holds two of them. Releases go first, so a finger swept across never holds both sides.
  function makeStick() {
    const stick = element('div', 'touch-stick');
    const knob = element('div', 'touch-knob');
    stick.appendChild(knob);
    const marks = { up: 'dive', down: 'climb', left: '\u25C0', right: '\u25B6' };
    for (const place of Object.keys(marks)) stick.appendChild(element('span', 'touch-stick-' + place, marks[place]));
    let wanted = new Set();
    function steer(names, dx, dy) {
      for (const name of wanted) if (!names.has(name)) letGo(name);
      for (const name of names) if (!wanted.has(name)) hold(name);
      wanted = names;
      knob.style.transform = 'translate(' + (dx * 50) + '%, ' + (dy * 50) + '%)';
    }
    function follow(event) {
      const box = stick.getBoundingClientRect();
      const dx = Math.max(-1, Math.min(1, (event.clientX - box.left) / (box.width / 2) - 1));
      const dy = Math.max(-1, Math.min(1, (event.clientY - box.top) / (box.height / 2) - 1));
      const names = new Set();
      if (dx < -kStickRest) names.add('left');
      if (dx > kStickRest) names.add('right');
      if (dy < -kStickRest) names.add('dive');
      if (dy > kStickRest) names.add('climb');
      steer(names, dx, dy);
    }
    let finger = null;
    onPointer(stick, function (event) {
      if (finger !== null) return;
      finger = event.pointerId;
      follow(event);
    }, function (event) {
      if (event.pointerId !== finger) return;
      finger = null;
      steer(new Set(), 0, 0);
    });
    stick.addEventListener('pointermove', function (event) {
      if (event.pointerId === finger) follow(event);
    });
    return stick;
  }

  // Decided: characters go to the keyboard buffer as the window's typed text does, with no scan
  // code; Enter, Backspace and the page keys as keys. Shift holds for the next character only.
  function makeKeyboard() {
    const keyboard = element('div', 'touch-keyboard');
    const characters = [];
    function showShift() {
      for (const key of characters) key.button.textContent = key.chars[shifted ? 1 : 0];
      shift.classList.toggle('touch-on', shifted);
    }
    function typeKey(row, plain, upper) {
      const button = element('button', 'touch-key');
      characters.push({ button: button, chars: [plain, upper] });
      onPointer(button, function () {
        if (ready()) Module.ccall('vyrex_typed', null, ['string'], [shifted ? upper : plain]);
        if (shifted) {
          shifted = false;
          showShift();
        }
      }, function () {});
      row.appendChild(button);
    }
    for (const chars of kRows) {
      const row = element('div', 'touch-row');
      for (let i = 0; i < chars[0].length; ++i) typeKey(row, chars[0][i], chars[1][i]);
      keyboard.appendChild(row);
    }
    const last = keyboard.lastChild;
    const shift = element('button', 'touch-key touch-wide', 'Shift');
    onPointer(shift, function () {
      shifted = !shifted;
      showShift();
    }, function () {});
    last.insertBefore(shift, last.firstChild);
    holdButton(last, '\u232B', 'backspace').classList.add('touch-wide');
    const bottom = element('div', 'touch-row');
    holdButton(bottom, 'PgUp', 'pageUp');
    holdButton(bottom, 'PgDn', 'pageDown');
    const space = element('button', 'touch-key touch-space', 'space');
    onPointer(space, function () {
      if (ready()) Module.ccall('vyrex_typed', null, ['string'], [' ']);
    }, function () {});
    bottom.appendChild(space);
    holdButton(bottom, 'Enter', 'enter').classList.add('touch-wide');
    // Backquote closes the console, and the keyboard goes with it.
    holdButton(bottom, 'Close', 'console', function () { showKeyboard(false); }).classList.add('touch-wide');
    keyboard.appendChild(bottom);
    showShift();
    return keyboard;
  }

  function showKeyboard(shown) { layer.classList.toggle('touch-typing', shown); }

  function build() {
    layer.id = 'touch';
    const bar = element('div', 'touch-bar');
    holdButton(bar, 'Esc', 'escape');
    holdButton(bar, 'Grid', 'grid');
    holdButton(bar, 'Shot', 'screenshot');
    // The console opens with its keyboard, and closes with it.
    holdButton(bar, 'Console', 'console', function () { showKeyboard(!layer.classList.contains('touch-typing')); });
    const keys = element('button', 'touch-key', 'Keys');
    onPointer(keys, function () {}, function () { showKeyboard(!layer.classList.contains('touch-typing')); });
    bar.appendChild(keys);
    const pedals = element('div', 'touch-pedals');
    holdButton(pedals, 'Thrust', 'thrust');
    holdButton(pedals, 'Brake', 'brake');
    layer.append(bar, makeStick(), pedals, makeKeyboard());
    main.appendChild(layer);
  }

  build();
  // Decided: drawn from the first touch on; a page used with a mouse and keyboard never shows them.
  window.addEventListener('pointerdown', function (event) {
    if (event.pointerType === 'touch' || event.pointerType === 'pen') document.body.classList.add('touch');
  }, true);
  // A phone has no key to press on the welcome screen: a tap on the picture is one.
  screen.addEventListener('pointerdown', function (event) {
    const finger = event.pointerType === 'touch' || event.pointerType === 'pen';
    if (finger && ready()) Module.ccall('vyrex_tap', null, [], []);
  });
  // A finger the page no longer sees (the tab left, the window gone) lets go of its keys.
  window.addEventListener('blur', letGoOfEverything);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') letGoOfEverything();
  });

  const style = document.createElement('style');
  style.textContent = [
    '#touch { position: absolute; inset: 0; display: none; pointer-events: none; user-select: none;',
    '  -webkit-user-select: none; font: 15px/1 sans-serif; }',
    'body.touch #touch { display: block; }',
    '#touch .touch-key, #touch .touch-stick { pointer-events: auto; touch-action: none; color: #eee;',
    '  background: rgba(60, 60, 60, 0.5); border: 1px solid rgba(255, 255, 255, 0.4); border-radius: 8px; }',
    '#touch .touch-key { min-width: 2.6em; min-height: 2.6em; padding: 0 0.5em; font: inherit; }',
    '#touch .touch-on { background: rgba(120, 160, 220, 0.7); }',
    '.touch-bar { position: absolute; top: 8px; right: 8px; display: grid; grid-template-columns: repeat(2, auto);',
    '  gap: 6px; }',
    '.touch-stick { position: absolute; left: 16px; bottom: 16px; width: min(38vmin, 190px);',
    '  height: min(38vmin, 190px);',
    '  border-radius: 50% !important; }',
    '.touch-knob { position: absolute; left: 30%; top: 30%; width: 40%; height: 40%; border-radius: 50%;',
    '  background: rgba(200, 200, 200, 0.45); pointer-events: none; }',
    '.touch-stick span { position: absolute; color: rgba(255, 255, 255, 0.7); font-size: 12px; pointer-events: none; }',
    '.touch-stick-up { top: 6px; left: 0; right: 0; text-align: center; }',
    '.touch-stick-down { bottom: 6px; left: 0; right: 0; text-align: center; }',
    '.touch-stick-left { left: 6px; top: calc(50% - 6px); }',
    '.touch-stick-right { right: 6px; top: calc(50% - 6px); }',
    '.touch-pedals { position: absolute; right: 16px; bottom: 16px; display: flex; flex-direction: column;',
    '  gap: 12px; }',
    '#touch .touch-pedals .touch-key { width: min(24vmin, 120px); height: min(15vmin, 72px); }',
    '.touch-keyboard { position: absolute; left: 0; right: 0; bottom: 0; display: none; flex-direction: column;',
    '  gap: 4px; padding: 4px; background: rgba(0, 0, 0, 0.6); }',
    '.touch-row { display: flex; gap: 4px; }',
    '#touch .touch-row .touch-key { flex: 1 1 0; min-width: 0; padding: 0; height: min(8vh, 44px); }',
    '#touch .touch-row .touch-wide { flex-grow: 1.6; }',
    '#touch .touch-row .touch-space { flex-grow: 4; }',
    '#touch.touch-typing .touch-keyboard { display: flex; }',
    '#touch.touch-typing .touch-stick, #touch.touch-typing .touch-pedals { display: none; }',
    // Upright, the picture keeps to the top and the controls have the room below it.
    '@media (orientation: portrait) {',
    '  body.touch #screen-area { bottom: auto; height: min(100%, 75vw); }',
    '  .touch-bar { top: calc(min(100%, 75vw) + 8px); left: 8px; right: 8px; display: flex;',
    '    justify-content: space-between; }',
    '}',
  ].join('\n');
  document.head.appendChild(style);

  return {
    // Whether the controls are on show, and the keyboard with them, for the page's tests.
    shown: function () { return document.body.classList.contains('touch'); },
    typing: function () { return layer.classList.contains('touch-typing'); },
  };
})();
