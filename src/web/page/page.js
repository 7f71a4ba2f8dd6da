// The page around the game: menus, counters, face and the board's canvas.
// The rules are the core's (quillimer-web.js); this script only hands it the
// mouse and the commands, paints the tiles it asks for and shows its state.
"use strict";

const TILE_IDS = [];
for (const first of [100, 120, 140, 160]) for (let i = 0; i < 14; i++) TILE_IDS.push(first + i);
for (let id = 200; id <= 204; id++) TILE_IDS.push(id);

const canvas = document.getElementById("Picture1");
const context = canvas.getContext("2d");
const lblMines = document.getElementById("lblMines");
const lblTime = document.getElementById("lblTime");
const imgSmile = document.getElementById("imgSmile");
const tiles = {};
let game = null;  // the core's exports, once loaded
let clockTimer = null;

// The menus as the window has them; what a page cannot do (exit, the sibling
// game, the read-me and web pages) is left out. "checked" and "enabled" read the core.
const MENUS = [
  { title: "文件(&F)", items: [
    { caption: "编辑模式", run: () => game._qm_edit(0), checked: () => game._qm_edit_on() },
    "-",
    { caption: "清除当前扫雷图", run: () => game._qm_edit(2), enabled: () => game._qm_edit_on() },
    { caption: "加入随机扫雷图", run: () => game._qm_edit(3), enabled: () => game._qm_edit_on() },
    "-",
    { caption: "导入扫雷图", run: () => document.getElementById("mapFile").click() },
    { caption: "保存扫雷图", run: saveMap },
  ] },
  { title: "视图(&V)", items: [
    ...["微型", "小型", "一般", "大型"].map((caption, size) => ({ caption, run: () => game._qm_view(size),
      enabled: () => game._qm_size_enabled(size), checked: () => game._qm_size() === size })),
    "-",
    ...[["常规视图", "Ctrl+B", "b"], ["显示数字", "Ctrl+N", "n"], ["显示雷区", "Ctrl+M", "m"]].map(([caption, shortcut, letter], mode) => ({
      caption, shortcut, ctrl: letter, run: () => game._qm_view(mode + 5), checked: () => game._qm_view_mode() === mode })),
  ] },
  { title: "游戏(&G)", items: [
    { caption: "新游戏", shortcut: "F2", fkey: "F2", run: () => game._qm_game(0), checked: () => game._qm_level() === 0 },
    "-",
    ...["新手", "老手", "专家", "超级专家", "极品玩家", "恐怖玩家", "非常玩家", "精神病患者"].map((caption, i) => ({
      caption, run: () => game._qm_game(i + 2), checked: () => game._qm_level() === i + 2 })),
    "-",
    { caption: "自定义", run: showCustom, checked: () => game._qm_level() === 11 },
  ] },
  { title: "计算(C)", items: [
    ...[["显示当前一般雷区", "Ctrl+C", "c", 0], ["显示当前高级雷区", "Ctrl+X", "x", 1], ["左右鼠标点击全部", "Ctrl+D", "d", 2], "-",
      ["自动完成所有可能雷区-简单", "", "", 4], ["自动完成所有可能雷区-高级", "", "", 5]].map((entry) => entry === "-" ? "-" : ({
      caption: entry[0], shortcut: entry[1], ctrl: entry[2], run: () => game._qm_comp(entry[3]), enabled: () => game._qm_comp_enabled() })),
  ] },
];

// The core's surface, clock and busy pointer (called from quillimer-web.js).
const page = {
  paintTile(id, left, top) { context.drawImage(tiles[id], left, top); },
  resize(width, height) {
    if (canvas.width === width && canvas.height === height) return;
    // A canvas forgets its picture when resized; keep what fits, as a surface would.
    const kept = canvas.width && canvas.height ? context.getImageData(0, 0, canvas.width, canvas.height) : null;
    canvas.width = width;
    canvas.height = height;
    if (kept) context.putImageData(kept, 0, 0);
    layOut();
  },
  clock(on, milliseconds) {
    clearInterval(clockTimer);
    clockTimer = on ? setInterval(() => { game._qm_tick(); refresh(); }, milliseconds) : null;
  },
  busy(on) { document.body.classList.toggle("busy", on); },
};

