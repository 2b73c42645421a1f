#pragma once

// Names the game's own component types for templates (e.g. "FxCoinProxy"); the engine's come
// from eng::RegisterEngineComponents, which the host calls as it starts. GameApp calls it as
// the boot starts, before the first template loads; tests that load game templates without
// booting call it themselves.
void RegisterGameComponents();
