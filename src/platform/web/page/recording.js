// The page's flights on record: Record into the play folder, Play one with the player's bar, Share one as a link.
Module.vyrexRecording = (function () {
  const kPlay = '/play';
  const kIncoming = '/incoming';
  const kLinkMark = '#play=';
  // Decided: a recording is at most 16 MiB unpacked, a shared link's fragment at most 1 MiB of text;
  // a link is anyone's to make, so what it carries is held to both before it plays, and browsers
  // take no address much longer than 2 MB.
  const kLongestRecording = 16 << 20;
  const kLongestLink = 1 << 20;
  const recordButton = document.getElementById('record');
  const list = document.getElementById('file-list');
  const message = document.getElementById('folder-message');
  const shareLink = document.getElementById('share-link');
  let recordingName = '';

  function say(text) { message.textContent = text; }

  function call(name, types, values) { Module.ccall(name, null, types, values); }

  function chosenName() {
    const name = String(list.value).split(/[\\/]/).pop();
    return name && FS.analyzePath(kPlay + '/' + name).exists ? name : null;
  }

  // Once the game's main has started it takes what the page asks; before, the ask waits for it.
  function whenRunning(ask) {
    if (Module.calledRun) ask();
    else setTimeout(function () { whenRunning(ask); }, 50);
  }

  function play(path) { whenRunning(function () { call('vyrex_play', ['string'], [path]); }); }

  // A recording from outside the play folder plays from a folder of its own, never stored.
  function playBytes(name, bytes) {
    whenRunning(function () {
      if (!FS.analyzePath(kIncoming).exists) FS.mkdir(kIncoming);
      for (const old of FS.readdir(kIncoming)) if (old !== '.' && old !== '..') FS.unlink(kIncoming + '/' + old);
      const path = kIncoming + '/' + name;
      FS.writeFile(path, bytes);
      call('vyrex_play', ['string'], [path]);
    });
  }

  async function readAll(stream, limit) {
    const reader = stream.getReader();
    const parts = [];
    let size = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      size += value.length;
      if (size > limit) {
        reader.cancel();
        throw new Error('it holds more than any recording');
      }
      parts.push(value);
    }
    const whole = new Uint8Array(size);
    let at = 0;
    for (const part of parts) {
      whole.set(part, at);
      at += part.length;
    }
    return whole;
  }

  function base64url(bytes) {
    let text = '';
    const kChunk = 0x8000;
    for (let i = 0; i < bytes.length; i += kChunk) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + kChunk));
    }
    return btoa(text).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
  }

  function unbase64url(text) {
    if (!/^[A-Za-z0-9_-]+$/.test(text)) throw new Error('it is damaged');
    let binary;
    try {
      binary = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
    } catch (error) {
      throw new Error('it is damaged');
    }
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    return bytes;
  }

  async function pack(bytes) {
    return base64url(await readAll(new Blob([bytes]).stream().pipeThrough(new CompressionStream('deflate-raw')),
                                   Infinity));
  }

  async function unpack(text) {
    if (text.length > kLongestLink) throw new Error('it is longer than any shared flight');
    const packed = unbase64url(text);
    try {
      return await readAll(new Blob([packed]).stream().pipeThrough(new DecompressionStream('deflate-raw')),
                           kLongestRecording);
    } catch (error) {
      throw new Error(error.message === 'it holds more than any recording' ? error.message : 'it is damaged');
    }
  }

  async function share() {
    const name = chosenName();
    if (!name) return say('Choose a recording in the list to share.');
    const bytes = FS.readFile(kPlay + '/' + name);
    if (bytes.length > kLongestRecording) return say(name + ' is larger than any recording.');
    const packed = await pack(bytes);
    if (packed.length > kLongestLink) return say(name + ' is too long to share as a link.');
    const link = location.href.split('#')[0] + kLinkMark + packed;
    shareLink.value = link;
    shareLink.hidden = false;
    shareLink.select();
    say('The link plays ' + name + ' (' + link.length + ' characters).');
    if (navigator.clipboard) navigator.clipboard.writeText(link).catch(function () {});
  }

  // A link's flight plays as soon as the game runs; a bad link is said and nothing plays.
  async function playLink() {
    if (!location.hash.startsWith(kLinkMark)) return;
    try {
      playBytes('shared.vxs', await unpack(location.hash.slice(kLinkMark.length)));
      say('Playing the flight of the link.');
    } catch (error) {
      say('The link\'s flight cannot be played: ' + error.message + '.');
    }
  }

  async function playUpload(chosen) {
    const file = chosen[0];
    if (!file) return;
    if (file.size > kLongestRecording) return say(file.name + ' is larger than any recording.');
    const name = String(file.name).split(/[\\/]/).pop().replace(/[^\w.-]/g, '_') || 'recording.vxs';
    playBytes(name, new Uint8Array(await file.arrayBuffer()));
  }

  recordButton.addEventListener('click', function () {
    if (recordingName) {
      call('vyrex_record_stop', [], []);
      Module.vyrexRecording.recording('');
    }
    else whenRunning(function () { call('vyrex_record_start', [], []); });
  });
  document.getElementById('play').addEventListener('click', function () {
    const name = chosenName();
    if (name) play(kPlay + '/' + name);
    else say('Choose a recording in the list to play.');
  });
  const upload = document.getElementById('play-upload-file');
  document.getElementById('play-upload').addEventListener('click', function () { upload.click(); });
  upload.addEventListener('change', function () {
    playUpload(Array.from(upload.files)).finally(function () { upload.value = ''; });
  });
  document.getElementById('share').addEventListener('click', function () { share(); });
  window.addEventListener('hashchange', function () { playLink(); });
  playLink();

  return {
    failed: function () { say('The flight cannot be recorded: no new file can be made in the play folder.'); },
    // The game's side: name is the recording begun, "" once it has ended.
    recording: function (name) {
      if (name) say('Recording into ' + name + '.');
      else if (recordingName) say('Recorded ' + recordingName + '.');
      recordingName = name;
      recordButton.textContent = name ? 'Stop recording' : 'Record';
      recordButton.classList.toggle('recording', !!name);
    },
    pack: pack,
    unpack: unpack,
  };
})();