// The face sits in the middle of the strip, the seconds at its right end.
function layOut() {
  const width = canvas.width;
  document.getElementById("strip").style.width = width + "px";
  imgSmile.style.left = (Math.floor((width + 6) / 2) - 12) + "px";
  lblTime.style.left = (width - 49) + "px";
}

// A map file chosen by the player goes into the module's file system, where
// the game's own loader reads it; a refused file changes nothing.
async function loadMap(file) {
  const path = `/maps/${file.name.replaceAll("/", "_")}`;
  if (!game.FS.analyzePath("/maps").exists) game.FS.mkdir("/maps");
  game.FS.writeFile(path, new Uint8Array(await file.arrayBuffer()));
  command(() => game.ccall("qm_load_map", "number", ["string"], [path]));
  game.FS.unlink(path);
}

// Saving hands the map's bytes to the browser as a download.
function saveMap() {
  const bytes = game.UTF8ToString(game._qm_map_bytes());
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
  link.download = game.UTF8ToString(game._qm_caption()).replace(/^Mines - /, "") || "MField.fld";
  link.click();
  URL.revokeObjectURL(link.href);
}

function refresh() {
  const caption = game.UTF8ToString(game._qm_caption()) || "Quillimer";
  document.title = caption;
  document.getElementById("caption").textContent = caption;
  imgSmile.src = tiles[game._qm_face()].src;
  lblMines.textContent = String(game._qm_mines());
  lblTime.textContent = String(game._qm_seconds());
  for (const item of document.querySelectorAll(".item")) {
    const entry = item.entry;
    const enabled = entry.enabled ? !!entry.enabled() : true;
    item.classList.toggle("disabled", !enabled);
    item.querySelector(".check").textContent = entry.checked && entry.checked() ? "✓" : "";
  }
}

// Runs a command, then shows what it changed.
function command(run) {
  run();
  refresh();
}

function buildMenus() {
  const bar = document.getElementById("menubar");
  for (const menu of MENUS) {
    const box = document.createElement("div");
    box.className = "menu";
    const title = document.createElement("div");
    title.className = "title";
    // "&" marks the letter the window underlines.
    title.innerHTML = menu.title.replace(/&(.)/, "<u>$1</u>");
    const list = document.createElement("div");
    list.className = "items";
    for (const entry of menu.items) {
      const row = document.createElement("div");
      if (entry === "-") {
        row.className = "separator";
      } else {
        row.className = "item";
        row.entry = entry;
        row.innerHTML = '<span class="check"></span><span class="caption"></span><span class="key"></span>';
        row.querySelector(".caption").textContent = entry.caption;
        row.querySelector(".key").textContent = entry.shortcut || "";
        row.addEventListener("click", () => {
          if (row.classList.contains("disabled")) return;
          closeMenus();
          command(entry.run);
        });
      }
      list.appendChild(row);
    }
    title.addEventListener("mousedown", (event) => {
      event.stopPropagation();
      const open = box.classList.contains("open");
      closeMenus();
      if (!open) box.classList.add("open");
    });
    title.addEventListener("mouseenter", () => {
      if (document.querySelector(".menu.open") && !box.classList.contains("open")) {
        closeMenus();
        box.classList.add("open");
      }
    });
    box.append(title, list);
    bar.appendChild(box);
  }
  document.addEventListener("mousedown", (event) => {
    if (!event.target.closest(".menu")) closeMenus();
  });
}

function closeMenus() {
  for (const open of document.querySelectorAll(".menu.open")) open.classList.remove("open");
}

// The board's mouse. Once a button goes down on the board the page follows
// the pointer and the release wherever they go, as the window's surface does.
const BUTTON_CODES = { 0: 1, 1: 4, 2: 2 };
let held = 0;

function boardPoint(event) {
  const box = canvas.getBoundingClientRect();
  return [event.clientX - box.left, event.clientY - box.top];
}

