/*
 * Walks a template's node tree: one lookup follows a slash-separated path of names down from a
 * node, the other counts a subtree. Children are held by value, so a found pointer lasts only
 * while the lists above it stay unchanged.
 */
#include "engine/core/TemplateNode.h"

namespace engine {

const TemplateNode* TemplateNode::Find(const std::string& path) const {
    const TemplateNode* at = this;
    size_t start = 0;
    while (start < path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        start = end + 1;
        // Empty parts and "." stay on the current node, so "./Body" and "Body//" both find "Body".
        if (part.empty() || part == ".") continue;
        const TemplateNode* next = nullptr;
        for (auto& c : at->children)
            if (c.name == part) {
                next = &c;
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

TemplateNode* TemplateNode::Find(const std::string& path) {
    return const_cast<TemplateNode*>(static_cast<const TemplateNode*>(this)->Find(path));
}

size_t TemplateNode::CountNodes() const {
    size_t n = 1;
    for (auto& c : children)
        n += c.CountNodes();
    return n;
}

} // namespace engine
