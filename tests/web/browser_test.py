#!/usr/bin/python3
# Flies the served web page in headless Chromium with real key events and holds every picture it
# shows against vyrex-headless's shot of the same input; then reloads and finds the saved files.
import base64
import os
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import time
import unittest

# Without the browser, its driver or selenium the test is skipped, with ctest's status for it.
SKIPPED = 77
missing = [program for program in ('chromium', 'chromedriver') if not shutil.which(program)]
try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
except ImportError:
    missing.append('python3-selenium')
if missing:
    print('SKIPPED: not installed: %s (bash tools/install-deps test installs every tool the tests run)'
          % ', '.join(missing))
    sys.exit(SKIPPED)

TOP = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
HEADLESS = os.environ.get('VYREX_HEADLESS', os.path.join(TOP, 'build', 'vyrex-headless'))
DATA = os.path.join(TOP, 'data')
PICTURES = os.environ.get('VYREX_PICTURES')  # where to keep pictures of the page, if anywhere

# Set-1 make codes of the keys the test presses, from the PC keyboard's chart: the oracle does
# not borrow the page's own table. Characters name their key and whether Shift is held.
SCAN = {'KeyA': 0x1E, 'KeyZ': 0x2C, 'KeyG': 0x22, 'ArrowLeft': 0x4B, 'ArrowRight': 0x4D,
        'ArrowUp': 0x48, 'ArrowDown': 0x50, 'Backquote': 0x29, 'Escape': 0x01, 'F10': 0x44,
        'Enter': 0x1C, 'Space': 0x39, 'ShiftLeft': 0x2A, 'PageDown': 0x51}
SELENIUM_KEY = {'KeyA': 'a', 'KeyZ': 'z', 'KeyG': 'g', 'ArrowLeft': Keys.ARROW_LEFT,
                'ArrowRight': Keys.ARROW_RIGHT, 'ArrowUp': Keys.ARROW_UP, 'ArrowDown': Keys.ARROW_DOWN,
                'Backquote': '`', 'Escape': Keys.ESCAPE, 'F10': Keys.F10, 'Enter': Keys.ENTER,
                'Space': ' ', 'PageDown': Keys.PAGE_DOWN}
SCRIPT_KEY = {'Enter': 'key enter', 'Escape': 'key esc', 'Space': 'key space', 'Backquote': 'key backquote',
              'F10': 'key f10', 'ArrowUp': 'key up', 'ArrowDown': 'key down', 'ArrowLeft': 'key left',
              'ArrowRight': 'key right', 'PageDown': 'key pgdn'}
LETTER_ROWS = ['qwertyuiop', 'asdfghjkl', 'zxcvbnm']
LETTER_SCAN = {c: base + i for row, base in zip(LETTER_ROWS, (0x10, 0x1E, 0x2C)) for i, c in enumerate(row)}
DIGIT_SCAN = {c: 0x02 + i for i, c in enumerate('1234567890')}
SHIFTED_DIGIT = dict(zip('!@#$%^&*()', '1234567890'))
PUNCTUATION_SCAN = {' ': 0x39, '=': 0x0D, '-': 0x0C, '.': 0x34, ',': 0x33, '/': 0x35, '`': 0x29}
SHIFTED_PUNCTUATION = {'+': '=', '_': '-', '"': "'"}


# A script the page is given through its upload button: run, its lines move the aircraft.
UPLOADED = ('hello.txt', b'start\r\ntheta! = theta! + 20\r\ndz! = dz! + 300\r\ntheta! = theta! - 40\r\nend\r\n')


def character_keys(c):
    """The scan code a US keyboard types c with, and whether Shift is held for it."""
    if c in LETTER_SCAN:
        return LETTER_SCAN[c], False
    if c.lower() in LETTER_SCAN:
        return LETTER_SCAN[c.lower()], True
    if c in DIGIT_SCAN:
        return DIGIT_SCAN[c], False
    if c in SHIFTED_DIGIT:
        return DIGIT_SCAN[SHIFTED_DIGIT[c]], True
    if c in PUNCTUATION_SCAN:
        return PUNCTUATION_SCAN[c], False
    if c in SHIFTED_PUNCTUATION:
        return PUNCTUATION_SCAN[SHIFTED_PUNCTUATION[c]], True
    raise ValueError('no key for %r' % c)


def read_bytes(path):
    with open(path, 'rb') as f:
        return f.read()


