/*
 * Fills the function table from the current SDL context and picks the matching shader header, so
 * Load has to run before ShaderHeader can know about ES.
 */
#include "engine/render/gl/GlApi.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace eng::gl {

bool Api::Load() {
    int profile = 0;
    if (SDL_GL_GetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, &profile) == 0)
        gles = (profile & SDL_GL_CONTEXT_PROFILE_ES) != 0;
// The return leaves Load itself, so the first missing name ends the loading and later entries keep
// their old value.
#define ENG_GL_LOAD(type, name)                                                      \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));                \
    if (!name) {                                                                     \
        Log::Error("OpenGL entry point gl{} is missing: {}", #name, SDL_GetError()); \
        return false;                                                                \
    }
    ENG_GL_FUNCTIONS(ENG_GL_LOAD)
#undef ENG_GL_LOAD
    return true;
}

std::string Api::ShaderHeader() const {
    return gles ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n";
}

}  // namespace eng::gl
