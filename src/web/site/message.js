// The page's message in place of the program: while it loads, when it could
// not start or failed (window.opticaFail, index.html), and once it has ended.

const message = document.getElementById("message");

export function hideMessage() {
  message.hidden = true;
}
export function showMessage(text) {
  message.textContent = text;
  message.hidden = false;
}
