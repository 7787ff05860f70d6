/*
 * Appends records to one growing buffer: a type byte, then the fields in stream order, with
 * numbers passing through UInt32 to fix their byte order. Nothing is checked or patched
 * afterwards, so after a class or array header the caller must write exactly the values that
 * header announced, in the same order.
 */
#include "game/persistence/NrbfWriter.h"

#include <bit>

namespace Tarn {

void NrbfWriter::SerializationHeader(int32_t rootId) {
    Record(NrbfRecordType::SerializedStreamHeader);
    Int32(rootId);
    Int32(-1); // header id: no remoting headers
    Int32(1);  // major version
    Int32(0);  // minor version
}

void NrbfWriter::BinaryLibrary(int32_t libraryId, std::string_view name) {
    Record(NrbfRecordType::BinaryLibrary);
    Int32(libraryId);
    LengthPrefixedString(name);
}

void NrbfWriter::ClassWithMembersAndTypes(int32_t objectId, const NrbfClassInfo& info) {
    Record(NrbfRecordType::ClassWithMembersAndTypes);
    Int32(objectId);
    LengthPrefixedString(info.name);
    Int32(static_cast<int32_t>(info.memberNames.size()));
    for (const std::string& name : info.memberNames)
        LengthPrefixedString(name);
    // Type information takes two passes: first one byte for each member, then the extra details of
    // those members that need them. Merging the loops would change the layout.
    for (const NrbfMemberType& t : info.memberTypes)
        Byte(static_cast<uint8_t>(t.binaryType));
    for (const NrbfMemberType& t : info.memberTypes) {
        switch (t.binaryType) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray:
            Byte(static_cast<uint8_t>(t.primitive));
            break;
        case NrbfBinaryType::SystemClass:
            LengthPrefixedString(t.className);
            break;
        case NrbfBinaryType::Class:
            LengthPrefixedString(t.className);
            Int32(t.libraryId);
            break;
        // The remaining binary types carry no extra details, so nothing is written for them.
        default:
            break;
        }
    }
    // The library id must be set, as NrbfSchema does when it builds the info; dereferencing an
    // empty optional is undefined.
    Int32(*info.libraryId); // every class this game writes is in its own library
}

void NrbfWriter::ClassWithId(int32_t objectId, int32_t metadataId) {
    Record(NrbfRecordType::ClassWithId);
    Int32(objectId);
    Int32(metadataId);
}

void NrbfWriter::MemberReference(int32_t idRef) {
    Record(NrbfRecordType::MemberReference);
    Int32(idRef);
}

void NrbfWriter::ObjectNull() {
    Record(NrbfRecordType::ObjectNull);
}

void NrbfWriter::ArraySinglePrimitive(int32_t objectId, int32_t length, NrbfPrimitiveType elementType) {
    Record(NrbfRecordType::ArraySinglePrimitive);
    Int32(objectId);
    Int32(length);
    Byte(static_cast<uint8_t>(elementType));
}

void NrbfWriter::MessageEnd() {
    Record(NrbfRecordType::MessageEnd);
}

void NrbfWriter::Int32(int32_t v) {
    UInt32(static_cast<uint32_t>(v));
}

// Stores the bit pattern, not a converted number: 1.0f is 0x3F800000 and goes out as 00 00 80 3F.
void NrbfWriter::Single(float v) {
    UInt32(std::bit_cast<uint32_t>(v));
}

void NrbfWriter::Boolean(bool v) {
    Byte(v ? 1 : 0);
}

// Length in UTF-8 bytes, 7 bits per byte, low bits first, high bit set while more follow.
void NrbfWriter::LengthPrefixedString(std::string_view s) {
    auto length = static_cast<uint32_t>(s.size());
    // A length of 300 gives AC, its low seven bits with the high bit set, then 02; lengths up to
    // 127 take a single byte.
    while (length >= 0x80) {
        Byte(static_cast<uint8_t>(length | 0x80));
        length >>= 7;
    }
    Byte(static_cast<uint8_t>(length));
    out_.insert(out_.end(), s.begin(), s.end());
}

void NrbfWriter::UInt32(uint32_t v) {
    // Shifting puts the low byte first whatever the byte order of the machine.
    for (int i = 0; i < 4; ++i)
        Byte(static_cast<uint8_t>(v >> (8 * i)));
}

} // namespace Tarn
