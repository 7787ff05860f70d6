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

// Builds the document from the reader's events, refusing anything nested deeper than the cap: the
// reader keeps its own stack, but every reader of the document after it walks it recursively. A
// whole number without a sign is unsigned, one with a sign signed, as tools reading the same files
// with the tree library see them.
class CappedDocument : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, CappedDocument> {
  public:
    bool tooDeep = false;

    JsonDocument Take() { return std::move(doc_); }

    bool Null() { return Value(JsonValue()); }
    bool Bool(bool v) { return Value(JsonValue::Bool(v)); }
    bool numberOutOfRange = false;
    // Numbers arrive as their checked text and are converted here, correctly rounded (the reader's own
    // conversion misbehaves on some zero mantissas): whole numbers stay whole while they fit.
    bool RawNumber(const char* s, rapidjson::SizeType length, bool) {
        const char* end = s + length;
        if (std::find_if(s, end, [](char c) { return c == '.' || c == 'e' || c == 'E'; }) == end) {
            if (*s == '-') {
                std::int64_t v;
                if (std::from_chars(s, end, v).ec == std::errc()) return Value(JsonValue::Integer(v));
            } else {
                std::uint64_t v;
                if (std::from_chars(s, end, v).ec == std::errc()) return Value(JsonValue::Unsigned(v));
            }
        }
        double v;
        if (FastDouble(s, end, v)) return Value(JsonValue::Float(v));
        auto [ptr, ec] = std::from_chars(s, end, v);
        if (ec == std::errc::result_out_of_range && IsTiny(s, end))
            return Value(JsonValue::Float(*s == '-' ? -0.0 : 0.0));
        if (ec != std::errc() || ptr != end) {
            numberOutOfRange = true;
            return false;
        }
        return Value(JsonValue::Float(v));
    }
    bool String(const char* s, rapidjson::SizeType length, bool) {
        doc_.String({s, length});
        return true;
    }
    bool Key(const char* s, rapidjson::SizeType length, bool) {
        doc_.Key({s, length});
        return true;
    }
    bool StartObject() {
        if (!Deeper()) return false;
        doc_.StartObject();
        return true;
    }
    bool EndObject(rapidjson::SizeType) {
        doc_.EndObject();
        return true;
    }
    bool StartArray() {
        if (!Deeper()) return false;
        doc_.StartArray();
        return true;
    }
    bool EndArray(rapidjson::SizeType) {
        doc_.EndArray();
        return true;
    }

  private:
    // The short decimals content is made of: at most 15 significant digits and a power of ten up to 22
    // are both exact doubles, so one multiplication or division rounds correctly.
    static bool FastDouble(const char* s, const char* end, double& out) {
        static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        const bool negative = *s == '-';
        if (negative) ++s;
        std::uint64_t mantissa = 0;
        int digits = 0, exponent = 0;
        bool isFraction = false;
        for (; s != end && *s != 'e' && *s != 'E'; ++s) {
            if (*s == '.') {
                isFraction = true;
                continue;
            }
            if (mantissa != 0 || *s != '0') ++digits;
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(*s - '0');
            if (isFraction) --exponent;
            if (digits > 15) return false;
        }
        if (s != end) {
            ++s;
            const bool isNegative = *s == '-';
            if (*s == '-' || *s == '+') ++s;
            int e = 0;
            for (; s != end; ++s) {
                e = e * 10 + (*s - '0');
                if (e > 400) return false;
            }
            exponent += isNegative ? -e : e;
        }
        if (exponent < -22 || exponent > 22) return false;
        const double m = static_cast<double>(mantissa);
        out = exponent < 0 ? m / kPow10[-exponent] : m * kPow10[exponent];
        if (negative) out = -out;
        return true;
    }

    // Out of range with a negative exponent: too small for a double, so zero, as the tree parser reads it.
    static bool IsTiny(const char* s, const char* end) {
        const char* e = std::find_if(s, end, [](char c) { return c == 'e' || c == 'E'; });
        return e != end && e + 1 != end && e[1] == '-';
    }

    bool Value(JsonValue v) {
        doc_.Value(v);
        return true;
    }
    bool Deeper() {
        if (doc_.depth() > static_cast<size_t>(ContentJson::MAX_DEPTH)) {
            tooDeep = true;
            return false;
        }
        return true;
    }

    JsonDocument doc_;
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

JsonDocument ContentJson::ParseDocument(std::string_view text, const std::string& file) {
    CappedDocument tree;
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

JsonDocument ContentJson::LoadDocument(const std::string& file) {
    RegularFile::Result read = RegularFile::Read(file, MAX_FILE_SIZE);
    if (!read.ok()) throw ContentError(file, "", "cannot be read (" + read.problem + ")");
    return ParseDocument(
        std::string_view(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()), file);
}

nlohmann::json ContentJson::Parse(std::string_view text, const std::string& file) {
    return ParseDocument(text, file).root().ToTree();
}

nlohmann::json ContentJson::Load(const std::string& file) {
    return LoadDocument(file).root().ToTree();
}

} // namespace engine
