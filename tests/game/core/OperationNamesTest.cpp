// Game code calls game code by type; what it still calls by operation name (Invoke by name, the
// registry's Call and Send) must name an operation some registered type has, or the call would
// find no receiver at run time.
#include "engine/core/ComponentRegistry.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/ui/UITypes.h"
#include "game/GameTypes.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct NamedCall {
    std::string name; // the operation, or empty when it is not a string literal
    std::string call; // as written, for the failure message
};

// The argument starting at `at` (after the opening parenthesis or a comma), up to the top-level
// comma or closing parenthesis.
std::string Argument(const std::string& text, size_t& at) {
    size_t start = at;
    int depth = 0;
    for (; at < text.size(); ++at) {
        char c = text[at];
        if (c == '"') {
            for (++at; at < text.size() && text[at] != '"'; ++at)
                if (text[at] == '\\') ++at;
        } else if (c == '(' || c == '{' || c == '[') {
            ++depth;
        } else if (c == ')' || c == '}' || c == ']') {
            if (depth-- == 0) break;
        } else if (c == ',' && depth == 0) {
            break;
        }
    }
    std::string arg = text.substr(start, at - start);
    size_t first = arg.find_first_not_of(" \n\t");
    size_t last = arg.find_last_not_of(" \n\t");
    return first == std::string::npos ? "" : arg.substr(first, last - first + 1);
}

std::string Literal(const std::string& arg) {
    if (arg.size() >= 2 && arg.front() == '"' && arg.back() == '"') return arg.substr(1, arg.size() - 2);
    return "";
}

// Every call by operation name in a source text: Invoke/CancelInvoke by name (the first argument),
// Call and Send (the second). Invoke with a member pointer is a typed call and is skipped.
std::vector<NamedCall> CallsByName(const std::string& text) {
    struct Form {
        const char* opening;
        int argument; // which argument names the operation
    };
    const Form forms[] = {{"Invoke(", 0}, {"CancelInvoke(", 0}, {".Call(", 1}, {".Send(", 1}};
    std::vector<NamedCall> calls;
    for (const Form& form : forms) {
        const std::string opening = form.opening;
        for (size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at + 1)) {
            // "Invoke(" also matches the tail of "CancelInvoke(" and of declarations' names.
            if (opening == "Invoke(" && at > 0 && (std::isalnum(text[at - 1]) || text[at - 1] == '_'))
                continue;
            size_t pos = at + opening.size();
            std::string arg;
            for (int i = 0; i <= form.argument && pos < text.size(); ++i) {
                arg = Argument(text, pos);
                ++pos;
            }
            if (arg.empty() || arg.front() == '&') continue; // no argument, or a typed Invoke
            calls.push_back({Literal(arg), text.substr(at, pos - at)});
        }
    }
    return calls;
}

TEST(OperationNames, TheScannerFindsEveryFormOfCallByName) {
    struct Case {
        const char* source;
        std::vector<std::string> names; // empty string: a name that is not a literal
    };
    const Case cases[] = {
        {R"(Invoke("SwipeEnable", 0.2f);)", {"SwipeEnable"}},
        {R"(CancelInvoke("SwipeEnable");)", {"SwipeEnable"}},
        {R"(Invoke(&Norix::SwipeEnable, SWIPE_ENABLE_DELAY);)", {}},
        {R"(registry.Call(*grass, "SetGrass", true);)", {"SetGrass"}},
        {R"(engine::ComponentRegistry::Global().Send(*eye->Find("a, b"), "Turn", 1);)", {"Turn"}},
        {R"(registry.Call(*screen, operation, true);)", {""}},
        {R"(void Invoke(const std::string& operation, float delay);)", {""}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> names;
        for (const NamedCall& call : CallsByName(c.source))
            names.push_back(call.name);
        EXPECT_EQ(names, c.names) << c.source;
    }
}

TEST(OperationNames, EveryOperationTheGameCallsByNameIsRegistered) {
    Game::RegisterGameTypes();
    auto& registry = engine::ComponentRegistry::Global();
    if (!registry.Has("Rigidbody")) engine::RegisterPhysicsTypes(registry);
    if (!registry.Has("Canvas")) engine::RegisterUITypes(registry);
    const fs::path sourceRoot = fs::path(NORIX_TEST_DATA) / ".." / "..";
    int files = 0;
    for (const char* folder : {"game", "app"}) {
        for (const auto& entry : fs::recursive_directory_iterator(sourceRoot / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            ++files;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            for (const NamedCall& call : CallsByName(text.str())) {
                const std::string where = entry.path().filename().string() + ": " + call.call;
                EXPECT_FALSE(call.name.empty()) << where << " names its operation at run time";
                if (!call.name.empty()) {
                    EXPECT_TRUE(registry.HasOperation(call.name)) << where;
                }
            }
        }
    }
    EXPECT_GT(files, 100) << "the source folders were not found under " << sourceRoot;
}

} // namespace
