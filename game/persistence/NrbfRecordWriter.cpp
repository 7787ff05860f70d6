/*
 * Splits int arrays in two: the member gets a fresh id and a reference at once, while the array
 * waits in arrays_ until the root record is complete.
 */
#include "game/persistence/NrbfRecordWriter.h"

namespace Tarn {

// A null member takes no id.
void NrbfRecordWriter::WriteArrayMember(const IntArray& array) {
    if (!array) {
        out_.ObjectNull();
        return;
    }
    int32_t id = nextId_++;
    out_.MemberReference(id);
    arrays_.emplace_back(id, array);
}

void NrbfRecordWriter::WriteReferencedArrays() {
    // Entries go out in the order their ids were taken.
    for (const auto& [id, array] : arrays_) {
        out_.ArraySinglePrimitive(id, static_cast<int32_t>(array->size()), NrbfPrimitiveType::Int32);
        for (int v : *array)
            out_.Int32(v);
    }
}

} // namespace Tarn
