// Reads one record back from an MS-NRBF stream, checking that the root and every nested object
// carry the class name, library, member names and member types this build expects. Object ids may
// be any valid ones (positive or negative for inline value types); a nested class record may come
// with its members and types or by class id. Anything else fails with NrbfError.
#pragma once
#include "game/persistence/NrbfDocument.h"
#include "game/persistence/NrbfError.h"
#include "game/persistence/NrbfReader.h"
#include "game/persistence/NrbfSchema.h"

#include <span>
#include <string>

namespace Tarn {

class NrbfRecordReader {
  public:
    template <NrbfRecord T> static T Read(std::span<const uint8_t> bytes) {
        const NrbfDocument doc = NrbfReader::Read(bytes);
        NrbfRecordReader reader(doc);
        T record;
        reader.ReadClass(*doc.Find(doc.rootId), record);
        return record;
    }

  private:
    explicit NrbfRecordReader(const NrbfDocument& doc) : doc_(doc) {}

    template <class T> struct Values {
        NrbfRecordReader& reader;
        const NrbfObject& object;
        T& out;
        size_t index = 0;
        template <class C, class M> void Member(const char*, M C::*member) {
            reader.ReadValue(object.members[index++], out.*member);
        }
    };

    template <class T> void ReadClass(const NrbfObject& object, T& out) {
        CheckClass(object, NrbfSchema::ClassInfo<T>());
        if constexpr (std::is_enum_v<T>) {
            out = static_cast<T>(Primitive<int32_t>(object.members[0]));
        } else {
            Values<T> values{*this, object, out};
            T::Members(values);
        }
    }

    template <class M> void ReadValue(const NrbfValue& value, M& out) {
        if constexpr (std::is_same_v<M, int>)
            out = Primitive<int32_t>(value);
        else if constexpr (std::is_same_v<M, float>)
            out = Primitive<float>(value);
        else if constexpr (std::is_same_v<M, bool>)
            out = Primitive<bool>(value);
        else if constexpr (std::is_same_v<M, IntArray>)
            out = ReadIntArray(value);
        else
            ReadClass(Referenced(value), out);
    }

    template <class P> static P Primitive(const NrbfValue& value) {
        const auto* primitive = std::get_if<NrbfPrimitive>(&value);
        const P* p = primitive ? std::get_if<P>(primitive) : nullptr;
        if (!p) throw NrbfError("member value of the wrong type");
        return *p;
    }

    void CheckClass(const NrbfObject& object, const NrbfClassInfo& expected) const;
    bool IsOurLibrary(int32_t libraryId) const;
    const NrbfObject& Referenced(const NrbfValue& value) const;
    IntArray ReadIntArray(const NrbfValue& value) const;

    const NrbfDocument& doc_;
};

} // namespace Tarn
