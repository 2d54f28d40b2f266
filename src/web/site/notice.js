// The notice under the bench: what the page has to tell of a link or a saved
// picture, said plainly, read out by screen readers, and there until closed
// or replaced.
import { focusMenuBar } from "./menu.js";

const notice = document.getElementById("notice");
const noticeAlert = document.getElementById("noticeAlert");
const noticeStatus = document.getElementById("noticeStatus");
const noticeField = document.getElementById("noticeField");
const noticeLink = document.getElementById("noticeLink");
const noticeShare = document.getElementById("noticeShare");
const noticeClose = document.getElementById("noticeClose");
let noticeShared = null;  // the address that the share button hands on
let noticeSerial = 0;  // which notice shows, so that a late word of an old one is dropped

// Shows `text`, as an alert when something went wrong; with `field`, a text
// field that holds that text selected, ready to copy; with `share`, a button
// that hands that address to the system's share sheet.
export function showNotice(text, { alert = false, field = null, share = null } = {}) {
  const region = alert ? noticeAlert : noticeStatus;
  const again = region.textContent === text;
  closeNotice(false);
  // The same words again are said again only if the region was heard empty
  // in between.
  const serial = ++noticeSerial;
  if (again) setTimeout(() => { if (serial === noticeSerial) region.textContent = text; }, 150);
  else region.textContent = text;
  notice.classList.add("shown");
  noticeClose.hidden = false;
  noticeShared = share;
  noticeShare.hidden = share === null;
  if (field !== null) {
    noticeLink.value = field;
    noticeField.hidden = false;
    noticeLink.focus();
    // All of it selected, shown from its start.
    noticeLink.setSelectionRange(0, field.length, "backward");
  }
}

// Empties the notice; `refocus` takes the focus, if it was in the notice,
// back to the menu bar.
export function closeNotice(refocus) {
  const hadFocus = notice.contains(document.activeElement);
  ++noticeSerial;
  noticeAlert.textContent = "";
  noticeStatus.textContent = "";
  noticeLink.value = "";
  noticeField.hidden = noticeShare.hidden = noticeClose.hidden = true;
  noticeShared = null;
  notice.classList.remove("shown");
  if (refocus && hadFocus) focusMenuBar(true);
}

noticeClose.addEventListener("click", () => closeNotice(true));
notice.addEventListener("keydown", (e) => {
  if (e.key !== "Escape") return;
  e.preventDefault();
  closeNotice(true);
});
noticeShare.firstElementChild.addEventListener("click", () => {
  if (noticeShared === null) return;
  navigator.share({ title: document.title, url: noticeShared }).catch((e) => {
    // A share sheet closed without sharing is no fault to report.
    if (e.name !== "AbortError") showNotice("No s'ha pogut compartir l'enllaç.", { alert: true });
  });
});
