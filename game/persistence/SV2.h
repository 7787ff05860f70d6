// A stored 2D position (a value type, written inline in its record); IsSaved tells it has been stored.
#pragma once

namespace Tarn {

class SV2 {
  public:
    static constexpr const char* NRBF_NAME = "Tarn.SV2";

    float x = 0;
    float y = 0;
    bool IsSaved = false;

    SV2() = default;
    SV2(float x, float y, bool v) : x(x), y(y), IsSaved(v) {}

    template <class V> static void Members(V& v) {
        v.Member("x", &SV2::x);
        v.Member("y", &SV2::y);
        v.Member("IsSaved", &SV2::IsSaved);
    }

    bool operator==(const SV2&) const = default;
};

} // namespace Tarn
