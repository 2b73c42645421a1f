// The web build in Chromium, as a phone player meets it: a portrait page at devicePixelRatio 3,
// the first-run guide played by touch taps, a reload that keeps the progress, a hidden tab
// whose absence pays out in the offline window on return, a second tab that is refused, and
// no page errors throughout.
//   node web/test/browser-test.mjs URL [SHOTS_DIR]   (playwright-core from NODE_PATH)
import { createRequire } from "module";

const require = createRequire(import.meta.url);
const { chromium } = require("playwright-core");

const url = process.argv[2];
const shots = process.argv[3] || "";
// The game clock runs faster, as the desktop's tutorial runs do: couples walk and pose sooner.
const speed = 2;
if (!url) {
  console.error("usage: browser-test.mjs URL [SHOTS_DIR]");
  process.exit(2);
}

const problems = [];
let passed = 0;
let failed = 0;
function check(name, ok, detail) {
  if (ok) passed++;
  else failed++;
  console.log((ok ? "ok   " : "FAIL ") + name + (ok || !detail ? "" : ": " + detail));
}

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  args: ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader"],
});
const context = await browser.newContext({
  viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true,
});
const logs = [];
function watch(page, tag) {
  page.on("pageerror", (e) => problems.push(tag + " page error: " + e.message));
  page.on("requestfailed", (r) => problems.push(tag + " request failed: " + r.url()));
  page.on("response", (r) => {
    if (r.status() >= 400) problems.push(tag + " HTTP " + r.status() + ": " + r.url());
  });
  page.on("console", (m) => logs.push(tag + " " + m.text()));
}

async function ready(page) {
  await page.waitForFunction(() => window.bridal && window.bridal.ready, null, { timeout: 90000 });
}
async function located(page, path, timeoutMs = 30000) {
  const h = await page.waitForFunction((p) => window.bridal.locate(p), path,
                                       { timeout: timeoutMs, polling: 100 });
  return h.jsonValue();
}
async function gone(page, path, timeoutMs = 30000) {
  await page.waitForFunction((p) => !window.bridal.locate(p), path,
                             { timeout: timeoutMs, polling: 100 });
}
async function tap(page, path, timeoutMs) {
  const at = await located(page, path, timeoutMs);
  await page.touchscreen.tap(at.x, at.y);
}
const sleep = (page, ms) => page.waitForTimeout(ms);
const mask = "Win_GuideWindow/Root/ClickMask";
// A hint: the first tap shows its whole text, the second dismisses it.
async function hint(page, n, timeoutMs) {
  await located(page, "Win_GuideWindow/Root/Hints/Hint" + n, timeoutMs);
  await sleep(page, 300);
  await tap(page, mask);
  await sleep(page, 250);
  await tap(page, mask);
  await sleep(page, 250);
}

const page = await context.newPage();
watch(page, "tab 1");
await page.goto(url + "?time-scale=" + speed);
await ready(page);
const canvas = await page.evaluate(() => {
  const c = document.getElementById("canvas");
  return [c.width, c.height, c.clientWidth, c.clientHeight];
});
check("the canvas fills the portrait page at the capped pixel ratio",
      canvas[2] === 390 && canvas[3] === 844 && canvas[0] === 780 && canvas[1] === 1688,
      canvas.join("x"));

// The guide, step by step as tests/e2e/scripts/tutorial.script plays it, by touch.
const floor = "Pool/Factory_1(Clone)/PhotographArea/PhotoStudio_1/ClickArea";
const marker = (area) =>
  "Pool/Factory_1(Clone)/ClothingArea/" + area + "/Root/Floor/UnlockUI/Canvas/bg/btnUnlock";
try {
  await located(page, "Win_GuideWindow/Root/Hints/Hint0/arrow", 60000);
  if (shots) await page.screenshot({ path: shots + "/web_guide_390x844.png" });
  await tap(page, mask);
  await hint(page, 1);
  await hint(page, 2, 120000);
  await hint(page, 3);
  await located(page, "Win_GuideWindow/Root/Spot");
  await sleep(page, 1200);
  await tap(page, marker("WeddingArea"));
  await gone(page, marker("WeddingArea").replace("/bg/btnUnlock", ""), 10000);
  await located(page, marker("SuitArea"), 10000);
  await sleep(page, 1500);
  await tap(page, marker("SuitArea"));
  await hint(page, 4);
  await gone(page, mask);
  await sleep(page, 1200);
  await tap(page, floor);
  await located(page, "Win_BuildWindow/Root/btnBuild");
  await sleep(page, 1000);
  await tap(page, "Win_BuildWindow/Root/btnBuild");
  await hint(page, 5);
  await hint(page, 6);
  await located(page, "Win_BuildWindow/Root/btnSkip");
  await sleep(page, 1000);
  await tap(page, "Win_BuildWindow/Root/btnSkip");
  await hint(page, 7, 300000);
  await hint(page, 8);
  await located(page, "Win_GuideWindow/Root/Finger");
  await sleep(page, 1000);
  await tap(page, floor);
  await hint(page, 9);
  await hint(page, 10);
  await located(page, "Win_MainWindow/Root/Bottom/btnMission");
  await sleep(page, 1000);
  await tap(page, "Win_MainWindow/Root/Bottom/btnMission");
  await hint(page, 11, 10000);
  await gone(page, mask);
  await sleep(page, 1000);
  await tap(page, "Win_MissionWindow/Root/Scroll/Viewport/Content/Item[0]/btnComplete");
  await hint(page, 12);
  await gone(page, mask);
  await sleep(page, 1000);
  await tap(page, "Win_MissionWindow/Root/Scroll/Viewport/Content/Item[0]/btnGo");
  await hint(page, 13, 10000);
  await gone(page, "Win_GuideWindow/Root", 10000);
  check("the guide is played to its end by touch taps", true);
} catch (e) {
  check("the guide is played to its end by touch taps", false, e.message.split("\n")[0]);
  if (shots) await page.screenshot({ path: shots + "/web_guide_failed.png" });
}

