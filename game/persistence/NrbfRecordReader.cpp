/*
 * Checks decoded class records against the schema and resolves member values that point to other
 * objects of doc_. CheckClass runs before the members of the root or a nested record are read,
 * because the header's templates then take values purely by position. A mismatch throws NrbfError,
 * so the caller gets a whole record or none.
 */
#include "game/persistence/NrbfRecordReader.h"

#include "game/persistence/NrbfError.h"

namespace Tarn {

namespace {

// Compares only what the binary type uses. The schema fills primitive with Int32 for class members
// too, where it means nothing, and library ids are left to CheckClass.
bool SameType(const NrbfMemberType& found, const NrbfMemberType& expected) {
    if (found.binaryType != expected.binaryType) return false;
    switch (expected.binaryType) {
    case NrbfBinaryType::Primitive:
    case NrbfBinaryType::PrimitiveArray:
        return found.primitive == expected.primitive;
    case NrbfBinaryType::Class:
        return found.className == expected.className;
    default:
        return true;
    }
}

} // namespace

void NrbfRecordReader::CheckClass(const NrbfObject& object, const NrbfClassInfo& expected) const {
    if (object.kind != NrbfObject::Kind::Class)
        throw NrbfError("no class record where " + expected.name + " belongs");
    const NrbfClassInfo& found = *object.classInfo;
    if (found.name != expected.name)
        throw NrbfError("class " + found.name + " where " + expected.name + " belongs");
    if (!found.libraryId || !IsOurLibrary(*found.libraryId))
        throw NrbfError("class " + found.name + " is from another library");
    // Count and order must match as well, since values are later taken by a running index, not by
    // name.
    if (found.memberNames != expected.memberNames)
        throw NrbfError("the members of " + found.name + " differ");
    for (size_t i = 0; i < expected.memberTypes.size(); ++i) {
        const NrbfMemberType& t = found.memberTypes[i];
        if (!SameType(t, expected.memberTypes[i]))
            throw NrbfError("member " + found.memberNames[i] + " of " + found.name + " has another type");
        if (t.binaryType == NrbfBinaryType::Class && !IsOurLibrary(t.libraryId))
            throw NrbfError("member " + found.memberNames[i] + " of " + found.name +
                            " is from another library");
    }
}

// Ids are numbered by the stream, so the library is matched by its name; an id the document
// doesn't know counts as foreign.
bool NrbfRecordReader::IsOurLibrary(int32_t libraryId) const {
    const std::string* name = doc_.LibraryName(libraryId);
    return name && *name == NrbfSchema::LIBRARY_NAME;
}

const NrbfObject& NrbfRecordReader::Referenced(const NrbfValue& value) const {
    const auto* ref = std::get_if<NrbfObjectRef>(&value);
    if (!ref) throw NrbfError("missing object where a class belongs");
    return *doc_.Find(ref->id); // every reference resolves: the reader checked them all
}

IntArray NrbfRecordReader::ReadIntArray(const NrbfValue& value) const {
    // A null member is valid here, unlike in Referenced: the writer stores an empty IntArray
    // pointer as a null.
    if (std::holds_alternative<NrbfNull>(value)) return nullptr;
    const auto* ref = std::get_if<NrbfObjectRef>(&value);
    if (!ref) throw NrbfError("an int array member holds a primitive");
    const NrbfObject& object = *doc_.Find(ref->id);
    // Settling the element type here keeps the std::get<int32_t> below from throwing.
    if (object.kind != NrbfObject::Kind::PrimitiveArray || object.elementType != NrbfPrimitiveType::Int32)
        throw NrbfError("an int array member refers to something else");
    auto array = std::make_shared<std::vector<int>>();
    array->reserve(object.elements.size());
    for (const NrbfPrimitive& e : object.elements)
        array->push_back(std::get<int32_t>(e));
    return array;
}

} // namespace Tarn
