#!/usr/bin/python3
# Measures the web page in headless Chromium: distinct pictures a second, a core's share at the welcome,
# flying and in a hidden tab (and where its frame's time goes) against a blank page's, time to the
# welcome on a 4 Mbit/s link, and the page's weight as a server sends it.
import argparse
import json
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_meter import Browser, CompressedSite, load_average, wait_for_a_quiet_machine  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

TOP = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
PAGE_FILES = ['index.html', 'vyrex.js', 'vyrex.wasm', 'vyrex.data']
# What a browser with WebAssembly's vector instructions fetches instead of vyrex.wasm, where the site has it.
VECTOR_CODE = 'vyrex-simd.wasm'
LINK_BYTES_A_SECOND = 4_000_000 / 8

# Before the page's scripts: the time spent in animation frames (the game's frame runs in one,
# its picture drawn there) and, once the page is up, in the picture's drawing call.
# The game's frame runs from the animation frame that resumes it to its asking for the next one.
TIMERS = '''
window.vyrexBench = { frameMs: 0, frames: 0, showMs: 0, shows: 0 };
(function () {
  const real = window.requestAnimationFrame.bind(window);
  let began = null;
  window.requestAnimationFrame = function (callback) {
    if (began !== null) {
      vyrexBench.frameMs += performance.now() - began;
      ++vyrexBench.frames;
      began = null;
    }
    return real(function (t) {
      began = performance.now();
      callback(t);
    });
  };
})();
'''

TIME_THE_DRAWING = '''
const screen = Module.vyrexScreen;
for (const name of ['show', 'showScaled']) {
  const draw = screen[name];
  if (!draw) continue;
  screen[name] = function () {
    const start = performance.now();
    try { return draw.apply(screen, arguments); } finally { vyrexBench.showMs += performance.now() - start; ++vyrexBench.shows; }
  };
}
'''

# At each refresh for so many milliseconds: the picture drawn last.
WATCH_REFRESHES = '''
const done = arguments[arguments.length - 1], span = arguments[0], seen = [];
let start = null;
function watch(t) {
  if (start === null) start = t;
  seen.push([t, Module._vyrex_test_drawn()]);
  if (t - start < span) requestAnimationFrame(watch); else done(seen);
}
requestAnimationFrame(watch);
'''


def wait_until(condition, what, timeout=60):
    deadline = time.time() + timeout
    while time.time() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise SystemExit('no sign of ' + what)


def at_the_welcome(driver):
    return driver.execute_script(
        "return document.getElementById('status').textContent === 'Press a key to start'")


def time_to_the_welcome(site, args):
    """Milliseconds from the navigation to the welcome, a fresh browser on a 4 Mbit/s link."""
    browser = Browser(args.width, args.height)
    try:
        driver = browser.driver
        driver.execute_cdp_cmd('Network.enable', {})
        driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': True})
        driver.execute_cdp_cmd('Network.emulateNetworkConditions', {
            'offline': False, 'latency': args.latency, 'downloadThroughput': LINK_BYTES_A_SECOND,
            'uploadThroughput': LINK_BYTES_A_SECOND})
        driver.get(site.url)
        wait_until(lambda: at_the_welcome(driver), 'the welcome', timeout=120)
        return driver.execute_script('return performance.now()')
    finally:
        browser.quit()


def frame_times(driver):
    return driver.execute_script('return Object.assign({}, vyrexBench)')


def per_frame(before, after):
    frames, shows = after['frames'] - before['frames'], after['shows'] - before['shows']
    return {'frame_ms': (after['frameMs'] - before['frameMs']) / max(frames, 1),
            'show_ms': (after['showMs'] - before['showMs']) / max(shows, 1), 'shows': shows}


def measured(browser, seconds, quiet, on_the_page=True):
    """Shares of a core over seconds; on the page's own tab also its main thread's and its frames' times."""
    wait_for_a_quiet_machine(*quiet)
    before = frame_times(browser.driver) if on_the_page else None
    share = browser.share_over(seconds, on_the_page)
    if on_the_page:
        share.update(per_frame(before, frame_times(browser.driver)))
    return share


def distinct_pictures(driver, seconds):
    seen = driver.execute_async_script(WATCH_REFRESHES, seconds * 1000)
    span = (seen[-1][0] - seen[0][0]) / 1000
    return {'distinct_a_second': len(set(s[1] for s in seen)) / span, 'refreshes_a_second': (len(seen) - 1) / span}


def hidden_tab(browser, seconds, quiet):
    """A second tab over the page: what the browser costs, and the game's frames and pictures meanwhile."""
    driver = browser.driver
    page = driver.current_window_handle
    counts = "return [performance.now(), Module._vyrex_test_frame(), vyrexBench.shows]"
    start = driver.execute_script(counts)
    driver.switch_to.new_window('tab')
    time.sleep(1)
    share = measured(browser, seconds, quiet, on_the_page=False)
    driver.close()
    driver.switch_to.window(page)
    end = driver.execute_script(counts)
    log = driver.execute_script('return vyrexHidden')
    hidden_ms = sum(b[0] - a[0] for a, b in zip(log, log[1:]) if a[1] == 'hidden')
    share.update({'frames_a_second': (end[1] - start[1]) * 1000 / (end[0] - start[0]),
                  'pictures_while_hidden': end[2] - start[2], 'hidden_s': hidden_ms / 1000})
    return share


