#!/usr/bin/python3
# The page in a hidden tab, in headless Chromium: a second tab over it, the flight goes on at its
# rate and nothing is drawn; with "Pause when hidden" ticked it waits, and goes on when seen.
import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser_test  # noqa: E402  (the page's server and browser)
from page_driver import wait_until  # noqa: E402

# Before the page's scripts: counts the pictures put on the canvas, the ticks the page asks of its
# worker, the timers it sets, the gamepads it asks for while hidden, and the tab's visibility changes.
COUNT_PICTURES = '''
window.padsAskedHidden = 0;
const realGamepads = Navigator.prototype.getGamepads;
Navigator.prototype.getGamepads = function () {
  if (document.hidden) ++padsAskedHidden;
  return realGamepads.apply(this, arguments);
};
window.picturesDrawn = 0;
window.ticksAsked = 0;
window.timersSet = 0;
const realSetTimeout = window.setTimeout;
window.setTimeout = function () {
  ++timersSet;
  return realSetTimeout.apply(window, arguments);
};
const realPost = Worker.prototype.postMessage;
Worker.prototype.postMessage = function () {
  ++ticksAsked;
  return realPost.apply(this, arguments);
};
window.visibility = [];
document.addEventListener('visibilitychange', function () {
  visibility.push([document.visibilityState, performance.now()]);
});
const realPut = CanvasRenderingContext2D.prototype.putImageData;
CanvasRenderingContext2D.prototype.putImageData = function () {
  if (this.canvas.id === 'screen' || !this.canvas.isConnected) ++picturesDrawn;
  return realPut.apply(this, arguments);
};
'''

HIDDEN_SECONDS = 3


