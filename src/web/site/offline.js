// The service worker that keeps the whole site for use with no network.

// Offline: the service worker keeps the whole site. A page opened from a
// file, the single file, or a page in a sandboxed frame (an origin of its
// own, where even asking for the worker may throw) has none.
function serviceWorkers() {
  try {
    return location.protocol.startsWith("http") && window.origin !== "null" &&
      document.querySelector('link[rel="manifest"]') ? navigator.serviceWorker || null : null;
  } catch (e) {
    return null;
  }
}

// Registers the worker; `pageStarted` settles once the page has all its
// files, whether it started or not: a new build's worker is offered the page
// only then.
export function keepOffline(pageStarted) {
  const workers = serviceWorkers();
  if (!workers) return;
  // A new build's worker waits until a page that has all its files asks it
  // to take over; the next visit then opens the new build. No page is ever
  // reloaded for it: someone may be reading it, and a screen reader in
  // browse mode sends the page no key and no pointer.
  workers.register("sw.js").then((reg) => {
    const offer = () => { if (reg.waiting) reg.waiting.postMessage("take over"); };
    const watch = (worker) => worker?.addEventListener("statechange", () => {
      if (worker.state === "installed") offer();
    });
    pageStarted.then(() => {
      offer();
      watch(reg.installing);
      reg.addEventListener("updatefound", () => watch(reg.installing));
      // A visit does not always make the browser look for a new build (it
      // may put that off): this one looks now. Offline, it finds nothing.
      reg.update().catch(() => {});
    });
  }, (e) => {
    // The page works as well without; only a visit with no network misses it.
    console.warn("optica: the site is not kept for use offline:", e);
  });
}