# A blank page that shows a fresh picture of the page's box at every refresh, as the page's canvas
# takes one: all the browser's own work of showing it, none of the game's or the scaling's.
FRESH_PICTURES = '''
const width = arguments[0], height = arguments[1];
const canvas = document.createElement('canvas');
canvas.width = width;
canvas.height = height;
canvas.style.cssText = 'position: absolute; left: 0; top: 0; width: ' + width + 'px; height: ' + height + 'px';
document.body.appendChild(canvas);
const context = canvas.getContext('2d', { alpha: false });
const pixels = new ImageData(width, height);
pixels.data.fill(255);
let frame = 0;
function show() {
  pixels.data[4 * (frame++ % (width * height))] = frame & 255;
  context.putImageData(pixels, 0, 0);
  requestAnimationFrame(show);
}
requestAnimationFrame(show);
'''


def blank_floor(args, quiet, box):
    """The floor no page goes under: the same browser, measured the same way, with a blank page seen,
    with a second tab over it, and showing a fresh picture of box's size (the page's canvas's) at
    each refresh."""
    browser = Browser(args.width, args.height)
    try:
        driver = browser.driver
        driver.get('about:blank')
        time.sleep(1)
        floor = {'shown': measured(browser, args.seconds, quiet, on_the_page=False)}
        page = driver.current_window_handle
        driver.switch_to.new_window('tab')
        time.sleep(1)
        floor['hidden'] = measured(browser, args.seconds, quiet, on_the_page=False)
        driver.close()
        driver.switch_to.window(page)
        driver.execute_script(FRESH_PICTURES, *box)
        time.sleep(1)
        wait_for_a_quiet_machine(*quiet)
        floor['fresh_pictures'] = browser.share_over(args.seconds)
        floor['fresh_box'] = tuple(box)
    finally:
        browser.quit()
    return floor


def window_twins(build, seconds, quiet):
    """The window program's figures beside the page's: its share of a core flying at 1200 x 900
    (sharp, the default) and minimised, and its presents a second."""
    lines = []
    for command in (['core_share.sh', build, '1200x900', str(seconds)], ['core_share.sh', build, 'minimised', str(seconds)],
                    ['measure.sh', build, '60', str(seconds), '--window', '1200x900']):
        wait_for_a_quiet_machine(*quiet)
        done = subprocess.run(['bash', os.path.join(TOP, 'bench', 'window_pacing', command[0])] + command[1:],
                              capture_output=True, text=True, timeout=seconds + 60)
        lines += [line for line in done.stdout.splitlines() if '%' in line or 'presents' in line or 'game' in line]
    return lines


