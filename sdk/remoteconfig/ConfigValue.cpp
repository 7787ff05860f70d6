/*
 * Converts a JSON scalar to the type the caller asks for, also accepting text that spells the
 * value. Each read first answers a static value with its fixed result, so value_ is looked at only
 * for keys that have been set.
 */
#include "sdk/remoteconfig/ConfigValue.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace sdk {

long long ConfigValue::LongValue() const {
    if (source_ == ValueSource::StaticValue) return 0;
    if (value_.is_number_integer()) {
        // The parser holds non-negative integers as unsigned; without this check
        // 9223372036854775808 would turn negative.
        if (value_.is_number_unsigned() && value_.get<unsigned long long>() > 9223372036854775807ULL)
            throw std::out_of_range("\"" + key_ + "\" is beyond 64 bits");
        return value_.get<long long>();
    }
    if (value_.is_number_float()) {
        double d = value_.get<double>();
        // 5.0 reads as 5, while 5.5 throws. Infinity equals its own trunc, so it needs the
        // isfinite test.
        if (!std::isfinite(d) || d != std::trunc(d))
            throw std::invalid_argument("\"" + key_ + "\" is not a whole number");
        // The limit lies a little under 2^63, about 9.22e18, which keeps the cast below in range.
        if (std::fabs(d) >= 9.2e18) throw std::out_of_range("\"" + key_ + "\" is beyond 64 bits");
        return static_cast<long long>(d);
    }
    if (value_.is_string()) {
        const std::string& s = value_.get_ref<const std::string&>();
        long long v = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (ec == std::errc::result_out_of_range)
            throw std::out_of_range("\"" + key_ + "\" is beyond 64 bits");
        // The whole text must be used: "12abc" stops after 12 and throws, as do "5.0" and " 5".
        if (ec != std::errc() || end != s.data() + s.size() || s.empty())
            throw std::invalid_argument("\"" + key_ + "\" is not a whole number");
        return v;
    }
    throw std::invalid_argument("\"" + key_ + "\" is not a whole number");
}

double ConfigValue::DoubleValue() const {
    if (source_ == ValueSource::StaticValue) return 0;
    if (value_.is_number()) return value_.get<double>();
    if (value_.is_string()) {
        const std::string& s = value_.get_ref<const std::string&>();
        double v = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (ec == std::errc() && end == s.data() + s.size() && !s.empty()) return v;
    }
    throw std::invalid_argument("\"" + key_ + "\" is not a number");
}

bool ConfigValue::BooleanValue() const {
    if (source_ == ValueSource::StaticValue) return false;
    if (value_.is_boolean()) return value_.get<bool>();
    if (value_.is_string()) {
        const std::string& s = value_.get_ref<const std::string&>();
        if (s == "true" || s == "1") return true;
        if (s == "false" || s == "0") return false;
    }
    // An integer other than 0 is true; 1.0 is a float and throws.
    if (value_.is_number_integer()) return value_.get<long long>() != 0;
    throw std::invalid_argument("\"" + key_ + "\" is not a truth value");
}

std::string ConfigValue::StringValue() const {
    if (source_ == ValueSource::StaticValue) return "";
    // Other types come back as their JSON text: 5 gives "5" and true gives "true".
    return value_.is_string() ? value_.get<std::string>() : value_.dump();
}

} // namespace sdk
