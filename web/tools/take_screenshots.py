#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Screenshots of the typing page for docs/screenshots/: the desktop width with
a suggestion list open, keys typed while the engine is still on its way, the
keyboard chart, the converter, and a phone's touch screen with its row of
suggestions.

Usage: web/tools/take_screenshots.py [SITE_DIR] [OUTPUT_DIR]
       (default dist/web and docs/screenshots)
"""
import pathlib
import sys
import threading

sys.path.insert(0, str(pathlib.Path(__file__).parents[1] / "tests"))
from browser import served_browser, wait_until_ready  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402


def ready(driver, server):
    driver.get(server.url)
    wait_until_ready(driver)


def type_into_page(driver):
    area = driver.find_element(By.ID, "vantoli-text")
    area.click()
    ActionChains(driver).send_keys("mero naam raam ho. ma kaaThamaaDauM maa baschhu. ", "namaste", Keys.DOWN).perform()
    # The count follows once typing pauses.
    driver.execute_async_script("""
        const done = arguments[0];
        const wait = () => document.getElementById('vantoli-count').textContent.startsWith('0 ') ? setTimeout(wait, 20) : done();
        wait();""")


def main():
    site = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "dist/web").resolve()
    out = pathlib.Path(sys.argv[2] if len(sys.argv) > 2 else "docs/screenshots")
    with served_browser(site, width=1280, height=900) as (driver, server):
        # A first visit whose engine has not arrived yet.
        gate = server.held["/vantoli.wasm"] = threading.Event()
        driver.get(server.url)
        ActionChains(driver).click(driver.find_element(By.ID, "vantoli-text")).send_keys("namaste mero").perform()
        driver.save_screenshot(str(out / "web-loading.png"))
        gate.set()
        ready(driver, server)
        driver.find_element(By.ID, "vantoli-clear").click()
        type_into_page(driver)
        driver.save_screenshot(str(out / "web-desktop.png"))

        driver.find_element(By.ID, "vantoli-chart-open").click()
        driver.save_screenshot(str(out / "web-chart.png"))
        driver.find_element(By.CSS_SELECTOR, "#vantoli-chart .chart-close").click()

        converter = driver.find_element(By.ID, "converter-heading")
        driver.find_element(By.ID, "vantoli-convert-input").send_keys(
            "g]kfn ;'Gb/ 5 .\nd]/f] cfdf 3/ hfg'x'G5 .\nwd{ s\\ofn")
        driver.execute_script("arguments[0].scrollIntoView()", converter)
        driver.execute_async_script("""
            const done = arguments[0];
            const wait = () => document.getElementById('vantoli-convert-output').value ? done() : setTimeout(wait, 20);
            wait();""")
        driver.save_screenshot(str(out / "web-converter.png"))

        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": 390, "height": 844, "deviceScaleFactor": 2, "mobile": True})
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        ready(driver, server)
        driver.execute_script("localStorage.clear()")
        ready(driver, server)
        driver.find_element(By.ID, "vantoli-text").click()
        # A phone's keyboard hands over words, not keys.
        for text in ("mero", " ", "naam", " ", "namaste"):
            driver.execute_cdp_cmd("Input.insertText", {"text": text})
        # The count follows once typing pauses.
        driver.execute_async_script("setTimeout(arguments[0], 500)")
        driver.save_screenshot(str(out / "web-phone.png"))


if __name__ == "__main__":
    main()
