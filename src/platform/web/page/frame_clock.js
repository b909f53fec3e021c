// The page's pace: the display's refreshes while the tab is seen, a worker's ticks while it is hidden, and the player's choice to pause there.
Module.vyrexFrameClock = (function () {
  // A hidden tab gets no animation frames and its own timers are held to one a second or fewer,
  // but a worker's are not: it wakes the page once a second to run the frames that fell
  // due meanwhile, each at its own time, and only while the game waits for it.
  const kHiddenTickMs = 1000;
  const kTicker = 'onmessage = function (e) { setTimeout(function () { postMessage(0); }, e.data); };';
  const kPauseKey = 'vyrex.pauseWhenHidden';
  const pause = document.getElementById('pause-hidden');
  let pending = null;  // the game's wait for its next refresh or tick
  let asked = false;  // an animation frame is asked for
  let ticking = false;  // a tick is asked for
  let ticker = null;
  let wokeHidden = false;  // the game's last wait ended by a tick, not a refresh
  let onShown = [];

  function settle(t, byTick) {
    const resume = pending;
    pending = null;
    if (!resume) return;
    wokeHidden = byTick;
    resume(t);
  }

  function refreshed(t) {
    asked = false;
    settle(t, false);
  }

  function ticked() {
    ticking = false;
    if (document.hidden) settle(performance.now(), true);
    else if (pending) askForRefresh();
  }

  // Asked only while seen: a hidden tab would keep every animation frame asked for until shown.
  function askForRefresh() {
    if (asked || document.hidden) return;
    asked = true;
    requestAnimationFrame(refreshed);
  }

  function askForTick() {
    if (ticking) return;
    if (!ticker) {
      ticker = new Worker(URL.createObjectURL(new Blob([kTicker], { type: 'text/javascript' })));
      ticker.onmessage = ticked;
    }
    ticking = true;
    ticker.postMessage(kHiddenTickMs);
  }

  function ask() {
    if (document.hidden) askForTick();
    else askForRefresh();
  }

  // A tab seen again catches up at once: its wait ends as a tick would end it, so the frames due
  // since the last tick run before the first refresh, which draws the frame of its own time.
  function followVisibility() {
    if (document.hidden) {
      if (pending) askForTick();
      return;
    }
    if (pending && wokeHidden) settle(performance.now(), true);
    else if (pending) askForRefresh();
    const waiting = onShown;
    onShown = [];
    for (const resume of waiting) resume();
  }
  document.addEventListener('visibilitychange', followVisibility);

  // Decided: the choice is the page's own, kept by the browser; where it keeps nothing it lasts the visit.
  function stored() {
    try {
      return localStorage.getItem(kPauseKey) === 'true';
    } catch (error) {
      return false;
    }
  }
  if (pause) {
    pause.checked = stored();
    pause.addEventListener('change', function () {
      try {
        localStorage.setItem(kPauseKey, String(pause.checked));
      } catch (error) {
        console.warn('The choice to pause in a hidden tab lasts this visit only: ' + error);
      }
    });
  }

  return {
    // The time of the next refresh while the tab is seen, else of the worker's next tick.
    next: function () {
      return new Promise(function (resume) {
        pending = resume;
        ask();
      });
    },
    // Whether the last wait ended by a tick: the tab was hidden, or has just been seen again.
    hidden: function () { return wokeHidden; },
    pausesWhenHidden: function () { return pause ? pause.checked : false; },
    // Resolves once the tab is seen again, or after ms milliseconds where given.
    shown: function (ms) {
      return new Promise(function (resume) {
        if (!document.hidden) return resume();
        onShown.push(resume);
        if (ms === undefined) return;
        setTimeout(function () {
          const at = onShown.indexOf(resume);
          if (at >= 0) onShown.splice(at, 1);
          resume();
        }, ms);
      });
    },
  };
})();
