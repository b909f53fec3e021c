// The play folder in the page's memory, kept in IndexedDB by the one tab that writes it, or for the visit only.
Module.vyrexSync = (function () {
  const kPlay = '/play';
  const kLevels = 'levels';
  let db = null;
  // Decided: name -> "size:mtime" of each file as this tab knows the store holds it. Only these names are
  // ever removed from the store, so a file another tab stored and this one never saw stays there.
  let stored = new Map();
  let busy = null;
  let failure = '';
  // Decided: The folder as it stood at a write that failed: tried again only once it changes.
  let failedAt = null;
  let mode = 'starting';
  let onChange = function () {};

  function signatureOf(size, mtime) { return size + ':' + mtime; }

  // name -> signature of every plain file in the folder now, and of those in its levels/ at any depth
  // ("levels/gate/level.3dl"): the play folder's other folders are the game's scratch, never kept.
  function local() {
    const found = new Map();
    function walk(folder, prefix, deeper) {
      for (const name of FS.readdir(folder)) {
        if (name === '.' || name === '..') continue;
        const stat = FS.stat(folder + '/' + name);
        if (FS.isFile(stat.mode)) found.set(prefix + name, signatureOf(stat.size, stat.mtime.getTime()));
        else if (FS.isDir(stat.mode) && (deeper || prefix + name === kLevels)) walk(folder + '/' + name, prefix + name + '/', true);
      }
    }
    walk(kPlay, '', false);
    return found;
  }

  function place(name, file) {
    const path = kPlay + '/' + name;
    const parts = name.split('/');
    for (let depth = 1; depth < parts.length; depth++) {
      const folder = kPlay + '/' + parts.slice(0, depth).join('/');
      if (!FS.analyzePath(folder).exists) FS.mkdir(folder);
    }
    FS.writeFile(path, file.contents);
    FS.utime(path, file.mtime, file.mtime);
  }

  function key(now) { return Array.from(now).join('/'); }

  function differs(now) {
    if (now.size !== stored.size) return true;
    for (const name of now.keys()) if (stored.get(name) !== now.get(name)) return true;
    return false;
  }

  function writes() { return db !== null && mode === 'writing'; }

  // One write of every change since the last: the files whose signature moved, the names gone.
  async function writeChanges() {
    const now = local();
    if (!differs(now)) return;
    const puts = new Map();
    for (const name of now.keys()) {
      if (stored.get(name) === now.get(name)) continue;
      const path = kPlay + '/' + name;
      const stat = FS.stat(path);
      puts.set(name, { mtime: stat.mtime.getTime(), mode: stat.mode, contents: FS.readFile(path) });
    }
    const removals = Array.from(stored.keys()).filter(function (name) { return !now.has(name); });
    try {
      await Module.vyrexStore.write(db, puts, removals);
      stored = now;
      failure = '';
      failedAt = null;
    } catch (error) {
      failure = error;
      failedAt = key(now);
    }
    onChange();
  }

  // Writes now, or once the write under way has finished; settles when what is there now is stored.
  function save() {
    if (!writes()) return Promise.resolve();
    const after = busy ? busy.then(writeChanges) : writeChanges();
    const mine = after.finally(function () { if (busy === mine) busy = null; });
    busy = mine;
    return mine;
  }

  // The stored folder as another tab left it, taken in when this tab starts writing: what that
  // tab changed or removed wins, so nothing it saved is lost; what this tab made alone stays.
  async function takeIn() {
    const remote = await Module.vyrexStore.readAll(db);
    const now = local();
    remote.forEach(function (file, name) {
      if (stored.get(name) !== signatureOf(file.contents.length, file.mtime)) place(name, file);
    });
    stored.forEach(function (signature, name) {
      if (!remote.has(name) && now.get(name) === signature) FS.unlink(kPlay + '/' + name);
    });
    stored = new Map();
    remote.forEach(function (file, name) { stored.set(name, signatureOf(file.contents.length, file.mtime)); });
  }

  function granted() {
    mode = 'joining';
    onChange();
    takeIn().then(function () {
      mode = 'writing';
    }, function (error) {
      failure = error;
      mode = 'writing';
    }).then(save).finally(onChange);
  }

  function lost() {
    mode = 'reading';
    onChange();
  }

  return {
    // Fills the folder from the store (or leaves it empty for a visit in memory); never rejects.
    start: async function (changed) {
      onChange = changed;
      try {
        db = await Module.vyrexStore.open();
      } catch (error) {
        // Mended: without a store the page hung at its loading; it plays from memory and says so.
        mode = 'memory';
        failure = error;
        return;
      }
      try {
        const first = await Module.vyrexLock.start({ granted: granted, lost: lost, handingOver: save });
        mode = first ? 'writing' : 'reading';
        const remote = await Module.vyrexStore.readAll(db);
        remote.forEach(function (file, name) {
          place(name, file);
          stored.set(name, signatureOf(file.contents.length, file.mtime));
        });
      } catch (error) {
        db = null;
        mode = 'memory';
        failure = error;
      }
    },
    save: save,
    saveIfChanged: function () {
      if (!writes() || busy) return;
      const now = local();
      if (differs(now) && key(now) !== failedAt) save();
    },
    // 'starting', 'writing', 'joining' (taking the folder over), 'reading' (another tab writes) or 'memory'.
    mode: function () { return mode; },
    // Why the folder is in memory only, or why the last write failed; empty when all is well.
    failure: function () { return failure; },
    saved: function () { return writes() && !busy && !failure && !differs(local()); },
  };
})();