canvas.addEventListener("mousedown", (event) => {
  const code = BUTTON_CODES[event.button];
  if (!code || !game) return;
  event.preventDefault();
  closeMenus();
  held |= code;
  command(() => game._qm_mouse_down(code, ...boardPoint(event)));
});
window.addEventListener("mousemove", (event) => {
  if (!held) return;
  command(() => game._qm_mouse_move(held, ...boardPoint(event)));
});
window.addEventListener("mouseup", (event) => {
  const code = BUTTON_CODES[event.button];
  if (!code || !(held & code)) return;
  held &= ~code;
  command(() => game._qm_mouse_up(code, ...boardPoint(event)));
});
canvas.addEventListener("contextmenu", (event) => event.preventDefault());
imgSmile.addEventListener("click", () => command(() => game._qm_face_click()));
document.getElementById("mapFile").addEventListener("change", (event) => {
  const file = event.target.files[0];
  event.target.value = "";
  if (file) loadMap(file);
});

// The custom level: digits only; a field that does not read as a number keeps
// the value it was given.
const customBox = document.getElementById("fCustom");
const fields = { y0: "txtHeight", x0: "txtWidth", m0: "txtMines" };
let customValues = null;

function showCustom() {
  customValues = { x0: game._qm_columns(), y0: game._qm_rows(), m0: game._qm_mine_total() };
  for (const [name, id] of Object.entries(fields)) document.getElementById(id).value = String(customValues[name]);
  document.getElementById("customCaption").textContent = "自定义难度";
  customBox.hidden = false;
  document.getElementById("txtHeight").focus();
}

for (const id of Object.values(fields)) {
  document.getElementById(id).addEventListener("input", (event) => {
    event.target.value = event.target.value.replace(/[^0-9]/g, "");
  });
}
document.getElementById("txtHeight").addEventListener("beforeinput", (event) => {
  const typed = event.data && event.data.replace(/[0-9]/g, "");
  if (typed) document.getElementById("customCaption").textContent = String(typed.codePointAt(0));
});
document.getElementById("customForm").addEventListener("submit", (event) => {
  event.preventDefault();
  for (const [name, id] of Object.entries(fields)) {
    const text = document.getElementById(id).value;
    if (/^[0-9]+$/.test(text) && Number(text) <= 2147483647) customValues[name] = Number(text);
  }
  customBox.hidden = true;
  command(() => game._qm_custom(customValues.x0, customValues.y0, customValues.m0));
});
document.getElementById("cmdCancel").addEventListener("click", () => { customBox.hidden = true; });
customBox.addEventListener("keydown", (event) => {
  if (event.key === "Escape") customBox.hidden = true;
});

// Shortcuts: F2 and the Ctrl keys of the View and Compute menus.
document.addEventListener("keydown", (event) => {
  if (!game || !customBox.hidden) return;
  const letter = event.key.toLowerCase();
  for (const menu of MENUS) {
    for (const entry of menu.items) {
      if (entry === "-") continue;
      const hit = entry.fkey ? event.key === entry.fkey && !event.ctrlKey : entry.ctrl && event.ctrlKey && letter === entry.ctrl;
      if (!hit || (entry.enabled && !entry.enabled())) continue;
      event.preventDefault();
      command(entry.run);
      return;
    }
  }
});

function loadTile(id) {
  return new Promise((resolve, reject) => {
    const image = new Image();
    image.onload = () => resolve(image);
    image.onerror = () => reject(new Error(`tiles/${id}.bmp`));
    image.src = `tiles/${id}.bmp`;
    tiles[id] = image;
  });
}

Promise.all(TILE_IDS.map(loadTile)).then(() => QuillimerModule({ page })).then((module) => {
  game = module;
  buildMenus();
  // A seed in the address (?seed=N) deals the same boards every time, for the tests.
  const seed = new URLSearchParams(location.search).get("seed");
  game._qm_load(seed === null ? 0 : 1, Number(seed) >>> 0);
  refresh();
  // For the tests: the board as the core sees it, and the tile pictures.
  window.quillimer = { boardText: () => game.UTF8ToString(game._qm_board_text()), tile: (id) => tiles[id], ready: true };
});
