// Plays the web page in headless Chromium and checks the canvas against the
// core: the Expert board's covered tiles, a click, a right click, the level
// and custom-level changes, and that a lost game takes no more clicks.
// Usage: node page_test.mjs SITE_DIR [SCREENSHOT.png]
import { createServer } from "node:http";
import { mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { extname, join, normalize } from "node:path";
import puppeteer from "puppeteer-core";

const [site, screenshot] = process.argv.slice(2);
const TYPES = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css",
  ".wasm": "application/wasm", ".bmp": "image/bmp" };

const server = createServer(async (request, response) => {
  const asked = normalize(decodeURIComponent(new URL(request.url, "http://x").pathname)).replace(/^(\.\.[/\\])+/, "");
  const path = asked === "/" ? "index.html" : asked;
  try {
    const body = await readFile(join(site, path));
    response.writeHead(200, { "Content-Type": TYPES[extname(path)] || "application/octet-stream" });
    response.end(body);
  } catch {
    response.writeHead(404);
    response.end();
  }
});
await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? "ok  " : "FAIL"} ${what}`);
  if (!ok) failures++;
}

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  headless: true,
  args: ["--no-sandbox", "--disable-gpu"],
});
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1100, height: 800 });
  page.on("pageerror", (error) => check(false, `page error: ${error.message}`));
  // Seeded, so that the first click is the same safe cell on every run.
  await page.goto(`http://127.0.0.1:${server.address().port}/?seed=7`);
  await page.waitForFunction(() => window.quillimer && window.quillimer.ready, { timeout: 30000 });

  // Which tile each cell shows, read from the canvas pixels, as the core's
  // status characters; "?" for a picture that is no tile of the size in force.
  const shown = () => page.evaluate(() => {
    const canvas = document.getElementById("Picture1");
    const rows = window.quillimer.boardText().trimEnd().split("\n");
    const edge = canvas.width / rows[0].length;
    const first = { 4: 100, 8: 120, 15: 140, 31: 160 }[edge];
    const board = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    const chars = { 0: ".", 9: "F", 11: "#", 12: "*" };
    const pictures = [];
    for (let n = 0; n < 14; n++) {
      const image = document.createElement("canvas");
      image.width = image.height = edge;
      const context = image.getContext("2d");
      context.drawImage(window.quillimer.tile(first + n), 0, 0);
      pictures.push({ data: context.getImageData(0, 0, edge, edge).data, char: chars[n] ?? (n <= 8 ? String(n) : `<${n}>`) });
    }
    const same = (picture, left, top) => {
      for (let y = 0; y < edge; y++) for (let x = 0; x < edge; x++) for (let c = 0; c < 3; c++) {
        if (picture.data[(y * edge + x) * 4 + c] !== board[((top + y) * canvas.width + left + x) * 4 + c]) return false;
      }
      return true;
    };
    return rows.map((row, r) => [...row].map((_, c) => {
      const hit = pictures.find((picture) => same(picture, c * edge, r * edge));
      return hit ? hit.char : "?";
    }).join(""));
  });
  const core = () => page.evaluate(() => window.quillimer.boardText().trimEnd().split("\n"));
  const text = (id) => page.$eval(id, (element) => element.textContent);
  const faceId = () => page.$eval("#imgSmile", (image) => Number(image.src.match(/(\d+)\.bmp/)[1]));
  const canvasSize = () => page.$eval("#Picture1", (canvas) => [canvas.width, canvas.height]);
  async function cellClick(column, row, button = "left") {
    const box = await (await page.$("#Picture1")).boundingBox();
    const edge = box.width / (await core())[0].length;
    await page.mouse.click(box.x + (column + 0.5) * edge, box.y + (row + 0.5) * edge, { button });
  }
  async function menu(title, caption) {
    await page.evaluate((title, caption) => {
      const box = [...document.querySelectorAll(".menu")].find((m) => m.querySelector(".title").textContent.startsWith(title));
      box.querySelector(".title").dispatchEvent(new MouseEvent("mousedown", { bubbles: true }));
      [...box.querySelectorAll(".item")].find((i) => i.querySelector(".caption").textContent === caption).click();
    }, title, caption);
  }

  const expert = await shown();
  check(expert.join("").replaceAll("#", "") === "" && expert.join("").length === 480, "Expert shows 480 covered tiles");
  check(String(await canvasSize()) === "450,240", "Expert board 450 x 240 pixels");
  check(await text("#lblMines") === "99" && await text("#lblTime") === "0" && await faceId() === 201, "counters 99 and 0, smiling face");

  await cellClick(15, 8);
  const afterClick = await core();
  check(afterClick[8][15] !== "#", "the clicked cell is opened in the core");
  check(String(await shown()) === String(afterClick), "the canvas shows what the core says after a click");

  const covered = afterClick.flatMap((row, r) => [...row].map((ch, c) => [ch, c, r])).find(([ch]) => ch === "#");
  await cellClick(covered[1], covered[2], "right");
  check((await core())[covered[2]][covered[1]] === "F" && await text("#lblMines") === "98", "a right click flags, the counter shows 98");
  check(String(await shown()) === String(await core()), "the canvas shows the flag");

  await menu("游戏", "新手");
  check(String(await canvasSize()) === "279,279", "Beginner: 9 x 9 tiles of 31 pixels");
  check((await shown()).join("") === "#".repeat(81), "Beginner shows 81 covered tiles");
  // A drag carries the pressed look along; the release opens where it ends.
  {
    const box = await (await page.$("#Picture1")).boundingBox();
    await page.mouse.move(box.x + 15, box.y + 15);
    await page.mouse.down();
    check(await faceId() === 202, "a press on the board shows the startled face");
    await page.mouse.move(box.x + 3.5 * 31, box.y + 3.5 * 31, { steps: 4 });
    const dragged = await core();
    check(dragged[0][0] === "#" && dragged[3][3] === "p", "dragging moves the pressed look to the cell under the pointer");
    await page.mouse.move(box.x + 3.5 * 31, box.y + 400);
    await page.mouse.up();
    check(![..."#p"].includes((await core())[3][3]) && await faceId() !== 202, "the release below the board opens the last cell reached");
  }
  await menu("游戏", "精神病患者");
  check(String(await canvasSize()) === "1020,664", "the largest level: 255 x 166 tiles of 4 pixels");
  await menu("视图", "显示数字");
  check(!(await shown()).join("").includes("#"), "the numbers view shows no covered tile");
  await menu("视图", "常规视图");

  // The custom level through its dialog: 20 columns, 10 rows, 30 mines.
  await menu("游戏", "自定义");
  for (const [id, value] of [["#txtHeight", "10"], ["#txtWidth", "2x0"], ["#txtMines", "30"]]) {
    await page.click(id, { clickCount: 3 });
    await page.type(id, value);
  }
  await page.keyboard.press("Enter");
  // The 4-pixel tiles kept from the largest level do not suit 20 columns: 31.
  check(String(await canvasSize()) === "620,310", "custom 20 x 10, falling back to 31-pixel tiles");
  check(await text("#lblMines") === "30", "custom level counter 30");

  // Lose a game on the custom board, then a click changes nothing.
  let rows = await core();
  for (let i = 0; i < 200 && await faceId() !== 204; i++) {
    const next = rows.flatMap((row, r) => [...row].map((ch, c) => [ch, c, r])).find(([ch]) => ch === "#");
    if (!next) break;
    await cellClick(next[1], next[2]);
    rows = await core();
    if (rows.join("").includes("*")) break;
  }
  check(await faceId() === 204, "a mine ends the game with the screaming face");
  const lostCanvas = await page.$eval("#Picture1", (canvas) => canvas.toDataURL());
  const lost = await core();
  const stillCovered = lost.flatMap((row, r) => [...row].map((ch, c) => [ch, c, r])).find(([ch]) => ch === "#");
  if (stillCovered) await cellClick(stillCovered[1], stillCovered[2]);
  check(String(await core()) === String(lost) && await faceId() === 204, "after a loss a click changes nothing");
  check(await page.$eval("#Picture1", (canvas) => canvas.toDataURL()) === lostCanvas, "after a loss the canvas stays");

  // A map loaded through the File menu's file input, saved back as a download.
  {
    const folder = await mkdtemp(join(tmpdir(), "quillimer-page-"));
    const corners = "10000000\r\n00000001\r\n";
    await writeFile(join(folder, "corners.fld"), corners);
    await writeFile(join(folder, "bad.fld"), "10000000\r\n0002\r\n");
    const input = await page.$("#mapFile");
    await input.uploadFile(join(folder, "corners.fld"));
    await page.waitForFunction(() => document.title !== "Quillimer");
    check(await page.title() === "Mines - corners.fld" && await text("#caption") === "Mines - corners.fld", "a loaded map names the window");
    check(String(await canvasSize()) === "248,62" && await text("#lblMines") === "2", "the 8 x 2 map at 31 pixels, 2 mines");
    await input.uploadFile(join(folder, "bad.fld"));
    await new Promise((resolve) => setTimeout(resolve, 300));
    check(await page.title() === "Mines - corners.fld" && String(await canvasSize()) === "248,62", "a refused map changes nothing");
    const cdp = await page.createCDPSession();
    await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: join(folder, "saved") });
    await menu("文件", "保存扫雷图");
    let saved = null;
    for (let i = 0; i < 50 && saved === null; i++) {
      await new Promise((resolve) => setTimeout(resolve, 100));
      saved = await readFile(join(folder, "saved", "corners.fld"), "latin1").catch(() => null);
    }
    check(saved === corners, "saving downloads the map's bytes");
    await rm(folder, { recursive: true, force: true });

    // Edit mode shows the mines; a click lays one and the counter follows.
    await menu("文件", "编辑模式");
    check((await shown())[0] === "<10>.......", "edit mode shows the map's mines");
    await cellClick(1, 0);
    check((await shown())[0] === "<10><10>......" && await text("#lblMines") === "3", "a click in edit mode lays a mine");
    await menu("文件", "编辑模式");
    check((await shown()).join("") === "#".repeat(16), "leaving edit mode covers the board again");
  }

  // Whole games: Expert at 15 pixels, a click in the middle, then the advanced
  // automatic completion, guessing the first covered cell where it stops,
  // until a game is won (a guess may lose; then the face deals the next).
  await menu("游戏", "专家");
  await menu("视图", "一般");
  const ended = [];
  for (let games = 0; games < 60 && !ended.includes(200); games++) {
    await page.click("#imgSmile");
    await cellClick(15, 8);
    for (let moves = 0; moves < 200 && await faceId() === 201; moves++) {
      await menu("计算", "自动完成所有可能雷区-高级");
      if (await faceId() !== 201) break;
      const next = (await core()).flatMap((row, r) => [...row].map((ch, c) => [ch, c, r])).find(([ch]) => ch === "#");
      await cellClick(next[1], next[2]);
    }
    ended.push(await faceId());
  }
  check(ended.every((face) => face === 200 || face === 204), `whole games end won or lost (faces ${ended.join(" ")})`);
  check(ended.includes(200) && await text("#lblMines") === "0", "a game won, the mine counter at 0");
  check(String(await shown()).includes("?") === false, "every tile of the finished game is a picture of the set");
  if (screenshot) await (await page.$("#window")).screenshot({ path: screenshot });
} finally {
  await browser.close();
  server.close();
}
process.exit(failures === 0 ? 0 : 1);
