// The play folder as one zip archive: made for export, read back on import, never reaching beyond the folder.
Module.vyrexArchive = (function () {
  const kLocalHeader = 0x04034b50;
  const kCentralHeader = 0x02014b50;
  const kEnd = 0x06054b50;
  const kUtf8Names = 0x0800;
  const kEncrypted = 0x0001;
  const kStored = 0;
  const kDeflated = 8;
  const kMadeOnUnix = 3;
  const kRegularFile = 0o100644;
  const kTypeBits = 0o170000;
  // An import larger than this would not fit the page's memory beside the game.
  const kMaxImportBytes = 256 * 1024 * 1024;
  const crcTable = (function () {
    const table = new Uint32Array(256);
    for (let n = 0; n < 256; n++) {
      let c = n;
      for (let k = 0; k < 8; k++) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
      table[n] = c >>> 0;
    }
    return table;
  })();

  function crc32(bytes) {
    let c = 0xFFFFFFFF;
    for (let i = 0; i < bytes.length; i++) c = crcTable[(c ^ bytes[i]) & 0xFF] ^ (c >>> 8);
    return (c ^ 0xFFFFFFFF) >>> 0;
  }

  // The time and date fields of a zip entry, in local time as zip tools read them.
  function dosTime(ms) {
    const t = new Date(Math.max(ms, Date.UTC(1980, 0, 2)));
    return { time: (t.getHours() << 11) | (t.getMinutes() << 5) | (t.getSeconds() >> 1),
             date: ((t.getFullYear() - 1980) << 9) | ((t.getMonth() + 1) << 5) | t.getDate() };
  }

  // A header of the given length with its fields filled: [offset, value, width in bytes].
  function header(length, fields) {
    const view = new DataView(new ArrayBuffer(length));
    fields.forEach(function (field) {
      if (field[2] === 4) view.setUint32(field[0], field[1] >>> 0, true);
      else view.setUint16(field[0], field[1], true);
    });
    return view;
  }

  // files: [{ name, mtime, contents }] -> a zip (a Blob) that stores each as it is.
  function make(files) {
    const encoder = new TextEncoder();
    const parts = [];
    const central = [];
    let offset = 0;
    for (const file of files) {
      const name = encoder.encode(file.name);
      const size = file.contents.length;
      const crc = crc32(file.contents);
      const when = dosTime(file.mtime);
      parts.push(header(30, [[0, kLocalHeader, 4], [4, 20, 2], [6, kUtf8Names, 2], [8, kStored, 2],
                             [10, when.time, 2], [12, when.date, 2], [14, crc, 4], [18, size, 4], [22, size, 4],
                             [26, name.length, 2]]), name, file.contents);
      central.push(header(46, [[0, kCentralHeader, 4], [4, (kMadeOnUnix << 8) | 20, 2], [6, 20, 2],
                               [8, kUtf8Names, 2], [10, kStored, 2], [12, when.time, 2], [14, when.date, 2],
                               [16, crc, 4], [20, size, 4], [24, size, 4], [28, name.length, 2],
                               [38, kRegularFile * 0x10000, 4], [42, offset, 4]]), name);
      offset += 30 + name.length + size;
    }
    const centralSize = central.reduce(function (sum, part) { return sum + part.byteLength; }, 0);
    const end = header(22, [[0, kEnd, 4], [8, files.length, 2], [10, files.length, 2], [12, centralSize, 4],
                            [16, offset, 4]]);
    return new Blob(parts.concat(central, [end]), { type: 'application/zip' });
  }

  function refuse(why) { throw new Error(why); }

  // Why a name may not land in the play folder, or '' when it is a plain file name; a level's
  // archive may hold folders, of plain parts.
  function unsafe(name, folders) {
    if (/^[\\/]/.test(name) || /^[A-Za-z]:/.test(name)) return 'an absolute name';
    if (name.split(/[\\/]/).indexOf('..') >= 0) return 'a name that leads out of the folder';
    if (folders && name.indexOf('\\') >= 0) return 'a name with a backslash, which other systems read as a folder';
    if (!folders && /[\\/]/.test(name)) return 'a file inside a folder (the play folder holds files only)';
    const parts = folders ? name.split('/') : [name];
    if (parts.some(function (part) { return part === '' || part === '.'; }) || /[\x00-\x1f]/.test(name)) {
      return 'a name no file can have';
    }
    return '';
  }

  function findEnd(view) {
    for (let at = view.byteLength - 22; at >= Math.max(0, view.byteLength - 22 - 0xFFFF); at--) {
      if (view.getUint32(at, true) === kEnd) return at;
    }
    refuse('it is not a zip archive');
  }

  // The entries the central directory lists, each checked before anything is unpacked.
  function entries(bytes, limits) {
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const end = findEnd(view);
    const count = view.getUint16(end + 10, true);
    let at = view.getUint32(end + 16, true);
    if (count === 0xFFFF || at === 0xFFFFFFFF) refuse('it is larger than this page reads');
    if (count > limits.entries) refuse('it holds more than ' + limits.entries + ' entries');
    const names = new TextDecoder('utf-8', { fatal: true });
    const found = [];
    const seen = new Set();
    let total = 0;
    for (let i = 0; i < count; i++) {
      if (view.getUint32(at, true) !== kCentralHeader) refuse('its list of files is damaged');
      const flags = view.getUint16(at + 8, true);
      const method = view.getUint16(at + 10, true);
      const nameLength = view.getUint16(at + 28, true);
      let name;
      try {
        name = names.decode(bytes.subarray(at + 46, at + 46 + nameLength));
      } catch (error) {
        refuse('a name in it is not readable text');
      }
      const entry = { name: name, crc: view.getUint32(at + 16, true), packed: view.getUint32(at + 20, true),
                      size: view.getUint32(at + 24, true), method: method, local: view.getUint32(at + 42, true) };
      const type = view.getUint8(at + 5) === kMadeOnUnix ? (view.getUint32(at + 38, true) >>> 16) & kTypeBits : 0;
      at += 46 + nameLength + view.getUint16(at + 30, true) + view.getUint16(at + 32, true);
      if (name.endsWith('/') && entry.size === 0 && !unsafe(name.slice(0, -1), limits.folders)) continue;
      const why = unsafe(name, limits.folders);
      if (why) refuse('"' + name + '" is ' + why);
      if (type === 0o120000) refuse('"' + name + '" is a link');
      if (type !== 0 && type !== 0o100000) refuse('"' + name + '" is not a plain file');
      if (flags & kEncrypted) refuse('"' + name + '" is encrypted');
      if (method !== kStored && method !== kDeflated) refuse('"' + name + '" is packed in a way this page cannot read');
      if (seen.has(name)) refuse('"' + name + '" is in it twice');
      if (entry.size > limits.fileBytes) refuse('"' + name + '" unpacks to more than ' + (limits.fileBytes >> 20) + ' MB');
      total += entry.size;
      if (total > limits.totalBytes) refuse('it unpacks to more than ' + (limits.totalBytes >> 20) + ' MB');
      seen.add(name);
      found.push(entry);
    }
    return found;
  }

  // The packed bytes inflated, to no more than the size the archive gave.
  async function inflate(packed, size) {
    const reader = new Blob([packed]).stream().pipeThrough(new DecompressionStream('deflate-raw')).getReader();
    const out = new Uint8Array(size);
    let length = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      if (length + value.length > size) {
        reader.cancel();
        return null;
      }
      out.set(value, length);
      length += value.length;
    }
    return length === size ? out : null;
  }

  async function contents(bytes, view, entry) {
    if (view.getUint32(entry.local, true) !== kLocalHeader) refuse('"' + entry.name + '" is damaged');
    const start = entry.local + 30 + view.getUint16(entry.local + 26, true) + view.getUint16(entry.local + 28, true);
    if (start + entry.packed > bytes.length) refuse('"' + entry.name + '" is cut short');
    const packed = bytes.subarray(start, start + entry.packed);
    let data = packed;
    if (entry.method === kDeflated) {
      try {
        data = await inflate(packed, entry.size);
      } catch (error) {
        data = null;
      }
    }
    if (!data || data.length !== entry.size || crc32(data) !== entry.crc) refuse('"' + entry.name + '" is damaged');
    return data;
  }

  // bytes of a zip -> [{ name, contents }], or an Error saying why none of it may be imported; limits
  // (a level's, from levelLimits) let folders in and cap the entries and each file's size too.
  async function read(bytes, limits) {
    try {
      const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
      const files = [];
      const within = limits || { folders: false, entries: Infinity, fileBytes: kMaxImportBytes, totalBytes: kMaxImportBytes };
      for (const entry of entries(bytes, within)) files.push({ name: entry.name, contents: await contents(bytes, view, entry) });
      return files;
    } catch (error) {
      // A field pointing outside the archive is a damaged archive, whatever the reader tripped on.
      if (error instanceof RangeError) throw new Error('it is damaged');
      throw error;
    }
  }

  // What a zip of a level may hold, as the window unpacks one: far more than a level needs.
  const levelLimits = { folders: true, entries: 1000, fileBytes: 16 << 20, totalBytes: 64 << 20 };

  return { make: make, read: read, levelLimits: levelLimits };
})();
