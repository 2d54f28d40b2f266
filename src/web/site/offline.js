// The service worker that keeps the whole site for use with no network.
"use strict";

// Offline: the service worker keeps the whole site. A page opened from a
// file, or the single file, has none.
if ("serviceWorker" in navigator && location.protocol.startsWith("http") &&
    document.querySelector('link[rel="manifest"]')) {
  // A page that a worker served came from the old build's cache if a new
  // worker takes over: that one has all the new files by then, so the page
  // loads again, once, unless someone has started on it (the next visit
  // opens the new build). A first visit has no worker yet and stays.
  const fromCache = navigator.serviceWorker.controller !== null;
  let used = false, reloading = false;
  for (const type of ["pointerdown", "keydown"]) {
    document.addEventListener(type, () => { used = true; }, { capture: true, once: true });
  }
  navigator.serviceWorker.addEventListener("controllerchange", () => {
    if (!fromCache || used || reloading) return;
    reloading = true;
    location.reload();
  });
  navigator.serviceWorker.register("sw.js").catch(() => {});
}
