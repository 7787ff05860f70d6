// Building MS-NRBF streams byte by byte in tests, with string lengths counted by hand.
#pragma once
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace norix_test {

class Bytes {
  public:
    // Space-separated hex bytes: "05 01 00 00 00".
    Bytes& Hex(const std::string& hex) {
        std::istringstream in(hex);
        std::string b;
        while (in >> b)
            out_.push_back(static_cast<uint8_t>(std::stoi(b, nullptr, 16)));
        return *this;
    }
    // A length-prefixed string whose one-byte length the test states, so a miscount fails loudly.
    Bytes& Str(uint8_t length, const std::string& text) {
        if (text.size() != length) throw std::logic_error("miscounted length of \"" + text + "\"");
        out_.push_back(length);
        out_.insert(out_.end(), text.begin(), text.end());
        return *this;
    }
    Bytes& I32(int32_t v) {
        for (int i = 0; i < 4; ++i)
            out_.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    const std::vector<uint8_t>& get() const { return out_; }

  private:
    std::vector<uint8_t> out_;
};

inline std::vector<uint8_t> TestVector(const std::string& name) {
    std::ifstream in(std::string(NORIX_TEST_DATA) + "/nrbf/" + name, std::ios::binary);
    if (!in) throw std::runtime_error("missing test vector " + name);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace norix_test
