/*
 * Forwards scene calls to the current Runtime: a load is only requested there, and an active index
 * outside the project's scene list, such as -1, yields an empty name.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Runtime.h"

namespace engine {

void SceneManager::LoadScene(int index) {
    Runtime::Current().RequestScene(index);
}

Scene SceneManager::GetActiveScene() {
    Runtime& rt = Runtime::Current();
    int i = rt.activeSceneIndex();
    const auto& scenes = rt.project().scenes;
    std::string name = i >= 0 && i < static_cast<int>(scenes.size()) ? scenes[static_cast<size_t>(i)] : "";
    return {i, name};
}

int SceneManager::sceneCount() {
    return static_cast<int>(Runtime::Current().project().scenes.size());
}

} // namespace engine
