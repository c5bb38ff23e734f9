// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the page and its icons on the device once it was opened from the
// school's web server, so that it opens again without the network. The
// cache is named after the page's content: a new page on the server
// replaces the old one at the next visit with the network.
const CACHE = "dornavel-@PAGE_DIGEST@";
const FILES = ["./", "index.html", "manifest.webmanifest", "dornavel.svg", "dornavel-180.png", "dornavel-192.png",
               "dornavel-512.png"];

self.addEventListener("install", (event) => {
    event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name.startsWith("dornavel-") && name !== CACHE)
            .map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
    if (event.request.method !== "GET")
        return;
    event.respondWith(caches.open(CACHE)
        .then((cache) => cache.match(event.request, { ignoreSearch: true }))
        .then((kept) => kept ?? fetch(event.request)));
});
