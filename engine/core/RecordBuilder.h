// Field lists: one entry per designer field, bound to a member pointer. Serves loading and saving.
#pragma once
#include "engine/core/FieldTraits.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Type-erased access to one field. The void pointer passed to read and write must point to an
// object of the Owner type the list was built for, since nothing checks it at run time.
struct FieldInfo {
    std::string name;
    std::function<void(void*, const JsonValue&, FieldContext&)> read;
    std::function<Json(const void*, FieldContext&)> write;
};

// Reads a JSON object into fields; unknown keys are errors.
void ReadFields(const std::vector<FieldInfo>& fields, void* self, const JsonValue& j, FieldContext& ctx,
                const std::vector<std::string>& reservedKeys = {});
Json WriteFields(const std::vector<FieldInfo>& fields, const void* self, FieldContext& ctx);

template <class Owner> class FieldListBuilder {
  public:
    // Keeps a reference, so the vector must outlive the builder.
    explicit FieldListBuilder(std::vector<FieldInfo>& fields) : fields_(fields) {}

    template <class C, class M> FieldListBuilder& Field(const char* name, M C::*member) {
        static_assert(std::is_base_of_v<C, Owner>, "the field must belong to this type or a base");
        fields_.push_back(FieldInfo{name,
                                    [member](void* self, const JsonValue& j, FieldContext& ctx) {
                                        // The cast goes to Owner, not to C: the pointer started as
                                        // an Owner, and a base may lie at another address inside
                                        // it.
                                        FieldTraits<M>::Read(static_cast<Owner*>(self)->*member, j, ctx);
                                    },
                                    [member](const void* self, FieldContext& ctx) {
                                        return FieldTraits<M>::Write(static_cast<const Owner*>(self)->*member,
                                                                     ctx);
                                    }});
        return *this;
    }

  protected:
    std::vector<FieldInfo>& fields_;
};

template <class R> class RecordBuilder : public FieldListBuilder<R> {
  public:
    using FieldListBuilder<R>::FieldListBuilder;
    // The list is built on the first call, by running R::Describe on a temporary builder, and
    // shared afterwards; the language makes that first initialization thread-safe.
    static const std::vector<FieldInfo>& Fields() {
        static const std::vector<FieldInfo> fields = [] {
            std::vector<FieldInfo> f;
            RecordBuilder<R> b(f);
            R::Describe(b);
            return f;
        }();
        return fields;
    }
};

// Gives each Record type its own field traits, so a record used as a field of another record is
// read and written by recursion through its own list.
template <Record R> struct FieldTraits<R> {
    static void Read(R& r, const JsonValue& j, FieldContext& ctx) {
        ReadFields(RecordBuilder<R>::Fields(), &r, j, ctx);
    }
    static Json Write(const R& r, FieldContext& ctx) {
        return WriteFields(RecordBuilder<R>::Fields(), &r, ctx);
    }
};

} // namespace engine
