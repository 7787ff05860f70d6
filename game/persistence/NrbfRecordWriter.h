// Writes one record in the save files' binary format: header, library, the root class record
// with its members in declaration order, enumerations and nested value types inline (negative ids,
// the first of each class with members and types, later ones by class id), int arrays as member
// references to array records that follow the root, then the message end.
#pragma once
#include "game/persistence/NrbfSchema.h"
#include "game/persistence/NrbfWriter.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tarn {

class NrbfRecordWriter {
  public:
    template <NrbfRecord T> static std::vector<uint8_t> Write(const T& record) {
        NrbfRecordWriter w;
        w.out_.SerializationHeader(NrbfSchema::ROOT_ID);
        w.out_.BinaryLibrary(NrbfSchema::LIBRARY_ID, NrbfSchema::LIBRARY_NAME);
        w.WriteClass(record, NrbfSchema::ROOT_ID);
        w.WriteReferencedArrays();
        w.out_.MessageEnd();
        return std::move(w.out_.bytes());
    }

  private:
    NrbfRecordWriter() = default;

    template <class T> struct Values {
        NrbfRecordWriter& writer;
        const T& object;
        template <class C, class M> void Member(const char*, M C::*member) {
            writer.WriteValue(object.*member);
        }
    };

    template <class T> void WriteClass(const T& object, int32_t id) {
        const NrbfClassInfo& info = NrbfSchema::ClassInfo<T>();
        auto [first, isNew] = metadataIds_.emplace(info.name, id);
        if (isNew)
            out_.ClassWithMembersAndTypes(id, info);
        else
            out_.ClassWithId(id, first->second);
        if constexpr (std::is_enum_v<T>) {
            out_.Int32(static_cast<int32_t>(object));
        } else {
            Values<T> values{*this, object};
            T::Members(values);
        }
    }

    template <class M> void WriteValue(const M& v) {
        if constexpr (std::is_same_v<M, int>)
            out_.Int32(v);
        else if constexpr (std::is_same_v<M, float>)
            out_.Single(v);
        else if constexpr (std::is_same_v<M, bool>)
            out_.Boolean(v);
        else if constexpr (std::is_same_v<M, IntArray>)
            WriteArrayMember(v);
        else
            WriteClass(v, -(nextId_++)); // enumerations and nested records are value types
    }

    void WriteArrayMember(const IntArray& array);
    void WriteReferencedArrays();

    NrbfWriter out_;
    int32_t nextId_ = NrbfSchema::LIBRARY_ID + 1;
    std::unordered_map<std::string, int32_t> metadataIds_; // class name -> id of its full record
    std::vector<std::pair<int32_t, IntArray>> arrays_;     // referenced, written after the root
};

} // namespace Tarn
