// The page's pace: the display's refreshes while the tab is seen, a worker's ticks while it is hidden, and the player's choice to pause there.
Module.vyrexFrameClock = (function () {
  // A hidden tab gets no animation frames and its own timers are held to one a second, but a
  // worker's are not: it wakes the page this often, to run the frames that fell due meanwhile.
  const kHiddenTickMs = 100;
  const kTicker = 'setInterval(function () { postMessage(0); }, ' + kHiddenTickMs + ');';
  const kPauseKey = 'vyrex.pauseWhenHidden';
  const pause = document.getElementById('pause-hidden');
  let pending = null;  // the game's wait for its next refresh or tick
  let asked = false;  // an animation frame is asked for
  let ticker = null, tickerSource = null;
  let onShown = [];

  function settle(t) {
    const resume = pending;
    pending = null;
    if (resume) resume(t);
  }

  function refreshed(t) {
    asked = false;
    settle(t);
  }

  // Asked only while seen: a hidden tab would keep every animation frame asked for until shown.
  function askForRefresh() {
    if (asked || document.hidden) return;
    asked = true;
    requestAnimationFrame(refreshed);
  }

  function followVisibility() {
    if (document.hidden) {
      if (!ticker) {
        if (!tickerSource) tickerSource = URL.createObjectURL(new Blob([kTicker], { type: 'text/javascript' }));
        ticker = new Worker(tickerSource);
        ticker.onmessage = function () { if (document.hidden) settle(performance.now()); };
      }
      return;
    }
    if (ticker) {
      ticker.terminate();
      ticker = null;
    }
    if (pending) askForRefresh();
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
        followVisibility();
        askForRefresh();
      });
    },
    hidden: function () { return document.hidden; },
    pausesWhenHidden: function () { return pause ? pause.checked : false; },
    // Resolves once the tab is seen again.
    shown: function () {
      return new Promise(function (resume) {
        if (!document.hidden) resume();
        else onShown.push(resume);
      });
    },
  };
})();
