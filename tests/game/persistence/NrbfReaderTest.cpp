/*
 * Feeds complete byte streams to NrbfReader::Read and checks either the document it returns or the
 * reason it gives for refusing. The good streams are test vectors, from which the tests start at
 * rootId and walk the members, each holding a primitive or a reference to be looked up by id in
 * the document. The bad streams are put together by hand, mostly on top of a valid header and
 * library, so that the one defect that follows decides the error.
 */
#include "game/persistence/NrbfReader.h"

#include "game/persistence/NrbfError.h"
#include "tests/game/persistence/NrbfTestBytes.h"

#include <gtest/gtest.h>

namespace {

using namespace Tarn;
using norix_test::Bytes;
using norix_test::TestVector;

// Follows a member that refers to another object. A member holding a primitive makes std::get
// throw, and an index past the end makes at throw, so a wrong shape fails the test instead of
// reading garbage.
const NrbfObject& Member(const NrbfDocument& doc, const NrbfObject& object, size_t i) {
    const auto& ref = std::get<NrbfObjectRef>(object.members.at(i));
    return *doc.Find(ref.id);
}

// Unwraps two variants, first the member and then the primitive. P must be the exact stored type:
// asking for int32_t where the stream held an int16_t throws rather than converts, so each use
// checks the type as well as the value.
template <class P> P PrimitiveMember(const NrbfObject& object, size_t i) {
    return std::get<P>(std::get<NrbfPrimitive>(object.members.at(i)));
}

// Streams written by the format's reference serializer into files that already held longer content: the
// reader stops at the message end.
TEST(NrbfReaderVectors, PrimitivesHoldEachPrimitiveType) {
    const auto bytes = TestVector("primitives.dat");
    const NrbfDocument doc = NrbfReader::Read(bytes);
    // The size counts the bytes up to and including the end marker 0x0B, so the last counted byte
    // is that marker and the rest of the file is leftover content.
    EXPECT_LT(doc.size, bytes.size());
    EXPECT_EQ(bytes[doc.size - 1], 0x0B);
    const NrbfObject& root = *doc.Find(doc.rootId);
    EXPECT_EQ(root.classInfo->name, "TestData.Primitives");
    EXPECT_EQ(*doc.LibraryName(*root.classInfo->libraryId),
              "Program, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    // Fatal on failure, because the checks below index up to member 13.
    ASSERT_EQ(root.members.size(), 14u);
    EXPECT_EQ(root.classInfo->memberNames[0], "bool_v");
    EXPECT_EQ(root.classInfo->memberNames[13], "timespan_v");
    EXPECT_EQ(PrimitiveMember<bool>(root, 0), true);
    EXPECT_EQ(PrimitiveMember<uint8_t>(root, 1), 75);
    EXPECT_EQ(PrimitiveMember<int8_t>(root, 2), -39);
    EXPECT_EQ(PrimitiveMember<int16_t>(root, 3), -30754);
    EXPECT_EQ(PrimitiveMember<uint16_t>(root, 4), 61937);
    EXPECT_EQ(PrimitiveMember<int32_t>(root, 5), -2019964829);
    EXPECT_EQ(PrimitiveMember<uint32_t>(root, 6), 4082738291u);
    EXPECT_EQ(PrimitiveMember<int64_t>(root, 7), -9122372936854775843LL);
    EXPECT_EQ(PrimitiveMember<uint64_t>(root, 8), 17446744973709521615ULL);
    EXPECT_EQ(PrimitiveMember<float>(root, 9), 745.01f);
    EXPECT_EQ(PrimitiveMember<double>(root, 10), 829.0192);
    // Compared as text because the value has 28 digits, more than a double can hold.
    EXPECT_EQ(PrimitiveMember<NrbfDecimal>(root, 11).text, "4310865659943.575646355933126");
    EXPECT_TRUE(std::holds_alternative<NrbfDateTime>(std::get<NrbfPrimitive>(root.members[12])));
    EXPECT_TRUE(std::holds_alternative<NrbfTimeSpan>(std::get<NrbfPrimitive>(root.members[13])));
}

TEST(NrbfReaderVectors, PrimitiveArraysFollowTheRootByReference) {
    const NrbfDocument doc = NrbfReader::Read(TestVector("primitive_arrays.dat"));
    const NrbfObject& root = *doc.Find(doc.rootId);
    EXPECT_EQ(root.classInfo->name, "TestData.PrimitiveArrays");
    ASSERT_EQ(root.members.size(), 14u);
    // Listed in the order of the root's members, since the loop pairs expected[i] with member i.
    const NrbfPrimitiveType expected[] = {
        NrbfPrimitiveType::Boolean,  NrbfPrimitiveType::Byte,    NrbfPrimitiveType::SByte,
        NrbfPrimitiveType::Int16,    NrbfPrimitiveType::UInt16,  NrbfPrimitiveType::Int32,
        NrbfPrimitiveType::UInt32,   NrbfPrimitiveType::Int64,   NrbfPrimitiveType::UInt64,
        NrbfPrimitiveType::Single,   NrbfPrimitiveType::Double,  NrbfPrimitiveType::Decimal,
        NrbfPrimitiveType::DateTime, NrbfPrimitiveType::TimeSpan};
    for (size_t i = 0; i < 14; ++i) {
        SCOPED_TRACE(root.classInfo->memberNames[i]);
        // Going through Member also proves that the array is held by reference and not inside the
        // root.
        const NrbfObject& array = Member(doc, root, i);
        ASSERT_EQ(array.kind, NrbfObject::Kind::PrimitiveArray);
        EXPECT_EQ(array.elementType, expected[i]);
        EXPECT_EQ(array.elements.size(), 5u);
    }
    // The format declares decimal, date and time-span arrays as system classes by name.
    EXPECT_EQ(root.classInfo->memberTypes[11].binaryType, NrbfBinaryType::SystemClass);
    EXPECT_EQ(root.classInfo->memberTypes[11].className, "System.Decimal[]");
    const NrbfObject& bools = Member(doc, root, 0);
    const NrbfObject& ints = Member(doc, root, 5);
    const NrbfObject& floats = Member(doc, root, 9);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(std::get<bool>(bools.elements[i]), i % 2 == 0);
        EXPECT_EQ(std::get<int32_t>(ints.elements[i]), i);
        // The expected value comes from a float addition that may round, for example 10.827 + 4
        // for the last element, so the comparison allows a few units in the last place.
        EXPECT_FLOAT_EQ(std::get<float>(floats.elements[i]), 10.827f + static_cast<float>(i));
    }
}

TEST(NrbfReaderVectors, EnumMembersAreInlineClassesWithNegativeIds) {
    const NrbfDocument doc = NrbfReader::Read(TestVector("font_enum.dat"));
    const NrbfObject& root = *doc.Find(doc.rootId);
    EXPECT_EQ(root.classInfo->name, "System.Drawing.Font");
    const NrbfObject& name = Member(doc, root, 0);
    EXPECT_EQ(name.kind, NrbfObject::Kind::String);
    EXPECT_EQ(name.string, "Segoe UI");
    EXPECT_EQ(PrimitiveMember<float>(root, 1), 16.0f);
    // Names the root member that holds the enumeration, its type and the number expected in
    // value__.
    struct Enum {
        size_t member;
        const char* type;
        int32_t value;
    };
    for (const Enum& e :
         {Enum{2, "System.Drawing.FontStyle", 1}, Enum{3, "System.Drawing.GraphicsUnit", 2}}) {
        SCOPED_TRACE(e.type);
        // Although the enumeration is written inside the root, the reader files it as an object of
        // its own, so it is reached through a reference like any other.
        const NrbfObject& value = Member(doc, root, e.member);
        EXPECT_LT(value.id, 0);
        EXPECT_EQ(value.classInfo->name, e.type);
        EXPECT_EQ(value.classInfo->memberNames, std::vector<std::string>{"value__"});
        EXPECT_EQ(PrimitiveMember<int32_t>(value, 0), e.value);
        // The type name appears twice, in the root's member description and in the inline class,
        // and both must agree.
        EXPECT_EQ(root.classInfo->memberTypes[e.member].className, e.type);
    }
}

// Every proper prefix of a real stream is refused, and cleanly.
TEST(NrbfReaderVectors, EveryTruncationIsAnError) {
    for (const char* file : {"primitives.dat", "primitive_arrays.dat", "font_enum.dat"}) {
        const auto bytes = TestVector(file);
        // The limit is the end of the message, not of the file: a cut inside the leftover bytes
        // would still contain a whole message and be accepted.
        const size_t size = NrbfReader::Read(bytes).size;
        // Runs from the empty stream to the one that lacks only its end marker.
        for (size_t n = 0; n < size; ++n)
            EXPECT_THROW(NrbfReader::Read(std::span(bytes).first(n)), NrbfError) << file << " cut at " << n;
    }
}

// A header and one library; the cases below append what follows.
Bytes Start() {
    Bytes b;
    // The header names object 1 as the root and gives version 1.0, and the library gets id 2. No
    // end marker is added, so a case that needs a finished stream appends 0B itself.
    b.Hex("00").I32(1).I32(-1).I32(1).I32(0).Hex("0C").I32(2).Str(1, "L");
    return b;
}

// A stream with a single defect, and a piece of text that only needs to occur somewhere in the
// message.
struct Malformed {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* error; // part of the message
};

// The lengths are chosen to exceed different limits. FF FF FF FF 0F carries seven bits per byte
// and gives 0xFFFFFFFF, too large for a signed 32-bit length. FF FF 01 gives 127 + 16256 + 16384 =
// 32767, a legal length with only two bytes behind it. The huge array and member counts must be
// refused by comparing them with the bytes left, before memory is reserved for them.
std::vector<Malformed> MalformedStreams() {
    return {
        {"Empty", {}, "stream ends early"},
        {"NotAHeader", Bytes().Hex("05 01 00 00 00").get(), "no serialization header"},
        {"OtherVersion", Bytes().Hex("00").I32(1).I32(-1).I32(2).I32(0).Hex("0B").get(), "version"},
        {"NoMessageEnd", Start().get(), "stream ends early"},
        {"RootMissing", Start().Hex("0B").get(), "root object is missing"},
        {"UnsupportedRecord", Start().Hex("07").get(), "unsupported record type 7"},
        {"HugeArray", Start().Hex("0F").I32(1).I32(0x7FFFFFFF).Hex("08 0B").get(),
         "array longer than the stream"},
        {"NegativeArray", Start().Hex("0F").I32(1).I32(-1).Hex("08 0B").get(), "negative array length"},
        {"HugeMemberCount", Start().Hex("05").I32(1).Str(1, "C").I32(0x7FFFFFFF).Hex("0B").get(),
         "count larger than the stream"},
        {"StringLengthTooLong", Start().Hex("06").I32(1).Hex("FF FF FF FF 0F").get(),
         "string length out of range"},
        {"StringPastTheEnd", Start().Hex("06").I32(1).Hex("FF FF 01 41 0B").get(), "stream ends early"},
        {"UnknownLibrary", Start().Hex("05").I32(1).Str(1, "C").I32(0).I32(9).Hex("0B").get(),
         "unknown library"},
        {"UnknownBinaryType", Start().Hex("05").I32(1).Str(1, "C").I32(1).Str(1, "m").Hex("09").get(),
         "unknown binary type"},
        {"StringAsPrimitive", Start().Hex("05").I32(1).Str(1, "C").I32(1).Str(1, "m").Hex("00 12").get(),
         "unknown primitive type"},
        {"BooleanOfTwo",
         Start().Hex("05").I32(1).Str(1, "C").I32(1).Str(1, "m").Hex("00 01").I32(2).Hex("02 0B").get(),
         "boolean"},
        {"DanglingReference",
         Start()
             .Hex("05")
             .I32(1)
             .Str(1, "C")
             .I32(1)
             .Str(1, "m")
             .Hex("07 08")
             .I32(2)
             .Hex("09")
             .I32(5)
             .Hex("0B")
             .get(),
         "reference to missing object 5"},
        {"ClassIdWithoutClass", Start().Hex("01").I32(1).I32(7).Hex("0B").get(),
         "refers to no earlier class"},
        {"DuplicateId", Start().Hex("06").I32(1).Str(1, "a").Hex("06").I32(1).Str(1, "b").Hex("0B").get(),
         "object id used twice"},
    };
}

// Runs once for each malformed stream, so one accepted stream does not hide the others.
class NrbfReaderMalformed : public testing::TestWithParam<Malformed> {};

TEST_P(NrbfReaderMalformed, IsRefusedWithAReason) {
    const Malformed& m = GetParam();
    try {
        NrbfReader::Read(m.bytes);
        // FAIL returns from the test instead of throwing, so the handler below does not swallow
        // it. An exception of another type is not caught here and fails the test as well.
        FAIL() << "accepted";
    } catch (const NrbfError& e) {
        // Matching the reason guards against a stream being refused for something other than its
        // intended defect.
        EXPECT_NE(std::string(e.what()).find(m.error), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NrbfReaderMalformed, testing::ValuesIn(MalformedStreams()),
                         [](const auto& info) { return std::string(info.param.name); });

// Each level is a class whose one member is the next level's class, written inline.
TEST(NrbfReader, DeepNestingIsRefusedNotRecursedInto) {
    // The ids run -1, -2, -3 and so on, so no id is repeated and the duplicate check cannot fire
    // first. Each round leaves its class waiting for a member, which the next round supplies. The
    // stream stops after 1000 levels without an end marker, so a reader with no depth limit would
    // get as far as a different error, or run out of stack.
    Bytes b = Start();
    for (int depth = 0; depth < 1000; ++depth)
        b.Hex("05").I32(-depth - 1).Str(1, "C").I32(1).Str(1, "m").Hex("04").Str(1, "C").I32(2).I32(2);
    try {
        NrbfReader::Read(b.get());
        FAIL() << "accepted";
    } catch (const NrbfError& e) {
        // Only the depth message counts, since this unfinished stream would be refused in the end
        // anyway.
        EXPECT_NE(std::string(e.what()).find("nested too deeply"), std::string::npos) << e.what();
    }
}

} // namespace
