// The full class name the record files store for each of their types.
#pragma once
#include "game/core/ControlType.h"
#include "game/core/DifficultyLevel.h"

namespace Tarn {

// Records name themselves with NRBF_NAME; enumerations are named here.
template <class T> struct NrbfTypeName { static constexpr const char* value = T::NRBF_NAME; };
template <> struct NrbfTypeName<Constants::ControlType> {
    static constexpr const char* value = "Constants.ControlType";
};
template <> struct NrbfTypeName<Constants::DifficultyLevel> {
    static constexpr const char* value = "Constants.DifficultyLevel";
};

} // namespace Tarn
