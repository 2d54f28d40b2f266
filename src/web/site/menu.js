// The menu bar, by pointer, by keyboard and for screen readers.
"use strict";

const menuButton = document.getElementById("mnuOpcions");
const menu = document.getElementById("menuOpcions");
const quitItem = document.getElementById("mnuSortir");
const menuItems = [items[0], items[1], quitItem];
const KEYS = { t: items[0], f: items[1], s: quitItem };

function menuOpen() {
  return !menu.hidden;
}
function openMenu(focusFirst) {
  if (ended) return;
  menu.hidden = false;
  menuButton.setAttribute("aria-expanded", "true");
  if (focusFirst) menuItems[0].focus();
}
function closeMenu(refocus) {
  if (!menuOpen()) return;
  menu.hidden = true;
  menuButton.setAttribute("aria-expanded", "false");
  if (refocus) menuButton.focus();
}
function choose(item) {
  closeMenu(false);
  if (ended || !bench) return;
  if (item === quitItem) quit();
  else bench._optica_toggle(items.indexOf(item));
}

menuButton.addEventListener("click", () => (menuOpen() ? closeMenu(false) : openMenu(false)));
menuButton.addEventListener("keydown", (e) => {
  if (e.key === "ArrowDown" || e.key === "Enter" || e.key === " ") {
    e.preventDefault();
    openMenu(true);
  }
});
for (const item of menuItems) {
  item.addEventListener("click", () => choose(item));
}
menu.addEventListener("keydown", (e) => {
  const at = menuItems.indexOf(document.activeElement);
  const key = e.key.toLowerCase();
  if (e.key === "ArrowDown" || e.key === "ArrowUp") {
    const step = e.key === "ArrowDown" ? 1 : menuItems.length - 1;
    menuItems[(Math.max(at, 0) + step) % menuItems.length].focus();
  } else if (e.key === "Enter" || e.key === " ") {
    if (at >= 0) choose(menuItems[at]);
  } else if (e.key === "Escape") {
    closeMenu(true);
  } else if (!e.ctrlKey && !e.metaKey && KEYS[key]) {
    choose(KEYS[key]);
  } else {
    return;
  }
  e.preventDefault();
});
document.addEventListener("keydown", (e) => {
  if (ended) return;
  // Alt+O opens the menu, as on the desktop; then T, F or S choose.
  if (e.altKey && !e.ctrlKey && (e.code === "KeyO" || e.key.toLowerCase() === "o")) {
    e.preventDefault();
    openMenu(true);
  } else if (menuOpen() && !menu.contains(document.activeElement)) {
    const item = KEYS[e.key.toLowerCase()];
    if (item) {
      e.preventDefault();
      choose(item);
    } else if (e.key === "Escape") {
      closeMenu(true);
    }
  }
});
// A press anywhere else closes the menu; one on the button (its underlined
// letter included) leaves it to the button's click.
document.addEventListener("pointerdown", (e) => {
  if (menuOpen() && !menu.contains(e.target) && !menuButton.contains(e.target)) closeMenu(false);
});
