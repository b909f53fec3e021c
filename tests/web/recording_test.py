#!/usr/bin/python3
# The page's flights on record: one recorded in the page replays in vyrex-headless to the page's own
# dump; a recording played with pause, step and seeks shows what a straight replay shows; a shared
# link plays, a broken one says so; a played flight writes nothing into the stored folder.
import base64
import hashlib
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

import browser_test
import page_driver
from browser_test import Flight, bmp_as_rgba, read_bytes, start_browser, write_bytes
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

HEADLESS = browser_test.HEADLESS
DATA = browser_test.DATA
PICTURES = '/tmp/webplay-pictures'
wait_until = page_driver.wait_until

WELCOME = ['down 39', 'key space', 'frames 1', 'up 39']


def turning_flight(seconds):
    """A recording of seconds of flight at 60 frames a second: thrust, then a turn each way in turn,
    so that every second's pictures differ from the last."""
    lines = ['# a session of vyrex, for vyrex-headless'] + WELCOME + ['down 1E', 'frames 30', 'up 1E']
    for second in range(seconds):
        key = '4B' if second % 2 == 0 else '4D'
        lines += ['down ' + key, 'frames 20', 'up ' + key, 'frames 40']
    return '\n'.join(lines) + '\n'


def flown_minute():
    """A minute as the page records one flown by a player: the clock read at each frame in whole
    milliseconds, and a key pressed or let go every few frames."""
    chance = random.Random(7)
    lines = ['# a session of vyrex, for vyrex-headless'] + WELCOME[:2] + ['tick 0', 'clock 0.016', 'frames 1', 'up 39']
    held = set()
    for frame in range(2, 60 * 60):
        lines.append('clock %r' % (round(frame / 60 + chance.uniform(-0.002, 0.002), 3)))
        if chance.random() < 0.15:
            key = chance.choice(['1E', '2C', '4B', '4D', '48', '50'])
            lines.append(('up ' if key in held else 'down ') + key)
            held ^= {key}
        lines.append('frames 1')
    return '\n'.join(lines) + '\n'


def up_to_frames(script, frames):
    """The script's lines that run its first frames frames, as the player cuts a script."""
    kept, run = [], 0
    for line in script.splitlines():
        if run >= frames:
            break
        if line.startswith('frames '):
            count = int(line.split()[1])
            if run + count > frames:
                kept.append('frames %d' % (frames - run))
                break
            run += count
        kept.append(line)
    return '\n'.join(kept) + '\n'


