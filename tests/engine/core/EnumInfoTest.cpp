/*
 * Checks the name tables built by the two enum macros: one names enumerators by their own
 * identifiers, the other by strings given in pairs.
 */
#include "engine/core/EnumInfo.h"

#include <gtest/gtest.h>

namespace enumtest {
// Values with gaps, and a name that is also a macro parameter's.
enum class Sample { First = 0, E = 4, Last = 9 };
enum class Spelled { KeyDown, KeyUp };
} // namespace enumtest

ENGINE_ENUM(enumtest::Sample, First, E, Last)

ENGINE_ENUM_NAMED(enumtest::Spelled, {enumtest::Spelled::KeyDown, "key_down"},
                  {enumtest::Spelled::KeyUp, "key_up"})

namespace {

using enumtest::Sample;
using enumtest::Spelled;

TEST(EnumInfo, EachEnumeratorWrittenOnceIsNamedByItsIdentifierInOrder) {
    using Entries = std::vector<std::pair<Sample, std::string>>;
    // The gaps between the values 0, 4 and 9 must not add entries.
    EXPECT_EQ(engine::EnumInfo<Sample>::Entries(),
              (Entries{{Sample::First, "First"}, {Sample::E, "E"}, {Sample::Last, "Last"}}));
    EXPECT_STREQ(engine::EnumName(Sample::Last), "Last");
    // No enumerator has the value 5. The lookup must then give an empty string and not null, which
    // EXPECT_STREQ tells apart.
    EXPECT_STREQ(engine::EnumName(static_cast<Sample>(5)), "") << "a value with no name";
}

TEST(EnumInfo, NamedPairsKeepTheirContentNames) {
    EXPECT_STREQ(engine::EnumName(Spelled::KeyUp), "key_up");
    EXPECT_EQ(engine::EnumInfo<Spelled>::Entries().size(), 2u);
}

} // namespace
