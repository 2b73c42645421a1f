// Unit tests under node: the program sees the process's environment (shards, HOME, TMPDIR), as
// on the desktop; emscripten gives it a made-up one otherwise.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  for (var k in process.env) ENV[k] = process.env[k];
});