class RecordPlayShare(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp()
        cls.server = page_driver.SiteServer(page_driver.SITE)
        cls.url = cls.server.url
        cls.driver = start_browser(os.path.join(cls.work, 'profile'), os.path.join(cls.work, 'downloads'))
        cls.driver.set_script_timeout(30)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.stop()
        shutil.rmtree(cls.work)

    def tearDown(self):
        self.driver.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})

    def open_page(self, fragment='', welcome=True):
        self.driver.get('about:blank')
        self.driver.get(self.url + '?test' + fragment)
        if welcome:
            Flight(self.driver).wait_for('welcome')

    def headless(self, script):
        """vyrex-headless's run of script in a fresh copy of the shipped data; its folder."""
        folder = tempfile.mkdtemp(dir=self.work)
        for name in os.listdir(DATA):
            shutil.copy(os.path.join(DATA, name), folder)
        subprocess.run([HEADLESS, '-'], input=script, text=True, cwd=folder, check=True, timeout=60)
        return folder

    def message(self):
        return self.driver.find_element(By.ID, 'folder-message').text

    def player(self):
        return self.driver.execute_script('return Module.vyrexPlayer.state()')

    def play_file(self, name):
        encoded = self.driver.execute_script('return vyrexTest.file(arguments[0])', name)
        self.assertIsNotNone(encoded, name + ' is not in the play folder')
        return base64.b64decode(encoded)

    def canvas(self):
        encoded = self.driver.execute_script('return vyrexTest.canvas()')
        return encoded['width'], encoded['height'], base64.b64decode(encoded['rgba'])

    def key(self, selenium_key):
        ActionChains(self.driver).send_keys(selenium_key).perform()

    def assertShowsTheReplayAt(self, script, frames, what):
        folder = self.headless(up_to_frames(script, frames) + 'shot at.bmp\n')
        width, height, expected = bmp_as_rgba(os.path.join(folder, 'at.bmp'))
        shown = self.canvas()
        self.assertEqual(shown[:2], (width, height), what)
        self.assertTrue(shown[2] == expected, '%s: the page at frame %d is not the replay\'s' % (what, frames))

    def start_playing(self, name, content):
        page_driver.upload(self.driver, self.work, name, content)
        page_driver.choose(self.driver, name)
        self.driver.find_element(By.ID, 'play').click()
        wait_until(lambda: self.player(), 'the player\'s bar')

    def test_a_flight_recorded_in_the_page_replays_headless_to_the_dump_the_page_shows(self):
        self.open_page()
        self.driver.find_element(By.ID, 'record').click()
        name = wait_until(lambda: re.match(r'Recording into (flight-\d{8}-\d{6}\.vxs)\.$', self.message()),
                          'the recording begun').group(1)
        self.assertEqual(self.driver.find_element(By.ID, 'record').text, 'Stop recording')
        flight = Flight(self.driver)
        flight.wait_for('welcome')
        flight.press('Space')
        flight.release('Space')
        flight.held(1)
        flight.press('KeyA')
        flight.run(8)
        flight.release('KeyA')
        flight.tap('ArrowLeft', 5)
        flight.tap('Backquote')
        flight.run(12)
        flight.line('dz! = dz! + 120')
        flight.line('sortit% 1')
        flight.run(10)
        flight.tap('Backquote')
        flight.run(12)
        flight.tap('ArrowRight', 4)
        flight.run(20)
        flight.press('Escape')
        flight.let_run(1)
        wait_until(lambda: self.driver.find_element(By.ID, 'notice').is_displayed(), 'the flight\'s end')
        wait_until(lambda: self.message() == 'Recorded %s.' % name, 'the recording ended')
        shown = json.loads(self.driver.execute_script('return vyrexTest.dump()'))

        recording = self.play_file(name).decode()
        header = recording.splitlines()[:8]
        self.assertEqual(header[0], '# a session of vyrex, for vyrex-headless')
        self.assertTrue(header[1].startswith('# program vyrex-web '), header)
        for file in ('level.3dl', 'nship.3dl', 'pal256.pal'):
            digest = hashlib.sha256(read_bytes(os.path.join(DATA, file))).hexdigest()
            self.assertIn('# level file %s sha256 %s' % (file, digest), header)
        self.assertIn('# options --fps 60', header)
        folder = self.headless(recording + 'dump replayed.json\n')
        with open(os.path.join(folder, 'replayed.json')) as f:
            replayed = json.load(f)
        self.assertGreater(flight.frame, 60)
        self.assertEqual(replayed, shown)
        wait_until(lambda: name in page_driver.stored_names(self.driver), 'the recording in the stored folder')

    def test_pause_step_and_seeks_show_what_a_straight_replay_shows(self):
        script = turning_flight(12)
        self.open_page()
        self.start_playing('turns.vxs', script.encode())
        self.assertAlmostEqual(self.player()['length'], (1 + 30 + 12 * 60) / 60, places=6)
        self.driver.find_element(By.ID, 'screen').click()
        self.key(' ')
        paused = wait_until(lambda: (self.player() or {}).get('paused') and self.player(), 'the pause')
        self.assertShowsTheReplayAt(script, paused['frame'], 'paused')
        self.key('.')
        stepped = wait_until(lambda: self.player()['frame'] == paused['frame'] + 1 and self.player(), 'a step')
        self.assertTrue(stepped['paused'], 'a step stays paused')
        self.assertShowsTheReplayAt(script, stepped['frame'], 'stepped')
        self.key(Keys.ARROW_RIGHT)
        sought = wait_until(lambda: self.player()['frame'] > stepped['frame'] + 200 and self.player(), 'a seek')
        self.assertGreaterEqual(sought['seconds'], stepped['seconds'] + 5)
        self.assertLess(sought['seconds'], stepped['seconds'] + 5 + 1 / 30)
        self.assertShowsTheReplayAt(script, sought['frame'], 'five seconds on')
        self.key('=')
        self.key('=')
        wait_until(lambda: self.player()['speed'] == 4, 'four times the speed')
        track = self.driver.find_element(By.ID, 'player-track')
        ActionChains(self.driver).move_to_element_with_offset(track, -track.size['width'] // 4, 0).click().perform()
        quarter = self.player()['length'] / 4
        clicked = wait_until(lambda: abs(self.player()['seconds'] - quarter) < 0.3 and self.player(),
                             'a seek to a quarter of the bar')
        self.assertShowsTheReplayAt(script, clicked['frame'], 'a quarter in')
        self.take_pictures()
        self.key(Keys.HOME)
        wait_until(lambda: self.player()['frame'] <= 1, 'the restart')
        self.key(' ')
        wait_until(lambda: not self.player()['paused'] and self.player()['frame'] > 30, 'the flight going on')
        self.key(Keys.ESCAPE)
        wait_until(lambda: self.player() is None, 'the watching stopped')
        self.assertEqual(self.driver.find_element(By.ID, 'notice-text').text, 'The recording is over.')

    def take_pictures(self):
        """The page playing, bar shown, on a desktop screen and a phone's."""
        os.makedirs(PICTURES, exist_ok=True)
        for name, width, height, scale, mobile in (('desktop-1920x1080', 1920, 1080, 1, False),
                                                   ('phone-390x844', 390, 844, 3, True)):
            self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
                'width': width, 'height': height, 'deviceScaleFactor': scale, 'mobile': mobile})
            self.driver.execute_script('Module.ccall("vyrex_player_touched", null, [], [])')
            wait_until(lambda: self.player()['bar'] and self.driver.execute_script(
                "return getComputedStyle(document.getElementById('player')).opacity === '1'"), 'the bar shown')
            self.driver.save_screenshot(os.path.join(PICTURES, 'playing-' + name + '.png'))
        self.driver.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})

    def test_a_shared_link_plays_and_a_broken_one_says_why(self):
        minute = flown_minute()
        self.open_page()
        page_driver.upload(self.driver, self.work, 'minute.vxs', minute.encode())
        page_driver.choose(self.driver, 'minute.vxs')
        self.driver.find_element(By.ID, 'share').click()
        link = wait_until(lambda: self.driver.find_element(By.ID, 'share-link').get_attribute('value'), 'the link')
        print('the link of a one-minute flight is %d characters long' % len(link))
        self.assertTrue(link.startswith(self.url + '?test#play='), link)
        self.open_page(link[len(self.url + '?test'):], welcome=False)
        wait_until(lambda: self.player(), 'the link\'s flight playing')
        self.assertAlmostEqual(self.player()['length'], 60, delta=0.05)
        self.key(' ')
        paused = wait_until(lambda: (self.player() or {}).get('paused') and self.player(), 'the pause')
        self.assertShowsTheReplayAt(minute, paused['frame'], 'the link\'s flight')

        bomb = self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            Module.vyrexRecording.pack(new Uint8Array(20 << 20)).then(done);""")
        for fragment, why in (('AAAA!!', 'it is damaged'), ('QUJD', 'it is damaged'),
                              ('A' * (3 << 19), 'it is longer than any shared flight'),
                              (bomb, 'it holds more than any recording')):
            self.open_page('#play=' + fragment)
            wait_until(lambda: self.message() == 'The link\'s flight cannot be played: %s.' % why, why)
            self.assertIsNone(self.player())
            self.assertEqual(Flight(self.driver).state()['phase'], 'welcome')

    def test_a_played_flight_that_takes_pictures_writes_nothing_into_the_stored_folder(self):
        shooting = '\n'.join(WELCOME + ['frames 10', 'down 44', 'key f10', 'frames 2', 'up 44', 'frames 5',
                                        'shot shot.bmp', 'dump dump.json', 'frames 240']) + '\n'
        self.open_page()
        wait_until(lambda: self.driver.execute_script('return Module.vyrexFolder.saved()'), 'the folder stored')
        page_driver.upload(self.driver, self.work, 'shooting.vxs', shooting.encode())
        wait_until(lambda: self.driver.execute_script('return Module.vyrexFolder.saved()'), 'the upload stored')
        stored = page_driver.stored_names(self.driver)
        listed = page_driver.file_list(self.driver)
        page_driver.choose(self.driver, 'shooting.vxs')
        self.driver.find_element(By.ID, 'play').click()
        for name in ('vyrex0.BMP', 'shot.bmp', 'dump.json'):
            wait_until(lambda: self.driver.execute_script('return vyrexTest.playedFile(arguments[0])', name),
                       name + ' written where the recording plays')
        wait_until(lambda: self.driver.find_element(By.ID, 'notice').is_displayed(), 'the recording\'s end',
                   timeout=30)
        time.sleep(1)
        self.assertEqual(page_driver.stored_names(self.driver), stored)
        self.assertEqual(page_driver.file_list(self.driver), listed)
        self.assertIsNone(self.driver.execute_script('return vyrexTest.file("vyrex0.BMP")'))


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1])
