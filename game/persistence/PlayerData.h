// The progress record: frontier level, gold total and number of plays. -1 marks a value never set.
#pragma once

namespace Tarn {

class PlayerData {
  public:
    static constexpr const char* NRBF_NAME = "Tarn.PlayerData";

    int CURRENT_LEVEL = -1;
    int TOTAL_GOLDS = -1;
    int TOTAL_PLAY = -1;

    template <class V> static void Members(V& v) {
        v.Member("CURRENT_LEVEL", &PlayerData::CURRENT_LEVEL);
        v.Member("TOTAL_GOLDS", &PlayerData::TOTAL_GOLDS);
        v.Member("TOTAL_PLAY", &PlayerData::TOTAL_PLAY);
    }

    bool operator==(const PlayerData&) const = default;
};

} // namespace Tarn
