// What the page shows when it or the game fails: the reason and a Reload button, or how to serve a page opened as a file.
Module.vyrexFault = (function () {
  const screen = document.getElementById('fault');
  const title = document.getElementById('fault-title');
  const text = document.getElementById('fault-text');
  const reload = document.getElementById('reload');
  let shown = false;

  // Decided: The first fault is the cause; whatever fails after it is its echo and would hide it.
  function show(heading, reason, canReload) {
    if (shown) return;
    shown = true;
    title.textContent = heading;
    text.textContent = reason;
    reload.hidden = !canReload;
    screen.hidden = false;
    // The screen lies outside the picture's full screen, which would hide it.
    if (document.fullscreenElement) document.exitFullscreen().catch(function () {});
    if (canReload) reload.focus();
  }

  function describe(error) {
    if (error instanceof Error) return (error.name && error.name !== 'Error' ? error.name + ': ' : '') + error.message;
    return String(error);
  }

  function fault(reason) { show('Vyrex Flight 3d stopped', reason, true); }

  window.addEventListener('error', function (event) {
    // Chromium reports a resize observer that lets a change wait for the next frame as an error,
    // though nothing failed.
    if (!event.error && /^ResizeObserver loop/.test(event.message)) return;
    const where = event.filename ? ' (' + event.filename.replace(/^.*\//, '') + ', line ' + event.lineno + ')' : '';
    fault((event.error ? describe(event.error) : event.message) + where);
  });
  window.addEventListener('unhandledrejection', function (event) { fault(describe(event.reason)); });
  Module.onAbort = function (what) { fault('The game stopped: ' + describe(what)); };
  reload.addEventListener('click', function () { location.reload(); });

  // Decided: A page opened as a file gets none of its files from the browser: say how to serve it instead.
  if (location.protocol === 'file:') {
    const folder = decodeURIComponent(location.pathname.replace(/\/[^/]*$/, '')) || '.';
    show('This page needs a web server',
         'Opened from a folder (file://), the browser will not hand the game its files. Serve the folder and ' +
         'open the address the server gives, for example:\n\npython3 -m http.server 8080 --directory "' + folder +
         '"\n\nthen http://localhost:8080/ in this browser.', false);
  }

  return { fault: fault };
})();
