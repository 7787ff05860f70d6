#include "engine/core/ContentJson.h"

#include "engine/core/RegularFile.h"

// The reader's internal stack adds to its null pointer before its first allocation, which the
// undefined-behaviour sanitizer reports on every parse; that one check is off for the reader's own code.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((no_sanitize("pointer-overflow"))), apply_to = function)
#endif
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#if defined(__clang__)
#pragma clang attribute pop
#endif

#include <algorithm>
#include <charconv>
#include <vector>

namespace engine {

namespace {

using Json = nlohmann::json;

// Builds the tree from the reader's events, refusing anything nested deeper than the cap: the reader
// keeps its own stack, but every reader of the tree after it walks it recursively. Numbers keep the
// kinds the tree's own parser gives them: a whole number without a sign is unsigned.
class CappedTree : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, CappedTree> {
  public:
    bool tooDeep = false;

    Json Take() { return std::move(root_); }

    bool Null() { return Value(nullptr); }
    bool Bool(bool v) { return Value(v); }
    bool numberOutOfRange = false;
    // Numbers arrive as their checked text and are converted here, correctly rounded (the reader's own
    // conversion misbehaves on some zero mantissas): whole numbers stay whole while they fit.
    bool RawNumber(const char* s, rapidjson::SizeType length, bool) {
        const char* end = s + length;
        if (std::find_if(s, end, [](char c) { return c == '.' || c == 'e' || c == 'E'; }) == end) {
            if (*s == '-') {
                Json::number_integer_t v;
                if (std::from_chars(s, end, v).ec == std::errc()) return Value(v);
            } else {
                Json::number_unsigned_t v;
                if (std::from_chars(s, end, v).ec == std::errc()) return Value(v);
            }
        }
        double v;
        auto [ptr, ec] = std::from_chars(s, end, v);
        if (ec == std::errc::result_out_of_range && IsTiny(s, end)) return Value(*s == '-' ? -0.0 : 0.0);
        if (ec != std::errc() || ptr != end) {
            numberOutOfRange = true;
            return false;
        }
        return Value(v);
    }
    bool String(const char* s, rapidjson::SizeType length, bool) { return Value(std::string(s, length)); }
    bool Key(const char* s, rapidjson::SizeType length, bool) {
        key_ = &(*open_.back())[std::string(s, length)];
        return true;
    }
    bool StartObject() { return Open(Json::value_t::object); }
    bool EndObject(rapidjson::SizeType) { return Close(); }
    bool StartArray() { return Open(Json::value_t::array); }
    bool EndArray(rapidjson::SizeType) { return Close(); }

  private:
    // Out of range with a negative exponent: too small for a double, so zero, as the tree parser reads it.
    static bool IsTiny(const char* s, const char* end) {
        const char* e = std::find_if(s, end, [](char c) { return c == 'e' || c == 'E'; });
        return e != end && e + 1 != end && e[1] == '-';
    }

    // Where the next value goes: the root, the member just keyed, or the end of the open list.
    template <class V> Json* Place(V&& v) {
        if (open_.empty()) {
            root_ = Json(std::forward<V>(v));
            return &root_;
        }
        if (open_.back()->is_array()) {
            open_.back()->emplace_back(std::forward<V>(v));
            return &open_.back()->back();
        }
        *key_ = Json(std::forward<V>(v));
        return key_;
    }
    template <class V> bool Value(V&& v) {
        Place(std::forward<V>(v));
        return true;
    }
    bool Open(Json::value_t type) {
        if (open_.size() > static_cast<size_t>(ContentJson::MAX_DEPTH)) {
            tooDeep = true;
            return false;
        }
        open_.push_back(Place(type));
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    Json root_;
    std::vector<Json*> open_;
    Json* key_ = nullptr;
};

std::string Where(std::string_view text, size_t offset) {
    offset = std::min(offset, text.size());
    const size_t line = 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + offset, '\n'));
    const size_t lineStart = text.rfind('\n', offset == 0 ? 0 : offset - 1);
    const size_t column =
        lineStart == std::string_view::npos || offset == 0 ? offset + 1 : offset - lineStart;
    return " at line " + std::to_string(line) + ", column " + std::to_string(column);
}

} // namespace

nlohmann::json ContentJson::Parse(std::string_view text, const std::string& file) {
    CappedTree tree;
    rapidjson::MemoryStream in(text.data(), text.size());
    rapidjson::Reader reader;
    // Numbers as text, well-formed UTF-8 only, and the reader's own stack rather than recursion.
    constexpr unsigned kFlags = rapidjson::kParseNumbersAsStringsFlag |
                                rapidjson::kParseValidateEncodingFlag | rapidjson::kParseIterativeFlag;
    rapidjson::ParseResult result = reader.Parse<kFlags>(in, tree);
    if (tree.tooDeep)
        throw ContentError(file, "", "nested deeper than " + std::to_string(MAX_DEPTH) + " levels");
    if (tree.numberOutOfRange)
        throw ContentError(file, "", "not valid JSON: a number out of range" + Where(text, result.Offset()));
    if (result.IsError())
        throw ContentError(file, "",
                           std::string("not valid JSON: ") + rapidjson::GetParseError_En(result.Code()) +
                               Where(text, result.Offset()));
    // The reader takes a NUL byte for the end of the text; anything after it is refused too.
    if (in.Tell() != text.size())
        throw ContentError(file, "", "not valid JSON: a NUL byte in the text" + Where(text, in.Tell()));
    return tree.Take();
}

nlohmann::json ContentJson::Load(const std::string& file) {
    RegularFile::Result read = RegularFile::Read(file, MAX_FILE_SIZE);
    if (!read.ok()) throw ContentError(file, "", "cannot be read (" + read.problem + ")");
    return Parse(std::string_view(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()), file);
}

} // namespace engine
