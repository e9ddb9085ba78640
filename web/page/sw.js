// The page's service worker: keeps this build's files, so a second visit starts (and
// plays) without the network. The build writes the version and the list of files;
// the Chinese and Japanese fonts are kept once a page has fetched them.
const VERSION = '__VERSION__';
const FILES = __FILES__;
const CACHE = `stackora-${VERSION}`;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith('stackora-') && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page's address carries the program's options in its query: one page for all.
  const ignoreSearch = request.mode === 'navigate';
  event.respondWith(
    caches.match(request, { ignoreSearch }).then((kept) => kept || fetch(request).then((response) => {
      if (response.ok && !request.url.includes('/scripts/')) {
        const copy = response.clone();
        caches.open(CACHE).then((cache) => cache.put(request, copy));
      }
      return response;
    })));
});
