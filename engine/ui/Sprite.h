#pragma once
#include <imgui.h>

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace eng::ui {

// A picture from an atlas folder: RGBA pixels (straight alpha, top row first) and where the
// renderer finds them: a place in the UI atlas texture, or a texture of its own.
struct Sprite {
    std::string key;  // "<pack>/<name>", e.g. "UI/room/reception"
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    ImTextureID texture = nullptr;  // own texture, set by the renderer's uploader
    bool inAtlas = false;           // packed into the UI atlas texture
    glm::vec2 uv0{0.0f};            // top-left
    glm::vec2 uv1{1.0f};            // bottom-right
};

}  // namespace eng::ui
