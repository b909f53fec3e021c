// The play folder's copy in IndexedDB, laid out as the page's first builds kept it, so earlier saves still load.
Module.vyrexStore = (function () {
  // Decided: The database, store, version and keys of the earlier builds' IndexedDB file system: one record
  // per file under "/play/NAME" holding its time, mode and bytes.
  const kDatabase = '/play';
  const kVersion = 21;
  const kFiles = 'FILE_DATA';
  const kPrefix = '/play/';

  function reason(error, otherwise) {
    if (error && error.name && error.message) return error.name + ': ' + error.message;
    return error ? String(error) : otherwise;
  }

  // The database, or a refusal saying why (no IndexedDB at all, a private window's refusal...).
  function open() {
    return new Promise(function (resolve, reject) {
      let request;
      try {
        if (typeof indexedDB === 'undefined' || !indexedDB) throw new Error('this browser has no IndexedDB');
        request = indexedDB.open(kDatabase, kVersion);
      } catch (error) {
        reject(reason(error, 'IndexedDB refused'));
        return;
      }
      request.onupgradeneeded = function () {
        const files = request.result.objectStoreNames.contains(kFiles)
          ? request.transaction.objectStore(kFiles) : request.result.createObjectStore(kFiles);
        if (!files.indexNames.contains('timestamp')) files.createIndex('timestamp', 'timestamp', { unique: false });
      };
      request.onsuccess = function () { resolve(request.result); };
      request.onerror = function (event) {
        event.preventDefault();
        reject(reason(request.error, 'IndexedDB refused'));
      };
    });
  }

  // A name the folder may hold: a file of its own, or one beneath its levels/ ("levels/gate/level.3dl"),
  // each part a plain name, so no record leads out of the folder when it is placed there again.
  function keptName(name) {
    const parts = name.split('/');
    if (parts.length > 1 && parts[0] !== 'levels') return false;
    return parts.every(function (part) { return part !== '' && part !== '.' && part !== '..' && part.indexOf('\\') < 0; });
  }

  // A plain file of the folder: a record under a name it may hold, with its bytes.
  function plainFile(key, value) {
    if (typeof key !== 'string' || !key.startsWith(kPrefix)) return null;
    const name = key.slice(kPrefix.length);
    if (!name || !keptName(name) || !value || !(value.contents instanceof Uint8Array)) return null;
    if (!FS.isFile(value.mode) || !(value.timestamp instanceof Date)) return null;
    return name;
  }

  // Every plain file stored: name -> { mtime (ms), mode, contents }. Records of anything else are
  // left as they are, never read and never removed.
  function readAll(db) {
    return new Promise(function (resolve, reject) {
      const found = new Map();
      const transaction = db.transaction([kFiles], 'readonly');
      transaction.objectStore(kFiles).openCursor().onsuccess = function (event) {
        const cursor = event.target.result;
        if (!cursor) return;
        const name = plainFile(cursor.key, cursor.value);
        if (name) found.set(name, { mtime: cursor.value.timestamp.getTime(), mode: cursor.value.mode,
                                    contents: cursor.value.contents });
        cursor.continue();
      };
      transaction.oncomplete = function () { resolve(found); };
      transaction.onabort = function () { reject(reason(transaction.error, 'the stored folder could not be read')); };
    });
  }

  // Writes the files given (name -> { mtime, mode, contents }) and removes the names given, all or
  // none: a write the browser refuses (a full disk, a private window's quota) leaves the store as it was.
  function write(db, puts, removals) {
    return new Promise(function (resolve, reject) {
      const transaction = db.transaction([kFiles], 'readwrite');
      const files = transaction.objectStore(kFiles);
      try {
        puts.forEach(function (file, name) {
          files.put({ timestamp: new Date(file.mtime), mode: file.mode, contents: file.contents }, kPrefix + name);
        });
        for (const name of removals) files.delete(kPrefix + name);
      } catch (error) {
        transaction.abort();
        reject(reason(error, 'the play folder could not be saved'));
        return;
      }
      transaction.oncomplete = function () { resolve(); };
      transaction.onabort = function () { reject(reason(transaction.error, 'the play folder could not be saved')); };
    });
  }

  return { open: open, readAll: readAll, write: write };
})();
