#!/usr/bin/python3
# Plays the served web page as players meet it in headless Chromium: every frame on show for whole
# refreshes, a line's width on screens large and small, a flight by touch on an emulated phone and
# one with a scripted gamepad, each held against vyrex-headless's pictures of the same input.
import io
import os
import sys
import time
import unittest

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser_test  # noqa: E402  (the page's server, browser, flight driver and picture checks)
from browser_test import Flight, SCAN  # noqa: E402

PICTURES = os.environ.get('VYREX_PICTURES')

# Stands in for navigator.getGamepads before the page's scripts run: one pad of the standard
# layout in slot 0, whose buttons and axes the test sets.
SCRIPTED_PAD = '''
(function () {
  const pad = { id: 'Scripted pad', index: 0, connected: true, mapping: 'standard', timestamp: 0,
                buttons: Array.from({ length: 17 }, function () {
                  return { pressed: false, touched: false, value: 0 };
                }),
                axes: [0, 0, 0, 0] };
  window.scriptedPad = {
    button: function (i, value) { pad.buttons[i] = { pressed: value > 0.5, touched: value > 0, value: value }; },
    axis: function (i, value) { pad.axes[i] = value; },
  };
  Object.defineProperty(Navigator.prototype, 'getGamepads', { value: function () { return [pad, null, null, null]; } });
})();
'''

# A display of that many refreshes a second, made of the real one: each real refresh's animation
# frames get the timestamp of the next refresh of the faster display.
FASTER_DISPLAY = '''
(function (hertz) {
  const real = window.requestAnimationFrame.bind(window);
  let lastReal = null, base = null, count = 0;
  window.requestAnimationFrame = function (callback) {
    return real(function (t) {
      if (t !== lastReal) {
        if (lastReal !== null) ++count;
        if (base === null) base = t;
        lastReal = t;
      }
      callback(base + count * 1000 / hertz);
    });
  };
})(%s);
'''

# At each refresh for so many milliseconds: its timestamp, the picture drawn last and the frames run.
WATCH_REFRESHES = '''
const done = arguments[arguments.length - 1];
const span = arguments[0];
const seen = [];
let start = null;
function watch(t) {
  if (start === null) start = t;
  seen.push([t, Module._vyrex_test_drawn(), Module._vyrex_test_frame()]);
  if (t - start < span) requestAnimationFrame(watch);
  else done(seen);
}
requestAnimationFrame(watch);
'''


def on_show(seen):
    """How many refreshes each picture was on show, the first and the last cut off by the watch,
    and how many pictures were drawn without ever being on show."""
    runs, unseen = [], 0
    for before, after in zip(seen, seen[1:]):
        if after[1] == before[1]:
            if runs:
                runs[-1] += 1
            continue
        unseen += after[1] - before[1] - 1
        runs.append(1)
    return runs[:-1], unseen


