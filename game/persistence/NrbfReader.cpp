/*
 * Decodes a byte span holding a serialized object graph into an NrbfDocument. Read checks the
 * header, consumes top-level records until the end mark and then verifies that references lead
 * somewhere. Class members that are not primitives recurse through ReadMemberValue,
 * ReadValueRecord and ReadObject, which stores each object in doc_ under its id. The methods share
 * the cursor pos_, so they must run in exactly the order in which the stream lays out its items.
 * metadata_ keeps class layouts for later records that name only an id. Input that fails a check
 * ends in an NrbfError from Fail.
 */
#include "game/persistence/NrbfReader.h"

#include "game/persistence/NrbfError.h"

#include <bit>
#include <type_traits>

namespace Tarn {

namespace {

// The type comes from a cast of an arbitrary byte, so the test is on the number: 1 to 16 without
// 4, fifteen values for the fifteen cases of ReadPrimitive.
bool IsPrimitiveValueType(NrbfPrimitiveType t) {
    auto v = static_cast<uint8_t>(t);
    return v >= 1 && v <= 16 && v != 4;
}

// Fewest bytes one value of the type takes; bounds array lengths by the bytes left.
size_t MinSize(NrbfPrimitiveType t) {
    switch (t) {
    case NrbfPrimitiveType::Int16:
    case NrbfPrimitiveType::UInt16:
        return 2;
    case NrbfPrimitiveType::Int32:
    case NrbfPrimitiveType::UInt32:
    case NrbfPrimitiveType::Single:
        return 4;
    case NrbfPrimitiveType::Int64:
    case NrbfPrimitiveType::UInt64:
    case NrbfPrimitiveType::Double:
    case NrbfPrimitiveType::TimeSpan:
    case NrbfPrimitiveType::DateTime:
        return 8;
    default:
        return 1;
    }
}

} // namespace

NrbfDocument NrbfReader::Read(std::span<const uint8_t> bytes) {
    NrbfReader reader(bytes);
    reader.ReadHeader();
    reader.ReadRecords();
    // Has to wait until the records are read, because a member may refer to an object that comes
    // later in the stream.
    reader.CheckReferences();
    return std::move(reader.doc_);
}

// Takes 17 bytes: the record type byte and four Int32 values. Only version 1.0 is accepted, since
// the records that follow are read by its layout.
void NrbfReader::ReadHeader() {
    if (Byte() != static_cast<uint8_t>(NrbfRecordType::SerializedStreamHeader))
        Fail("no serialization header");
    doc_.rootId = Int32();
    Int32(); // header id, used by remoting calls only
    int32_t major = Int32();
    int32_t minor = Int32();
    if (major != 1 || minor != 0) Fail("unknown format version");
}

void NrbfReader::ReadRecords() {
    for (;;) {
        auto type = static_cast<NrbfRecordType>(Byte());
        switch (type) {
        case NrbfRecordType::MessageEnd:
            doc_.size = pos_;
            return;
        case NrbfRecordType::BinaryLibrary:
            ReadLibrary();
            break;
        case NrbfRecordType::ClassWithId:
        case NrbfRecordType::SystemClassWithMembersAndTypes:
        case NrbfRecordType::ClassWithMembersAndTypes:
        case NrbfRecordType::BinaryObjectString:
        case NrbfRecordType::ArraySinglePrimitive:
            ReadObject(type, 0);
            break;
        default:
            Fail("unsupported record type " + std::to_string(static_cast<int>(type)));
        }
    }
}

// Nulls and primitives need no lookup. Once this passes, Find on the root id or on a member's
// reference id cannot return null.
void NrbfReader::CheckReferences() const {
    if (!doc_.Find(doc_.rootId)) Fail("the root object is missing");
    for (const auto& [id, object] : doc_.objects)
        for (const NrbfValue& v : object.members)
            if (auto* ref = std::get_if<NrbfObjectRef>(&v); ref && !doc_.Find(ref->id))
                Fail("reference to missing object " + std::to_string(ref->id));
}

void NrbfReader::ReadLibrary() {
    int32_t id = Int32();
    std::string name = LengthPrefixedString();
    if (!doc_.libraries.emplace(id, std::move(name)).second) Fail("library id used twice");
}

int32_t NrbfReader::ReadObject(NrbfRecordType type, int depth) {
    // Top-level records start at 0 and each inline member adds one, so the limit bounds the
    // recursion on the call stack.
    if (depth > MAX_DEPTH) Fail("objects nested too deeply");
    NrbfObject object = type == NrbfRecordType::BinaryObjectString     ? ReadString()
                        : type == NrbfRecordType::ArraySinglePrimitive ? ReadPrimitiveArray()
                                                                       : ReadClass(type, depth);
    int32_t id = object.id;
    if (!doc_.objects.emplace(id, std::move(object)).second) Fail("object id used twice");
    return id;
}

// A ClassWithId record carries only its own id and that of an earlier class record, whose layout
// it shares; the other two kinds bring their own names and types, which are kept for reuse. The
// member values follow, one per declared type.
NrbfObject NrbfReader::ReadClass(NrbfRecordType type, int depth) {
    NrbfObject object;
    object.kind = NrbfObject::Kind::Class;
    if (type == NrbfRecordType::ClassWithId) {
        object.id = Int32();
        auto meta = metadata_.find(Int32());
        if (meta == metadata_.end()) Fail("class id refers to no earlier class record");
        object.classInfo = meta->second;
    } else {
        auto info = std::make_shared<NrbfClassInfo>();
        ReadClassInfo(object, *info);
        ReadMemberTypes(*info);
        if (type == NrbfRecordType::ClassWithMembersAndTypes) {
            info->libraryId = Int32();
            if (!doc_.LibraryName(*info->libraryId)) Fail("class refers to an unknown library");
        }
        // An enclosing class whose members are still being read is not in doc_ yet but is in
        // metadata_, hence both lookups.
        if (doc_.Find(object.id) || metadata_.count(object.id)) Fail("object id used twice");
        // Registered before the members are read, because a member may itself be a ClassWithId
        // record naming this class.
        metadata_[object.id] = info;
        object.classInfo = info;
    }
    const auto& types = object.classInfo->memberTypes;
    object.members.reserve(types.size());
    for (const NrbfMemberType& t : types)
        object.members.push_back(ReadMemberValue(t, depth));
    return object;
}

void NrbfReader::ReadClassInfo(NrbfObject& object, NrbfClassInfo& info) {
    object.id = Int32();
    info.name = LengthPrefixedString();
    // Each name takes at least its one-byte length prefix, so a count above the bytes left is
    // refused before memory is reserved for it.
    int32_t count = Count(1);
    info.memberNames.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        info.memberNames.push_back(LengthPrefixedString());
}

// The stream lists the type bytes of all members first and only then their additional information
// in the same order, hence two passes. String, Object and the object and string array types carry
// none.
void NrbfReader::ReadMemberTypes(NrbfClassInfo& info) {
    const size_t count = info.memberNames.size();
    Need(count);
    info.memberTypes.resize(count);
    for (NrbfMemberType& t : info.memberTypes) {
        uint8_t b = Byte();
        if (b > static_cast<uint8_t>(NrbfBinaryType::PrimitiveArray)) Fail("unknown binary type");
        t.binaryType = static_cast<NrbfBinaryType>(b);
    }
    for (NrbfMemberType& t : info.memberTypes) {
        switch (t.binaryType) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray:
            t.primitive = ReadPrimitiveType();
            break;
        case NrbfBinaryType::SystemClass:
            t.className = LengthPrefixedString();
            break;
        case NrbfBinaryType::Class:
            t.className = LengthPrefixedString();
            t.libraryId = Int32();
            break;
        default:
            break;
        }
    }
}

