// A designer-set object template, by content path ("effects/Death"); loaded on first use.
#pragma once
#include <string>

namespace engine {

class Template;

struct TemplateRef {
    std::string path;
    explicit operator bool() const { return !path.empty(); }
    // The loaded template, empty when the file is missing or broken.
    const Template& Get() const;
    bool operator==(const TemplateRef&) const = default;
};

} // namespace engine
