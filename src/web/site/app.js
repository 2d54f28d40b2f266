// The page around the WebAssembly bench: the canvas it draws on, the pointer
// and the menu that drive it, and the service worker that keeps it offline.
"use strict";

(function () {
  const WIDTH = 563;
  const HEIGHT = 316;
  const BACKGROUND = 0xefefef;
  const FONT = 'bold 11px "MS Sans Serif", "Microsoft Sans Serif", "DejaVu Sans", sans-serif';
  const CURSORS = { 0: "default", 7: "ns-resize", 9: "ew-resize" };

  const canvas = document.getElementById("bench");
  const ctx = canvas.getContext("2d", { alpha: false });
  const message = document.getElementById("message");
  const menuButton = document.getElementById("mnuOpcions");
  const menu = document.getElementById("menuOpcions");
  const items = [document.getElementById("mnuTrama"), document.getElementById("mnuFeixos")];
  const quitItem = document.getElementById("mnuSortir");
  const decoder = new TextDecoder();

  let ratio = 1;
  let bench = null;  // the module, once started
  let ended = false;
  let textAscent = 11;
  // Set by the tests: every fill, segment and text of the last redraw, to tell
  // lines along rows and columns (device pixels) from slanted lines and text
  // (client pixels).
  let trace = null;

  function colour(rgb) {
    return "#" + rgb.toString(16).padStart(6, "0");
  }

  // What the context holds now, so that a redraw sets each only when it
  // changes: whether it draws in client or device pixels, the colours, the dashes.
  let scaled = null, fill = null, stroke = null, dashed = null;
  function inDevicePixels() {
    if (scaled !== false) ctx.setTransform(1, 0, 0, 1, 0, 0);
    scaled = false;
  }
  function inClientPixels() {
    if (scaled !== true) ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
    scaled = true;
  }
  function fillWith(rgb) {
    if (fill !== rgb) ctx.fillStyle = colour(rgb);
    fill = rgb;
  }
  function strokeWith(rgb) {
    if (stroke !== rgb) ctx.strokeStyle = colour(rgb);
    stroke = rgb;
  }

  const view = {
    cls() {
      inDevicePixels();
      fillWith(BACKGROUND);
      ctx.fillRect(0, 0, canvas.width, canvas.height);
      if (trace) trace.length = 0;
    },
    ratio() {
      return ratio;
    },
    // A line along a row or a column: the device pixels that the module chose.
    fill(x, y, width, height, rgb) {
      if (trace) trace.push([x, y, width, height, 1, rgb]);
      inDevicePixels();
      fillWith(rgb);
      ctx.fillRect(x, y, width, height);
    },
    // Any other line, in client pixels.
    line(x1, y1, x2, y2, rgb, dotted) {
      if (trace) trace.push([x1, y1, x2, y2, 0, rgb]);
      inClientPixels();
      // The pen runs along the middle of the client pixels it covers.
      let fx = x1 + 0.5, fy = y1 + 0.5, tx = x2 + 0.5, ty = y2 + 0.5;
      if (fx === tx && fy === ty) {
        fillWith(rgb);
        ctx.fillRect(x1, y1, 1, 1);
        return;
      }
      strokeWith(rgb);
      if (dotted) {
        // One pixel in three along the longer axis, from the outer edge of the
        // first pixel to that of the last.
        const rx = tx - fx, ry = ty - fy;
        const steps = Math.max(Math.abs(rx), Math.abs(ry));
        const dot = Math.hypot(rx, ry) / steps;
        fx -= rx * 0.5 / steps; fy -= ry * 0.5 / steps;
        tx += rx * 0.5 / steps; ty += ry * 0.5 / steps;
        ctx.setLineDash([dot, 2 * dot]);
        ctx.lineCap = "butt";
        dashed = true;
      } else if (dashed !== false) {
        ctx.setLineDash([]);
        ctx.lineCap = "square";
        dashed = false;
      }
      ctx.beginPath();
      ctx.moveTo(fx, fy);
      ctx.lineTo(tx, ty);
      ctx.stroke();
    },
    print(x, y, rgb, bytes) {
      inClientPixels();
      fillWith(rgb);
      const text = decoder.decode(bytes);
      if (trace) trace.push([x, y, x + ctx.measureText(text).width, y + 14, 2, rgb]);
      // Placed by its top-left corner.
      ctx.fillText(text, x, y + textAscent);
    },
    cursor(shape) {
      wantedCursor = shape;
    },
    isChecked(i) {
      return items[i].getAttribute("aria-checked") === "true";
    },
    setChecked(i, on) {
      items[i].setAttribute("aria-checked", on ? "true" : "false");
    },
  };

  // The backing store follows the device pixel ratio, and the bench is drawn
  // again whenever the ratio changes (zoom, another screen). A new size resets
  // the context, so its settings are made again.
  function fitRatio() {
    ratio = window.devicePixelRatio || 1;
    canvas.width = Math.round(WIDTH * ratio);
    canvas.height = Math.round(HEIGHT * ratio);
    canvas.style.width = WIDTH + "px";
    canvas.style.height = HEIGHT + "px";
    scaled = fill = stroke = dashed = null;
    ctx.lineWidth = 1;
    ctx.font = FONT;
    ctx.textBaseline = "alphabetic";
    const m = ctx.measureText("Ág");
    textAscent = m.fontBoundingBoxAscent !== undefined ? m.fontBoundingBoxAscent : 11;
  }
  function ratioChanged() {
    if ((window.devicePixelRatio || 1) === ratio) return;
    fitRatio();
    if (bench && !ended) bench._optica_paint();
    watchRatio();
  }
  // A resolution query fires when the ratio changes; some changes (emulated
  // screens) come only with a resize, or a few frames after it with no event
  // of their own, so a resize also looks again over the next frames.
  let query = null;
  function watchRatio() {
    if (query) query.removeEventListener("change", ratioChanged);
    query = matchMedia("(resolution: " + ratio + "dppx)");
    query.addEventListener("change", ratioChanged);
  }
  let framesToWatch = 0;
  function watchFrames() {
    ratioChanged();
    if (--framesToWatch > 0) requestAnimationFrame(watchFrames);
  }
  window.addEventListener("resize", () => {
    if (framesToWatch <= 0) requestAnimationFrame(watchFrames);
    framesToWatch = 30;
    ratioChanged();
  });

  // ---- pointers ----
  // A hover sets the default shape, then the handle's; the page shows the last
  // one when the event's handling ends, and touches the style only on a change.
  let wantedCursor = 0, shownCursor = 0;
  function showCursor() {
    if (wantedCursor === shownCursor) return;
    shownCursor = wantedCursor;
    canvas.style.cursor = CURSORS[wantedCursor] || "default";
  }
  // The pointer's kind as the program numbers it (page_numbers.h).
  const KINDS = { mouse: 0, pen: 1, touch: 2 };
  const BUTTON_BITS = [1, 4, 2, 8, 16];
  let captured = null;  // the pointer of the drag under way

  function where(e) {
    const r = canvas.getBoundingClientRect();
    return [Math.floor(e.clientX - r.left), Math.floor(e.clientY - r.top)];
  }

  function onDown(e) {
    if (ended || !bench || !e.isPrimary) return;
    e.preventDefault();
    closeMenu(false);
    captured = e.pointerId;
    canvas.setPointerCapture(e.pointerId);
    const [x, y] = where(e);
    bench._optica_pointer_down(KINDS[e.pointerType] ?? KINDS.mouse, x, y);
    showCursor();
  }
  function onMove(e) {
    if (ended || !bench || !e.isPrimary) return;
    const [x, y] = where(e);
    if (e.button >= 0 && e.pointerType === "mouse") {
      // A second mouse button pressed or released during a drag: a press or a
      // release of its own, as the desktop sees it.
      if (e.buttons & BUTTON_BITS[e.button]) bench._optica_pointer_down(KINDS.mouse, x, y);
      else bench._optica_pointer_up();
    } else {
      bench._optica_pointer_move(KINDS[e.pointerType] ?? KINDS.mouse, x, y);
    }
    showCursor();
  }
  function onUp(e) {
    if (ended || !bench || !e.isPrimary) return;
    captured = null;
    bench._optica_pointer_up();
    showCursor();
  }
  canvas.addEventListener("pointerdown", onDown);
  canvas.addEventListener("pointermove", onMove);
  canvas.addEventListener("pointerup", onUp);
  canvas.addEventListener("pointercancel", onUp);
  canvas.addEventListener("contextmenu", (e) => e.preventDefault());
  // No scrolling or zooming by a finger on the bench, in browsers that
  // ignore touch-action.
  canvas.addEventListener("touchstart", (e) => e.preventDefault(), { passive: false });

  // ---- menu ----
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

  // ---- keyboard and screen reader ----
  // Tab visits the five handles after the menu; the arrows move the focused
  // one through the same drag step as a pointer (the program refuses what a
  // drag would refuse). When a drag, a key step or a toggle ends, the program
  // hands over the whole scene in words, the canvas' description, and one
  // short sentence of what changed, for a polite live region.
  const handleBox = document.getElementById("handles");
  const handles = [...handleBox.querySelectorAll(".handle")];
  const sceneText = document.getElementById("scene");
  const changeText = document.getElementById("sceneChange");
  const VERTICAL = [false, true, false, false, true];
  const ARROWS = { ArrowLeft: -1, ArrowRight: 1, ArrowUp: -1, ArrowDown: 1 };
  const numbers = [0, 0, 0, 0, 0];  // object x, height, lens x, focal point x, axis y
  const FAR = 1e9;
  let stepping = false;

  view.describe = (bytes) => {
    sceneText.textContent = decoder.decode(bytes);
  };
  view.announce = (bytes) => {
    changeText.textContent = decoder.decode(bytes);
  };
  view.handle = (i, name, value, number) => {
    const h = handles[i];
    const label = decoder.decode(name), text = decoder.decode(value);
    if (h.getAttribute("aria-label") !== label) h.setAttribute("aria-label", label);
    if (h.getAttribute("aria-valuetext") !== text) h.setAttribute("aria-valuetext", text);
    numbers[i] = number;
  };

  // Each handle's box over the bench, kept inside the canvas so that its focus
  // ring shows even when the handle itself lies off the visible bench.
  const SIDE = 24;  // the least width and height, a finger's target
  function box(i) {
    const [objectX, height, lensX, focusX, axisY] = numbers;
    const tipY = axisY - height;
    switch (i) {
      case 0: return [objectX - SIDE / 2, Math.min(tipY, axisY) - 4, SIDE, Math.abs(height) + 8];
      case 1: return [objectX - SIDE / 2, tipY - SIDE / 2, SIDE, SIDE];
      case 2: return [lensX - SIDE / 2, axisY - 134, SIDE, 268];
      case 3: return [focusX - SIDE / 2, axisY - SIDE / 2, SIDE, SIDE];
      default: return [0, axisY - SIDE / 2, WIDTH, SIDE];
    }
  }
  function clamp(v, lo, hi) {
    return Math.min(Math.max(v, lo), hi);
  }
  // The range is the drag rules' where they set one: the object stays 2
  // pixels left of the lens, the lens 2 right of the object, the focal point 1
  // right of the lens; elsewhere a bound that no drag reaches.
  function range(i) {
    const [objectX, , lensX] = numbers;
    return [i === 2 ? objectX + 2 : i === 3 ? lensX + 1 : -FAR, i === 0 ? lensX - 2 : FAR];
  }
  function placeHandles() {
    handles.forEach((h, i) => {
      const [min, max] = range(i);
      h.setAttribute("aria-valuemin", String(Math.round(min)));
      h.setAttribute("aria-valuemax", String(Math.round(max)));
      h.setAttribute("aria-valuenow", String(Math.round(clamp(numbers[i], -FAR, FAR))));
      let [x, y, w, ht] = box(i);
      w = clamp(w, SIDE, WIDTH);
      ht = clamp(ht, SIDE, HEIGHT);
      h.style.left = clamp(x, 0, WIDTH - w) + "px";
      h.style.top = clamp(y, 0, HEIGHT - ht) + "px";
      h.style.width = w + "px";
      h.style.height = ht + "px";
    });
  }

  // Asks the program for the handles' values and, with `scene`, for the
  // scene in words.
  function tell(scene) {
    if (ended || !bench) return;
    bench._optica_tell(scene ? 1 : 0);
    placeHandles();
  }

  function onHandleKey(e) {
    if (ended || !bench) return;
    const i = handles.indexOf(e.target);
    if (i < 0) return;
    if (e.key === "Escape") {
      // Out of the bench, back to the menu.
      e.preventDefault();
      menuButton.focus();
      return;
    }
    const sign = ARROWS[e.key];
    if (!sign || e.altKey || e.ctrlKey || e.metaKey) return;
    if ((e.key === "ArrowUp" || e.key === "ArrowDown") !== VERTICAL[i]) return;
    e.preventDefault();
    bench._optica_key_step(i, sign * (e.shiftKey ? 10 : 1));
    stepping = true;
    tell(false);
  }
  // A held arrow repeats its step; the scene is told once the key is let go.
  function onHandleKeyUp(e) {
    if (!stepping || !(e.key in ARROWS)) return;
    stepping = false;
    tell(true);
  }
  function afterDrag() {
    tell(true);
  }
  handleBox.addEventListener("keydown", onHandleKey);
  handleBox.addEventListener("keyup", onHandleKeyUp);
  handleBox.addEventListener("focusin", () => closeMenu(false));
  canvas.addEventListener("pointerup", afterDrag);
  canvas.addEventListener("pointercancel", afterDrag);
  // A toggle's new mark is told once the toggle's handling has ended.
  const setChecked = view.setChecked;
  view.setChecked = (i, on) => {
    setChecked(i, on);
    queueMicrotask(() => tell(true));
  };
  function startWords() {
    tell(true);
    handleBox.hidden = false;
  }
  function endWords() {
    handleBox.removeEventListener("keydown", onHandleKey);
    handleBox.removeEventListener("keyup", onHandleKeyUp);
    canvas.removeEventListener("pointerup", afterDrag);
    canvas.removeEventListener("pointercancel", afterDrag);
    handleBox.hidden = true;
  }

  // ---- the end ----
  function quit() {
    ended = true;
    bench._optica_quit();
    endWords();
    for (const t of ["pointerdown", "pointermove", "pointerup", "pointercancel"]) {
      canvas.removeEventListener(t, t === "pointerdown" ? onDown : t === "pointermove" ? onMove : onUp);
    }
    if (captured !== null && canvas.hasPointerCapture(captured)) canvas.releasePointerCapture(captured);
    document.getElementById("app").hidden = true;
    message.textContent = "El programa s'ha acabat. Per tornar-lo a començar, torneu a carregar " +
      "la pàgina (tecla F5, o el botó de recarregar del navegador).";
    message.hidden = false;
    document.title = "Òptica geomètrica - acabat";
    // Closes the tab where the browser lets a page close itself.
    window.close();
  }

  // ---- start ----
  if (typeof createOptica !== "function") {
    window.opticaFail("falta optica.js");
    return;
  }
  fitRatio();
  watchRatio();
  view.cls();
  createOptica({
    view: view,
    print: () => {},
    printErr: () => {},
    onAbort: (what) => window.opticaFail("no s'ha pogut iniciar optica.wasm: " + what),
  }).then((module) => {
    if (window.opticaFailed) return;
    bench = module;
    startWords();
    message.hidden = true;
    document.documentElement.dataset.ready = "1";
  }, (err) => window.opticaFail("no s'ha pogut iniciar optica.wasm: " + err));

  // For the tests and the benchmark only.
  window.optica = {
    module: () => bench,
    traceSegments(on) { trace = on ? [] : null; },
    segments: () => trace,
    ratio: () => ratio,
  };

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
})();
