/*
 * Pins the save records' stream format from both sides: the bytes NrbfRecordWriter produces and
 * the streams NrbfRecordReader takes or refuses. The layout tests compare written bytes with
 * sequences counted out by hand, so a mistake shared by writer and reader still shows. The typed
 * round trips then send a sample of each record type through both. The remaining tests build
 * foreign streams with Bytes, or alter the writer's output in one place, to fix where tolerance
 * ends and NrbfError begins.
 */
#include "game/persistence/ButtonPosititonsData.h"
#include "game/persistence/DefaultData.h"
#include "game/persistence/NrbfRecordReader.h"
#include "game/persistence/NrbfRecordWriter.h"
#include "game/persistence/PlayerData.h"
#include "game/persistence/RemoteConfigsData.h"
#include "tests/game/persistence/NrbfHandLayouts.h"
#include "tests/game/persistence/NrbfTestBytes.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

namespace {

using namespace Tarn;
using norix_test::Bytes;
using norix_test::Preamble;

// Laid out by hand from the record descriptions of the format documentation.
TEST(NrbfRecordLayout, PlayerDataIsByteExact) {
    // Integers are little-endian, so the leading class record reads as type 05, object id 1, name,
    // then a member count of 3.
    Bytes expected = Preamble();
    expected.Hex("05 01 00 00 00").Str(15, "Tarn.PlayerData").Hex("03 00 00 00");
    expected.Str(13, "CURRENT_LEVEL").Str(11, "TOTAL_GOLDS").Str(10, "TOTAL_PLAY");
    expected.Hex("00 00 00"); // three primitives
    expected.Hex("08 08 08"); // Int32 each
    // The library id, 2, closes the class description; the values follow with no tags of their
    // own, in the order of the names above.
    expected.Hex("02 00 00 00");
    // 12 is 0C, 250 is FA, and -1 in two's complement is four FF bytes.
    expected.Hex("0C 00 00 00  FA 00 00 00  FF FF FF FF");
    expected.Hex("0B");
    EXPECT_EQ(NrbfRecordWriter::Write(PlayerData{12, 250, -1}), expected.get());
}

// Array by member reference (id 3) written after the root; the enumeration inline with id -4.
TEST(NrbfRecordLayout, RemoteConfigsDataIsByteExact) {
    RemoteConfigsData d;
    // Members not set here keep their defaults, so a changed default in RemoteConfigsData also
    // breaks this comparison.
    d.INTERSTITIAL_ADS_DURATION = 30;
    d.RATE_SCREEN_SHOW = MakeIntArray({5, 20, 35});
    d.WATCH_ADS_COUNT_FOR_DEATH_CONTINUE = 1;
    EXPECT_EQ(NrbfRecordWriter::Write(d), norix_test::FirstLaunchRemoteConfigsBytes());
}

// A null array is an object-null record and takes no id: the enumeration becomes -3.
TEST(NrbfRecordLayout, NullArrayTakesNoId) {
    RemoteConfigsData d;
    d.RATE_SCREEN_SHOW = nullptr;
    const auto bytes = NrbfRecordWriter::Write(d);
    // The null record 0A must be followed at once by the enumeration's class record 05, whose id
    // FD FF FF FF is -3. With an array in place the same enumeration would have id -4.
    const std::vector<uint8_t> enumRecord{0x0A, 0x05, 0xFD, 0xFF, 0xFF, 0xFF};
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), enumRecord.begin(), enumRecord.end()), bytes.end());
    EXPECT_EQ(NrbfRecordReader::Read<RemoteConfigsData>(bytes).RATE_SCREEN_SHOW, nullptr);
}

// The first SV2 carries its class's members and types (id -3); the other five refer to it by id.
TEST(NrbfRecordLayout, LaterNestedRecordsReuseTheFirstClassRecord) {
    const auto bytes = NrbfRecordWriter::Write(ButtonPosititonsData{});
    // Record type 05, id -3, then the name with its length 8.
    const std::vector<uint8_t> first{0x05, 0xFD, 0xFF, 0xFF, 0xFF, 8, 'T', 'a', 'r', 'n', '.', 'S', 'V', '2'};
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), first.begin(), first.end()), bytes.end());
    // Six SV2 values take the ids -3 to -8. The five later ones are short records: type 01, their
    // own id, then -3 as the id of the class they reuse. For -4 the id bytes are FC FF FF FF, so
    // only the lowest byte varies in the loop.
    for (int8_t id = -4; id >= -8; --id) {
        const std::vector<uint8_t> byId{0x01, static_cast<uint8_t>(id), 0xFF, 0xFF, 0xFF, 0xFD, 0xFF, 0xFF,
                                        0xFF};
        EXPECT_NE(std::search(bytes.begin(), bytes.end(), byId.begin(), byId.end()), bytes.end()) << int(id);
    }
}

