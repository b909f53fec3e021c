#!/usr/bin/python3
# Levels of one's own in the web page, in headless Chromium: uploaded, flown, kept, refused, and left again.
import json
import os
import shutil
import sys
import tempfile
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select

import browser_test
from browser_test import Flight
from page_driver import SITE, SiteServer, send_file, shown_text, stored_names, wait_until
from storage_test import zip_of

PICTURES = os.environ.get('VYREX_LEVEL_PICTURES', '/tmp/weblevel-pictures')
# The guide's gate: two posts and a bar 400 ahead, a line on the ground leading to it.
GATE = (b'-30, 85, -400, -30, -45, -400, 14, 0\n30, 85, -400, 30, -45, -400, 14, 0\n'
        b'-30, -45, -400, 30, -45, -400, 12, 0\n0, 85, -100, 0, 85, -700, 10, 0\n0.2, 0, 0, 0, 0, 0, 0, 0\n')
# The start-up loader stops at the second item of line 2, which holds markup a page must not run.
BROKEN = b'-30, 85, -400, -30, -45, -400, 14, 0\n-30, <b>85</b>, -400, 30, -45, -400, 12, 0\n0.2, 0, 0, 0, 0, 0, 0, 0\n'


class LevelsInThePage(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp()
        self.server = SiteServer(SITE)
        self.driver = browser_test.start_browser(os.path.join(self.work, 'profile'), os.path.join(self.work, 'dl'))
        self.driver.set_script_timeout(20)
        self.driver.set_page_load_timeout(30)
        self.flight = self.open_page()

    def tearDown(self):
        self.driver.quit()
        self.server.stop()
        shutil.rmtree(self.work)

    def open_page(self):
        self.driver.get(self.server.url + '?test')
        flight = Flight(self.driver)
        flight.wait_for('welcome')
        return flight

    def new_flight(self):
        """The flight a level starts afresh: its frames count from 0, the host's keys go on."""
        flight = Flight(self.driver)
        flight.keys = self.flight.keys
        flight.wait_for('welcome', 0)
        self.flight = flight
        return flight

    def take_off(self, frames=5):
        self.flight.press('Space')
        self.flight.release('Space')
        self.flight.held(1)
        self.flight.run(frames)

    def first_line(self):
        return json.loads(self.driver.execute_script('return vyrexTest.dump()'))['tables']['levellines'][0]

    def levels(self):
        return self.driver.execute_script('return Module.vyrexLevels.levels()')

    def message(self):
        return shown_text(self.driver, 'folder-message')

    def give(self, name, content):
        send_file(self.driver, self.work, 'level-file', name, content)

    def test_an_uploaded_level_is_flown_kept_across_a_reload_and_left_for_section_alpha(self):
        self.take_off()
        alpha = self.first_line()
        self.give('gate.3dl', GATE)
        wait_until(lambda: self.message() == 'Flying the level gate.', 'the gate flown')
        self.assertIn('gate', self.driver.title)
        self.new_flight()
        self.take_off()
        gate = self.first_line()
        self.assertNotEqual(gate, alpha)
        # The level's lines are read scaled by 3: the first post stands at x -90, y -1200.
        self.assertEqual(gate[:6], [-90, -1200, 255, -90, -1200, -135])
        self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                                    {'width': 1920, 'height': 1080, 'deviceScaleFactor': 1, 'mobile': False})
        self.flight.run(30)
        os.makedirs(PICTURES, exist_ok=True)
        self.driver.save_screenshot(os.path.join(PICTURES, 'gate-1920x1080.png'))

        wait_until(lambda: 'levels/gate/level.3dl' in stored_names(self.driver), 'the level stored')
        self.flight = self.open_page()
        self.assertEqual(self.levels(), ['gate'])
        Select(self.driver.find_element(By.ID, 'level-list')).select_by_value('gate')
        self.new_flight()
        self.take_off()
        self.assertEqual(self.first_line(), gate)

        self.driver.find_element(By.ID, 'section-alpha').click()
        self.new_flight()
        self.take_off()
        self.assertEqual(self.first_line(), alpha)
        self.assertNotIn('gate', self.driver.title)
        # A second upload of another level of the same name never replaces the first.
        self.give('gate.3dl', GATE.replace(b'14, 0', b'13, 0'))
        wait_until(lambda: self.message() == 'Flying the level gate 2.', 'the second gate flown')
        self.assertEqual(self.levels(), ['gate', 'gate 2'])

    def test_a_zip_reaching_outside_its_folder_is_refused_whole_and_writes_nothing(self):
        cases = [
            ('up.zip', [('../level.3dl', GATE, None)], '"../level.3dl" is a name that leads out of the folder'),
            ('absolute.zip', [('/tmp/level.3dl', GATE, None)], '"/tmp/level.3dl" is an absolute name'),
            ('backslash.zip', [('arch\\level.3dl', GATE, None)], 'a name with a backslash'),
            ('link.zip', [('level.3dl', GATE, None), ('out', b'/etc', 0o120777)], '"out" is a link'),
            ('twice.zip', [('level.3dl', GATE, None), ('level.3dl', GATE, None)], '"level.3dl" is in it twice'),
        ]
        for name, entries, why in cases:
            with self.subTest(name):
                self.give(name, zip_of(entries))
                wait_until(lambda: why in (shown_text(self.driver, 'level-errors') or ''), why)
                self.assertEqual(self.levels(), [])
                for path in ('/level.3dl', '/tmp/level.3dl', '/out', '/play/out'):
                    self.assertFalse(self.driver.execute_script('return vyrexTest.exists(arguments[0])', path), path)
        self.assertIn(self.driver.execute_script("return vyrexTest.names('/drop')"), (None, []))
        # A zip of a level in a folder of its own is taken, named after that folder.
        self.give('shared.zip', zip_of([('arch/level.3dl', GATE, None), ('arch/notes/read.txt', b'hi', None)]))
        wait_until(lambda: self.message() == 'Flying the level arch.', 'the arch flown')
        self.assertTrue(self.driver.execute_script("return vyrexTest.exists('/play/levels/arch/notes/read.txt')"))

    def test_a_level_with_an_error_shows_it_as_text_and_is_not_flown(self):
        self.take_off()
        before = self.first_line()
        self.give('broken.3dl', BROKEN)
        shown = wait_until(lambda: shown_text(self.driver, 'level-errors'), 'the errors shown')
        self.assertIn('broken/level.3dl:2:6: error: Not a number', shown)
        self.assertIn('-30, <b>85</b>, -400', shown)
        self.assertIn('\n     ^~~~~~~~~\n', shown)
        self.assertEqual(self.driver.find_elements(By.CSS_SELECTOR, '#level-errors b'), [])
        self.assertEqual(self.message(), 'broken.3dl is not flown.')
        self.assertEqual(self.levels(), [])
        self.flight.run(3)
        self.assertEqual(self.first_line(), before)


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1] + ['-v'], exit=True)
