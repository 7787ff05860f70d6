// Scenes by their index in the project settings. Loading takes effect at the end of the frame.
#pragma once
#include <string>

namespace engine {

struct Scene {
    int buildIndex = -1;
    std::string name;
};

class SceneManager {
  public:
    static void LoadScene(int index);
    static Scene GetActiveScene();
    static int sceneCount();
};

} // namespace engine
