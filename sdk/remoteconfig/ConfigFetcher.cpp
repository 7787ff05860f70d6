/*
 * Turns a source string into a JSON object or a failure text. Fetch picks the route by the form of
 * the source, FromHttp or FromFile obtains the text, and both end in Parse. It blocks until done,
 * so it belongs on a worker thread.
 */
#include "sdk/remoteconfig/ConfigFetcher.h"

#include "sdk/core/HttpClient.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace sdk {

ConfigFetcher::Result ConfigFetcher::Fetch(const std::string& source, float timeoutSeconds) {
    if (HttpClient::IsHttpUrl(source)) return FromHttp(source, timeoutSeconds);
    // The prefix is 7 characters long, so a third slash stays and begins an absolute path. Other
    // schemes are refused next, before the rest is taken as a path.
    if (source.rfind("file://", 0) == 0) return FromFile(source.substr(7));
    if (source.find("://") != std::string::npos) return Result::Failed("unsupported address scheme");
    if (source.empty()) return Result::Failed("no configuration source");
    return FromFile(source);
}

ConfigFetcher::Result ConfigFetcher::Parse(const std::string& text) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) return Result::Failed("the answer is not JSON");
    if (!doc.is_object()) return Result::Failed("the answer is not a JSON object");
    return Result::Succeeded(std::move(doc));
}

ConfigFetcher::Result ConfigFetcher::FromFile(const std::string& path) {
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    if (ec) return Result::Failed("the file cannot be read");
    // Exactly 1048576 bytes still pass.
    if (size > MAX_BYTES)
        return Result::Failed("the file is larger than " + std::to_string(MAX_BYTES) + " bytes");
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) return Result::Failed("the file cannot be read");
    return Parse(text.str());
}

ConfigFetcher::Result ConfigFetcher::FromHttp(const std::string& url, float timeoutSeconds) {
    HttpClient::Response response = HttpClient::Get(url, timeoutSeconds, MAX_BYTES);
    if (!response.answered) return Result::Failed(response.error);
    if (response.status == 429) {
        // 60 stays when Retry-After is absent or not a number, such as a date. 120 is taken as
        // given, 0 becomes 1 and 200000 becomes 86400, one day.
        int wait = 60;
        const std::string& after = response.retryAfter;
        std::from_chars(after.data(), after.data() + after.size(), wait);
        return Result::Throttled(std::clamp(wait, 1, 86400));
    }
    if (response.status != 200) return Result::Failed("HTTP status " + std::to_string(response.status));
    return Parse(response.body);
}

} // namespace sdk
