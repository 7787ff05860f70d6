#include "engine/input/UrlLauncher.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace engine {

bool UrlLauncher::Launch(const std::string& url) {
    // SDL starts the platform's opener directly with the link as one argument; no shell sees it.
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("Could not open the link: {}", SDL_GetError());
    return false;
}

} // namespace engine
