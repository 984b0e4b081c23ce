// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the page, the engine and its data in the browser, so that after the
// first visit the page loads and types without a network. The build writes
// the version and each file's hash.
const VERSION = "@VERSION@";
const FILES = { "@FILES@": "" };
const CACHE = `vantoli-${VERSION}`;
// The page, downloaded as "./", is found under its own name too.
const ALSO = { "./": "index.html" };

// One file of this version, checked against its hash. The copy the page has
// just downloaded is taken from the browser's cache, so a first visit fetches
// each file once; a copy of another version fails the check and is fetched
// again, and a server that still sends the wrong bytes fails the install, so
// a half-finished deploy never replaces a version that works.
async function fetchChecked(name) {
  const integrity = FILES[name];
  try {
    return await fetch(new Request(name, { integrity, cache: "force-cache" }));
  } catch {
    return fetch(new Request(name, { integrity, cache: "reload" }));
  }
}

self.addEventListener("install", (event) => {
  event.waitUntil(
    (async () => {
      const responses = await Promise.all(
        Object.keys(FILES).map(async (name) => {
          const response = await fetchChecked(name);
          if (!response.ok) throw new Error(`${name}: ${response.status}`);
          return [name, response];
        }),
      );
      const cache = await caches.open(CACHE);
      await Promise.all(
        responses.flatMap(([name, response]) =>
          name in ALSO ? [cache.put(ALSO[name], response.clone()), cache.put(name, response)] : [cache.put(name, response)],
        ),
      );
      await self.skipWaiting();
    })().catch(async (error) => {
      await caches.delete(CACHE);
      throw error;
    }),
  );
});

// Older versions are dropped once this one is complete and in charge.
self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((n) => n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()),
  );
});

// Cache first: the files of one version never change. Anything else (there
// is nothing else the page asks for) goes to the network as usual.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  const url = new URL(event.request.url);
  if (url.origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE).then((cache) =>
      cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request)),
    ),
  );
});
