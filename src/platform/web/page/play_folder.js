// The play folder as the player handles it: its list, download, upload, delete, restore, export and import.
Module.vyrexFolder = (function () {
  const kPlay = '/play';
  const kShipped = '/shipped';
  const kCheckIntervalMs = 250;
  const kArchiveName = 'vyrex-play-folder.zip';
  const list = document.getElementById('file-list');
  const note = document.getElementById('storage-note');
  const noteText = document.getElementById('storage-text');
  const takeOver = document.getElementById('take-over');
  const message = document.getElementById('folder-message');
  let listed = '';
  let shownMode = '';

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
    const names = files();
    if (names.join('/') === listed) return;
    listed = names.join('/');
    const chosen = list.value;
    list.textContent = '';
    for (const name of names) {
      const option = document.createElement('option');
      option.value = option.textContent = name;
      list.appendChild(option);
    }
    if (names.indexOf(chosen) >= 0) list.value = chosen;
  }

  // What the tab says about where its files go: nothing while they are kept as they should be.
  function showStorage() {
    const sync = Module.vyrexSync;
    const texts = {
      memory: 'This browser keeps no files for this page (' + sync.failure() + '): the play folder lives in this ' +
              'tab until it closes. Export keeps it as an archive.',
      reading: 'Another tab has the play folder: what this tab writes is kept only until it closes.',
      joining: 'Taking the play folder over...',
      writing: sync.failure() ? 'The play folder could not be saved (' + sync.failure() + '). Export keeps it as ' +
               'an archive.' : '',
    };
    const text = texts[sync.mode()] || '';
    noteText.textContent = text;
    note.hidden = !text;
    if (sync.mode() !== shownMode) takeOver.disabled = false;
    takeOver.hidden = sync.mode() !== 'reading';
    shownMode = sync.mode();
  }

  function changed() {
    refresh();
    Module.vyrexSync.save();
  }

  function say(text) { message.textContent = text; }

  function chosenFile() {
    const name = plainName(list.value);
    return name && exists(kPlay + '/' + name) ? name : null;
  }

  function hand(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 0);
  }

  function download() {
    const name = chosenFile();
    if (name) hand(new Blob([FS.readFile(kPlay + '/' + name)], { type: 'application/octet-stream' }), name);
  }

  function remove() {
    const name = chosenFile();
    if (!name || !window.confirm('Delete ' + name + ' from the play folder?')) return;
    FS.unlink(kPlay + '/' + name);
    say('Deleted ' + name + '.');
    changed();
  }

  function exportFolder() {
    hand(Module.vyrexArchive.make(files().map(function (name) {
      const path = kPlay + '/' + name;
      return { name: name, mtime: FS.stat(path).mtime.getTime(), contents: FS.readFile(path) };
    })), kArchiveName);
  }

  // Decided: All of the archive or none of it: a name that leads anywhere but the folder refuses the whole.
  async function importArchive(file) {
    let unpacked;
    try {
      unpacked = await Module.vyrexArchive.read(new Uint8Array(await file.arrayBuffer()));
    } catch (error) {
      say(file.name + ' was not imported: ' + error.message + '.');
      return;
    }
    for (const entry of unpacked) FS.writeFile(kPlay + '/' + entry.name, entry.contents);
    say('Imported ' + unpacked.length + (unpacked.length === 1 ? ' file' : ' files') + ' from ' + file.name + '.');
    changed();
  }

  async function upload(chosen) {
    for (const file of chosen) {
      const name = plainName(file.name);
      if (!name) continue;
      FS.writeFile(kPlay + '/' + name, new Uint8Array(await file.arrayBuffer()));
    }
    changed();
  }

  function pickFiles(button, input, take) {
    document.getElementById(button).addEventListener('click', function () { input.click(); });
    input.addEventListener('change', function () {
      take(Array.from(input.files)).finally(function () { input.value = ''; });
    });
  }

  Module.preRun = (Module.preRun || []).concat([function () {
    FS.mkdir(kPlay);
    addRunDependency('play-folder');
    Module.vyrexSync.start(function () {
      showStorage();
      if (FS.cwd() === kPlay) refresh();
    }).finally(function () {
      showStorage();
      removeRunDependency('play-folder');
    });
  }]);
  // Mended: The shipped files are unpacked only once every download is in, just before the game starts.
  const earlier = Module.onRuntimeInitialized;
  Module.onRuntimeInitialized = function () {
    if (earlier) earlier();
    copyShipped(false);
    FS.chdir(kPlay);
    changed();
    // Decided: what the game wrote is stored soon after: a rename (the game replaces a file through a
    // temporary one) is seen only by this check, four times a second.
    setInterval(function () {
      refresh();
      Module.vyrexSync.saveIfChanged();
    }, kCheckIntervalMs);
  };

  document.getElementById('download').addEventListener('click', download);
  document.getElementById('delete').addEventListener('click', remove);
  document.getElementById('export').addEventListener('click', exportFolder);
  pickFiles('upload', document.getElementById('upload-file'), upload);
  pickFiles('import', document.getElementById('import-file'), function (chosen) {
    return chosen.length ? importArchive(chosen[0]) : Promise.resolve();
  });
  document.getElementById('restore').addEventListener('click', function () {
    copyShipped(true);
    changed();
  });
  takeOver.addEventListener('click', function () {
    takeOver.disabled = true;
    Module.vyrexLock.takeOver();
  });
  window.addEventListener('pagehide', function () { Module.vyrexSync.save(); });
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') Module.vyrexSync.save();
  });

  return {
    files: files,
    // Everything in the folder is in IndexedDB too.
    saved: function () { return Module.vyrexSync.saved(); },
  };
})();
