// SPDX-License-Identifier: GPL-3.0-or-later
// The service worker keeps every file of the page; the page is ready once
// they are all in its cache. Browsers without one still type. A newer page
// found by the check is installed in the background and runs from the next
// visit on.
export async function registerOfflineCache() {
  if (!("serviceWorker" in navigator)) return;
  try {
    const registration = await navigator.serviceWorker.register("sw.js");
    await navigator.serviceWorker.ready;
    // The browser asks once per visit whether a newer page exists; waiting for
    // that answer makes it part of loading, after which nothing is fetched.
    await registration.update().catch(() => {});
  } catch {
    // Opened from a file or a host without HTTPS: typing works all the same.
  }
}
