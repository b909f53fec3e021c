#!/usr/bin/python3
# The web page where it meets trouble, in headless Chromium: slow data, no IndexedDB, two tabs, a
# crash, a page opened as a file, full screen and footer clicks, archives in and out, no network.
import base64
import io
import os
import re
import shutil
import sys
import tempfile
import time
import unittest
import zipfile

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select

import browser_test
from browser_test import DATA, Flight, read_bytes
from page_driver import (SITE, SiteServer, another_build, build_of, choose, copy_of_the_site, file_list, send_file,
                         shown_text, stored_names, upload, wait_until)

SHIPPED = sorted(os.listdir(DATA))
ICONS = os.environ.get('VYREX_ICONS')  # a native build's icons folder, which the page's must match
NO_INDEXEDDB = {
    'none at all': 'delete window.indexedDB; delete Window.prototype.indexedDB;',
    'refused at once': """IDBFactory.prototype.open = function () {
                              throw new DOMException('The user denied access to storage.', 'SecurityError'); };""",
    'failing its open': """IDBFactory.prototype.open = function () {
                               const request = { error: new DOMException('Storage is off.', 'InvalidStateError') };
                               setTimeout(() => request.onerror({ preventDefault() {} }));
                               return request; };""",
}
# Each run by a script of the page's own, as the page's code would fail.
FAULTS = {
    'an error thrown in the page': "setTimeout(() => { throw new Error('a fault made by the test'); });",
    'a promise rejected unhandled': "Promise.reject(new Error('a fault made by the test'));",
    "the game's abort": "setTimeout(() => abort('a fault made by the test'));",
}


