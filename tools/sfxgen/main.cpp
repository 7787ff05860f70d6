// sfxgen: renders every recipe of the recipe table into <out>/<name>.wav.
#include "tools/sfxgen/RecipeBook.h"
#include "tools/sfxgen/Renderer.h"
#include "tools/sfxgen/WavWriter.h"
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>

int main(int argc, char** argv) {
    CLI::App app{"Renders the game's sound clips from a recipe table"};
    std::string recipesPath;
    std::string outDir;
    bool quiet = false;
    app.add_option("recipes", recipesPath, "recipe table (JSON)")->required();
    app.add_option("out", outDir, "folder for the WAV files")->required();
    app.add_flag("-q,--quiet", quiet, "print nothing on success");
    // The macro returns from main itself on bad arguments or --help, with CLI11's exit code, so
    // nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    try {
        // Loading comes first, so a table that throws here leaves no output folder behind.
        const auto book = sfxgen::RecipeBook::Load(recipesPath);
        // Creates missing parents too, and an existing folder is not an error.
        std::filesystem::create_directories(outDir);
        const sfxgen::Renderer renderer(book.sampleRate);
        // Each clip is written before the next is rendered, so an exception ends the run but keeps
        // the clips already finished.
        for (const auto& recipe : book.recipes) {
            const auto samples = renderer.Render(recipe);
            const auto path = (std::filesystem::path(outDir) / (recipe.name + ".wav")).string();
            sfxgen::WavWriter::Write(path, samples, static_cast<int>(book.sampleRate));
            if (!quiet)
                std::printf("%-28s %6.2f s%s\n", (recipe.name + ".wav").c_str(), recipe.duration,
                            recipe.loop ? "  loop" : "");
        }
    } catch (const std::exception& e) {
        // Printed even with --quiet, which silences only the per-clip lines; the exit code 1 lets
        // a calling script stop.
        std::fprintf(stderr, "sfxgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
