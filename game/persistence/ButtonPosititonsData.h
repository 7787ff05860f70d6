// Layout of the three on-screen buttons: as first laid out (DEFAULT) and as the user moved them (CURRENT).
#pragma once
#include "game/persistence/SV2.h"

namespace Tarn {

class ButtonPosititonsData {
  public:
    static constexpr const char* NRBF_NAME = "Tarn.ButtonPosititonsData";

    SV2 LEFT_DEFAULT;
    SV2 RIGHT_DEFAULT;
    SV2 JUMP_DEFAULT;
    SV2 LEFT_CURRENT;
    SV2 RIGHT_CURRENT;
    SV2 JUMP_CURRENT;

    template <class V> static void Members(V& v) {
        v.Member("LEFT_DEFAULT", &ButtonPosititonsData::LEFT_DEFAULT);
        v.Member("RIGHT_DEFAULT", &ButtonPosititonsData::RIGHT_DEFAULT);
        v.Member("JUMP_DEFAULT", &ButtonPosititonsData::JUMP_DEFAULT);
        v.Member("LEFT_CURRENT", &ButtonPosititonsData::LEFT_CURRENT);
        v.Member("RIGHT_CURRENT", &ButtonPosititonsData::RIGHT_CURRENT);
        v.Member("JUMP_CURRENT", &ButtonPosititonsData::JUMP_CURRENT);
    }

    // A position that is not finite is forgotten (the button goes back to its laid-out place).
    bool Repair();

    bool operator==(const ButtonPosititonsData&) const = default;
};

} // namespace Tarn
