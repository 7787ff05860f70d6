// The progress record: frontier level, gold total and number of plays. The in-class values are those
// of a first launch; -1 in a stored file marks a value never set.
#pragma once

namespace Tarn {

class PlayerData {
  public:
    static constexpr const char* NRBF_NAME = "Tarn.PlayerData";

    int CURRENT_LEVEL = 0; // 0 ... LEVEL_COUNT (all completed)
    int TOTAL_GOLDS = 0;   // >= 0
    int TOTAL_PLAY = 0;    // >= 0

    template <class V> static void Members(V& v) {
        v.Member("CURRENT_LEVEL", &PlayerData::CURRENT_LEVEL);
        v.Member("TOTAL_GOLDS", &PlayerData::TOTAL_GOLDS);
        v.Member("TOTAL_PLAY", &PlayerData::TOTAL_PLAY);
    }

    // Brings loaded values into their ranges (see RecordRepair); true when one changed.
    bool Repair();

    bool operator==(const PlayerData&) const = default;
};

} // namespace Tarn