def zip_of(entries):
    """A zip made by Python's own zipfile: (name, bytes, unix mode or None) each, deflated."""
    out = io.BytesIO()
    with zipfile.ZipFile(out, 'w', zipfile.ZIP_DEFLATED) as archive:
        for name, content, mode in entries:
            info = zipfile.ZipInfo(name, (2024, 5, 1, 12, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            if mode is not None:
                info.create_system = 3
                info.external_attr = mode << 16
            archive.writestr(info, content)
    return out.getvalue()


class PageInTrouble(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp()
        self.downloads = os.path.join(self.work, 'downloads')
        os.makedirs(self.downloads)
        self.server = None
        self.driver = browser_test.start_browser(os.path.join(self.work, 'profile'), self.downloads)
        self.driver.set_script_timeout(20)
        self.driver.set_page_load_timeout(30)

    def tearDown(self):
        self.driver.quit()
        if self.server:
            self.server.stop()
        shutil.rmtree(self.work)

    def serve(self, root=SITE, delays=None):
        self.server = SiteServer(root, delays)
        return self.server.url

    def open_page(self, url):
        self.driver.get(url + '?test')
        flight = Flight(self.driver)
        flight.wait_for('welcome')
        return flight

    def take_off(self, flight):
        flight.press('Space')
        flight.release('Space')
        flight.held(1)

    def screenshot(self, flight):
        """F10 in flight, held for a frame: the game writes vyrex0.BMP (the first free number)."""
        flight.tap('F10')
        flight.run(2)

    def test_a_slow_data_package_is_unpacked_before_the_shipped_files_are_copied(self):
        url = self.serve(delays={'vyrex.data': 3})
        self.driver.get(url + '?test')
        # While the data waits, the bar counts the code in and knows the whole from the start.
        chosen = wait_until(lambda: self.driver.execute_script("return window.Module && Module.vyrexCode"),
                            'the code the page runs')
        sizes = {name: os.path.getsize(os.path.join(SITE, name)) for name in (chosen, 'vyrex.data')}
        code = 'Loading {:,} KB'.format(round(sizes[chosen] / 1024))
        whole = '{:,} KB'.format(round((sizes[chosen] + sizes['vyrex.data']) / 1024))
        loading = wait_until(lambda: (shown_text(self.driver, 'loading-text') or '').startswith(code) and
                             shown_text(self.driver, 'loading-text'), 'the loading bar with the code in')
        self.assertEqual(loading, code + ' of ' + whole + '...')
        flight = Flight(self.driver)
        flight.wait_for('welcome')
        self.assertIsNone(shown_text(self.driver, 'loading'))
        self.assertEqual(sorted(file_list(self.driver)), SHIPPED)
        self.take_off(flight)
        flight.run(30)
        self.assertEqual(flight.state()['phase'], 'held', 'the game flies on its shipped data')
        self.assertIsNone(shown_text(self.driver, 'notice'))
        self.assertEqual(self.play_file('pal256.pal'), read_bytes(os.path.join(DATA, 'pal256.pal')))

    def test_the_saves_of_the_first_builds_still_load(self):
        """A folder stored as the page's first builds stored it, before this page ever ran here."""
        url = self.serve()
        self.driver.get(url + 'no-page-here')
        self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            const request = indexedDB.open('/play', 21);
            request.onupgradeneeded = () => {
              request.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', { unique: false });
            };
            request.onsuccess = () => {
              const t = request.result.transaction(['FILE_DATA'], 'readwrite');
              t.objectStore('FILE_DATA').put({ timestamp: new Date(2024, 4, 1), mode: 33206,
                contents: new TextEncoder().encode('print "an old save"\\r\\n') }, '/play/old.txt');
              t.oncomplete = () => { request.result.close(); done(); };
            };""")
        self.open_page(url)
        self.assertIn('old.txt', file_list(self.driver))
        self.assertEqual(self.play_file('old.txt'), b'print "an old save"\r\n')
        self.assertIsNone(shown_text(self.driver, 'storage-note'))

    def test_without_indexeddb_the_folder_lives_in_memory_and_says_so(self):
        url = self.serve()
        for case, script in NO_INDEXEDDB.items():
            with self.subTest(case):
                added = self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': script})
                flight = self.open_page(url)
                note = shown_text(self.driver, 'storage-note')
                self.assertIn('keeps no files for this page', note or '')
                self.assertIn('lives in this tab until it closes', note)
                self.assertEqual(sorted(file_list(self.driver)), SHIPPED)
                upload(self.driver, self.work, 'kept.txt', b'for this visit\r\n')
                self.take_off(flight)
                self.screenshot(flight)
                wait_until(lambda: 'vyrex0.BMP' in file_list(self.driver), 'the screenshot in the file list')
                self.driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument',
                                            {'identifier': added['identifier']})

    def test_two_tabs_never_erase_each_others_files(self):
        url = self.serve()
        first = self.open_page(url)
        self.assertIsNone(shown_text(self.driver, 'storage-note'))
        first_tab = self.driver.current_window_handle
        self.driver.switch_to.new_window('window')
        second_tab = self.driver.current_window_handle
        second = self.open_page(url)
        wait_until(lambda: 'Another tab has the play folder' in (shown_text(self.driver, 'storage-note') or ''),
                   'the second tab saying another has the folder')
        self.assertIsNotNone(shown_text(self.driver, 'take-over'))

        # The first tab saves a script the second never saw; the second takes a screenshot.
        self.driver.switch_to.window(first_tab)
        upload(self.driver, self.work, 'mine.txt', b'print "saved in the first tab"\r\n')
        wait_until(lambda: self.driver.execute_script('return Module.vyrexFolder.saved()'), 'the first tab saved')
        self.driver.switch_to.window(second_tab)
        self.take_off(second)
        self.screenshot(second)
        wait_until(lambda: 'vyrex0.BMP' in file_list(self.driver), 'the screenshot in the second tab')
        # Two of the page's checks of its folder, in which a tab that wrote would have stored it.
        time.sleep(0.5)
        self.assertIn('mine.txt', stored_names(self.driver))
        self.assertNotIn('vyrex0.BMP', stored_names(self.driver), 'a tab that only reads stored its screenshot')

        # Taken over, the second tab stores its screenshot beside the script, which it now holds too.
        self.driver.find_element(By.ID, 'take-over').click()
        wait_until(lambda: shown_text(self.driver, 'storage-note') is None, 'the second tab writing')
        wait_until(lambda: self.driver.execute_script('return Module.vyrexFolder.saved()'), 'the second tab saved')
        self.assertTrue({'mine.txt', 'vyrex0.BMP'} <= set(stored_names(self.driver)))
        self.assertIn('mine.txt', file_list(self.driver))
        self.driver.switch_to.window(first_tab)
        wait_until(lambda: 'Another tab has the play folder' in (shown_text(self.driver, 'storage-note') or ''),
                   'the first tab saying it now only reads')

        # Once the writing tab closes, the other writes again, and takes in what was stored meanwhile.
        self.driver.switch_to.window(second_tab)
        self.driver.close()
        self.driver.switch_to.window(first_tab)
        wait_until(lambda: shown_text(self.driver, 'storage-note') is None, 'the first tab writing again')
        wait_until(lambda: 'vyrex0.BMP' in file_list(self.driver), 'the second tab\'s screenshot in the first')
        self.assertEqual(first.state()['phase'], 'welcome')

    def test_a_fault_shows_its_reason_and_reloads(self):
        url = self.serve()
        for case, script in FAULTS.items():
            with self.subTest(case):
                self.open_page(url)
                self.assertIsNone(shown_text(self.driver, 'fault'))
                self.driver.execute_script(
                    "const s = document.createElement('script'); s.textContent = arguments[0]; document.body.append(s)",
                    script)
                wait_until(lambda: shown_text(self.driver, 'fault'), 'the fault screen')
                self.assertIn('a fault made by the test', shown_text(self.driver, 'fault-text'))
                reload = self.driver.find_element(By.ID, 'reload')
                self.assertEqual(self.driver.switch_to.active_element, reload)
                reload.click()
                Flight(self.driver).wait_for('welcome')
                self.assertIsNone(shown_text(self.driver, 'fault'))

    def test_a_page_opened_as_a_file_says_how_to_serve_it(self):
        self.driver.get('file://' + os.path.join(SITE, 'index.html'))
        wait_until(lambda: shown_text(self.driver, 'fault'), 'the notice for file://')
        self.assertEqual(shown_text(self.driver, 'fault-title'), 'This page needs a web server')
        self.assertIn('python3 -m http.server 8080 --directory "%s"' % SITE, shown_text(self.driver, 'fault-text'))
        self.assertIsNone(shown_text(self.driver, 'reload'))

    def test_full_screen_and_footer_clicks_leave_the_keys_with_the_game(self):
        url = self.serve()
        flight = self.open_page(url)
        self.take_off(flight)
        self.driver.find_element(By.ID, 'fullscreen').click()
        wait_until(lambda: self.driver.execute_script('return document.fullscreenElement?.tagName === "MAIN"'),
                   'the picture in full screen')
        flight.tap('ArrowUp')
        self.driver.execute_script('document.exitFullscreen()')
        wait_until(lambda: self.driver.execute_script('return document.fullscreenElement === null'), 'full screen left')

        page_width = self.driver.execute_script('return document.documentElement.clientWidth')
        picture = self.driver.find_element(By.ID, 'screen').rect
        long_name = 'a-file-with-a-name-as-long-as-a-player-may-give-it-' * 4 + '.txt'
        upload(self.driver, self.work, long_name, b'x')
        choose(self.driver, long_name)
        self.assertEqual(self.driver.execute_script('return document.documentElement.scrollWidth'), page_width)
        self.assertEqual(self.driver.find_element(By.ID, 'screen').rect, picture, 'the long name moved the picture')

        # A choice in the list, then buttons: the arrows and Space still reach the game alone.
        Select(self.driver.find_element(By.ID, 'file-list')).select_by_value('level.3dl')
        for button in ('file-list', 'download', 'restore', 'export'):
            if button != 'file-list':
                self.driver.find_element(By.ID, button).click()
            flight.tap('ArrowDown')
            self.assertEqual(self.driver.execute_script("return document.getElementById('file-list').value"),
                             'level.3dl', 'the arrow after a click on %s moved the list' % button)
            self.assertEqual(self.driver.switch_to.active_element, self.driver.find_element(By.ID, 'screen'))
        self.driver.execute_script("document.getElementById('restore').onclick = () => window.restores++;"
                                   "window.restores = 0")
        self.driver.find_element(By.ID, 'restore').click()
        flight.tap('Space')
        self.assertEqual(self.driver.execute_script('return window.restores'), 1, 'Space pressed the button again')

    def test_the_play_folder_goes_out_and_comes_back_as_one_archive(self):
        url = self.serve()
        flight = self.open_page(url)
        self.take_off(flight)
        self.screenshot(flight)
        wait_until(lambda: 'vyrex0.BMP' in file_list(self.driver), 'the screenshot in the list')
        self.driver.find_element(By.ID, 'export').click()
        exported = os.path.join(self.downloads, 'vyrex-play-folder.zip')
        wait_until(lambda: os.path.exists(exported), 'the exported archive')
        with zipfile.ZipFile(exported) as archive:
            self.assertIsNone(archive.testzip())
            self.assertEqual(sorted(archive.namelist()), sorted(file_list(self.driver)))
            for name in archive.namelist():
                self.assertEqual(archive.read(name), self.play_file(name), name)

        choose(self.driver, 'tour.txt')
        self.driver.find_element(By.ID, 'delete').click()
        self.driver.switch_to.alert.accept()
        wait_until(lambda: 'tour.txt' not in file_list(self.driver), 'tour.txt deleted')
        wait_until(lambda: 'tour.txt' not in stored_names(self.driver), 'tour.txt gone from storage')

        self.import_archive('back.zip', zip_of([('tour.txt', read_bytes(os.path.join(DATA, 'tour.txt')), 0o100644),
                                                ('new.txt', b'print "imported"\r\n', None), ('folder/', b'', None)]))
        wait_until(lambda: {'tour.txt', 'new.txt'} <= set(file_list(self.driver)), 'the imported files')
        self.assertEqual(self.play_file('tour.txt'), read_bytes(os.path.join(DATA, 'tour.txt')))
        self.assertEqual(shown_text(self.driver, 'folder-message'), 'Imported 2 files from back.zip.')

        damaged = bytearray(zip_of([('whole.txt', b'all of it' * 100, None)]))
        damaged[40] ^= 0xFF
        hostile = {
            'an absolute name': zip_of([('canary.txt', b'x', None), ('/tmp/escape.txt', b'x', None)]),
            'a name that leads out of the folder': zip_of([('canary.txt', b'x', None), ('../escape.txt', b'x', None)]),
            'a file inside a folder': zip_of([('canary.txt', b'x', None), ('screens/shot.bmp', b'x', None)]),
            'a link': zip_of([('canary.txt', b'x', None), ('level.3dl', b'/etc/passwd', 0o120777)]),
            'damaged': bytes(damaged),
        }
        before = file_list(self.driver)
        for why, content in hostile.items():
            with self.subTest(why):
                self.import_archive('hostile.zip', content)
                wait_until(lambda: 'hostile.zip was not imported' in (shown_text(self.driver, 'folder-message') or ''),
                           'the refusal')
                self.assertIn(why, shown_text(self.driver, 'folder-message'))
                self.assertEqual(file_list(self.driver), before)
                self.driver.execute_script("document.getElementById('folder-message').textContent = ''")

    def test_after_one_visit_the_page_starts_without_a_network_and_a_new_build_replaces_it(self):
        site = copy_of_the_site(self.work)
        url = self.serve(site)
        self.open_page(url)
        self.assertEqual(self.driver.execute_cdp_cmd('Page.getInstallabilityErrors', {})['installabilityErrors'], [])
        if ICONS:
            for size in (128, 256, 512):
                self.assertEqual(read_bytes(os.path.join(site, 'icons', 'vyrex-%d.png' % size)),
                                 read_bytes(os.path.join(ICONS, 'hicolor', '%dx%d' % (size, size), 'apps', 'vyrex.png')))
        old = build_of(self.driver)
        self.wait_for_the_cache(old)
        self.start_offline(old)

        self.driver.execute_cdp_cmd('Network.emulateNetworkConditions', {
            'offline': False, 'latency': 0, 'downloadThroughput': -1, 'uploadThroughput': -1})
        another_build(site)
        self.server.start()
        self.open_page(url)
        new = build_of(self.driver)
        self.assertNotEqual(new, old, 'the visit after a new build runs it')
        self.wait_for_the_cache(new)
        self.start_offline(new)

    def wait_for_the_cache(self, build):
        """Until this build's service worker holds every file of it, and no other build's."""
        wait_until(lambda: self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            navigator.serviceWorker.ready.then(() => caches.keys()).then(names => {
              if (names.join() !== 'vyrex-' + arguments[0]) return done(false);
              return caches.open(names[0]).then(cache => cache.keys()).then(keys => done(keys.length === 10));
            }).catch(() => done(false));""", build), 'build %s cached whole and alone' % build)

    def start_offline(self, build):
        self.server.stop()
        self.driver.execute_cdp_cmd('Network.enable', {})
        self.driver.execute_cdp_cmd('Network.emulateNetworkConditions', {
            'offline': True, 'latency': 0, 'downloadThroughput': -1, 'uploadThroughput': -1})
        flight = self.open_page(self.server.url)
        self.assertEqual(build_of(self.driver), build)
        self.assertIsNone(shown_text(self.driver, 'fault'))
        self.take_off(flight)
        flight.run(5)
        self.assertEqual(flight.state()['phase'], 'held')

    def import_archive(self, name, content):
        send_file(self.driver, self.work, 'import-file', name, content)

    def play_file(self, name):
        encoded = self.driver.execute_script('return vyrexTest.file(arguments[0])', name)
        self.assertIsNotNone(encoded, name + ' is not in the play folder')
        return base64.b64decode(encoded)


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1])
