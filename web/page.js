// The page around the game: loading bar, one tab at a time, the save kept in IndexedDB, the
// log on the console, full screen, save files in and out. The game itself is bridal-studio.js.
"use strict";
(function () {
  const SAVE_DIR = "/save";
  const $ = (id) => document.getElementById(id);
  const loading = $("loading");
  const bridal = { ready: false, refused: false };
  window.bridal = bridal;

  function notice(text) {
    $("notice-text").textContent = text;
    $("notice").hidden = false;
    loading.hidden = true;
  }
  function progress(done, total, text) {
    $("loading-fill").style.width = total > 0 ? Math.round((100 * done) / total) + "%" : "0";
    if (text) $("loading-text").textContent = text;
  }

  if (typeof WebAssembly !== "object" || !document.createElement("canvas").getContext("webgl2")) {
    notice("This browser cannot run Bridal Studio: it needs WebAssembly and WebGL 2.");
    return;
  }

  // The game's log on the console, by level.
  function route(line) {
    if (/\[(error|critical)\]/.test(line)) console.error(line);
    else if (/\[warning\]/.test(line)) console.warn(line);
    else console.log(line);
  }

  // The save folder lives in memory and is copied to IndexedDB: when its files change (looked
  // at every two seconds, so a burst of commits is one copy), when the tab is hidden or left
  // (the game calls flushSave after its own save), and after an import.
  let fsReady = false;
  let syncing = false;
  let again = false;
  let lastStamp = "";
  function saveStamp() {
    try {
      return FS.readdir(SAVE_DIR)
        .filter((n) => n !== "." && n !== "..")
        .map((n) => {
          const st = FS.stat(SAVE_DIR + "/" + n);
          return n + ":" + st.size + ":" + st.mtime.getTime();
        })
        .join("|");
    } catch (e) {
      return "";
    }
  }
  function flushSave() {
    if (!fsReady) return;
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    lastStamp = saveStamp();
    FS.syncfs(false, (err) => {
      syncing = false;
      if (err) console.error("save: the browser's storage refused the save:", err);
      if (again) {
        again = false;
        flushSave();
      }
    });
  }

  // Exports the settings window writes into the save folder are handed to the player as
  // downloads; uploads are put there for the settings window to list.
  const known = new Set();
  function checkExports(initial) {
    let names = [];
    try {
      names = FS.readdir(SAVE_DIR);
    } catch (e) {
      return;
    }
    for (const n of names) {
      if (!n.endsWith(".json") || known.has(n)) continue;
      known.add(n);
      if (!initial) download(n);
    }
  }
  function download(name) {
    const data = FS.readFile(SAVE_DIR + "/" + name);
    const url = URL.createObjectURL(new Blob([data], { type: "application/json" }));
    const a = document.createElement("a");
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 30000);
    console.log("save: " + name + " offered as a download");
  }
  function importFile(file) {
    // A plain name only, as the settings window accepts it.
    let name = file.name.replace(/[^A-Za-z0-9._-]/g, "_").replace(/^\.+/, "");
    if (!name.endsWith(".json")) name += ".json";
    file.arrayBuffer().then((buf) => {
      FS.writeFile(SAVE_DIR + "/" + name, new Uint8Array(buf));
      known.add(name);
      flushSave();
      console.log("save: " + name + " put into the save folder; pick it in the settings");
      toast(name + " is in the save folder: open the settings, pick it under the save files.");
    });
  }
  // A passing word that leaves the game playable underneath.
  function toast(text) {
    const t = $("toast");
    t.textContent = text;
    t.hidden = false;
    clearTimeout(toast.timer);
    toast.timer = setTimeout(() => (t.hidden = true), 5000);
  }

  const params = new URLSearchParams(location.search);
  const args = ["--save", SAVE_DIR + "/bridal-studio.db", "--log", "/tmp/bridal-studio.log",
                "--assets", "/assets"];
  if (params.get("lang")) args.push("--lang", params.get("lang"));
  if (params.has("dev")) args.push("--dev");
  // Developer and test runs: a faster game clock.
  if (params.get("time-scale")) args.push("--time-scale", params.get("time-scale"));

  window.Module = {
    canvas: $("canvas"),
    arguments: args,
    print: route,
    printErr: route,
    preRun: [() => {
      FS.mkdir(SAVE_DIR);
      FS.mount(IDBFS, {}, SAVE_DIR);
      addRunDependency("save-folder");
      FS.syncfs(true, (err) => {
        if (err) console.error("save: the browser's storage could not be read:", err);
        fsReady = true;
        checkExports(true);
        lastStamp = saveStamp();
        removeRunDependency("save-folder");
      });
    }],
    postRun: [() => {
      loading.hidden = true;
      $("tools").hidden = false;
      bridal.ready = true;
      setInterval(() => {
        if (saveStamp() !== lastStamp) {
          flushSave();
          checkExports(false);
        }
      }, 2000);
    }],
    onAbort(what) {
      notice("The game stopped (" + what + "). Reload the page to go on; your save is kept.");
    },
    flushSave,
  };

  // The save documents in the save folder (exports and uploads).
  bridal.saveFiles = () => FS.readdir(SAVE_DIR).filter((n) => n.endsWith(".json")).sort();

  // Where an object of the game is on the page (CSS pixels), or null when it is not shown:
  // tests tap it there as a player would.
  bridal.locate = (path) => {
    const text = Module.ccall("bs_locate", "string", ["string"], [path]);
    if (!text) return null;
    const [x, y, , h] = text.split(" ").map(Number);
    const c = $("canvas");
    const r = c.getBoundingClientRect();
    const scale = c.width / r.width;
    return { x: r.left + x / scale, y: r.top + (h - y) / scale };
  };

  // Browsers start sound only from a gesture: the first tap, click or key resumes it (SDL asks
  // for the same; this covers a context made after that first gesture).
  const resumeAudio = () => {
    const ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (ctx && ctx.state === "suspended") ctx.resume();
  };
  for (const type of ["pointerdown", "touchend", "keydown"])
    window.addEventListener(type, resumeAudio, { capture: true, passive: true });

  $("btn-fullscreen").onclick = () => {
    const el = document.documentElement;
    if (document.fullscreenElement) document.exitFullscreen();
    else if (el.requestFullscreen) el.requestFullscreen().catch(() => {});
    $("canvas").focus();
  };
  $("btn-import").onclick = () => $("import-file").click();
  $("import-file").onchange = (e) => {
    if (e.target.files[0]) importFile(e.target.files[0]);
    e.target.value = "";
  };

  if (navigator.storage && navigator.storage.persist) {
    navigator.storage.persist().then((ok) => console.log("save: persistent storage " +
      (ok ? "granted" : "not granted (the browser may clear it when space runs low)")));
  }

  // The module and its data, gzipped where the browser can unpack a stream (the plain files
  // are beside them for the others), fetched with one loading bar for both.
  const gzip = typeof DecompressionStream === "function";
  const sizes = {};
  const loaded = {};
  function showLoad() {
    let done = 0;
    let total = 0;
    for (const k in sizes) {
      done += loaded[k] || 0;
      total += sizes[k];
    }
    progress(done, total, total ? "Loading " + (total / 1048576).toFixed(1) + " MB…" : "");
  }
  async function fetchFile(name) {
    const res = await fetch(gzip ? name + ".gz" : name);
    if (!res.ok) throw new Error(name + ": HTTP " + res.status);
    sizes[name] = +res.headers.get("content-length") || 0;
    const parts = [];
    const reader = res.body.getReader();
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      parts.push(value);
      loaded[name] = (loaded[name] || 0) + value.byteLength;
      showLoad();
    }
    const blob = new Blob(parts);
    const head = new Uint8Array(await blob.slice(0, 2).arrayBuffer());
    // A host that serves the .gz with Content-Encoding has unpacked it already.
    if (head[0] === 0x1f && head[1] === 0x8b)
      return new Response(blob.stream().pipeThrough(new DecompressionStream("gzip"))).arrayBuffer();
    return blob.arrayBuffer();
  }

  function start() {
    $("notice").hidden = true;
    loading.hidden = false;
    Promise.all([fetchFile("bridal-studio.wasm"), fetchFile("bridal-studio.data")])
      .then(([wasm, data]) => {
        progress(1, 1, "Starting…");
        Module.getPreloadedPackage = () => data;
        Module.instantiateWasm = (imports, ready) => {
          WebAssembly.instantiate(wasm, imports)
            .then((r) => ready(r.instance, r.module))
            .catch((e) => notice("The game could not start: " + e));
          return {};
        };
        const s = document.createElement("script");
        s.src = "bridal-studio.js";
        s.onerror = () => notice("The game could not be loaded. Check the connection and reload.");
        document.body.appendChild(s);
      })
      .catch((e) => notice("The game could not be loaded (" + e.message + "). Reload to try again."));
  }

  // One tab at a time: two games on one save would overwrite each other's progress. A reload
  // hands the lock over within a moment, so a busy lock is waited for briefly first.
  if (!navigator.locks) {
    console.warn("no Web Locks in this browser: a second tab is not detected");
    start();
    return;
  }
  const wait = new AbortController();
  const timer = setTimeout(() => wait.abort(), 1500);
  const hold = () => new Promise(() => {});  // held for the page's life
  navigator.locks.request("bridal-studio-game", { signal: wait.signal }, () => {
    clearTimeout(timer);
    start();
    return hold();
  }).catch((err) => {
    if (err.name !== "AbortError") {
      console.error(err);
      start();
      return;
    }
    bridal.refused = true;
    notice("Bridal Studio is already running in another tab or window. " +
           "Play there, or close it: this page starts the game then.");
    console.log("game: already running in another tab; waiting for it to close");
    navigator.locks.request("bridal-studio-game", () => {
      bridal.refused = false;
      start();
      return hold();
    });
  });
})();