const audio = await page.evaluate(() => {
  const ctx = window.Module.SDL2 && window.Module.SDL2.audioContext;
  return ctx ? ctx.state : "none";
});
check("sound plays after the first taps (the audio context is running)", audio === "running",
      audio);

// The save reaches IndexedDB within the page's two-second look; a reload starts from it.
await sleep(page, 4000);
await page.reload();
await ready(page);
await sleep(page, 5000);
const afterReload = await page.evaluate(() => ({
  guide: !!window.bridal.locate("Win_GuideWindow/Root"),
  bar: !!window.bridal.locate("Win_MainWindow/Root/Bottom/btnMission"),
}));
check("a reload keeps the progress (no guide again, the studio's bar is there)",
      !afterReload.guide && afterReload.bar, JSON.stringify(afterReload));
if (shots) await page.screenshot({ path: shots + "/web_reloaded_390x844.png" });

// The settings' export arrives as a download; an upload lands in the save folder, where the
// settings' import lists it.
try {
  // The gear again if the first tap came while the bar was still sliding in.
  for (let i = 0; i < 3; i++) {
    await tap(page, "Win_MainWindow/Root/btnSetting");
    try {
      await located(page, "Win_SettingWindow/Root/Save/btnExport", 3000);
      await sleep(page, 600);  // the window's opening animation
      break;
    } catch (e) {
      if (shots) await page.screenshot({ path: shots + "/web_gear_missed_" + i + ".png" });
    }
  }
  const downloaded = page.waitForEvent("download", { timeout: 15000 });
  await tap(page, "Win_SettingWindow/Root/Save/btnExport");
  const file = await downloaded;
  const text = await (await import("fs")).promises.readFile(await file.path(), "utf8");
  check("the settings' export is offered as a download",
        /\.json$/.test(file.suggestedFilename()) && text.includes("TutorialID"),
        file.suggestedFilename());
  await page.setInputFiles("#import-file",
                           { name: "from disk.json", mimeType: "application/json",
                             buffer: Buffer.from(text) });
  await page.waitForFunction(() => window.bridal.saveFiles().includes("from_disk.json"), null,
                             { timeout: 10000, polling: 200 })
    .catch(async (e) => {
      console.log("save files now: " + JSON.stringify(
        await page.evaluate(() => { try { return window.bridal.saveFiles(); } catch (x) { return String(x); } })));
      throw e;
    });
  await tap(page, "Win_SettingWindow/Root/Save/btnImport");
  await located(page, "Win_SettingWindow/Root/Files/btnBack", 5000);
  await sleep(page, 600);
  const listed = await page.evaluate(() => window.bridal.saveFiles());
  check("an uploaded save is put where the settings' import lists it", listed.length === 2,
        listed.join(", "));
  await tap(page, "Win_SettingWindow/Root/Files/btnBack");
  await tap(page, "Win_SettingWindow/Root/btnClose");
  await gone(page, "Win_SettingWindow/Root", 5000);
} catch (e) {
  check("the settings' export and import work in the page", false, e.message.split("\n")[0]);
}

// A hidden tab runs no frames: the host pauses and stamps at once; two hours later (the page's
// clock moved on while hidden) the return opens the offline earnings.
async function setHidden(p, hidden) {
  await p.evaluate((h) => {
    Object.defineProperty(document, "hidden", { configurable: true, get: () => h });
    Object.defineProperty(document, "visibilityState", {
      configurable: true, get: () => (h ? "hidden" : "visible") });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
}
await setHidden(page, true);
await page.evaluate(() => {
  const real = Date.now.bind(Date);
  Date.now = () => real() + 2 * 3600 * 1000;
});
await sleep(page, 500);
await setHidden(page, false);
let offline = null;
try {
  offline = await located(page, "Win_OfflineWindow/Root/btnClose", 15000);
} catch (e) {
  offline = null;
}
check("a hidden tab's absence opens the offline window on return", !!offline);
if (shots) await page.screenshot({ path: shots + "/web_offline_390x844.png" });

// A second tab on the same save is refused and does not start the game.
const second = await context.newPage();
watch(second, "tab 2");
await second.goto(url);
await sleep(second, 4000);
const two = await second.evaluate(() => ({
  refused: window.bridal.refused,
  ready: window.bridal.ready,
  notice: !document.getElementById("notice").hidden &&
          document.getElementById("notice-text").textContent,
  game: typeof window.Module === "object" && !!window.Module.calledRun,
}));
check("a second tab is refused with the already-running notice",
      two.refused && !two.ready && !two.game && /already running/.test(two.notice || ""),
      JSON.stringify(two));
if (shots) await second.screenshot({ path: shots + "/web_second_tab_390x844.png" });
await second.close();

check("no page errors", problems.length === 0, problems.slice(0, 5).join("; "));
if (failed) console.log(logs.slice(-40).join("\n"));
if (shots) (await import("fs")).writeFileSync(shots + "/browser-test.log", logs.join("\n") + "\n");
await browser.close();
console.log(passed + " passed, " + failed + " failed");
process.exit(failed ? 1 : 0);
