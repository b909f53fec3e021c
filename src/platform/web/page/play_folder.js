// The play folder: the game's working folder kept in IndexedDB, first filled with the shipped data.
Module.vyrexFolder = (function () {
  const kPlay = '/play';
  const kShipped = '/shipped';
  const kCheckIntervalMs = 250;
  const list = document.getElementById('file-list');
  let syncing = false;
  let syncAgain = false;
  let synced = null;

  // Decided: only a plain file name lands in the folder: no path, no way out of it.
  function plainName(name) {
    const base = String(name).split(/[\\/]/).pop();
    if (!base || base === '.' || base === '..' || base.indexOf('\0') >= 0) return null;
    return base;
  }

  function exists(path) { return FS.analyzePath(path).exists; }

  // Decided: a visit copies in only the shipped files the folder lacks; restoring copies them all over.
  function copyShipped(overwrite) {
    for (const name of FS.readdir(kShipped)) {
      if (name === '.' || name === '..') continue;
      const target = kPlay + '/' + name;
      if (overwrite || !exists(target)) FS.writeFile(target, FS.readFile(kShipped + '/' + name));
    }
  }

  function files() {
    return FS.readdir(kPlay).filter(function (name) {
      return name !== '.' && name !== '..' && FS.isFile(FS.stat(kPlay + '/' + name).mode);
    }).sort();
  }

  function refresh() {
    const chosen = list.value;
    list.textContent = '';
    for (const name of files()) {
      const option = document.createElement('option');
      option.value = option.textContent = name;
      list.appendChild(option);
    }
    if (files().indexOf(chosen) >= 0) list.value = chosen;
  }

  // What the folder holds, by name, size and time, to tell when it changed since the last sync.
  function signature() {
    return files().map(function (name) {
      const stat = FS.stat(kPlay + '/' + name);
      return name + ':' + stat.size + ':' + stat.mtime.getTime();
    }).join('/');
  }

  // Decided: what the game wrote reaches IndexedDB soon after: a rename (the game replaces a file through a
  // temporary one) is seen only here, and a tab closed before then would keep the temporary file.
  function sync() {
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    const now = signature();
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) console.warn('The play folder could not be saved: ' + error);
      else synced = now;
      refresh();
      if (syncAgain) {
        syncAgain = false;
        sync();
      }
    });
  }

  function syncIfChanged() {
    if (!syncing && signature() !== synced) sync();
  }

  function download() {
    const name = plainName(list.value);
    if (!name || !exists(kPlay + '/' + name)) return;
    const blob = new Blob([FS.readFile(kPlay + '/' + name)], { type: 'application/octet-stream' });
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 0);
  }

  async function upload(chosen) {
    for (const file of chosen) {
      const name = plainName(file.name);
      if (!name) continue;
      FS.writeFile(kPlay + '/' + name, new Uint8Array(await file.arrayBuffer()));
    }
    sync();
  }

  Module.preRun = (Module.preRun || []).concat([function () {
    FS.mkdir(kPlay);
    FS.mount(IDBFS, {}, kPlay);
    addRunDependency('play-folder');
    FS.syncfs(true, function (error) {
      synced = signature();
      copyShipped(false);
      FS.chdir(kPlay);
      refresh();
      removeRunDependency('play-folder');
      // Without IndexedDB (a private window may refuse it) the folder lives for this visit only.
      if (error) console.warn('The play folder cannot be kept in this browser: ' + error);
      else setInterval(syncIfChanged, kCheckIntervalMs);
    });
  }]);

  document.getElementById('download').addEventListener('click', download);
  const picker = document.getElementById('upload-file');
  document.getElementById('upload').addEventListener('click', function () { picker.click(); });
  picker.addEventListener('change', function () {
    upload(Array.from(picker.files)).finally(function () { picker.value = ''; });
  });
  document.getElementById('restore').addEventListener('click', function () {
    copyShipped(true);
    sync();
  });
  window.addEventListener('pagehide', function () { sync(); });
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') sync();
  });

  return {
    files: files,
    // Everything in the folder is in IndexedDB too.
    saved: function () { return !syncing && signature() === synced; },
  };
})();