def sitting(site, args):
    quiet = (args.quiet_load, args.tries, args.pause)
    figures = {'load_at_start': load_average()}
    if args.window:
        figures['window'] = window_twins(args.window, int(args.seconds), quiet)
    figures['welcome_ms'] = time_to_the_welcome(site, args)
    browser = Browser(args.width, args.height)
    try:
        driver = browser.driver
        driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': TIMERS + '''
            window.vyrexHidden = [];
            document.addEventListener('visibilitychange', function () {
              vyrexHidden.push([performance.now(), document.visibilityState]);
            });'''})
        driver.get(site.url)
        wait_until(lambda: driver.execute_script('return Boolean(Module.calledRun)'), 'the game')
        wait_until(lambda: at_the_welcome(driver), 'the welcome')
        driver.execute_script(TIME_THE_DRAWING)
        time.sleep(1)
        figures['welcome'] = measured(browser, args.seconds, quiet)
        figures['welcome_hidden'] = hidden_tab(browser, args.seconds, quiet)
        driver.execute_script("document.getElementById('screen').focus()")
        ActionChains(driver).key_down(' ').key_up(' ').perform()
        wait_until(lambda: driver.execute_script('return Module._vyrex_test_frame()') > 60, 'the flight')
        # Thrust, then a turn held throughout, so every frame's picture differs from the last.
        ActionChains(driver).key_down('a').pause(1).key_up('a').key_down(Keys.ARROW_LEFT).perform()
        figures['flying'] = measured(browser, args.seconds, quiet)
        figures['pictures'] = distinct_pictures(driver, args.seconds)
        figures['box'] = driver.execute_script(
            "const c = document.getElementById('screen'); return [c.width, c.height]")
        ActionChains(driver).key_up(Keys.ARROW_LEFT).perform()
        figures['hidden'] = hidden_tab(browser, args.seconds, quiet)
        figures['after_hidden'] = distinct_pictures(driver, 2)
        if driver.execute_script("return Boolean(document.getElementById('pause-hidden'))"):
            driver.find_element(By.ID, 'pause-hidden').click()
            figures['hidden_paused'] = hidden_tab(browser, args.seconds, quiet)
            driver.find_element(By.ID, 'pause-hidden').click()
    finally:
        browser.quit()
    figures['floor'] = blank_floor(args, quiet, figures['box'])
    figures['weight'] = dict(zip(('plain', 'gzip', 'brotli'), site.weight(PAGE_FILES)))
    if site.file(VECTOR_CODE) is not None:
        vector_files = [VECTOR_CODE if name == 'vyrex.wasm' else name for name in PAGE_FILES]
        figures['vector_weight'] = dict(zip(('plain', 'gzip', 'brotli'), site.weight(vector_files)))
    figures['load_at_end'] = load_average()
    return figures


def share_text(share):
    kinds = ', '.join('%s %.1f%%' % (k, 100 * v) for k, v in sorted(share['kinds'].items(), key=lambda kv: -kv[1]))
    text = 'browser %.1f%% of a core (%s)' % (100 * share['browser'], kinds)
    if 'main' in share:
        parts = ', '.join('%s %.1f%%' % (k, 100 * v) for k, v in sorted(share['main_parts'].items()) if v >= 0.0005)
        text += '; main thread %.1f%% (%s)' % (100 * share['main'], parts)
    if 'frame_ms' in share:
        text += '; a frame %.2f ms of it, the drawing call %.2f ms (%d pictures)' % (
            share['frame_ms'], share['show_ms'], share['shows'])
    return text + '; load %.1f to %.1f' % share['load']


def above(share, floor):
    return '%.1f%% of a core above the blank page\'s' % (100 * (share['browser'] - floor['browser']))


def report(figures, args):
    print('page at %dx%d (its picture %d x %d device pixels), load average %.1f at the start, %.1f at the end' % (
        args.width, args.height, figures['box'][0], figures['box'][1], figures['load_at_start'],
        figures['load_at_end']))
    print('welcome on a 4 Mbit/s link (latency %d ms): %.2f s' % (args.latency, figures['welcome_ms'] / 1000))
    w = figures['weight']
    print('page weight: %d bytes, gzip -9 %d, brotli -11 %d' % (w['plain'], w['gzip'], w['brotli']))
    if 'vector_weight' in figures:
        w = figures['vector_weight']
        print('page weight with %s: %d bytes, gzip -9 %d, brotli -11 %d' % (VECTOR_CODE, w['plain'], w['gzip'],
                                                                               w['brotli']))
    print('welcome: ' + share_text(figures['welcome']))
    h = figures['welcome_hidden']
    print('welcome in a hidden tab: %s (%s)' % (share_text(h), above(h, figures['floor']['hidden'])))
    print('flying: ' + share_text(figures['flying']))
    p = figures['pictures']
    print('flying: %.2f distinct pictures a second at %.2f refreshes a second' % (
        p['distinct_a_second'], p['refreshes_a_second']))
    floor = figures['floor']
    print('blank page seen: ' + share_text(floor['shown']))
    print('blank page under a second tab: ' + share_text(floor['hidden']))
    print('blank page putting a fresh %d x %d picture on a canvas at each refresh: %s' % (
        floor['fresh_box'] + (share_text(floor['fresh_pictures']),)))
    h = figures['hidden']
    print('hidden tab (%.1f s hidden): %s (%s); game frames %.2f a second, %d pictures drawn' % (
        h['hidden_s'], share_text(h), above(h, floor['hidden']), h['frames_a_second'], h['pictures_while_hidden']))
    print('shown again: %.2f distinct pictures a second' % figures['after_hidden']['distinct_a_second'])
    if 'hidden_paused' in figures:
        h = figures['hidden_paused']
        print('hidden tab, "Pause when hidden" ticked: %s (%s); game frames %.2f a second' % (
            share_text(h), above(h, floor['hidden']), h['frames_a_second']))
    for line in figures.get('window', []):
        print('window: ' + line)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('site', nargs='?', default=os.path.join(TOP, 'build-web', 'site'),
                        help='the gathered page (bash tools/web makes build-web/site)')
    parser.add_argument('--seconds', type=float, default=10)
    parser.add_argument('--width', type=int, default=1280)
    parser.add_argument('--height', type=int, default=800)
    parser.add_argument('--latency', type=int, default=40, help='the link\'s round trip in ms')
    parser.add_argument('--quiet-load', type=float, default=4, help='the 1-minute load to wait for')
    parser.add_argument('--tries', type=int, default=10)
    parser.add_argument('--pause', type=int, default=30)
    parser.add_argument('--window', metavar='BUILD', help='a native build folder: the window program\'s twins too')
    parser.add_argument('--json', help='also write the figures here')
    args = parser.parse_args()
    site = CompressedSite(args.site)
    try:
        figures = sitting(site, args)
    finally:
        site.stop()
    report(figures, args)
    if args.json:
        with open(args.json, 'w') as f:
            json.dump(figures, f, indent=1)


if __name__ == '__main__':
    main()
