// The menu bar, "Opcions" and "Escena", by pointer, by keyboard and for
// screen readers, as a desktop menu bar works. The page's markup defines the
// menus and their items once (index.html); the module of each concern says
// what its items do (onChoose) and keeps their check marks (setMark).
import { bench, ended } from "./program.js";

const menuBar = document.getElementById("menubar");

// Each menu: its button on the bar, its list, its items, the letter that
// Alt opens it with and the letters that choose its items, all as the page
// names them (aria-keyshortcuts).
const menus = [...menuBar.querySelectorAll('[aria-haspopup="menu"]')].map((button) => {
  const list = document.getElementById(button.getAttribute("aria-controls"));
  const entries = [...list.querySelectorAll('[role^="menuitem"]')];
  const letter = (e) => e.getAttribute("aria-keyshortcuts").slice(-1).toLowerCase();
  return { button, list, entries, key: letter(button),
           letters: Object.fromEntries(entries.map((e) => [letter(e), e])) };
});
// What each item does, as its concern's module says.
const menuActions = new Map();

// The item of this id, which `action` is what choosing it does.
export function onChoose(id, action) {
  const item = document.getElementById(id);
  menuActions.set(item, action);
  return item;
}

// An item's check mark, kept here and shown to everyone (aria-checked): the
// page's markup sets each mark at start.
const marks = new Map(menus.flatMap((m) => m.entries)
  .filter((e) => e.getAttribute("role") === "menuitemcheckbox")
  .map((e) => [e, e.getAttribute("aria-checked") === "true"]));
export function isMarked(item) {
  return marks.get(item) === true;
}
export function setMark(item, on) {
  marks.set(item, on);
  item.setAttribute("aria-checked", on ? "true" : "false");
}

// Takes an item out of its menu, for good: a feature this browser lacks.
export function dropMenuItem(item) {
  for (const m of menus) {
    m.entries = m.entries.filter((e) => e !== item);
    for (const [letter, e] of Object.entries(m.letters)) if (e === item) delete m.letters[letter];
  }
  item.remove();
}

// Where the focus was before a menu opened, for it to go back there when a
// choice or Escape closes the menu; null while no menu is open.
let focusBeforeMenu = null;

function openedMenu() {
  return menus.find((m) => !m.list.hidden) || null;
}
// The button that Tab reaches: the one last used, as in a menu bar.
function rove(m) {
  for (const other of menus) other.button.tabIndex = other === m ? 0 : -1;
}
// Opens m, closing any other; `focusAt` is the item to focus (-1 the last),
// or null to leave the focus where it is.
function openMenu(m, focusAt) {
  if (ended) return;
  const open = openedMenu();
  if (!open) focusBeforeMenu = document.activeElement;
  if (open && open !== m) closeMenu(false);
  m.list.style.left = m.button.offsetLeft + "px";
  m.list.hidden = false;
  m.button.setAttribute("aria-expanded", "true");
  rove(m);
  if (focusAt !== null) m.entries[(focusAt + m.entries.length) % m.entries.length].focus();
}
// Closes the open menu; with `refocus`, the focus goes back where it was
// before the menu opened, or to the menu's button when that was nowhere (the
// page itself) or is gone. Without, it stays where the user put it (a press
// elsewhere, Tab to the bench) or where the next menu takes it.
export function closeMenu(refocus) {
  const m = openedMenu();
  if (!m) return;
  const before = focusBeforeMenu;
  m.list.hidden = true;
  m.button.setAttribute("aria-expanded", "false");
  if (!refocus) return;
  focusBeforeMenu = null;
  if (before && before !== document.body && before.isConnected) before.focus();
  if (document.activeElement !== before) m.button.focus();
}
// The focus goes back before the item does its work, so that an item that
// moves it (the link that could not be copied, in its field) has the last word.
function choose(item) {
  closeMenu(true);
  if (ended || !bench) return;
  menuActions.get(item)();
}
// The menu `step` places right (or left) of m, round the bar.
function beside(m, step) {
  return menus[(menus.indexOf(m) + step + menus.length) % menus.length];
}
const SIDEWAYS = { ArrowRight: 1, ArrowLeft: -1 };

for (const m of menus) {
  m.button.addEventListener("click", () => (openedMenu() === m ? closeMenu(false) : openMenu(m, null)));
  // With one menu open, the mouse passing over another's button opens that one.
  m.button.addEventListener("pointerenter", (e) => {
    const open = openedMenu();
    if (e.pointerType === "mouse" && open && open !== m) openMenu(m, null);
  });
  m.button.addEventListener("focus", () => rove(m));
  m.button.addEventListener("keydown", (e) => {
    if (e.key === "ArrowDown" || e.key === "Enter" || e.key === " ") {
      openMenu(m, 0);
    } else if (e.key === "ArrowUp") {
      openMenu(m, -1);
    } else if (SIDEWAYS[e.key]) {
      const next = beside(m, SIDEWAYS[e.key]);
      if (openedMenu()) openMenu(next, null);
      next.button.focus();
    } else {
      return;
    }
    e.preventDefault();
  });
  for (const item of m.entries) {
    item.addEventListener("click", () => choose(item));
  }
  m.list.addEventListener("keydown", (e) => {
    const at = m.entries.indexOf(document.activeElement);
    const key = e.key.toLowerCase();
    if (e.key === "ArrowDown" || e.key === "ArrowUp") {
      const step = e.key === "ArrowDown" ? 1 : m.entries.length - 1;
      m.entries[(Math.max(at, 0) + step) % m.entries.length].focus();
    } else if (e.key === "Home" || e.key === "End") {
      m.entries[e.key === "Home" ? 0 : m.entries.length - 1].focus();
    } else if (SIDEWAYS[e.key]) {
      const next = beside(m, SIDEWAYS[e.key]);
      openMenu(next, 0);
    } else if (e.key === "Enter" || e.key === " ") {
      if (at >= 0) choose(m.entries[at]);
    } else if (e.key === "Escape") {
      closeMenu(true);
    } else if (!e.ctrlKey && !e.metaKey && m.letters[key]) {
      choose(m.letters[key]);
    } else {
      return;
    }
    e.preventDefault();
  });
}
document.addEventListener("keydown", (e) => {
  if (ended) return;
  // Alt and a menu's letter open it, as on the desktop (Alt+O "Opcions",
  // Alt+E "Escena"); then an item's letter chooses it.
  const byAlt = e.altKey && !e.ctrlKey && menus.find((m) =>
    e.code === "Key" + m.key.toUpperCase() || e.key.toLowerCase() === m.key);
  const open = openedMenu();
  if (byAlt) {
    e.preventDefault();
    openMenu(byAlt, 0);
  } else if (open && !open.list.contains(document.activeElement)) {
    const item = open.letters[e.key.toLowerCase()];
    if (item) {
      e.preventDefault();
      choose(item);
    } else if (e.key === "Escape") {
      closeMenu(true);
    }
  }
});
// A press anywhere else closes the menu; one on its button (the underlined
// letter included) leaves it to the button's click.
document.addEventListener("pointerdown", (e) => {
  const open = openedMenu();
  if (open && !open.list.contains(e.target) && !open.button.contains(e.target)) closeMenu(false);
});

// The focus to the menu bar: on its first menu, or with `lastUsed` on the
// menu that Tab would take it back to.
export function focusMenuBar(lastUsed) {
  (lastUsed && menus.find((m) => m.button.tabIndex === 0) || menus[0]).button.focus();
}