// Left undefined on purpose of the type list: a record type added to Records without a
// specialisation here fails to compile.
template <class T> struct Sample;
template <> struct Sample<DefaultData> {
    static DefaultData Get() {
        DefaultData d;
        d.VERSION = 3;
        d.IS_SOUND_ON = false;
        d.CAMERA_ZOOM = 5.5f;
        d.CAMERA_HEIGHT_OFFSET = -1.25f;
        d.CONTROL_TYPE = Constants::ControlType::SWIPE;
        d.SWIPE_SENSITIVITY = 15;
        d.IS_HELP_SCREEN_1_SHOWED = true;
        d.IS_RATE_US_COMPLETE = true;
        d.RATE_SCREEN_SHOW_INDEX = 2;
        return d;
    }
};
template <> struct Sample<PlayerData> {
    static PlayerData Get() { return {59, -40, 123456}; }
};
// Mixes negative, fractional and zero coordinates with both values of the flag, so that swapped
// members or positions do not compare equal.
template <> struct Sample<ButtonPosititonsData> {
    static ButtonPosititonsData Get() {
        return {{-600, 100, true},   {-300, 100, true}, {600, 100, true},
                {-612.5f, 88, true}, {0, 0, false},     {1, -1, true}};
    }
};
// Four array entries instead of the three in the layout test, and a negative count, show that
// neither length nor sign is fixed by the format code.
template <> struct Sample<RemoteConfigsData> {
    static RemoteConfigsData Get() {
        RemoteConfigsData d;
        d.INTERSTITIAL_ADS_DURATION = 45;
        d.MIN_PLAY_COUNT_FOR_INTERSTITAL_SHOW = -7;
        d.RATE_SCREEN_SHOW = MakeIntArray({10, 30, 50, 70});
        d.DIFFICULTY = Constants::DifficultyLevel::HARD;
        d.WATCH_ADS_COUNT_FOR_DEATH_CONTINUE = 0;
        return d;
    }
};

template <class T> class NrbfRoundTrip : public testing::Test {};
using Records = testing::Types<DefaultData, PlayerData, ButtonPosititonsData, RemoteConfigsData>;
TYPED_TEST_SUITE(NrbfRoundTrip, Records);

// Relies on the records' own operator==, so a member left out of that comparison would not be
// checked here.
TYPED_TEST(NrbfRoundTrip, NonDefaultValuesComeBack) {
    const TypeParam sample = Sample<TypeParam>::Get();
    // A sample equal to the default record would let a reader that fills in nothing pass the test.
    ASSERT_FALSE(sample == TypeParam{});
    EXPECT_TRUE(NrbfRecordReader::Read<TypeParam>(NrbfRecordWriter::Write(sample)) == sample);
}

// The appended bytes are a whole second stream, as an overwrite without truncation could leave
// behind. Reading has to stop at the first end record, 0B.
TYPED_TEST(NrbfRoundTrip, StaleBytesAfterTheMessageEndAreIgnored) {
    auto bytes = NrbfRecordWriter::Write(Sample<TypeParam>::Get());
    const auto longer = NrbfRecordWriter::Write(Sample<RemoteConfigsData>::Get());
    bytes.insert(bytes.end(), longer.begin(), longer.end());
    EXPECT_TRUE(NrbfRecordReader::Read<TypeParam>(bytes) == Sample<TypeParam>::Get());
}

