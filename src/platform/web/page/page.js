// The page around the game: the screen canvas the host draws on, the status line and the notice.
Module.vyrexPage = (function () {
  const canvas = document.getElementById('screen');
  const status = document.getElementById('status');
  const notice = document.getElementById('notice');
  const noticeText = document.getElementById('notice-text');
  const again = document.getElementById('again');
  let onAgain = null;

  // Keys go to the canvas only while it has the focus, so it takes it at once and on a click.
  canvas.focus();
  canvas.addEventListener('mousedown', function () { canvas.focus(); });
  again.addEventListener('click', function () { takeAgain(); });
  notice.addEventListener('keydown', function (event) {
    if (event.key === 'Enter' || event.key === ' ') {
      event.preventDefault();
      takeAgain();
    }
  });

  function takeAgain() {
    if (!onAgain) return;
    const resume = onAgain;
    onAgain = null;
    notice.classList.remove('shown');
    canvas.focus();
    resume();
  }

  return {
    status: function (text) { status.textContent = text; },
    // The game has ended (text says how); resume is called when the player asks to fly again.
    offerAgain: function (text, resume) {
      noticeText.textContent = text;
      notice.classList.add('shown');
      onAgain = resume;
      again.focus();
    },
    focusScreen: function () { canvas.focus(); },
    // The page was asked for something else (recording.js): the notice goes as Fly again would take it.
    endOffer: function () { takeAgain(); },
  };
})();

Module.print = function (text) { console.log(text); };
Module.printErr = function (text) { console.warn(text); };
