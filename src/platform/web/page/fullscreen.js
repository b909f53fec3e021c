// Full screen from a button: the game's picture alone on the screen, as large as it fits.
(function () {
  const button = document.getElementById('fullscreen');
  const main = document.querySelector('main');
  // Decided: Some phones give full screen only to videos; the button is shown only where it works.
  if (!document.fullscreenEnabled) {
    button.hidden = true;
    return;
  }
  button.addEventListener('click', function () {
    const asked = document.fullscreenElement ? document.exitFullscreen() : main.requestFullscreen();
    asked.catch(function (error) { console.warn('Full screen refused: ' + error); });
  });
})();