NrbfObject NrbfReader::ReadString() {
    NrbfObject object;
    object.kind = NrbfObject::Kind::String;
    object.id = Int32();
    object.string = LengthPrefixedString();
    return object;
}

NrbfObject NrbfReader::ReadPrimitiveArray() {
    NrbfObject object;
    object.kind = NrbfObject::Kind::PrimitiveArray;
    object.id = Int32();
    int32_t length = Int32();
    object.elementType = ReadPrimitiveType();
    if (length < 0) Fail("negative array length");
    // The 64-bit product cannot overflow. An Int32 array of length 1000 needs 4000 bytes, so with
    // 3999 left it fails here, before the reserve.
    if (static_cast<uint64_t>(length) * MinSize(object.elementType) > Remaining())
        Fail("array longer than the stream");
    object.elements.reserve(static_cast<size_t>(length));
    for (int32_t i = 0; i < length; ++i)
        object.elements.push_back(ReadPrimitive(object.elementType));
    return object;
}

NrbfValue NrbfReader::ReadMemberValue(const NrbfMemberType& type, int depth) {
    if (type.binaryType == NrbfBinaryType::Primitive) return ReadPrimitive(type.primitive);
    return ReadValueRecord(depth + 1);
}

// A member that is not a primitive is a record of its own: written inline, referenced, or null.
NrbfValue NrbfReader::ReadValueRecord(int depth) {
    // Loops only because library records may precede the value; every other case returns or
    // throws.
    for (;;) {
        auto type = static_cast<NrbfRecordType>(Byte());
        switch (type) {
        case NrbfRecordType::BinaryLibrary: // comes just before the first class of a new library
            ReadLibrary();
            break;
        case NrbfRecordType::MemberReference:
            return NrbfObjectRef{Int32()};
        case NrbfRecordType::ObjectNull:
            return NrbfNull{};
        case NrbfRecordType::MemberPrimitiveTyped:
            return ReadPrimitive(ReadPrimitiveType());
        case NrbfRecordType::ClassWithId:
        case NrbfRecordType::SystemClassWithMembersAndTypes:
        case NrbfRecordType::ClassWithMembersAndTypes:
        case NrbfRecordType::BinaryObjectString:
        case NrbfRecordType::ArraySinglePrimitive:
            return NrbfObjectRef{ReadObject(type, depth)};
        default:
            Fail("unsupported member record type " + std::to_string(static_cast<int>(type)));
        }
    }
}

