// Which tab writes the stored play folder: one at a time, by a Web Lock; another hands it over when asked.
Module.vyrexLock = (function () {
  const kName = 'vyrex-play-folder';
  // Decided: A reload's new page may ask before the old page's lock is let go, so it waits this long first.
  const kStartWaitMs = 1000;
  // A writer that does not hand over in this time (a tab hung or frozen) has the lock taken from it.
  const kHandOverWaitMs = 5000;
  const locks = typeof navigator !== 'undefined' && navigator.locks ? navigator.locks : null;
  const channel = locks && typeof BroadcastChannel === 'function' ? new BroadcastChannel(kName) : null;
  let handlers = null;
  let writing = false;
  let release = null;
  let pending = null;
  let starting = null;
  let takingOver = false;

  // Asks for the lock; the answer is a controller that gives up the wait. A held lock is kept
  // until release() is called or another tab takes it.
  function ask(options) {
    const controller = new AbortController();
    let held = false;
    const asked = Object.assign(options.steal ? {} : { signal: controller.signal }, options);
    locks.request(kName, asked, function () {
      held = true;
      return new Promise(function (resolve) {
        release = resolve;
        granted();
      });
    }).catch(function () {
      // A wait given up ends here too; only a lock this tab held can be lost.
      if (!held || !writing) return;
      release = null;
      lost();
    });
    return controller;
  }

  function granted() {
    writing = true;
    pending = null;
    takingOver = false;
    if (starting) {
      const resolve = starting;
      starting = null;
      resolve(true);
    } else {
      handlers.granted();
    }
  }

  function lost() {
    writing = false;
    handlers.lost();
    queue();
  }

  // Waits in line, so the lock comes to this tab once the writing tab closes or hands it over.
  function queue() {
    if (!pending && !writing) pending = ask({});
  }

  // Mended: Another tab asked: what this tab wrote is stored first, then the lock goes.
  function handOver() {
    if (!writing || !release) return;
    const done = release;
    release = null;
    handlers.handingOver().finally(function () {
      done();
      lost();
    });
  }

  if (channel) {
    channel.onmessage = function (event) {
      if (event.data === 'hand over') handOver();
    };
  }

  return {
    // Without Web Locks (a page served over plain http from another machine) every tab writes,
    // each only the files it changed or removed itself.
    shared: function () { return locks !== null; },
    writing: function () { return writing || !locks; },
    // handlers: granted() when the lock comes later, lost() when it goes, handingOver() -> a
    // promise settled once what this tab wrote is stored. Resolves to whether this tab writes.
    start: function (given) {
      handlers = given;
      if (!locks) return Promise.resolve(true);
      return new Promise(function (resolve) {
        starting = resolve;
        pending = ask({});
        setTimeout(function () {
          if (!starting) return;
          starting = null;
          pending.abort();
          pending = null;
          resolve(false);
          queue();
        }, kStartWaitMs);
      });
    },
    // Asks the writing tab to hand the folder over, and takes it when no answer comes in time.
    takeOver: function () {
      if (!locks || writing || takingOver) return;
      takingOver = true;
      queue();
      if (channel) channel.postMessage('hand over');
      setTimeout(function () {
        if (writing) return;
        if (pending) pending.abort();
        pending = ask({ steal: true });
      }, kHandOverWaitMs);
    },
  };
})();
