// Record streams laid out by hand from the record descriptions of the format documentation.
#pragma once
#include "tests/game/persistence/NrbfTestBytes.h"

namespace norix_test {

// Header (root 1, header -1, version 1.0) and our library as id 2.
inline Bytes Preamble() {
    Bytes b;
    b.Hex("00 01 00 00 00 FF FF FF FF 01 00 00 00 00 00 00 00");
    b.Hex("0C 02 00 00 00").Str(0x3C, "Norix, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
    return b;
}

// The remote configuration of a first launch: 30, 3, [5, 20, 35], NORMAL, 1. The array is a member
// reference (id 3) to an array record after the root; the enumeration is inline with id -4.
inline std::vector<uint8_t> FirstLaunchRemoteConfigsBytes() {
    Bytes b = Preamble();
    b.Hex("05 01 00 00 00").Str(22, "Tarn.RemoteConfigsData").Hex("05 00 00 00");
    b.Str(25, "INTERSTITIAL_ADS_DURATION").Str(35, "MIN_PLAY_COUNT_FOR_INTERSTITAL_SHOW");
    b.Str(16, "RATE_SCREEN_SHOW").Str(10, "DIFFICULTY").Str(34, "WATCH_ADS_COUNT_FOR_DEATH_CONTINUE");
    b.Hex("00 00 07 04 00");                                                      // binary types
    b.Hex("08 08 08").Str(25, "Constants.DifficultyLevel").Hex("02 00 00 00 08"); // additional infos
    b.Hex("02 00 00 00");                                                         // library
    b.Hex("1E 00 00 00  03 00 00 00");                                            // 30, 3
    b.Hex("09 03 00 00 00");                                                      // member reference
    b.Hex("05 FC FF FF FF").Str(25, "Constants.DifficultyLevel").Hex("01 00 00 00").Str(7, "value__");
    b.Hex("00 08 02 00 00 00  03 00 00 00"); // one Int32 member, library, NORMAL
    b.Hex("01 00 00 00");                    // 1
    b.Hex("0F 03 00 00 00 03 00 00 00 08  05 00 00 00 14 00 00 00 23 00 00 00");
    b.Hex("0B");
    return b.get();
}

} // namespace norix_test
