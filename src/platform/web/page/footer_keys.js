// Keys stay with the game's picture through any click in the footer: Space presses no button again, arrows move no list.
(function () {
  const footer = document.querySelector('footer');
  const canvas = document.getElementById('screen');
  // Mended: A button pressed with the pointer never takes the focus, so no held key is let go by a click.
  // A list keeps its own, as it opens its choices on the press, and so does the shared link to be copied.
  const keepsFocus = 'select, input';
  footer.addEventListener('mousedown', function (event) {
    if (!event.target.closest(keepsFocus)) event.preventDefault();
  });
  footer.addEventListener('click', function (event) {
    if (!event.target.closest(keepsFocus)) canvas.focus();
  });
  // A choice made in the list gives the keys back.
  footer.addEventListener('change', function () { canvas.focus(); });
})();
