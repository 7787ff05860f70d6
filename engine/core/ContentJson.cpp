#include "engine/core/ContentJson.h"

#include "engine/core/RegularFile.h"

namespace engine {

nlohmann::json ContentJson::Parse(std::string_view text, const std::string& file) {
    using Json = nlohmann::json;
    // The parser itself keeps its own stack, but every reader after it walks the tree recursively.
    auto depthCap = [&file](int depth, Json::parse_event_t event, Json&) {
        if (depth > MAX_DEPTH &&
            (event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start))
            throw ContentError(file, "", "nested deeper than " + std::to_string(MAX_DEPTH) + " levels");
        return true;
    };
    try {
        return Json::parse(text, depthCap);
    } catch (const Json::exception& e) {
        // Number overflows (1e400) are reported by the parser as out_of_range, not as parse errors.
        throw ContentError(file, "", std::string("not valid JSON: ") + e.what());
    }
}

nlohmann::json ContentJson::Load(const std::string& file) {
    RegularFile::Result read = RegularFile::Read(file, MAX_FILE_SIZE);
    if (!read.ok()) throw ContentError(file, "", "cannot be read (" + read.problem + ")");
    return Parse(std::string_view(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()), file);
}

} // namespace engine
