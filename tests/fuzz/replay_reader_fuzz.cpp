// Feeds arbitrary text to the replay reader. A refusal is a "line N: ..." message no longer than a
// short excerpt allows; a replay that reads must be bounded (an hour of frames) and must read back
// to the same events from the text it writes. Anything else (a crash, a sanitizer report, an
// exception, a hang) is a finding.
#include "ReplayScript.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto script = ReplayScript::Parse(text, error);
    if (!script) {
        if (error.empty() || error.size() > 200) std::abort();
        return 0;
    }
    if (script->lastFrame > static_cast<long>(script->fps) * ReplayScript::MAX_SECONDS) std::abort();
    for (auto& [frame, events] : script->events)
        if (frame < 0 || frame >= script->lastFrame) std::abort();
    if (script->level < 0) return 0; // a scene replay is written only by hand
    auto again = ReplayScript::Parse(script->Write(), error);
    if (!again || again->events != script->events || again->lastFrame != script->lastFrame) std::abort();
    return 0;
}
