// A list kept in the settings store as the JSON text {"list":[...]}.
#pragma once
#include <nlohmann/json.hpp>
#include <vector>

namespace Tarn {

template <class T> class JSonList {
  public:
    std::vector<T> list;
};

template <class T> void to_json(nlohmann::json& j, const JSonList<T>& l) {
    j = nlohmann::json::object();
    j["list"] = l.list;
}

template <class T> void from_json(const nlohmann::json& j, JSonList<T>& l) {
    j.at("list").get_to(l.list);
}

} // namespace Tarn
