// Screenshots of the browser build for docs/screenshots/: a phone-sized portrait page and a
// 1280x720 one, in English, Chinese and Thai, at the guide's first hint on a fresh save.
//   node web/test/screenshots.mjs URL OUT_DIR   (playwright-core from NODE_PATH)
import { createRequire } from "module";

const require = createRequire(import.meta.url);
const { chromium } = require("playwright-core");
const [url, out] = process.argv.slice(2);
if (!url || !out) {
  console.error("usage: screenshots.mjs URL OUT_DIR");
  process.exit(2);
}
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  args: ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader"],
});
const sizes = [
  { name: "390x844", viewport: { width: 390, height: 844 }, scale: 2, touch: true },
  { name: "1280x720", viewport: { width: 1280, height: 720 }, scale: 1, touch: false },
];
for (const lang of ["en", "zh-Hans", "th"]) {
  for (const s of sizes) {
    const context = await browser.newContext({
      viewport: s.viewport, deviceScaleFactor: s.scale, hasTouch: s.touch, isMobile: s.touch,
    });
    const page = await context.newPage();
    page.on("pageerror", (e) => console.error("page error: " + e.message));
    await page.goto(url + "?lang=" + lang);
    await page.waitForFunction(() => window.bridal && window.bridal.ready, null,
                               { timeout: 90000 });
    await page.waitForFunction(() => window.bridal.locate("Win_GuideWindow/Root/Hints/Hint0/arrow"),
                               null, { timeout: 60000, polling: 200 });
    await page.waitForTimeout(1500);
    const file = `${out}/web_${lang}_${s.name}.png`;
    await page.screenshot({ path: file });
    console.log("screenshot " + file);
    await context.close();
  }
}
await browser.close();
