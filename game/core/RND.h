// Uniform random helpers on the engine's shared generator (seedable with --seed).
#pragma once
#include "engine/core/EnumInfo.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Random.h"

#include <vector>

namespace Game {

class RND {
  public:
    // In [v1, v2], or [v1, v2) when isIncludeV2 is false.
    static int GetInt(int v1, int v2, bool isIncludeV2 = true);
    // In [v1, v2], both ends included.
    static float GetFloat(float v1, float v2);
    // In [0, 1] times multiple.
    static float Value(float multiple = 1.0f);
    // A point inside the unit circle.
    static engine::Vector2 Vector2();
    // A point inside the unit sphere; flat (z = 0) when axisZEnable is false.
    static engine::Vector3 V3(bool axisZEnable = true);

    // Valid for enumerations numbered from 0 without gaps.
    template <engine::NamedEnum T> static T GetEnum() {
        int count = static_cast<int>(engine::EnumInfo<T>::Entries().size());
        return static_cast<T>(GetInt(0, count, false));
    }

    // An element (not its index) of a non-empty list.
    template <class T> static const T& GetListIndex(const std::vector<T>& list) {
        return list[static_cast<size_t>(GetInt(0, static_cast<int>(list.size()), false))];
    }

    // Removes random elements in place until `lenght` remain; the rest keep their order.
    template <class T> static std::vector<T>& GetList(std::vector<T>& list, int lenght) {
        while (static_cast<int>(list.size()) > lenght && !list.empty())
            list.erase(list.begin() + GetInt(0, static_cast<int>(list.size()), false));
        return list;
    }
};

} // namespace Game
