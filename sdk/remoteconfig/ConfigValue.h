// One configuration value as the service holds it (a JSON scalar), with typed reads. A read that does
// not fit the type throws std::invalid_argument (not a number, a fraction for an integer) or
// std::out_of_range (beyond 64 bits); a key nobody set reads as the static value: 0, false, "".
#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace sdk {

enum class ValueSource { StaticValue, DefaultValue, RemoteValue };

class ConfigValue {
  public:
    ConfigValue() = default;
    ConfigValue(std::string key, nlohmann::json value, ValueSource source)
        : key_(std::move(key)), value_(std::move(value)), source_(source) {}

    ValueSource Source() const { return source_; }
    long long LongValue() const;
    double DoubleValue() const;
    bool BooleanValue() const;
    std::string StringValue() const;

  private:
    std::string key_;
    nlohmann::json value_;
    ValueSource source_ = ValueSource::StaticValue;
};

} // namespace sdk
