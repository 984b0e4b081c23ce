// SPDX-License-Identifier: GPL-3.0-or-later
// The service worker keeps every file of the page, each checked against the
// hash the build wrote into it; the page works offline once they are all in
// its cache. Browsers without one still type. A newer page found by the check
// is installed in the background and runs from the next visit on; one whose
// files do not all match is not installed, and the version in place stays.

// True once this version's files are kept offline.
export async function registerOfflineCache() {
  if (!("serviceWorker" in navigator)) return false;
  try {
    const returning = (await navigator.serviceWorker.getRegistration()) !== undefined;
    const registration = await navigator.serviceWorker.register("sw.js");
    if (!(await activated(registration))) return false;
    // On a return visit the browser is asked whether a newer page exists;
    // waiting for that answer makes it part of loading, after which nothing is
    // fetched. A first visit has just fetched the newest.
    if (returning) await registration.update().catch(() => {});
    return true;
  } catch {
    // Opened from a file or a host without HTTPS: typing works all the same.
    return false;
  }
}

// Waits for the first worker to be in charge: false when it could not be
// installed (a file did not match its hash, or could not be fetched).
function activated(registration) {
  if (registration.active) return Promise.resolve(true);
  const worker = registration.installing ?? registration.waiting;
  if (!worker) return Promise.resolve(false);
  return new Promise((resolve) => {
    const check = () => {
      if (worker.state === "activated") resolve(true);
      else if (worker.state === "redundant") resolve(false);
    };
    worker.addEventListener("statechange", check);
    check();
  });
}

// Forgets the worker and everything it kept.
export async function dropOfflineCache() {
  try {
    const registrations = (await navigator.serviceWorker?.getRegistrations()) ?? [];
    await Promise.all(registrations.map((r) => r.unregister()));
    const names = await caches.keys();
    await Promise.all(names.filter((n) => n.startsWith("vantoli-")).map((n) => caches.delete(n)));
  } catch {
    // Nothing kept, or the browser keeps nothing here.
  }
}
