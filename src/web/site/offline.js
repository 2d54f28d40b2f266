// The service worker that keeps the whole site for use with no network.
"use strict";

// Offline: the service worker keeps the whole site. A page opened from a
// file, or the single file, has none.
if ("serviceWorker" in navigator && location.protocol.startsWith("http") &&
    document.querySelector('link[rel="manifest"]')) {
  // A new build's worker waits until a page that has all its files asks it
  // to take over; the next visit then opens the new build. No page is ever
  // reloaded for it: someone may be reading it, and a screen reader in
  // browse mode sends the page no key and no pointer.
  navigator.serviceWorker.register("sw.js").then((reg) => {
    const offer = () => { if (reg.waiting) reg.waiting.postMessage("take over"); };
    const watch = (worker) => worker?.addEventListener("statechange", () => {
      if (worker.state === "installed") offer();
    });
    pageStarted.then(() => {
      offer();
      watch(reg.installing);
      reg.addEventListener("updatefound", () => watch(reg.installing));
    });
  }).catch(() => {});
}
