// The page's service worker: this build's files kept for play without a network, and a newer build's taking their place.
const kBuild = '@VYREX_BUILD@';
const kCache = 'vyrex-' + kBuild;
// The code this browser's page runs, chosen as offline.js chooses it.
const kCode = typeof WebAssembly === 'object' && WebAssembly.validate(new Uint8Array([@VYREX_SIMD_PROBE@])) ?
              'vyrex-simd.wasm' : 'vyrex.wasm';
const kFiles = ['index.html', 'vyrex.js?v=' + kBuild, kCode + '?v=' + kBuild, 'vyrex.data?v=' + kBuild,
                'manifest.webmanifest', @VYREX_ICON_LIST@];

// Decided: A build is kept whole or not at all, each file fetched past the browser's own cache.
self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(kCache).then(function (cache) {
    return cache.addAll(kFiles.map(function (file) { return new Request(file, { cache: 'reload' }); }));
  }).then(function () { return self.skipWaiting(); }));
});

// Every file of a build is asked for under that build's name, so an open page of an older build
// never mixes files with this one, and the older files can go at once.
self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) { return name.startsWith('vyrex-') && name !== kCache; })
      .map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

// The page itself comes from the network while there is one, asked again past any copy the
// browser keeps, so a new build is played on the visit that finds it; its files come from the
// cache when this build has them.
self.addEventListener('fetch', function (event) {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    event.respondWith(fetch(request.url, { cache: 'no-cache', credentials: 'same-origin' }).catch(function () {
      return caches.open(kCache).then(function (cache) { return cache.match('index.html'); });
    }));
    return;
  }
  event.respondWith(caches.open(kCache).then(function (cache) { return cache.match(request); }).then(function (hit) {
    return hit || fetch(request);
  }));
});
