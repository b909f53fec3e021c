// Offline play: every file of this build fetched under its build's name, the code this browser runs, and the service worker that keeps them.
// This runs first in vyrex.js, before even the data package is asked for, so the data's name is the build's too.
var Module = typeof Module !== 'undefined' ? Module : {};
(function () {
  const script = document.currentScript;
  const build = script && script.src ? new URL(script.src).searchParams.get('v') : null;
  // Decided: a browser that validates WebAssembly's vector instructions runs the build made with
  // them, whose scaling costs less; any other the plain build. sw.js keeps the same one.
  const vectors = typeof WebAssembly === 'object' && WebAssembly.validate(new Uint8Array([@VYREX_SIMD_PROBE@]));
  Module.vyrexCode = vectors ? 'vyrex-simd.wasm' : 'vyrex.wasm';
  // A newer page asks for its own files by name, so no cached file of an older build answers it.
  Module.locateFile = function (path, prefix) {
    const file = prefix + (path === 'vyrex.wasm' ? Module.vyrexCode : path);
    return build ? file + '?v=' + encodeURIComponent(build) : file;
  };
  if (!('serviceWorker' in navigator) || !/^https?:$/.test(location.protocol)) return;
  window.addEventListener('load', function () {
    navigator.serviceWorker.register('sw.js').catch(function (error) {
      console.warn('This page will not start offline: ' + error);
    });
  });
})();
