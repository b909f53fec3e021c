// Offline play: every file of this build fetched under its build's name, and the service worker that keeps them.
// This runs first in vyrex.js, before even the data package is asked for, so the data's name is the build's too.
var Module = typeof Module !== 'undefined' ? Module : {};
(function () {
  const script = document.currentScript;
  const build = script && script.src ? new URL(script.src).searchParams.get('v') : null;
  // A newer page asks for its own files by name, so no cached file of an older build answers it.
  if (build) Module.locateFile = function (path, prefix) { return prefix + path + '?v=' + encodeURIComponent(build); };
  if (!('serviceWorker' in navigator) || !/^https?:$/.test(location.protocol)) return;
  window.addEventListener('load', function () {
    navigator.serviceWorker.register('sw.js').catch(function (error) {
      console.warn('This page will not start offline: ' + error);
    });
  });
})();