NrbfPrimitiveType NrbfReader::ReadPrimitiveType() {
    auto type = static_cast<NrbfPrimitiveType>(Byte());
    if (!IsPrimitiveValueType(type)) Fail("unknown primitive type");
    return type;
}

NrbfPrimitive NrbfReader::ReadPrimitive(NrbfPrimitiveType type) {
    switch (type) {
    case NrbfPrimitiveType::Boolean: {
        uint8_t b = Byte();
        if (b > 1) Fail("boolean that is neither 0 nor 1");
        return b == 1;
    }
    case NrbfPrimitiveType::Byte:
        return Byte();
    case NrbfPrimitiveType::Char:
        return NrbfChar{Utf8Char()};
    case NrbfPrimitiveType::Decimal:
        return NrbfDecimal{LengthPrefixedString()};
    case NrbfPrimitiveType::Double:
        return std::bit_cast<double>(Fixed<uint64_t>());
    case NrbfPrimitiveType::Int16:
        return Fixed<int16_t>();
    case NrbfPrimitiveType::Int32:
        return Fixed<int32_t>();
    case NrbfPrimitiveType::Int64:
        return Fixed<int64_t>();
    case NrbfPrimitiveType::SByte:
        return Fixed<int8_t>();
    case NrbfPrimitiveType::Single:
        return std::bit_cast<float>(Fixed<uint32_t>());
    case NrbfPrimitiveType::TimeSpan:
        return NrbfTimeSpan{Fixed<int64_t>()};
    case NrbfPrimitiveType::DateTime:
        return NrbfDateTime{Fixed<uint64_t>()};
    case NrbfPrimitiveType::UInt16:
        return Fixed<uint16_t>();
    case NrbfPrimitiveType::UInt32:
        return Fixed<uint32_t>();
    case NrbfPrimitiveType::UInt64:
        return Fixed<uint64_t>();
    default:
        Fail("not a primitive value type");
    }
}

void NrbfReader::Need(size_t n) const {
    // Compares with what is left instead of adding n to pos_, so a huge n cannot wrap around and
    // pass.
    if (n > Remaining()) Fail("stream ends early");
}

uint8_t NrbfReader::Byte() {
    Need(1);
    return bytes_[pos_++];
}

// Little-endian, whatever the machine.
template <class T> T NrbfReader::Fixed() {
    Need(sizeof(T));
    uint64_t v = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
        v |= static_cast<uint64_t>(bytes_[pos_ + i]) << (8 * i);
    pos_ += sizeof(T);
    // Passing through the unsigned type of the same width restores the sign: the bytes FF FF read
    // as int16_t give 65535 and then -1.
    return static_cast<T>(static_cast<std::make_unsigned_t<T>>(v));
}

// A non-negative count of items of at least `minBytesEach` bytes that all fit in the bytes left.
int32_t NrbfReader::Count(size_t minBytesEach) {
    int32_t count = Int32();
    if (count < 0) Fail("negative count");
    if (static_cast<uint64_t>(count) * minBytesEach > Remaining()) Fail("count larger than the stream");
    return count;
}

// The length is 7 bits per byte, low bits first, at most five bytes; the fifth holds only 3 bits.
std::string NrbfReader::LengthPrefixedString() {
    uint32_t length = 0;
    for (int i = 0; i < 5; ++i) {
        uint8_t b = Byte();
        // Four bytes give 28 bits and three more make 31, so the length stays at or below
        // 2147483647. The test also refuses a fifth byte with its continuation bit set.
        if (i == 4 && b > 0x07) Fail("string length out of range");
        // The bytes AC 02 give 44 plus 2 shifted left by 7, which is 256, so the length is 300.
        length |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
        if ((b & 0x80) == 0) break;
    }
    Need(length);
    std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    return text;
}

std::string NrbfReader::Utf8Char() {
    uint8_t lead = Byte();
    // The lead byte's high bits tell how many bytes follow: E2 matches the third test, so 2. A
    // continuation byte such as 80 matches none and gets 4, the mark for invalid.
    size_t extra = lead < 0x80             ? 0
                   : (lead & 0xE0) == 0xC0 ? 1
                   : (lead & 0xF0) == 0xE0 ? 2
                   : (lead & 0xF8) == 0xF0 ? 3
                                           : 4;
    if (extra == 4) Fail("invalid UTF-8 character");
    Need(extra);
    std::string c(1, static_cast<char>(lead));
    for (size_t i = 0; i < extra; ++i) {
        uint8_t b = bytes_[pos_++];
        if ((b & 0xC0) != 0x80) Fail("invalid UTF-8 character");
        c.push_back(static_cast<char>(b));
    }
    return c;
}

// Never returns, which the callers rely on: code after a failed check assumes the check held. The
// position is where the cursor stands, often just past the faulty item.
void NrbfReader::Fail(const std::string& what) const {
    throw NrbfError(what + " at byte " + std::to_string(pos_));
}

} // namespace Tarn
