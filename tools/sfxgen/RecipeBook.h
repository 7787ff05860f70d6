// Reads the recipe table (content/audio/recipes.json) with the engine's content readers and checks it
// at the door: unknown keys, wrong types, out-of-range numbers and unsafe clip names are errors
// naming the file and the JSON path.
#pragma once
#include "tools/sfxgen/Recipe.h"
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace sfxgen {

class RecipeBook {
  public:
    // Throws engine::ContentError ("<file>: /json/path: <problem>").
    static RecipeBook Load(const std::string& path);
    static RecipeBook Parse(const nlohmann::json& root, const std::string& fileName);

    float sampleRate = 44100.0f;
    std::vector<Recipe> recipes;
};

} // namespace sfxgen
