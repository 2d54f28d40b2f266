// The page's first script, which the build inlines into its head, minified
// (assemble_site.cmake): a classic script that runs before any file loads.
// Before anything else loads: a file that fails to load, an error that no
// script caught (a WebAssembly trap among them) or a promise rejected with
// nothing to handle it, at start or later, shows a message in place of the
// program, which can no longer be trusted to draw what it should.
window.opticaFail = function (why) {
  if (window.opticaFailed) return;  // the first cause is the one to tell
  var m = document.getElementById("message");
  var app = document.getElementById("app");
  var running = document.documentElement.dataset.ready === "1";
  if (app) app.hidden = true;
  if (m) {
    m.textContent = (running ? "El programa ha fallat (" : "No s'ha pogut obrir el programa (") +
      why + "). Torneu a carregar la pàgina; si torna a passar, demaneu una còpia nova del programa.";
    m.hidden = false;
  }
  window.opticaFailed = true;
};
addEventListener("error", function (e) {
  var t = e.target;
  if (t && t !== window && (t.src || t.href)) window.opticaFail("falta " + (t.src || t.href));
  // Only errors that carry one: a browser's own notices (a resize observer's
  // loop) and other sites' scripts' errors, which carry none, are no fault of
  // the program.
  else if (t === window && e.error) window.opticaFail(String(e.error));
}, true);
addEventListener("unhandledrejection", function (e) {
  window.opticaFail(String(e.reason));
});
