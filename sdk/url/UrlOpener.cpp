/*
 * Checks a link against a strict https shape, then hands it to exactly one destination: the
 * installed handler, a log line when headless, or the platform launcher. The check comes before
 * all three, so a handler sees only accepted links. The handler sits in one process-wide slot.
 */
#include "sdk/url/UrlOpener.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/UrlLauncher.h"

#include <cctype>

namespace sdk {

namespace {
constexpr size_t MAX_LENGTH = 2048;
constexpr std::string_view SCHEME = "https://";

UrlOpener::Handler& CurrentHandler() {
    static UrlOpener::Handler handler;
    return handler;
}

bool IsHostChar(char c) {
    // The cast is needed because isalnum is undefined for negative char values.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
}
} // namespace

bool UrlOpener::IsAllowed(const std::string& url) {
    if (url.size() > MAX_LENGTH || url.compare(0, SCHEME.size(), SCHEME) != 0) return false;
    for (char c : url) {
        auto u = static_cast<unsigned char>(c);
        // Leaves 0x21 to 0x7e minus the quoting characters, so raw UTF-8 bytes are refused as
        // well.
        if (u <= 0x20 || u >= 0x7f || c == '"' || c == '\'' || c == '\\' || c == '<' || c == '>' || c == '`')
            return false;
    }
    size_t hostStart = SCHEME.size();
    size_t hostEnd = url.find_first_of("/?#:", hostStart);
    if (hostEnd == std::string::npos) hostEnd = url.size();
    if (hostEnd == hostStart) return false;
    std::string_view host(url.data() + hostStart, hostEnd - hostStart);
    for (char c : host)
        if (!IsHostChar(c)) return false; // refuses "user@host" look-alikes too
    if (host.front() == '.' || host.front() == '-' || host.back() == '.' ||
        host.find("..") != std::string_view::npos)
        return false;
    // Also catches "user:1@host": the colon ends the host early, and the '@' then fails the digit
    // test.
    if (hostEnd < url.size() && url[hostEnd] == ':') {
        size_t portEnd = url.find_first_of("/?#", hostEnd + 1);
        if (portEnd == std::string::npos) portEnd = url.size();
        if (portEnd == hostEnd + 1) return false;
        for (size_t i = hostEnd + 1; i < portEnd; ++i)
            if (!std::isdigit(static_cast<unsigned char>(url[i]))) return false;
    }
    return true;
}

bool UrlOpener::Open(const std::string& url) {
    if (url.empty()) {
        engine::Log::Warning("No link to open");
        return false;
    }
    if (!IsAllowed(url)) {
        engine::Log::Warning("Refused to open a link that is not a plain https link");
        return false;
    }
    if (CurrentHandler()) {
        CurrentHandler()(url);
        return true;
    }
    if (!engine::Runtime::HasCurrent() || engine::Runtime::Current().headless) {
        engine::Log::Info("Headless: not opening {}", url);
        return true;
    }
    return engine::UrlLauncher::Launch(url);
}

void UrlOpener::SetHandler(Handler handler) {
    CurrentHandler() = std::move(handler);
}

} // namespace sdk
