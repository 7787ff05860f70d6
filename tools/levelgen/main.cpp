// levelgen DESCRIPTION.json OUTPUT.json: builds a level template from its short description.
#include "LevelBuilder.h"

#include "engine/core/ContentJson.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/AtomicFile.h"
#include "game/GameTypes.h"

#include <cstdio>

// Exits with 2 on a wrong argument count, 1 when loading, building or writing throws, and 0 once
// the output is written.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: levelgen DESCRIPTION.json OUTPUT.json\n");
        return 2;
    }
    Game::RegisterGameTypes();
    engine::Runtime runtime;
    try {
        const engine::Json description = engine::ContentJson::Load(argv[1]);
        LevelBuilder builder;
        // The whole text is built before the output path is touched, so a bad description leaves
        // an existing output file as it was.
        std::string text = builder.Build(description, argv[1]).dump(1) + "\n";
        engine::AtomicFile::Write(argv[2], {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    } catch (const std::exception& e) {
        std::fprintf(stderr, "levelgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
