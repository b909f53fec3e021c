#!/usr/bin/python3
# The page's two builds in headless Chromium: a browser with WebAssembly's vector instructions runs the vector build, one without them the plain build, and both draw a flight to the same pixels.
import hashlib
import os
import shutil
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser_test  # noqa: E402  (the page's server and browser)
from browser_test import Flight  # noqa: E402

SITE = os.path.join(browser_test.TOP, 'build-web', 'site')

# Before the page's scripts: the browser validates no module, as one without vector instructions
# refuses the page's probe.
WITHOUT_VECTORS = 'WebAssembly.validate = function () { return false; };'

# The canvas as the page left it, every byte, and the code files the page fetched.
READ_THE_PAGE = '''
const canvas = document.getElementById('screen');
const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
let text = '';
for (let i = 0; i < pixels.length; i += 0x8000) text += String.fromCharCode.apply(null, pixels.subarray(i, i + 0x8000));
const fetched = performance.getEntriesByType('resource').map(function (e) { return new URL(e.name).pathname; });
return [canvas.width, canvas.height, btoa(text), fetched.filter(function (p) { return p.endsWith('.wasm'); })];
'''


def vector_instructions(wasm):
    """How many of the module's instructions take or make a vector, as binaryen's wasm-dis shows them."""
    text = subprocess.run(['wasm-dis', wasm], capture_output=True, text=True, check=True, timeout=120).stdout
    return sum(text.count(word) for word in ('v128', 'i8x16', 'i16x8', 'i32x4'))


class VectorBuild(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        browser_test.BrowserPage.setUpClass.__func__(cls)

    @classmethod
    def tearDownClass(cls):
        browser_test.BrowserPage.tearDownClass.__func__(cls)

    def fly(self, without_vectors):
        """The same flight in test mode, taking off into a banked turn: the canvas and the code fetched."""
        added = None
        if without_vectors:
            added = self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': WITHOUT_VECTORS})
        try:
            self.driver.get(self.url + '?test')
            flight = Flight(self.driver)
            flight.wait_for('welcome')
            flight.press('Space')
            flight.release('Space')
            flight.held(1)
            flight.tap('KeyA', 40)
            flight.tap('ArrowLeft', 30)
            flight.run(5)
            code = self.driver.execute_script('return Module.vyrexCode')
            width, height, pixels, fetched = self.driver.execute_script(READ_THE_PAGE)
        finally:
            if added:
                self.driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument',
                                            {'identifier': added['identifier']})
        return code, fetched, (width, height, pixels)

    def test_each_browser_runs_the_build_it_can_and_both_draw_the_same_picture(self):
        with_code, with_fetched, with_picture = self.fly(without_vectors=False)
        plain_code, plain_fetched, plain_picture = self.fly(without_vectors=True)
        self.assertEqual((with_code, with_fetched), ('vyrex-simd.wasm', ['/vyrex-simd.wasm']))
        self.assertEqual((plain_code, plain_fetched), ('vyrex.wasm', ['/vyrex.wasm']))
        # The box's own pixels, not the game's 800 x 600: the host's scaling made them.
        self.assertGreater(with_picture[0], 800)
        self.assertEqual(with_picture[:2], plain_picture[:2])
        self.assertEqual(hashlib.sha256(with_picture[2].encode()).hexdigest(),
                         hashlib.sha256(plain_picture[2].encode()).hexdigest(), 'the two builds\' pictures')

    @unittest.skipUnless(shutil.which('wasm-dis'), 'binaryen\'s wasm-dis is not installed')
    def test_only_the_vector_build_holds_vector_instructions(self):
        self.assertEqual(vector_instructions(os.path.join(SITE, 'vyrex.wasm')), 0)
        self.assertGreater(vector_instructions(os.path.join(SITE, 'vyrex-simd.wasm')), 0)


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1])
