// Checks the values of a record just loaded against their sound ranges. A value outside its range
// (or not finite) becomes the nearest sound one, or the record's own default where there is no
// nearest (an unknown enumerator, NaN), with one log line per value; the record notes it was repaired
// so that the caller writes it back.
#pragma once
#include "engine/core/EnumInfo.h"
#include "engine/core/Log.h"

#include <cmath>
#include <string>

namespace Tarn {

class RecordRepair {
  public:
    explicit RecordRepair(const char* record) : record_(record) {}

    bool repaired() const { return repaired_; }

    // `marker` (-1 unless said) stands for a value never set; it takes the default without a complaint.
    template <class T> void Unset(const char* member, T& value, T fallback, T marker = T(-1)) {
        if (value == marker) Set(member, value, fallback, false);
    }
    template <class T> void Range(const char* member, T& value, T lo, T hi, T fallback) {
        if constexpr (std::is_floating_point_v<T>) {
            if (!std::isfinite(value)) return Set(member, value, fallback, true);
        }
        if (value < lo) Set(member, value, lo, true);
        if (value > hi) Set(member, value, hi, true);
    }
    template <class E> void Enum(const char* member, E& value, E fallback) {
        for (auto& [known, name] : engine::EnumInfo<E>::Entries())
            if (known == value) return;
        Set(member, value, fallback, true);
    }

  private:
    template <class T> void Set(const char* member, T& value, T to, bool complain) {
        if (complain)
            engine::Log::Warning("{}.{} holds {}; using {}", record_, member, Text(value), Text(to));
        value = to;
        repaired_ = true;
    }
    template <class T> static std::string Text(T v) {
        if constexpr (std::is_enum_v<T>)
            return std::to_string(static_cast<long long>(v));
        else
            return fmt::format("{}", v);
    }

    const char* record_;
    bool repaired_ = false;
};

} // namespace Tarn
