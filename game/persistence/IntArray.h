// An int array with the sharing the save files' format gives arrays: null when missing, and two holders of
// the same pointer see each other's changes.
#pragma once
#include <memory>
#include <vector>

namespace Tarn {

using IntArray = std::shared_ptr<std::vector<int>>;

inline IntArray MakeIntArray(std::vector<int> values) {
    return std::make_shared<std::vector<int>>(std::move(values));
}

} // namespace Tarn
