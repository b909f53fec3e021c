// Levels of one's own in the page: a .3dl, a folder or a zip uploaded or dropped made a level in levels/ and flown.
Module.vyrexLevels = (function () {
  const kDrop = '/drop';
  const kLevels = '/play/levels';
  const kTitle = document.title;
  const limits = Module.vyrexArchive.levelLimits;
  const choice = document.getElementById('level-list');
  const errors = document.getElementById('level-errors');
  const message = document.getElementById('folder-message');
  let drops = 0;
  let listed = '';

  function refuse(why) { throw new Error(why); }

  // Decided: a folder's names are as hostile as a zip's: only plain parts, no way out of the new folder.
  function checkedName(name) {
    const parts = String(name).split('/');
    if (!name || parts.some(function (part) {
      return part === '' || part === '.' || part === '..' || part.indexOf('\\') >= 0 || /[\x00-\x1f]/.test(part);
    })) refuse('"' + name + '" is no plain name of a file in a folder');
    return name;
  }

  // files: [{ name: 'gate/level.3dl', contents }] written beneath a staging folder of their own, within
  // the limits a zip of a level has; the staging folder's path.
  function stage(files) {
    if (files.length > limits.entries) refuse('it holds more than ' + limits.entries + ' files');
    let total = 0;
    for (const file of files) {
      checkedName(file.name);
      if (file.contents.length > limits.fileBytes) refuse('"' + file.name + '" is larger than ' + (limits.fileBytes >> 20) + ' MB');
      total += file.contents.length;
      if (total > limits.totalBytes) refuse('it is larger than ' + (limits.totalBytes >> 20) + ' MB in all');
    }
    if (!FS.analyzePath(kDrop).exists) FS.mkdir(kDrop);
    const staging = kDrop + '/' + (++drops);
    FS.mkdir(staging);
    for (const file of files) {
      const parts = file.name.split('/');
      for (let depth = 1; depth < parts.length; depth++) {
        const folder = staging + '/' + parts.slice(0, depth).join('/');
        if (!FS.analyzePath(folder).exists) FS.mkdir(folder);
      }
      FS.writeFile(staging + '/' + file.name, file.contents);
    }
    return staging;
  }

  function removeTree(path) {
    if (!FS.analyzePath(path).exists) return;
    if (FS.isDir(FS.stat(path).mode)) {
      for (const name of FS.readdir(path)) if (name !== '.' && name !== '..') removeTree(path + '/' + name);
      FS.rmdir(path);
    } else {
      FS.unlink(path);
    }
  }

  // The one top folder every name lies in, as the window takes a zip's, or '' when there is none.
  function topFolder(names) {
    const tops = new Set(names.map(function (name) { return name.indexOf('/') > 0 ? name.split('/')[0] : ''; }));
    return tops.size === 1 && !tops.has('') ? Array.from(tops)[0] : '';
  }

  function levels() {
    if (!FS.analyzePath(kLevels).exists) return [];
    return FS.readdir(kLevels).filter(function (name) {
      return !name.startsWith('.') && FS.analyzePath(kLevels + '/' + name + '/level.3dl').exists;
    }).sort();
  }

  function refresh() {
    const names = levels();
    if (names.join('/') === listed) return;
    listed = names.join('/');
    const chosen = choice.value;
    choice.textContent = '';
    const none = document.createElement('option');
    none.value = '';
    none.textContent = 'Levels...';
    choice.appendChild(none);
    for (const name of names) {
      const option = document.createElement('option');
      option.value = option.textContent = name;
      choice.appendChild(option);
    }
    choice.value = names.indexOf(chosen) >= 0 ? chosen : '';
  }

  // A call's answer is fetched apart: while the game waits at a flip, ccall answers with a promise.
  function ask(name, value) {
    Module.ccall(name, null, ['string'], [value]);
    return UTF8ToString(Module._vyrex_level_answer());
  }

  // name '' is section alpha, the play folder's own level.
  function fly(name) {
    if (!ask('vyrex_fly_level', name)) {
      message.textContent = 'There is no level ' + name + '.';
      return;
    }
    document.title = name ? name + ' - ' + kTitle : kTitle;
    message.textContent = name ? 'Flying the level ' + name + '.' : 'Flying section alpha.';
    refresh();
    choice.value = name;
    Module.vyrexPage.focusScreen();
  }

  // Decided: the errors are shown as text, never as markup, and a level with one is neither kept nor flown.
  function make(what, from) {
    errors.textContent = '';
    errors.hidden = true;
    const answer = ask('vyrex_make_level', from);
    if (answer.startsWith('!')) {
      errors.textContent = answer.slice(1);
      errors.hidden = false;
      message.textContent = what + ' is not flown.';
      return;
    }
    Module.vyrexSync.save();
    fly(answer);
  }

  // files: [{ name, contents }] of a folder (names beneath its own name), a lone .3dl or a zip.
  async function take(what, files) {
    let staging = null;
    try {
      if (files.length === 1 && /\.zip$/i.test(files[0].name) && files[0].name.indexOf('/') < 0) {
        const stem = files[0].name.replace(/\.zip$/i, '') || 'level';
        const unpacked = await Module.vyrexArchive.read(files[0].contents, limits);
        const top = topFolder(unpacked.map(function (file) { return file.name; }));
        const inside = top && !unpacked.some(function (file) { return file.name === 'level.3dl'; });
        staging = stage(unpacked.map(function (file) { return { name: stem + '/' + file.name, contents: file.contents }; }));
        make(what, staging + '/' + stem + (inside ? '/' + top : ''));
      } else if (files.length === 1 && /\.3dl$/i.test(files[0].name) && files[0].name.indexOf('/') < 0) {
        staging = stage(files);
        make(what, staging + '/' + files[0].name);
      } else {
        const top = topFolder(files.map(function (file) { return file.name; }));
        if (!top) refuse('it is neither a level folder, a .3dl file nor a .zip of a level');
        staging = stage(files);
        make(what, staging + '/' + top);
      }
    } catch (error) {
      errors.textContent = 'No level was made of ' + what + ': ' + error.message + '.';
      errors.hidden = false;
      message.textContent = what + ' is not flown.';
    } finally {
      if (staging) removeTree(staging);
    }
  }

  async function read(file, name) { return { name: name, contents: new Uint8Array(await file.arrayBuffer()) }; }

  // A dropped folder's files, read through its entries, no more of them than a level may hold.
  async function entryFiles(entry, prefix, found) {
    if (found.length > limits.entries) refuse('it holds more than ' + limits.entries + ' files');
    if (entry.isFile) {
      const file = await new Promise(function (resolve, reject) { entry.file(resolve, reject); });
      found.push(await read(file, prefix + entry.name));
      return;
    }
    const reader = entry.createReader();
    for (;;) {
      const batch = await new Promise(function (resolve, reject) { reader.readEntries(resolve, reject); });
      if (!batch.length) return;
      for (const inner of batch) await entryFiles(inner, prefix + entry.name + '/', found);
    }
  }

  async function dropped(event) {
    event.preventDefault();
    const items = Array.from(event.dataTransfer.items || []).map(function (item) {
      return item.webkitGetAsEntry ? item.webkitGetAsEntry() : null;
    }).filter(Boolean);
    if (items.length !== 1) {
      errors.textContent = 'Drop one level at a time: a folder, a .3dl file or a .zip.';
      errors.hidden = false;
      return;
    }
    try {
      const found = [];
      await entryFiles(items[0], '', found);
      await take(items[0].name, found);
    } catch (error) {
      errors.textContent = 'No level was made of ' + items[0].name + ': ' + error.message + '.';
      errors.hidden = false;
    }
  }

  function picked(input, named) {
    input.addEventListener('change', function () {
      const chosen = Array.from(input.files);
      if (!chosen.length) return;
      const what = named(chosen[0]).split('/')[0];
      Promise.all(chosen.map(function (file) { return read(file, named(file)); })).then(function (files) {
        return take(what, files);
      }).finally(function () { input.value = ''; });
    });
  }

  const main = document.querySelector('main');
  main.addEventListener('dragover', function (event) { event.preventDefault(); });
  main.addEventListener('drop', dropped);
  const fileInput = document.getElementById('level-file');
  const folderInput = document.getElementById('level-folder-file');
  document.getElementById('level').addEventListener('click', function () { fileInput.click(); });
  document.getElementById('level-folder').addEventListener('click', function () { folderInput.click(); });
  picked(fileInput, function (file) { return file.name; });
  picked(folderInput, function (file) { return file.webkitRelativePath || file.name; });
  choice.addEventListener('change', function () { if (choice.value) fly(choice.value); });
  document.getElementById('section-alpha').addEventListener('click', function () { fly(''); });
  const earlier = Module.onRuntimeInitialized;
  Module.onRuntimeInitialized = function () {
    if (earlier) earlier();
    refresh();
  };

  return { take: take, levels: levels, fly: fly };
})();
