/*
 * Turns layer names into bits through the current runtime's project; without a runtime the mask is
 * empty, not the all-layers default.
 */
#include "engine/core/LayerMask.h"

#include "engine/core/Runtime.h"

namespace engine {

LayerMask LayerMask::GetMask(std::initializer_list<std::string> names) {
    LayerMask m{0};
    if (!Runtime::HasCurrent()) return m;
    for (auto& n : names) {
        int i = Runtime::Current().project().LayerIndex(n);
        if (i >= 0) m.value |= 1u << i;
    }
    return m;
}

} // namespace engine