def write_bytes(path, content):
    with open(path, 'wb') as f:
        f.write(content)


def widen(level):
    """A 6-bit colour register's level as the page shows it in 8 bits."""
    return ((level & 0x3F) * 255 + 31) // 63


def bmp_as_rgba(path):
    """An 8-bit BMP's pixels through its palette (which holds the registers times 4), top row first."""
    data = read_bytes(path)
    offset, = struct.unpack_from('<I', data, 10)
    width, height = struct.unpack_from('<ii', data, 18)
    palette = [(data[54 + 4 * i + 2], data[54 + 4 * i + 1], data[54 + 4 * i]) for i in range(256)]
    shown = [bytes((widen(r // 4), widen(g // 4), widen(b // 4), 255)) for r, g, b in palette]
    row_size = (width + 3) // 4 * 4
    rows = []
    for y in range(height - 1, -1, -1):
        row = data[offset + y * row_size: offset + y * row_size + width]
        rows.append(b''.join(shown[i] for i in row))
    return width, height, b''.join(rows)


def free_port():
    with socket.socket() as s:
        s.bind(('127.0.0.1', 0))
        return s.getsockname()[1]


def start_browser(profile, downloads):
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which('chromium')
    for flag in ('--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                 '--disable-background-networking', '--disable-component-update', '--disable-sync',
                 '--user-data-dir=' + profile, '--window-size=1100,900'):
        options.add_argument(flag)
    # Chromium refuses to start as root inside its sandbox.
    if os.geteuid() == 0:
        options.add_argument('--no-sandbox')
    driver = webdriver.Chrome(service=Service(shutil.which('chromedriver')), options=options)
    driver.execute_cdp_cmd('Page.setDownloadBehavior', {'behavior': 'allow', 'downloadPath': downloads})
    return driver


class Flight:
    """Drives the page in its test mode and writes the same input as a vyrex-headless script."""

    def __init__(self, driver):
        self.driver = driver
        self.script = []
        self.frame = 0
        self.keys = 0
        self.shots = {}

    def state(self):
        return self.driver.execute_script('return vyrexTest.state()')

    def wait_for(self, phase, frame=None, timeout=30):
        deadline = time.time() + timeout
        while time.time() < deadline:
            s = self.state()
            if (s['phase'] == phase and s['keys'] == self.keys and s['drawn'] == s['shown'] and
                    frame in (None, s['frame'])):
                return s
            time.sleep(0.01)
        raise AssertionError('the page did not reach %s at frame %s: %r' % (phase, frame, self.state()))

    def held(self, frame):
        self.wait_for('held', frame)
        self.script.append('frames %d' % (frame - self.frame))
        self.frame = frame

    def run(self, frames):
        self.let_run(frames)
        self.held(self.frame + frames)

    def let_run(self, frames):
        # Every key sent so far must be in before the frames run, as the script has them.
        self.wait_for(self.state()['phase'], self.frame)
        self.driver.execute_script('vyrexTest.run(arguments[0])', frames)

    def canvas(self):
        encoded = self.driver.execute_script('return vyrexTest.canvas()')
        return encoded['width'], encoded['height'], base64.b64decode(encoded['rgba'])

    def shot(self, name, picture=False):
        self.shots[name] = self.canvas()
        self.script.append('shot %s.bmp' % name)
        if picture and PICTURES:
            os.makedirs(PICTURES, exist_ok=True)
            self.driver.save_screenshot(os.path.join(PICTURES, name + '-page.png'))

    def press(self, code):
        ActionChains(self.driver).key_down(SELENIUM_KEY[code]).perform()
        self.keys += 1
        self.script.append('down %02X' % SCAN[code])
        if code in SCRIPT_KEY:
            self.script.append(SCRIPT_KEY[code])
        elif code.startswith('Key'):
            self.script.append('type ' + code[3:].lower())

    def release(self, code):
        ActionChains(self.driver).key_up(SELENIUM_KEY[code]).perform()
        self.keys += 1
        self.script.append('up %02X' % SCAN[code])

    def quick_tap(self, code):
        """Down and up in one go, as test drivers, on-screen keyboards and remote desktops send a key:
        the game still sees it down for one frame, and the script says so."""
        ActionChains(self.driver).key_down(SELENIUM_KEY[code]).key_up(SELENIUM_KEY[code]).perform()
        self.keys += 2
        self.script.append('down %02X' % SCAN[code])
        self.run(1)
        self.script.append('up %02X' % SCAN[code])

    def tap(self, code, frames=1):
        self.press(code)
        self.run(frames)
        self.release(code)

    def line(self, text):
        self.type(text)
        self.press('Enter')
        self.release('Enter')

    def type(self, text):
        self.driver.switch_to.active_element.send_keys(text)
        for c in text:
            scan, shifted = character_keys(c)
            if shifted:
                self.script.append('down %02X' % SCAN['ShiftLeft'])
            self.script += ['down %02X' % scan, 'key space' if c == ' ' else 'type ' + c, 'up %02X' % scan]
            if shifted:
                self.script.append('up %02X' % SCAN['ShiftLeft'])
            self.keys += 4 if shifted else 2


class BrowserPage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp()
        port = free_port()
        cls.url = 'http://127.0.0.1:%d/' % port
        cls.server = subprocess.Popen(['bash', os.path.join(TOP, 'tools', 'web'), 'serve', str(port)],
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.time() + 20
        while time.time() < deadline:
            try:
                socket.create_connection(('127.0.0.1', port), timeout=1).close()
                break
            except OSError:
                time.sleep(0.05)
        cls.downloads = os.path.join(cls.work, 'downloads')
        os.makedirs(cls.downloads)
        cls.driver = start_browser(os.path.join(cls.work, 'profile'), cls.downloads)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.terminate()
        cls.server.wait()
        shutil.rmtree(cls.work)

    def headless(self, script, extra_files=()):
        """Runs script through vyrex-headless in a fresh copy of the data; returns its folder."""
        folder = tempfile.mkdtemp(dir=self.work)
        for name in os.listdir(DATA):
            shutil.copy(os.path.join(DATA, name), folder)
        for name, content in extra_files:
            write_bytes(os.path.join(folder, name), content)
        subprocess.run([HEADLESS, '-'], input='\n'.join(script) + '\n', text=True, cwd=folder, check=True)
        return folder

    def assertSamePicture(self, shown, bmp, what):
        width, height, expected = bmp_as_rgba(bmp)
        self.assertEqual((shown[0], shown[1]), (width, height), what)
        if shown[2] != expected:
            differing = sum(1 for i in range(0, len(expected), 4) if shown[2][i:i + 4] != expected[i:i + 4])
            self.fail('%s: %d of %d pixels differ from vyrex-headless' % (what, differing, width * height))

    def test_a_flight_shows_what_the_headless_runner_shows_and_its_files_stay(self):
        self.driver.get(self.url + '?test')
        flight = Flight(self.driver)
        flight.wait_for('welcome')
        welcome = flight.canvas()
        flight.script.append('welcome welcome.bmp')
        self.upload(UPLOADED)
        flight.press('Space')
        flight.release('Space')
        # The first frame holds at its flip until the test lets more run.
        flight.held(1)
        flight.shot('first')
        self.fly_over_the_level(flight)
        self.use_the_console(flight)

        folder = self.headless(flight.script, [UPLOADED])
        self.assertSamePicture(welcome, os.path.join(folder, 'welcome.bmp'), 'the welcome screen')
        for name, shown in flight.shots.items():
            self.assertSamePicture(shown, os.path.join(folder, name + '.bmp'), 'the page at "%s"' % name)
        for name in ('vyrex0.BMP', 'mytrip.txt'):
            self.assertEqual(self.play_file(name), read_bytes(os.path.join(folder, name)), name)

        self.end_and_fly_again(flight, welcome)
        self.reload_and_find_the_files(folder)
        self.download(folder, 'mytrip.txt')

    def test_a_key_sent_down_and_up_at_once_reaches_the_game(self):
        self.driver.get(self.url + '?test')
        flight = Flight(self.driver)
        flight.wait_for('welcome')
        flight.press('Space')
        flight.release('Space')
        flight.held(1)
        flight.run(2)
        flight.quick_tap('KeyG')
        flight.run(2)
        flight.shot('grid-tapped')
        flight.quick_tap('Backquote')
        flight.run(12)
        flight.shot('console-tapped')
        folder = self.headless(flight.script)
        for name, shown in flight.shots.items():
            self.assertSamePicture(shown, os.path.join(folder, name + '.bmp'), 'the page at "%s"' % name)
        self.assertNotEqual(flight.shots['grid-tapped'], flight.shots['console-tapped'], 'the console dropped')

    def upload(self, upload):
        """A file sent through the page's own file input lands in the play folder."""
        picker = self.driver.find_element(By.ID, 'upload-file')
        self.driver.execute_script('arguments[0].hidden = false', picker)
        source = os.path.join(self.work, upload[0])
        write_bytes(source, upload[1])
        picker.send_keys(source)
        self.driver.execute_script('arguments[0].hidden = true; vyrexTest.focusScreen()', picker)
        self.wait_until(lambda: upload[0] in self.file_list(), 'the uploaded file in the list')

    def fly_over_the_level(self, flight):
        """Thrust and a turn, the grid off and on again, and a screenshot with F10."""
        flight.press('KeyA')
        flight.run(6)
        flight.release('KeyA')
        flight.press('ArrowLeft')
        flight.run(5)
        flight.release('ArrowLeft')
        flight.run(10)
        flight.shot('turned')
        flight.tap('KeyG')
        flight.run(3)
        flight.shot('no-grid')
        flight.tap('KeyG')
        flight.tap('F10')

    def use_the_console(self, flight):
        """A line that sorts by depth, the uploaded script run a quarter second a line by the
        clock, a script saved, and a turn with the console closed again."""
        flight.tap('Backquote')
        flight.run(10)
        flight.line('sortit% 1')
        flight.line('load hello')
        for _ in range(5):
            flight.press('PageDown')
            flight.release('PageDown')
        flight.line('run')
        flight.run(40)
        flight.shot('running')
        flight.run(40)
        flight.shot('console', picture=True)
        for line in ('printstart', 'dz! = dz! + 50', 'printend', 'save mytrip'):
            flight.line(line)
        flight.run(60)
        flight.shot('saved')
        flight.press('Backquote')
        flight.release('Backquote')
        flight.run(12)
        flight.press('ArrowRight')
        flight.run(4)
        flight.release('ArrowRight')
        flight.run(20)
        flight.shot('sorted', picture=True)

    def end_and_fly_again(self, flight, welcome):
        """Escape ends the flight, and the page offers another, which starts at the welcome again."""
        flight.press('Escape')
        flight.let_run(1)
        notice = self.driver.find_element(By.ID, 'notice')
        self.wait_until(lambda: notice.is_displayed(), 'the notice after Escape')
        self.assertEqual(flight.state()['phase'], 'ended')
        # The notice's button has the focus now; the canvas let go of Escape when it lost it.
        ActionChains(self.driver).key_up(Keys.ESCAPE).perform()
        self.driver.find_element(By.ID, 'again').click()
        flight.wait_for('welcome')
        self.assertEqual(flight.canvas(), welcome)

    def reload_and_find_the_files(self, folder):
        """A reload keeps the play folder: the saved script and the screenshot are still there, and
        the temporary file of a write cut short by a closed tab (planted here) is cleared away."""
        self.upload(('mytrip.txt.vyrex-tmp-42', b'half a script'))
        self.wait_until(lambda: self.driver.execute_script('return Module.vyrexFolder.saved()'), 'the folder saved')
        self.driver.refresh()
        Flight(self.driver).wait_for('welcome')
        kept = set(os.listdir(DATA)) | {'console.bmp', 'hello.txt', 'mytrip.txt', 'vyrex0.BMP'}
        self.wait_until(lambda: set(self.file_list()) == kept, 'the play folder holding just %s' % sorted(kept))
        self.assertEqual(self.play_file('mytrip.txt'), read_bytes(os.path.join(folder, 'mytrip.txt')))

    def download(self, folder, name):
        """The download button hands over the chosen file as it is."""
        self.driver.execute_script("document.getElementById('file-list').value = arguments[0]", name)
        self.driver.find_element(By.ID, 'download').click()
        saved = os.path.join(self.downloads, name)
        self.wait_until(lambda: os.path.exists(saved), 'the downloaded ' + name)
        self.assertEqual(read_bytes(saved), read_bytes(os.path.join(folder, name)))

    def file_list(self):
        return self.driver.execute_script(
            "return Array.from(document.getElementById('file-list').options).map(o => o.value)")

    def play_file(self, name):
        encoded = self.driver.execute_script('return vyrexTest.file(arguments[0])', name)
        self.assertIsNotNone(encoded, name + ' is not in the play folder')
        return base64.b64decode(encoded)

    def wait_until(self, condition, what, timeout=20):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if condition():
                return
            time.sleep(0.05)
        self.fail('no sign of ' + what)


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1])
