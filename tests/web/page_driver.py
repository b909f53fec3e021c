# The browser tests' own web server (slow files, a folder to switch, a stop for offline) and what
# they read off the page: its file list, its stored folder, the texts it shows.
import http.server
import os
import re
import shutil
import subprocess
import tempfile
import threading
import time
import urllib.parse

from selenium.webdriver.common.by import By

import browser_test

TOP = browser_test.TOP
SITE = os.environ.get('VYREX_SITE', os.path.join(TOP, 'build-web', 'site'))
PAGE = os.path.join(TOP, 'src', 'platform', 'web', 'page')
STAMP = os.path.join(TOP, 'src', 'platform', 'web', 'stamp_site.cmake')


class SiteServer:
    """Serves a folder at a fixed port; files named in delays wait that many seconds before their
    answer. Stopped, the port refuses every connection, as with no network."""

    def __init__(self, root, delays=None):
        self.root = root
        self.delays = dict(delays or {})
        self.asked = []
        self.port = browser_test.free_port()
        self.url = 'http://127.0.0.1:%d/' % self.port
        self.httpd = None
        self.start()

    def start(self):
        server = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                                  **{'.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json'})

            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=server.root, **kwargs)

            def do_GET(self):
                name = os.path.basename(urllib.parse.urlsplit(self.path).path)
                server.asked.append(name)
                time.sleep(server.delays.get(name, 0))
                super().do_GET()

            def log_message(self, *args):
                pass

        http.server.ThreadingHTTPServer.allow_reuse_address = True
        self.httpd = http.server.ThreadingHTTPServer(('127.0.0.1', self.port), Handler)
        self.httpd.daemon_threads = True
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def stop(self):
        if self.httpd:
            self.httpd.shutdown()
            self.httpd.server_close()
            self.httpd = None


def copy_of_the_site(work):
    folder = tempfile.mkdtemp(dir=work)
    shutil.copytree(SITE, folder, dirs_exist_ok=True)
    return folder


def another_build(site):
    """The site as a new build would leave it: one file changed, the page named after it again."""
    script = os.path.join(site, 'vyrex.js')
    with open(script, 'a') as f:
        f.write('\n// another build\n')
    # The build's vector probe as its script has it; the vector build's script is the same one.
    with open(script) as f:
        probe = re.search(r'WebAssembly\.validate\(new Uint8Array\(\[([0-9,]+)\]\)\)', f.read()).group(1)
    subprocess.run(['cmake', '-DSITE=' + site, '-DPAGE=' + PAGE, '-DSIMD_JS=' + script, '-DSIMD_PROBE=' + probe,
                    '-P', STAMP], check=True)


def build_of(driver):
    """The build the page runs, by the name its script was fetched under."""
    return driver.execute_script(
        "return new URL(document.querySelector('script[src^=\"vyrex.js\"]').src).searchParams.get('v')")


def wait_until(condition, what, timeout=20):
    deadline = time.time() + timeout
    while time.time() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError('no sign of ' + what)


def file_list(driver):
    return driver.execute_script(
        "return Array.from(document.getElementById('file-list').options).map(o => o.value)")


def shown_text(driver, element_id):
    """The element's text while it is shown, else None."""
    element = driver.find_element(By.ID, element_id)
    return element.text if element.is_displayed() else None


def stored_names(driver):
    """The names of the files the page's IndexedDB holds, read apart from the page's own code."""
    return sorted(name[len('/play/'):] for name in driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        const request = indexedDB.open('/play');
        request.onerror = () => done([]);
        request.onsuccess = () => {
          const db = request.result;
          const keys = db.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA').getAllKeys();
          keys.onsuccess = () => { db.close(); done(keys.result); };
        };"""))


def send_file(driver, work, input_id, name, content):
    """A file picked in the page's file input input_id, as a player picks one."""
    picker = driver.find_element(By.ID, input_id)
    driver.execute_script('arguments[0].hidden = false', picker)
    source = os.path.join(tempfile.mkdtemp(dir=work), name)
    with open(source, 'wb') as f:
        f.write(content)
    picker.send_keys(source)
    driver.execute_script('arguments[0].hidden = true; vyrexTest.focusScreen()', picker)


def upload(driver, work, name, content):
    send_file(driver, work, 'upload-file', name, content)
    wait_until(lambda: name in file_list(driver), name + ' in the file list')


def choose(driver, name):
    driver.execute_script("document.getElementById('file-list').value = arguments[0]", name)
