#include "StateDigest.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ILevelPanels.h"
#include "game/persistence/PlayerDataControl.h"
#include "game/world/Stone.h"

#include <spdlog/fmt/fmt.h>

std::string StateDigest::Describe(const engine::Runtime& runtime) {
    std::string text = fmt::format("frames {}\n", engine::Time::frameCount);
    text += fmt::format("gold total {}\n", Tarn::PlayerDataControl::Instance()->TotalGolds());
    if (auto* panels = runtime.FindObjectOfType<Game::ILevelPanels>())
        text += fmt::format("gold in level {}\n", panels->CurrentLevelGolds());
    for (const Game::Stone* stone : runtime.FindObjectsOfType<Game::Stone>(true))
        text += fmt::format("stone {} slot {}\n", stone->gameObject().name, stone->PanelUpCollectIndex());
    // Four decimals: below what a real change moves, above the noise of printing.
    // Every object of the world, hidden ones too; the screen's UI is left out (it follows the layout,
    // not the simulation). The player is gone by now: the completion effect marks where he ended.
    for (const auto& object : runtime.objects()) {
        if (object->GetComponent<engine::RectTransform>() || object->GetComponentInParent<engine::Canvas>())
            continue;
        engine::Vector3 p = object->transform().position();
        text += fmt::format("{} ({:.4f}, {:.4f}, {:.4f}){}\n", object->name, p.x, p.y, p.z,
                            object->activeInHierarchy() ? "" : " hidden");
    }
    return text;
}

uint64_t StateDigest::Hash(const std::string& text) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}
