// Encodes MS-NRBF records, little-endian, into a byte buffer. Knows the record layouts, not the objects;
// NrbfRecordWriter decides what to write and with which ids.
#pragma once
#include "game/persistence/NrbfClassInfo.h"
#include "game/persistence/NrbfPrimitiveType.h"
#include "game/persistence/NrbfRecordType.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Tarn {

class NrbfWriter {
  public:
    void SerializationHeader(int32_t rootId);
    void BinaryLibrary(int32_t libraryId, std::string_view name);
    // ClassInfo, MemberTypeInfo and the library id of `info`; the member values follow.
    void ClassWithMembersAndTypes(int32_t objectId, const NrbfClassInfo& info);
    // Another object of a class whose full record has object id `metadataId`; the member values follow.
    void ClassWithId(int32_t objectId, int32_t metadataId);
    void MemberReference(int32_t idRef);
    void ObjectNull();
    // The `length` element values follow.
    void ArraySinglePrimitive(int32_t objectId, int32_t length, NrbfPrimitiveType elementType);
    void MessageEnd();

    void Int32(int32_t v);
    void Single(float v);
    void Boolean(bool v);
    void LengthPrefixedString(std::string_view s);

    std::vector<uint8_t>& bytes() { return out_; }

  private:
    void Record(NrbfRecordType type) { out_.push_back(static_cast<uint8_t>(type)); }
    void Byte(uint8_t b) { out_.push_back(b); }
    void UInt32(uint32_t v);

    std::vector<uint8_t> out_;
};

} // namespace Tarn