class HiddenTab(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        browser_test.BrowserPage.setUpClass.__func__(cls)
        added = cls.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': COUNT_PICTURES})
        cls.script = added['identifier']

    @classmethod
    def tearDownClass(cls):
        cls.driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument', {'identifier': cls.script})
        browser_test.BrowserPage.tearDownClass.__func__(cls)

    def start_playing(self, pause):
        self.driver.get(self.url)
        wait_until(lambda: self.driver.execute_script(
            "return document.getElementById('status').textContent === 'Press a key to start'"), 'the welcome')
        box = self.driver.find_element(browser_test.By.ID, 'pause-hidden')
        if box.is_selected() != pause:
            box.click()
        self.driver.execute_script("document.getElementById('screen').focus()")
        browser_test.ActionChains(self.driver).key_down(' ').key_up(' ').perform()
        wait_until(lambda: self.frames()[0] > 30, 'the flight')
        self.thrust()

    def thrust(self):
        """Thrust for half a second, so the aircraft moves and each frame's picture differs from the last."""
        browser_test.ActionChains(self.driver).key_down('a').perform()
        start = self.frames()[0]
        wait_until(lambda: self.frames()[0] > start + 30, 'frames with thrust')
        browser_test.ActionChains(self.driver).key_up('a').perform()

    def frames(self):
        """The frames begun so far, the pictures drawn, the page's clock in milliseconds and the ticks asked."""
        return self.driver.execute_script(
            'return [Module._vyrex_test_frame(), picturesDrawn, performance.now(), ticksAsked]')

    def at_the_next_refresh(self):
        """Just after the first refresh from now: the frames begun, the page's clock, and the
        serials of the last picture made and of the last drawn."""
        return self.driver.execute_async_script('''
            const done = arguments[arguments.length - 1];
            requestAnimationFrame(function () {
              setTimeout(function () {
                done([Module._vyrex_test_frame(), performance.now(), Module._vyrex_test_shown(),
                      Module._vyrex_test_drawn()]);
              }, 0);
            });''')

    def hide_for_a_while(self):
        """A second tab over the page for HIDDEN_SECONDS: the counts before and after, and the
        seconds of those between that the tab was seen."""
        page = self.driver.current_window_handle
        before = self.frames()
        self.driver.switch_to.new_window('tab')
        time.sleep(HIDDEN_SECONDS)
        self.driver.close()
        self.driver.switch_to.window(page)
        after = self.frames()
        changes = self.driver.execute_script('return visibility')
        self.assertEqual([state for state, _ in changes], ['hidden', 'visible'])
        hidden = (changes[1][1] - changes[0][1]) / 1000
        self.assertGreaterEqual(hidden, HIDDEN_SECONDS)
        return before, after, (after[2] - before[2]) / 1000 - hidden

    def test_a_hidden_tab_keeps_flying_at_its_rate_and_draws_nothing(self):
        self.start_playing(pause=False)
        before, after, seen = self.hide_for_a_while()
        seconds = (after[2] - before[2]) / 1000
        self.assertAlmostEqual((after[0] - before[0]) / seconds, 60, delta=6, msg='frames a second, hidden')
        # About one picture a refresh while seen, and a few more as the tab comes and goes (a
        # redraw for the box, a second frame at a late refresh): far from the 180 of a tab that drew.
        self.assertLessEqual(after[1] - before[1], 61 * seen + 12, 'pictures drawn')
        # The worker is asked for a tick about once a second, not at every frame.
        self.assertLessEqual(after[3] - before[3], HIDDEN_SECONDS + 2, 'ticks asked')
        # Asking for the pads keeps the browser polling its devices: a hidden tab never asks.
        self.assertEqual(self.driver.execute_script('return padsAskedHidden'), 0, 'gamepads asked for while hidden')
        shown = self.frames()
        self.driver.execute_script("document.getElementById('screen').focus()")
        self.thrust()
        self.assertGreater(self.frames()[1], shown[1] + 20, 'pictures once the tab is seen again')

    def test_a_hidden_tab_at_the_welcome_waits_for_its_key_without_looking_many_times_a_second(self):
        self.driver.get(self.url)
        wait_until(lambda: self.driver.execute_script(
            "return document.getElementById('status').textContent === 'Press a key to start'"), 'the welcome')
        page = self.driver.current_window_handle
        before = self.driver.execute_script('return timersSet')
        self.driver.switch_to.new_window('tab')
        time.sleep(HIDDEN_SECONDS)
        self.driver.close()
        self.driver.switch_to.window(page)
        # About one a second, and a few as the tab comes and goes: far from the fifty a second of
        # the key wait's slices while seen.
        self.assertLessEqual(self.driver.execute_script('return timersSet') - before, 5 * HIDDEN_SECONDS,
                             'timers set while hidden at the welcome')
        self.assertEqual(self.driver.execute_script('return padsAskedHidden'), 0, 'gamepads asked for at the welcome')
        self.driver.execute_script("document.getElementById('screen').focus()")
        browser_test.ActionChains(self.driver).key_down(' ').key_up(' ').perform()
        wait_until(lambda: self.frames()[0] > 30, 'the flight once the tab is seen again', timeout=10)

    def test_a_tab_seen_again_catches_up_at_once_and_draws_the_frame_of_its_time(self):
        self.start_playing(pause=False)
        # Hidden for part of a tick too: the frames due since the last tick are run when it is seen.
        start = self.frames()
        page = self.driver.current_window_handle
        self.driver.switch_to.new_window('tab')
        time.sleep(HIDDEN_SECONDS + 0.5)
        self.driver.close()
        self.driver.switch_to.window(page)
        frame, now, made, drawn = self.at_the_next_refresh()
        self.assertAlmostEqual(frame - start[0], 60 * (now - start[2]) / 1000, delta=3,
                               msg='frames run by the first refresh seen again')
        self.assertEqual(drawn, made, 'the picture on show is the last frame\'s')

    def test_with_pause_ticked_a_hidden_tab_waits_and_flies_on_when_seen(self):
        self.start_playing(pause=True)
        before, after, seen = self.hide_for_a_while()
        self.assertLessEqual(after[0] - before[0], 61 * seen + 12, 'frames run while hidden')
        self.assertLessEqual(after[3] - before[3], 1, 'ticks asked while the flight waits')
        wait_until(lambda: self.frames()[0] > after[0] + 30, 'the flight going on once seen')
        # The choice stays with the browser for the next visit.
        self.driver.refresh()
        wait_until(lambda: self.driver.execute_script("return Boolean(document.getElementById('pause-hidden'))"),
                        'the page again')
        self.assertTrue(self.driver.find_element(browser_test.By.ID, 'pause-hidden').is_selected())
        self.driver.find_element(browser_test.By.ID, 'pause-hidden').click()


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1])