// Another writer may number inline value types positively and write each one in full, and put a
// library record just before a nested class: all are valid streams of the same record.
TEST(NrbfRecordReader, AcceptsOtherValidIdsAndClassRecordForms) {
    Bytes b = Preamble();
    // The root class has id 10 here, where the writer uses 1.
    b.Hex("05 0A 00 00 00").Str(15, "Tarn.PlayerData").Hex("03 00 00 00");
    b.Str(13, "CURRENT_LEVEL")
        .Str(11, "TOTAL_GOLDS")
        .Str(10, "TOTAL_PLAY")
        .Hex("00 00 00 08 08 08 02 00 00 00");
    b.I32(4).I32(5).I32(6).Hex("0B");
    std::vector<uint8_t> bytes = b.get();
    // Byte 0 is the header's record type and bytes 1 to 4 the root id, lowest byte first, so one
    // byte is enough to make the header agree with the class record.
    bytes[1] = 0x0A; // the header names root 10
    // The extra parentheses keep the commas inside the braces from splitting the macro's argument.
    EXPECT_TRUE((NrbfRecordReader::Read<PlayerData>(bytes) == PlayerData{4, 5, 6}));

    Bytes buttons;
    buttons.Hex("00 01 00 00 00 FF FF FF FF 01 00 00 00 00 00 00 00");
    buttons.Hex("0C 07 00 00 00").Str(0x3C, "Norix, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
    buttons.Hex("05 01 00 00 00").Str(25, "Tarn.ButtonPosititonsData").Hex("06 00 00 00");
    buttons.Str(12, "LEFT_DEFAULT").Str(13, "RIGHT_DEFAULT").Str(12, "JUMP_DEFAULT");
    buttons.Str(12, "LEFT_CURRENT").Str(13, "RIGHT_CURRENT").Str(12, "JUMP_CURRENT");
    // Six members of class type. Each needs extra type information, a class name and a library id,
    // which the loop below adds before the root's own library id.
    buttons.Hex("04 04 04 04 04 04");
    for (int i = 0; i < 6; ++i)
        buttons.Str(8, "Tarn.SV2").I32(7);
    buttons.I32(7);
    for (int i = 0; i < 6; ++i) {
        // A second library record with the same text but id 8 comes before the fourth value. The
        // values from there on name library 8 although the root declared library 7 for them, so
        // libraries have to match by their text and not by id.
        if (i == 3)
            buttons.Hex("0C 08 00 00 00")
                .Str(0x3C, "Norix, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
        // Each value has a positive id, 20 to 25, and repeats the full class description: two
        // Single members and one Boolean.
        buttons.Hex("05").I32(20 + i).Str(8, "Tarn.SV2").I32(3).Str(1, "x").Str(1, "y").Str(7, "IsSaved");
        buttons.Hex("00 00 00 0B 0B 01").I32(i < 3 ? 7 : 8);
        buttons.I32(0x3F800000).I32(0x40000000).Hex(i % 2 ? "01" : "00"); // 1.0f, 2.0f
    }
    buttons.Hex("0B");
    const auto read = NrbfRecordReader::Read<ButtonPosititonsData>(buttons.get());
    // The flag is set for odd positions: the first value, position 0, has it clear and the last,
    // position 5, has it set.
    EXPECT_EQ(read.LEFT_DEFAULT, (SV2{1, 2, false}));
    EXPECT_EQ(read.JUMP_CURRENT, (SV2{1, 2, true}));
}

// One text substitution in a valid stream. Equal lengths keep the length prefixes right, so the
// stream still decodes and the changed name is the one thing to object to.
struct Foreign {
    const char* name;
    const char* find;    // text in our own stream
    const char* replace; // of the same length
    const char* error;
};

const Foreign kForeign[] = {
    {"OtherClass", "Tarn.PlayerData", "Tarn.PlayerDatb",
     "class Tarn.PlayerDatb where Tarn.PlayerData belongs"},
    {"OtherMember", "TOTAL_GOLDS", "TOTAL_GOLDZ", "members of Tarn.PlayerData differ"},
    {"OtherLibrary", "Norix, Version=1.0.0.0", "Norix, Version=2.0.0.0", "from another library"},
};

class NrbfRecordForeign : public testing::TestWithParam<Foreign> {};

TEST_P(NrbfRecordForeign, IsRefused) {
    auto bytes = NrbfRecordWriter::Write(PlayerData{1, 2, 3});
    std::string text(bytes.begin(), bytes.end());
    // Replaces the first occurrence. If the text is not in the stream, find returns npos and
    // replace throws out_of_range, so a stale case fails instead of passing unnoticed.
    text.replace(text.find(GetParam().find), std::strlen(GetParam().find), GetParam().replace);
    try {
        NrbfRecordReader::Read<PlayerData>(std::vector<uint8_t>(text.begin(), text.end()));
        FAIL() << "accepted";
    } catch (const NrbfError& e) {
        // The message is checked as well, so that a refusal for some other reason does not count.
        EXPECT_NE(std::string(e.what()).find(GetParam().error), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NrbfRecordForeign, testing::ValuesIn(kForeign),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NrbfRecordReader, RefusesAMemberOfAnotherType) {
    auto bytes = NrbfRecordWriter::Write(PlayerData{1, 2, 3});
    // The three Int32 type codes with the first byte of library id 2 behind them, which pins the
    // match to the end of the type list.
    const std::vector<uint8_t> types{0x08, 0x08, 0x08, 0x02};
    auto at = std::search(bytes.begin(), bytes.end(), types.begin(), types.end());
    ASSERT_NE(at, bytes.end());
    // UInt32 is as wide as Int32, so the values would still line up; the declared type alone must
    // cause the refusal.
    at[1] = 0x0F; // TOTAL_GOLDS as UInt32
    EXPECT_THROW(NrbfRecordReader::Read<PlayerData>(bytes), NrbfError);
}

TEST(NrbfRecordReader, RefusesOtherRecordsAndTheVectors) {
    const auto player = NrbfRecordWriter::Write(PlayerData{1, 2, 3});
    EXPECT_THROW(NrbfRecordReader::Read<DefaultData>(player), NrbfError);
    // A missing vector file makes TestVector throw a plain runtime_error, which fails the
    // expectation rather than passing as a refusal.
    for (const char* file : {"primitives.dat", "primitive_arrays.dat", "font_enum.dat"})
        EXPECT_THROW(NrbfRecordReader::Read<PlayerData>(norix_test::TestVector(file)), NrbfError) << file;
}

} // namespace
