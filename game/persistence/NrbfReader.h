// Decodes an MS-NRBF stream into its objects: libraries, class records (with members and types,
// or by class id), strings, primitive arrays, member references and nulls, up to the message end.
// Bytes after the message end are ignored (old files were overwritten without truncation).
#pragma once
#include "game/persistence/NrbfDocument.h"
#include "game/persistence/NrbfRecordType.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>

namespace Tarn {

class NrbfReader {
  public:
    // Every count and length is checked against the bytes left before anything is allocated, so a
    // damaged or foreign stream fails with NrbfError and never reads or allocates beyond its size.
    static NrbfDocument Read(std::span<const uint8_t> bytes);

  private:
    // Inline objects nest this deep at most; deeper streams are refused rather than recursed into.
    static constexpr int MAX_DEPTH = 32;

    explicit NrbfReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    void ReadHeader();
    void ReadRecords();
    void CheckReferences() const;
    void ReadLibrary();
    int32_t ReadObject(NrbfRecordType type, int depth);
    NrbfObject ReadClass(NrbfRecordType type, int depth);
    void ReadClassInfo(NrbfObject& object, NrbfClassInfo& info);
    void ReadMemberTypes(NrbfClassInfo& info);
    NrbfObject ReadString();
    NrbfObject ReadPrimitiveArray();
    NrbfValue ReadMemberValue(const NrbfMemberType& type, int depth);
    NrbfValue ReadValueRecord(int depth);
    NrbfPrimitiveType ReadPrimitiveType();
    NrbfPrimitive ReadPrimitive(NrbfPrimitiveType type);

    size_t Remaining() const { return bytes_.size() - pos_; }
    void Need(size_t n) const;
    uint8_t Byte();
    template <class T> T Fixed();
    int32_t Int32() { return Fixed<int32_t>(); }
    int32_t Count(size_t minBytesEach);
    std::string LengthPrefixedString();
    std::string Utf8Char();
    [[noreturn]] void Fail(const std::string& what) const;

    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
    NrbfDocument doc_;
    std::unordered_map<int32_t, std::shared_ptr<const NrbfClassInfo>> metadata_; // by defining object id
};

} // namespace Tarn
