#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures the typing page against its budgets, with medians of many runs on
a shared, noisy machine (a measurement, never a test):

  download  the bytes of every file of the site, raw and as the build's gzip
            and Brotli copies, in all and of what a visit needs before its
            first key (what a host that serves those copies sends);
  slow      on a first visit over a 4 Mbit/s link with 150 ms latency (the
            browser's network throttling), milliseconds from the start of
            navigation until Nepali typing works and until the first
            suggestion list, the site served with its compressed copies;
  first     milliseconds from the start of navigation to the first suggestion
            list on screen, typing "ghar" as soon as the page takes keys:
            cold (no cache, no service worker) and warm (from the offline cache);
  key       milliseconds one key with suggestions takes in the page (the key
            event's handler: engine, text area, list), and the engine alone;
            and a key with a long text in the area, beside the time the
            browser's own text area takes to lay out one more letter.

Usage: web/bench/measure.py [SITE_DIR] [RUNS]   (default dist/web, 15)
       web/bench/measure.py --compare SITE_A SITE_B [RUNS]
         the first suggestion, cold and warm, of two builds of the site in
         interleaved loads side by side (two servers, two browsers)
"""
import pathlib
import statistics
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parents[1] / "tests"))
from browser import served_browser, wait_until_ready  # noqa: E402

# Types "ghar" with key events as soon as the page has its engine, and notes
# when the suggestion list first shows.
FIRST_SUGGESTION = """
(() => {
  const type = () => {
    const area = document.getElementById('vantoli-text');
    if (!window.vantoli || !area) return setTimeout(type, 1);
    window.typingWorks = performance.now();
    area.focus();
    for (const letter of 'ghar') {
      const code = 'Key' + letter.toUpperCase();
      area.dispatchEvent(new KeyboardEvent('keydown', {key: letter, code, bubbles: true, cancelable: true}));
    }
    const box = document.getElementById('vantoli-candidates-box');
    const seen = () => box.hidden ? requestAnimationFrame(seen) : (window.firstSuggestion = performance.now());
    seen();
  };
  document.readyState === 'loading' ? document.addEventListener('DOMContentLoaded', type) : type();
})();
"""

# Per-key times over many words: the whole handler, and the engine's call.
KEY_TIMES = """
const words = arguments[0];
const area = document.getElementById('vantoli-text');
const {session} = window.vantoli;
area.focus();
const page = [], engine = [];
const press = (key, code) => {
  const t = performance.now();
  area.dispatchEvent(new KeyboardEvent('keydown', {key, code, bubbles: true, cancelable: true}));
  return performance.now() - t;
};
for (const word of words) {
  for (const letter of word) {
    const ms = press(letter, 'Key' + letter.toUpperCase());
    if (session.state().candidates.length > 1) page.push(ms);
  }
  press(' ', 'Space');
  area.value = '';
}
for (const word of words) {
  for (const letter of word) {
    const t = performance.now();
    session.key(letter.toUpperCase().charCodeAt(0), 0);
    engine.push(performance.now() - t);
  }
  session.commitPending();
}
return {page, engine};
"""

# The same with a long text already in the area (paragraphs of 30 sentences),
# beside what the browser's own text area takes to lay out one more letter.
LONG_TEXT = """
const [words, size] = arguments;
const area = document.getElementById('vantoli-text');
area.focus();
const base = ('नमस्ते संसार। '.repeat(30) + String.fromCharCode(10)).repeat(Math.round(size / 421));
const page = [], bare = [];
for (const word of words) {
  area.value = base;
  area.setSelectionRange(base.length, base.length);
  for (const letter of word) {
    const t = performance.now();
    area.dispatchEvent(new KeyboardEvent('keydown', {key: letter, code: 'Key' + letter.toUpperCase(), bubbles: true, cancelable: true}));
    page.push(performance.now() - t);
  }
  area.dispatchEvent(new KeyboardEvent('keydown', {key: 'Escape', code: 'Escape', bubbles: true, cancelable: true}));
  area.value = base;
  area.scrollTop;
  const t = performance.now();
  area.setRangeText('क', base.length, base.length, 'end');
  area.scrollTop;
  bare.push(performance.now() - t);
}
area.value = '';
return {page, bare};
"""

WORDS = ("namaste ghar kathmandu nepal bhasa sarkar bidyalaya pustak samachar "
         "mero naam ho tapai kasto hunuhuncha dhanyabad pani khana").split()


COMPRESSED = (".gz", ".br")
# Fetched only by the converter or for the offline cache.
NOT_BEFORE_THE_FIRST_KEY = {"convert-worker.js", "notices-word-data.txt", "sw.js"}

# 4 Mbit/s down, 1 Mbit/s up, 150 ms latency.
SLOW_LINK = {"offline": False, "latency": 150, "downloadThroughput": 4e6 / 8, "uploadThroughput": 1e6 / 8}


def download_sizes(site):
    """{label: [raw, gzip, brotli]} in bytes, for all files and for those
    the first key needs; a file without a copy counts at its own size."""
    sizes = {"all": [0, 0, 0], "before the first key": [0, 0, 0]}
    for f in sorted(site.iterdir()):
        if f.suffix in COMPRESSED:
            continue
        own = f.stat().st_size
        row = [own] + [(f.with_name(f.name + s).stat().st_size if f.with_name(f.name + s).exists() else own)
                       for s in COMPRESSED]
        for label in sizes:
            if label == "all" or f.name not in NOT_BEFORE_THE_FIRST_KEY:
                sizes[label] = [a + b for a, b in zip(sizes[label], row)]
    return sizes


def first_suggestion(driver, server, cold):
    """[ms until typing works, ms until the first suggestion]"""
    if cold:
        driver.execute_cdp_cmd("Storage.clearDataForOrigin",
                               {"origin": server.url.rstrip("/"), "storageTypes": "all"})
    driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": cold})
    driver.get("about:blank")
    driver.get(server.url)
    return driver.execute_async_script("""
        const done = arguments[0];
        const wait = () => window.firstSuggestion ? done([window.typingWorks, window.firstSuggestion])
                                                  : setTimeout(wait, 5);
        wait();""")


def slow_first_visits(site, runs):
    """Medians and ranges of first visits over the slow link."""
    with served_browser(site, precompressed=True) as (driver, server):
        driver.set_script_timeout(120)
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": FIRST_SUGGESTION})
        driver.execute_cdp_cmd("Network.emulateNetworkConditions", SLOW_LINK)
        times = [first_suggestion(driver, server, True) for _ in range(runs)]
    for label, column in (("Nepali typing works", 0), ("first suggestion", 1)):
        values = [t[column] for t in times]
        print(f"slow link, first visit, {label}: median {statistics.median(values):.0f} ms, "
              f"min {min(values):.0f}, max {max(values):.0f} ({runs} loads)")


def compare(sites, runs):
    with served_browser(sites[0]) as a, served_browser(sites[1]) as b:
        pairs = (a, b)
        for driver, _ in pairs:
            driver.set_script_timeout(60)
            driver.execute_cdp_cmd("Network.enable", {})
            driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": FIRST_SUGGESTION})
        for cold in (True, False):
            times = ([], [])
            for pair in pairs:
                first_suggestion(*pair, cold)  # settles the caches of this kind
            for _ in range(runs):
                for pair, out in zip(pairs, times):
                    out.append(first_suggestion(*pair, cold)[1])
            for site, out in zip(sites, times):
                print(f"first suggestion, {'cold' if cold else 'warm'}, {site}: median {statistics.median(out):.0f} ms, "
                      f"min {min(out):.0f}, max {max(out):.0f} ({runs} loads)")


def main():
    if sys.argv[1:2] == ["--compare"]:
        compare(sys.argv[2:4], int(sys.argv[4]) if len(sys.argv) > 4 else 15)
        return
    site = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "dist/web").resolve()
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    for label, (raw, gz, br) in download_sizes(site).items():
        print(f"download, {label}: {raw / 1e6:.2f} MB raw, {gz / 1e6:.2f} MB gzip, {br / 1e6:.2f} MB Brotli")
    slow_first_visits(site, max(3, runs // 3))

    with served_browser(site) as (driver, server):
        driver.set_script_timeout(60)
        driver.execute_cdp_cmd("Network.enable", {})
        script = driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": FIRST_SUGGESTION})
        for cold in (True, False):
            first_suggestion(driver, server, cold)  # settles the caches of this kind
            times = [first_suggestion(driver, server, cold)[1] for _ in range(runs)]
            print(f"first suggestion, {'cold' if cold else 'warm'}: median {statistics.median(times):.0f} ms, "
                  f"min {min(times):.0f}, max {max(times):.0f} ({runs} loads)")
        driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": script["identifier"]})
        driver.get(server.url)
        wait_until_ready(driver)
        driver.execute_script(KEY_TIMES, WORDS)  # warms the engine's tables and the JIT
        page, engine = [], []
        for _ in range(runs):
            result = driver.execute_script(KEY_TIMES, WORDS)
            page += result["page"]
            engine += result["engine"]
        for size in (20_000, 100_000):
            result = driver.execute_script(LONG_TEXT, WORDS, size)
            print(f"with {size} characters in the area: key median {statistics.median(result['page']):.1f} ms, "
                  f"the bare text area's own layout of one letter median {statistics.median(result['bare']):.1f} ms")
        for name, times in (("key with suggestions, in the page", page), ("key, engine alone", engine)):
            times.sort()
            print(f"{name}: median {statistics.median(times):.3f} ms, "
                  f"95th percentile {times[int(len(times) * 0.95)]:.3f} ms ({len(times)} keys)")

if __name__ == "__main__":
    main()
