// How the game's records map to MS-NRBF classes: ids, the library, and each member's binary type.
// A record lists its members once, in declaration order:
//   static constexpr const char* NRBF_NAME = "Tarn.PlayerData";
//   template <class V> static void Members(V& v) { v.Member("CURRENT_LEVEL", &PlayerData::CURRENT_LEVEL); }
#pragma once
#include "game/persistence/IntArray.h"
#include "game/persistence/NrbfClassInfo.h"
#include "game/persistence/NrbfTypeName.h"

#include <cstdint>
#include <type_traits>

namespace Tarn {

template <class T>
concept NrbfRecord = requires {
    T::NRBF_NAME;
};

class NrbfSchema {
  public:
    // The library (assembly) name our classes live in; written and expected on reading.
    static constexpr const char* LIBRARY_NAME =
        "Norix, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    // Ids as the save files' format numbers them: the root first, then its library, then the rest in order.
    static constexpr int32_t ROOT_ID = 1;
    static constexpr int32_t LIBRARY_ID = 2;
    // The save files' format stores an enumeration as a class of its type with this one Int32 member.
    static constexpr const char* ENUM_VALUE_MEMBER = "value__";

    template <class M> static NrbfMemberType MemberType() {
        static_assert(sizeof(int) == 4, "records store int as Int32");
        if constexpr (std::is_same_v<M, int>)
            return Primitive(NrbfPrimitiveType::Int32);
        else if constexpr (std::is_same_v<M, float>)
            return Primitive(NrbfPrimitiveType::Single);
        else if constexpr (std::is_same_v<M, bool>)
            return Primitive(NrbfPrimitiveType::Boolean);
        else if constexpr (std::is_same_v<M, IntArray>)
            return {NrbfBinaryType::PrimitiveArray, NrbfPrimitiveType::Int32, "", 0};
        else {
            static_assert(std::is_enum_v<M> || NrbfRecord<M>, "no binary type for this member");
            return {NrbfBinaryType::Class, NrbfPrimitiveType::Int32, NrbfTypeName<M>::value, LIBRARY_ID};
        }
    }

    // The class record metadata of a record or enumeration type.
    template <class T> static const NrbfClassInfo& ClassInfo() {
        static const NrbfClassInfo info = Build<T>();
        return info;
    }

  private:
    static NrbfMemberType Primitive(NrbfPrimitiveType t) { return {NrbfBinaryType::Primitive, t, "", 0}; }

    struct Collector {
        NrbfClassInfo& info;
        template <class C, class M> void Member(const char* name, M C::*) {
            info.memberNames.push_back(name);
            info.memberTypes.push_back(MemberType<M>());
        }
    };

    template <class T> static NrbfClassInfo Build() {
        NrbfClassInfo info;
        info.name = NrbfTypeName<T>::value;
        info.libraryId = LIBRARY_ID;
        if constexpr (std::is_enum_v<T>) {
            static_assert(sizeof(T) == 4, "enumerations are stored as Int32");
            info.memberNames = {ENUM_VALUE_MEMBER};
            info.memberTypes = {Primitive(NrbfPrimitiveType::Int32)};
        } else {
            Collector collector{info};
            T::Members(collector);
        }
        return info;
    }
};

} // namespace Tarn
