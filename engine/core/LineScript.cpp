/*
 * Splits a script into numbered lines and words for a caller's handler, and offers the file
 * loading, quoting and number parsing that go with it. Read keeps one Line and refills it, and its
 * text is a view into the script, so a handler that wants to keep anything has to copy it.
 */
#include "engine/core/LineScript.h"

#include "engine/core/RegularFile.h"

#include <charconv>
#include <cmath>

namespace engine {

std::optional<std::string> LineScript::Read(std::string_view text, const Handler& handle) {
    Line line;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        ++line.number;
        line.text = text.substr(start, end - start);
        start = end + 1;
        if (size_t hash = line.text.find('#'); hash != std::string_view::npos)
            line.text = line.text.substr(0, hash);
        line.words.clear();
        for (size_t at = 0; at < line.text.size();) {
            // Carriage return counts as a blank, so files with Windows line ends give the same
            // words.
            at = line.text.find_first_not_of(" \t\r\v\f", at);
            if (at == std::string_view::npos) break;
            size_t stop = line.text.find_first_of(" \t\r\v\f", at);
            if (stop == std::string_view::npos) stop = line.text.size();
            line.words.emplace_back(line.text.substr(at, stop - at));
            at = stop;
        }
        if (line.words.empty()) continue;
        if (std::string fault = handle(line); !fault.empty())
            return "line " + std::to_string(line.number) + ": " + fault;
    }
    return std::nullopt;
}

std::optional<std::string> LineScript::Load(const std::string& path, std::string& error) {
    RegularFile::Result file = RegularFile::Read(path, MAX_FILE_SIZE);
    if (!file.ok()) {
        error = "cannot be read (" + file.problem + ")";
        return std::nullopt;
    }
    return file.text();
}

std::string LineScript::Excerpt(std::string_view text) {
    if (text.size() <= EXCERPT_LENGTH) return std::string(text);
    return std::string(text.substr(0, EXCERPT_LENGTH)) + "...";
}

bool LineScript::ParseInt(const std::string& word, long long& out, long long lo, long long hi) {
    long long v = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    // The end check refuses "12x", where parsing stops after 12. A failure leaves out untouched,
    // so a caller's default survives.
    if (ec != std::errc() || end != word.data() + word.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}

bool LineScript::ParseFloat(const std::string& word, double& out, double lo, double hi) {
    double v = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    // The finite test is needed because from_chars accepts "nan", and a NaN would pass both range
    // comparisons.
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(v) || v < lo || v > hi)
        return false;
    out = v;
    return true;
}

} // namespace engine