class PlayedPage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        browser_test.BrowserPage.setUpClass.__func__(cls)

    @classmethod
    def tearDownClass(cls):
        browser_test.BrowserPage.tearDownClass.__func__(cls)

    headless = browser_test.BrowserPage.headless
    assertSamePicture = browser_test.BrowserPage.assertSamePicture

    def setUp(self):
        self.added_scripts = []
        self.driver.set_script_timeout(60)

    def tearDown(self):
        self.forget_scripts()
        self.driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': False})
        self.driver.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})

    def forget_scripts(self):
        for identifier in self.added_scripts:
            self.driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument', {'identifier': identifier})
        self.added_scripts = []

    def before_the_page(self, script):
        added = self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': script})
        self.added_scripts.append(added['identifier'])

    def screen(self, width, height, scale, mobile=False):
        """The page's screen from now on; a page already open has its canvas resized to it."""
        self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': width, 'height': height, 'deviceScaleFactor': scale, 'mobile': mobile})
        # The canvas takes the display's pixels once the page has laid itself out again.
        self.wait_until(lambda: self.driver.execute_script(
            "const a = document.getElementById('screen-area'); if (!a) return true;"
            "const r = a.getBoundingClientRect(), c = document.getElementById('screen').getBoundingClientRect();"
            "return r.width > 0 && (Math.abs(c.width - r.width) < 1 || Math.abs(c.height - r.height) < 1);"),
            'the picture refitted')

    def phone(self, width=390, height=844):
        self.screen(width, height, 3, mobile=True)
        self.driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': True, 'maxTouchPoints': 5})

    def wait_until(self, condition, what, timeout=20):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if condition():
                return
            time.sleep(0.05)
        self.fail('no sign of ' + what)

    def start_playing(self):
        """The page as it is served, the flight started with Space, its frames on the browser's clock."""
        self.driver.get(self.url)
        self.wait_until(lambda: self.driver.execute_script('return Boolean(Module.calledRun)'), 'the game')
        self.wait_until(lambda: self.driver.execute_script(
            "return document.getElementById('status').textContent === 'Press a key to start'"), 'the welcome')
        self.driver.execute_script("document.getElementById('screen').focus()")
        browser_test.ActionChains(self.driver).key_down(' ').key_up(' ').perform()
        self.wait_until(lambda: self.driver.execute_script('return Module._vyrex_test_frame()') > 30, 'the flight')

    def watch(self, milliseconds):
        return self.driver.execute_async_script(WATCH_REFRESHES, milliseconds)

    def keep_picture(self, name):
        if PICTURES:
            os.makedirs(PICTURES, exist_ok=True)
            self.driver.save_screenshot(os.path.join(PICTURES, name + '.png'))

    def test_every_frame_is_on_show_for_exactly_one_refresh_of_a_sixty_hertz_display(self):
        self.screen(1920, 1080, 1)
        self.start_playing()
        seen = self.watch(10000)
        self.keep_picture('page-1920x1080')
        seconds = (seen[-1][0] - seen[0][0]) / 1000
        refreshes_per_second = (len(seen) - 1) / seconds
        self.assertAlmostEqual(refreshes_per_second, 60, delta=1, msg='headless Chromium refreshes 60 times a second')
        runs, unseen = on_show(seen)
        distinct = len(set(s[1] for s in seen)) / seconds
        self.assertGreaterEqual(distinct, 59, 'distinct pictures a second')
        self.assertLessEqual(unseen, seconds, 'pictures drawn but never on show')
        self.assertGreaterEqual(runs.count(1), 0.98 * len(runs), 'pictures on show for one refresh: %r' % runs)
        frames = (seen[-1][2] - seen[0][2]) / seconds
        self.assertAlmostEqual(frames, 60, delta=1, msg='frames a second')

    def test_a_faster_display_shows_each_frame_for_whole_refreshes_at_sixty_frames_a_second(self):
        for hertz, shown_for in ((120, {2}), (144, {2, 3})):
            with self.subTest(hertz=hertz):
                self.before_the_page(FASTER_DISPLAY % hertz)
                self.start_playing()
                # Four seconds of the faster display's clock, which runs slower than the real one.
                seen = self.watch(4000)
                seconds = (seen[-1][0] - seen[0][0]) / 1000
                runs, unseen = on_show(seen)
                self.assertEqual(unseen, 0, 'pictures drawn but never on show')
                self.assertLessEqual(set(runs), shown_for, 'refreshes a picture was on show for')
                self.assertAlmostEqual((seen[-1][2] - seen[0][2]) / seconds, 60, delta=1, msg='frames a second')
                self.forget_scripts()

    def test_a_one_pixel_line_stays_at_most_two_pixels_wide_and_unbroken_at_any_size(self):
        self.driver.get(self.url + '?test')
        flight = Flight(self.driver)
        flight.wait_for('welcome')
        flight.press('Space')
        flight.release('Space')
        flight.held(1)
        flight.tap('KeyG')  # the grid off, so nothing else crosses the lines
        flight.tap('Backquote')
        flight.run(10)
        # Each drawn in the bottom left, where the view holds nothing at the start, for one frame.
        for command, start, end in (('line 100 380 100 590 15', (100, 380), (100, 590)),
                                    ('line 20 420 180 580 15', (20, 420), (180, 580))):
            flight.line(command)
            self.hold_the_frame_with_a_line_at(flight, (start[0] + end[0]) // 2, (start[1] + end[1]) // 2)
            # Each screen a size of its own: an emulated pixel ratio alone tells the page nothing.
            for width, height, scale, mobile in ((1280, 800, 1, False), (390, 844, 1, True),
                                                 (1920, 1080, 1, False), (390, 844, 3, True)):
                with self.subTest(line=command, screen='%dx%d@%d' % (width, height, scale)):
                    self.screen(width, height, scale, mobile)
                    shot = Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert('RGB')
                    self.assertLineIsWhole(shot, self.picture_box(scale), start, end)

    def hold_the_frame_with_a_line_at(self, flight, x, y):
        """Frames run one by one until the typed line has drawn its line, which stays one frame."""
        for _ in range(60):
            flight.run(1)
            picture = flight.canvas()
            if picture[2][(y * picture[0] + x) * 4] == 255:
                return picture
        self.fail('the console drew no line')

    def picture_box(self, scale):
        box = self.driver.execute_script(
            "const b = document.getElementById('screen').getBoundingClientRect();"
            "return [b.left, b.top, b.width, b.height];")
        return [v * scale for v in box]

    def assertLineIsWhole(self, shot, box, start, end):
        """In every device row a line of the 800 x 600 page crosses at least one pixel is lit, and
        of an upright line at most two; lit means brighter than a tenth."""
        left, top, width, height = box
        to_x = lambda x: left + (x + 0.5) * width / 800  # noqa: E731
        to_y = lambda y: top + (y + 0.5) * height / 600  # noqa: E731
        (x0, y0), (x1, y1) = start, end
        first, last = int(to_y(y0)) + 2, int(to_y(y1)) - 2
        for row in range(first, last):
            across = (row - to_y(y0)) / (to_y(y1) - to_y(y0))
            centre = to_x(x0) + across * (to_x(x1) - to_x(x0))
            lit = [x for x in range(int(centre) - 6, int(centre) + 7) if max(shot.getpixel((x, row))) > 25]
            self.assertTrue(lit, 'the line is broken at device row %d' % row)
            if x0 == x1:
                self.assertLessEqual(len(lit), 2, 'the line is %d pixels wide at device row %d' % (len(lit), row))

    def test_a_phone_flies_by_touch_and_types_a_console_line_on_the_soft_keyboard(self):
        self.phone()
        self.driver.get(self.url + '?test')
        flight = Flight(self.driver)
        flight.wait_for('welcome')
        touch = Touch(self.driver, flight)
        self.assertFalse(self.driver.execute_script('return Module.vyrexTouch.shown()'))
        # A phone has no key: the first tap on the picture starts the flight and brings the controls.
        touch.tap_picture()
        flight.held(1)
        self.assertTrue(self.driver.execute_script('return Module.vyrexTouch.shown()'))
        touch.down('thrust')
        flight.run(6)
        # A second finger steers while the first still thrusts: left, then up and left to dive.
        touch.down('stick', -0.8, 0)
        flight.run(4)
        touch.move('stick', -0.8, -0.8)
        flight.run(4)
        touch.up('stick')
        touch.up('thrust')
        flight.run(10)
        flight.shot('touch-flown')
        self.keep_picture('phone-portrait')
        # Upright, the controls have the room below the picture, and none covers it.
        picture, bar, stick, pedals = self.boxes('#screen', '.touch-bar', '.touch-stick', '.touch-pedals')
        self.assertLessEqual(picture['bottom'], min(bar['top'], stick['top'], pedals['top']))
        touch.tap('console')
        flight.run(10)
        self.assertTrue(self.driver.execute_script('return Module.vyrexTouch.typing()'))
        self.keep_picture('phone-keyboard')
        touch.type('dz! = dz! + 300')
        touch.tap('enter')
        flight.run(40)
        flight.shot('touch-typed')
        touch.tap('console', where='.touch-keyboard')  # the keyboard's Close
        flight.run(12)
        self.assertFalse(self.driver.execute_script('return Module.vyrexTouch.typing()'))
        touch.down('stick', 0.9, 0.1)
        flight.run(5)
        touch.up('stick')
        flight.run(5)
        flight.shot('touch-turned')
        self.screen(844, 390, 3, mobile=True)
        self.keep_picture('phone-landscape')
        # On its side, the stick and the pedals are in the bars beside the picture.
        picture, stick, pedals = self.boxes('#screen', '.touch-stick', '.touch-pedals')
        self.assertLessEqual(stick['right'], picture['left'])
        self.assertGreaterEqual(pedals['left'], picture['right'])

        folder = self.headless(flight.script)
        for name, shown in flight.shots.items():
                Image.frombytes('RGBA', (shown[0], shown[1]), shown[2]).save('/tmp/webplay/dump/page-%s.png' % name)
        for name, shown in flight.shots.items():
            self.assertSamePicture(shown, os.path.join(folder, name + '.bmp'), 'the page at "%s"' % name)
        self.assertNotEqual(flight.shots['touch-flown'], flight.shots['touch-typed'], 'the typed line moved it')

    def boxes(self, *selectors):
        return self.driver.execute_script(
            "return arguments[0].map(s => document.querySelector(s).getBoundingClientRect().toJSON());", selectors)

    def test_a_scripted_gamepad_flies_with_the_windows_mapping_and_dead_zone(self):
        self.before_the_page(SCRIPTED_PAD)
        self.driver.get(self.url + '?test')
        flight = Flight(self.driver)
        flight.wait_for('welcome')
        pad = Pad(self.driver, flight)
        # Start ends the key wait as a key would, and no key reaches the game for it.
        pad.button(9, 1, keys=1, script=[], wait=False)
        flight.held(1)
        pad.button(9, 0, keys=0, script=[])
        # South thrusts; a stick inside the dead zone does nothing meanwhile.
        pad.axis(0, -0.2, keys=0, script=[])
        pad.button(0, 1, keys=1, script=['down %02X' % SCAN['KeyA']])
        flight.run(6)
        pad.button(0, 0, keys=1, script=['up %02X' % SCAN['KeyA']])
        # Past the dead zone the stick turns left, and forward it dives as well.
        pad.axis(0, -0.9, keys=1, script=['down %02X' % SCAN['ArrowLeft']])
        flight.run(5)
        pad.axis(1, -0.7, keys=1, script=['down %02X' % SCAN['ArrowUp']])
        flight.run(5)
        pad.axis(0, 0, keys=1, script=['up %02X' % SCAN['ArrowLeft']])
        pad.axis(1, 0, keys=1, script=['up %02X' % SCAN['ArrowUp']])
        # The right trigger thrusts, north toggles the grid.
        pad.button(7, 0.6, keys=1, script=['down %02X' % SCAN['KeyA']])
        flight.run(4)
        pad.button(7, 0, keys=1, script=['up %02X' % SCAN['KeyA']])
        pad.button(3, 1, keys=1, script=['down %02X' % SCAN['KeyG']])
        flight.run(1)
        pad.button(3, 0, keys=1, script=['up %02X' % SCAN['KeyG']])
        flight.run(10)
        flight.shot('pad-flown')
        # Back opens the console and closes it again, with the console's own key.
        pad.button(8, 1, keys=1, script=['down %02X' % SCAN['Backquote'], 'key backquote'])
        flight.run(1)
        pad.button(8, 0, keys=1, script=['up %02X' % SCAN['Backquote']])
        flight.run(12)
        flight.shot('pad-console')
        folder = self.headless(flight.script)
        for name, shown in flight.shots.items():
            self.assertSamePicture(shown, os.path.join(folder, name + '.bmp'), 'the page at "%s"' % name)
        self.assertNotEqual(flight.shots['pad-flown'], flight.shots['pad-console'], 'the console dropped')

        # Start held a whole second is Escape: the flight ends.
        pad.button(8, 1, keys=1, script=['down %02X' % SCAN['Backquote'], 'key backquote'])
        flight.run(1)
        pad.button(8, 0, keys=1, script=['up %02X' % SCAN['Backquote']])
        flight.run(12)
        pad.button(9, 1, keys=0, script=[])
        time.sleep(1.2)
        flight.keys += 1
        flight.let_run(2)
        notice = self.driver.find_element(browser_test.By.ID, 'notice')
        self.wait_until(lambda: notice.is_displayed(), 'the notice after start was held')


class Touch:
    """Real touch events through the browser's input, on the page's touch controls by their keys."""

    def __init__(self, driver, flight):
        self.driver = driver
        self.flight = flight
        self.points = {}
        self.next_id = 0

    def centre(self, name, dx=0.0, dy=0.0, where='#touch'):
        box = self.driver.execute_script(
            "const e = arguments[0] === 'stick' ? document.querySelector('.touch-stick')"
            "  : document.querySelector(arguments[1] + \" [data-key='\" + arguments[0] + \"']\");"
            "if (!e) return null; const b = e.getBoundingClientRect();"
            "return [b.left + b.width / 2, b.top + b.height / 2, b.width / 2, b.height / 2];", name, where)
        assert box, 'no control ' + name
        return box[0] + dx * box[2], box[1] + dy * box[3]

    def send(self, kind):
        points = [{'x': x, 'y': y, 'id': i} for i, (x, y) in self.points.values()]
        self.driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': kind, 'touchPoints': points})

    def down(self, name, dx=0.0, dy=0.0, where='#touch', key=True):
        self.points[name] = (self.next_id, self.centre(name, dx, dy, where))
        self.next_id += 1
        self.send('touchStart')
        if key:
            self.note(name, dx, dy, True)

    def move(self, name, dx, dy):
        identifier = self.points[name][0]
        self.points[name] = (identifier, self.centre(name, dx, dy))
        self.send('touchMove')
        self.note(name, dx, dy, True)

    def up(self, name, key=True):
        del self.points[name]
        self.send('touchEnd')
        if key:
            self.note(name, 0, 0, False)

    def tap(self, name, where='#touch'):
        """A finger on the control for one frame."""
        self.down(name, where=where)
        self.flight.run(1)
        self.up(name)

    def tap_picture(self):
        self.points['picture'] = (self.next_id, self.driver.execute_script(
            "const b = document.getElementById('screen').getBoundingClientRect();"
            "return [b.left + b.width / 2, b.top + b.height / 2];"))
        self.next_id += 1
        self.send('touchStart')
        del self.points['picture']
        self.send('touchEnd')
        self.flight.keys += 2
        self.flight.script += ['down %02X' % SCAN['Space'], 'key space', 'up %02X' % SCAN['Space']]

    # The keys each control stands for, as the script names them.
    KEYS = {'thrust': ('KeyA', 'type a'), 'console': ('Backquote', 'key backquote'), 'enter': ('Enter', 'key enter'),
            'left': ('ArrowLeft', 'key left'), 'right': ('ArrowRight', 'key right'),
            'dive': ('ArrowUp', 'key up'), 'climb': ('ArrowDown', 'key down')}

    def note(self, name, dx, dy, pressed):
        """What the control sends, as key events the page counts and lines of the headless script."""
        if name == 'stick':
            wanted = {k for k, on in (('left', dx < -0.25), ('right', dx > 0.25), ('dive', dy < -0.25),
                                      ('climb', dy > 0.25)) if on}
            held = getattr(self, 'stick_held', set())
            for k in sorted(held - wanted):
                self.key(k, False)
            for k in sorted(wanted - held):
                self.key(k, True)
            self.stick_held = wanted
            return
        self.key(name, pressed)

    def key(self, name, pressed):
        code, line = self.KEYS[name]
        self.flight.keys += 1
        if pressed:
            self.flight.script += ['down %02X' % SCAN[code], line]
        else:
            self.flight.script.append('up %02X' % SCAN[code])

    def type(self, text):
        """Each character by its key on the soft keyboard, Shift first where it needs it."""
        for c in text:
            label = self.driver.execute_script(
                "const keys = Array.from(document.querySelectorAll('.touch-keyboard .touch-key'));"
                "return keys.some(k => k.textContent === arguments[0]);", c if c != ' ' else 'space')
            if not label:
                self.press_label('Shift')
            self.press_label(c if c != ' ' else 'space')
            self.flight.keys += 1
            self.flight.script.append('key space' if c == ' ' else 'type ' + c)

    def press_label(self, label):
        box = self.driver.execute_script(
            "const k = Array.from(document.querySelectorAll('.touch-keyboard .touch-key'))"
            "  .find(k => k.textContent === arguments[0]);"
            "const b = k.getBoundingClientRect(); return [b.left + b.width / 2, b.top + b.height / 2];", label)
        self.points['key'] = (self.next_id, box)
        self.next_id += 1
        self.send('touchStart')
        del self.points['key']
        self.send('touchEnd')


class Pad:
    """The scripted gamepad's buttons and axes, set in the page, and what the game should get."""

    def __init__(self, driver, flight):
        self.driver = driver
        self.flight = flight

    def button(self, index, value, keys, script, wait=True):
        self.driver.execute_script('scriptedPad.button(arguments[0], arguments[1])', index, value)
        self.changed(keys, script, wait)

    def axis(self, index, value, keys, script):
        self.driver.execute_script('scriptedPad.axis(arguments[0], arguments[1])', index, value)
        self.changed(keys, script)

    def changed(self, keys, script, wait=True):
        # The page reads the pad while the frame is held; the count says it has.
        self.flight.keys += keys
        self.flight.script += script
        if wait:
            self.flight.wait_for('held')


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1])
