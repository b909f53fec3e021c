// The page's loading bar: the bytes of the game's code and data as they arrive, of how many.
Module.vyrexLoading = (function () {
  const box = document.getElementById('loading');
  const bar = document.getElementById('loading-bar');
  const text = document.getElementById('loading-text');
  const code = { loaded: 0, total: 0 };
  const data = { loaded: 0, total: 0 };

  function kilobytes(bytes) { return Math.round(bytes / 1024).toLocaleString('en') + ' KB'; }

  function show() {
    const loaded = code.loaded + data.loaded;
    // Decided: The build writes the size of its code and data into the page, so the whole is known from the
    // start, before the data's answer comes and whatever a compressed transfer says.
    const total = Number(Module.vyrexCode === 'vyrex-simd.wasm' ? box.dataset.simdBytes : box.dataset.bytes) ||
                  Math.max(code.total, code.loaded) + Math.max(data.total, data.loaded);
    bar.max = Math.max(total, 1);
    bar.value = loaded;
    text.textContent = 'Loading ' + kilobytes(loaded) + (total ? ' of ' + kilobytes(total) : '') + '...';
  }

  // The code, read as it comes so each piece shows on the bar.
  async function fetchCode(url) {
    const response = await fetch(url, { credentials: 'same-origin' });
    if (!response.ok) throw new Error(url + ': ' + response.status + ' ' + response.statusText);
    // A compressed transfer gives the packed length here, so the count may pass it.
    code.total = Number(response.headers.get('Content-Length')) || 0;
    const reader = response.body.getReader();
    const pieces = [];
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      pieces.push(value);
      code.loaded += value.length;
      show();
    }
    const bytes = new Uint8Array(code.loaded);
    let at = 0;
    for (const piece of pieces) {
      bytes.set(piece, at);
      at += piece.length;
    }
    return bytes;
  }

  Module.instantiateWasm = function (imports, receive) {
    const url = Module.locateFile ? Module.locateFile('vyrex.wasm', '') : 'vyrex.wasm';
    fetchCode(url).then(function (bytes) {
      return WebAssembly.instantiate(bytes, imports);
    }).then(function (result) {
      receive(result.instance, result.module);
    }, function (error) {
      Module.vyrexFault.fault('The game\'s code could not be loaded: ' + error);
    });
    return {};
  };
  // The data package reports its progress here.
  Module.setStatus = function () {
    const downloads = Module.dataFileDownloads || {};
    data.loaded = data.total = 0;
    for (const url in downloads) {
      data.loaded += downloads[url].loaded;
      data.total += downloads[url].total;
    }
    show();
  };
  const earlier = Module.onRuntimeInitialized;
  Module.onRuntimeInitialized = function () {
    if (earlier) earlier();
    box.hidden = true;
  };
  show();
})();
