# What the page benchmark measures with: a server that sends the page compressed as a web server
# would, headless Chromium, its processes' share of a core and its main thread's, the load average.
import gzip
import http.server
import os
import shutil
import socket
import tempfile
import threading
import time
import urllib.parse

import brotli
from selenium import webdriver
from selenium.webdriver.chrome.service import Service

TICKS = os.sysconf('SC_CLK_TCK')


def load_average():
    with open('/proc/loadavg') as f:
        return float(f.read().split()[0])


def wait_for_a_quiet_machine(highest, tries, pause):
    """The 1-minute load, after waiting (a bounded number of times) for it to fall to highest."""
    for _ in range(tries):
        load = load_average()
        if load <= highest:
            return load
        print('load %.1f is above %.1f: waiting %d s' % (load, highest, pause), flush=True)
        time.sleep(pause)
    return load_average()


class CompressedSite:
    """Serves a folder on the loopback, each file gzip-encoded when the browser accepts it, as a
    server with precompressed files sends it. Weighs the files as served, gzip and brotli."""

    def __init__(self, root):
        self.root = root
        self.cache = {}
        with socket.socket() as s:
            s.bind(('127.0.0.1', 0))
            self.port = s.getsockname()[1]
        self.url = 'http://127.0.0.1:%d/' % self.port
        site = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                name = urllib.parse.urlsplit(self.path).path.lstrip('/') or 'index.html'
                body = site.file(name)
                if body is None:
                    self.send_error(404)
                    return
                self.send_response(200)
                self.send_header('Content-Type', site.kind(name))
                self.send_header('Cache-Control', 'no-cache')
                if 'gzip' in self.headers.get('Accept-Encoding', ''):
                    body = site.compressed(name)
                    self.send_header('Content-Encoding', 'gzip')
                self.send_header('Content-Length', str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *args):
                pass

        self.httpd = http.server.ThreadingHTTPServer(('127.0.0.1', self.port), Handler)
        self.httpd.daemon_threads = True
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    @staticmethod
    def kind(name):
        return {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.png': 'image/png', '.svg': 'image/svg+xml',
                '.webmanifest': 'application/manifest+json'}.get(os.path.splitext(name)[1], 'application/octet-stream')

    def file(self, name):
        path = os.path.realpath(os.path.join(self.root, name))
        if not path.startswith(os.path.realpath(self.root) + os.sep) or not os.path.isfile(path):
            return None
        with open(path, 'rb') as f:
            return f.read()

    def compressed(self, name):
        if name not in self.cache:
            self.cache[name] = gzip.compress(self.file(name), 9, mtime=0)
        return self.cache[name]

    def weight(self, names):
        """Bytes of the named files as they are, gzip -9 and brotli -11."""
        plain = [self.file(n) for n in names]
        return (sum(len(p) for p in plain), sum(len(self.compressed(n)) for n in names),
                sum(len(brotli.compress(p, quality=11)) for p in plain))

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class Browser:
    """Headless Chromium as the page's tests start it, in a profile of its own (so nothing cached)."""

    def __init__(self, width, height):
        self.profile = tempfile.mkdtemp(prefix='vyrex-page-bench-')
        options = webdriver.ChromeOptions()
        options.binary_location = shutil.which('chromium')
        for flag in ('--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                     '--disable-background-networking', '--disable-component-update', '--disable-sync',
                     '--user-data-dir=' + self.profile, '--window-size=%d,%d' % (width, height)):
            options.add_argument(flag)
        if os.geteuid() == 0:
            options.add_argument('--no-sandbox')
        self.service = Service(shutil.which('chromedriver'))
        self.driver = webdriver.Chrome(service=self.service, options=options)
        self.driver.set_script_timeout(60)
        self.driver.execute_cdp_cmd('Performance.enable', {'timeDomain': 'threadTicks'})

    def quit(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

    def processes(self):
        """Every process under chromedriver's, by pid: its kind (browser, renderer, gpu-process, ...)."""
        children = {}
        for pid in filter(str.isdigit, os.listdir('/proc')):
            try:
                with open('/proc/%s/stat' % pid) as f:
                    parent = int(f.read().rsplit(')', 1)[1].split()[1])
            except OSError:
                continue
            children.setdefault(parent, []).append(int(pid))
        found, todo = {}, list(children.get(self.service.process.pid, []))
        while todo:
            pid = todo.pop()
            try:
                with open('/proc/%d/cmdline' % pid, 'rb') as f:
                    words = f.read().replace(b'\0', b' ').split()
            except OSError:
                continue
            kind = next((w[7:].decode() for w in words if w.startswith(b'--type=')), 'browser')
            found[pid] = kind
            todo += children.get(pid, [])
        return found

    def ticks(self):
        """CPU ticks (user and system, every thread) of the browser's processes, summed by kind."""
        by_kind = {}
        for pid, kind in self.processes().items():
            try:
                with open('/proc/%d/stat' % pid) as f:
                    fields = f.read().rsplit(')', 1)[1].split()
            except OSError:
                continue
            by_kind[kind] = by_kind.get(kind, 0) + int(fields[11]) + int(fields[12])
        return by_kind

    def main_thread_seconds(self):
        """The page's main thread so far: all its tasks, and the script, style, layout and paint among them."""
        metrics = {m['name']: m['value'] for m in self.driver.execute_cdp_cmd('Performance.getMetrics', {})['metrics']}
        return {k: v for k, v in metrics.items() if k.endswith('Duration')}

    def share_over(self, seconds, main_thread=True):
        """Shares of one core over seconds: the whole browser, each kind of process, and (for the tab
        the driver is on) its main thread."""
        ticks, load, start = self.ticks(), load_average(), time.time()
        durations = self.main_thread_seconds() if main_thread else {}
        time.sleep(seconds)
        ticks_after = self.ticks()
        durations_after = self.main_thread_seconds() if main_thread else {}
        elapsed = time.time() - start
        kinds = {k: (ticks_after.get(k, 0) - ticks.get(k, 0)) / TICKS / elapsed for k in ticks_after}
        share = {'browser': sum(kinds.values()), 'kinds': kinds, 'load': (load, load_average())}
        if main_thread:
            spent = {k[:-len('Duration')]: (durations_after[k] - durations[k]) / elapsed for k in durations}
            share.update({'main': spent.pop('Task'), 'main_parts': spent})
        return share
