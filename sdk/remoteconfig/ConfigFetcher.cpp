#include "sdk/remoteconfig/ConfigFetcher.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <httplib.h>
#include <sstream>

namespace sdk {

ConfigFetcher::Result ConfigFetcher::Fetch(const std::string& source, float timeoutSeconds) {
    if (source.rfind("http://", 0) == 0 || source.rfind("https://", 0) == 0)
        return FromHttp(source, timeoutSeconds);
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
    if (size > MAX_BYTES)
        return Result::Failed("the file is larger than " + std::to_string(MAX_BYTES) + " bytes");
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) return Result::Failed("the file cannot be read");
    return Parse(text.str());
}

ConfigFetcher::Result ConfigFetcher::FromHttp(const std::string& url, float timeoutSeconds) {
    // scheme://host[:port][/path]
    size_t hostStart = url.find("://") + 3;
    size_t pathStart = url.find('/', hostStart);
    std::string origin = url.substr(0, pathStart);
    std::string path = pathStart == std::string::npos ? "/" : url.substr(pathStart);
    if (origin.size() <= hostStart) return Result::Failed("the address has no host");

    httplib::Client client(origin);
    if (!client.is_valid()) return Result::Failed("the address cannot be used");
    auto timeout = std::chrono::duration<float>(std::max(0.1f, timeoutSeconds));
    auto usec = std::chrono::duration_cast<std::chrono::microseconds>(timeout);
    client.set_connection_timeout(usec);
    client.set_read_timeout(usec);
    client.set_write_timeout(usec);
    client.set_follow_location(false);
    // A server that trickles its answer is cut off at the same deadline.
    auto deadline = std::chrono::steady_clock::now() + usec;

    std::string body;
    bool tooLarge = false, tooSlow = false;
    auto response = client.Get(
        path, httplib::Headers{{"Accept", "application/json"}},
        [&](const httplib::Response& r) {
            const std::string length = r.get_header_value("Content-Length");
            unsigned long long declared = 0;
            auto [end, ec] = std::from_chars(length.data(), length.data() + length.size(), declared);
            if (ec == std::errc::result_out_of_range || declared > MAX_BYTES) tooLarge = true;
            return !tooLarge;
        },
        [&](const char* data, size_t length) {
            if (body.size() + length > MAX_BYTES) return !(tooLarge = true);
            if (std::chrono::steady_clock::now() > deadline) return !(tooSlow = true);
            body.append(data, length);
            return true;
        });
    if (tooLarge) return Result::Failed("the answer is larger than " + std::to_string(MAX_BYTES) + " bytes");
    if (tooSlow) return Result::Failed("the answer took longer than the timeout");
    if (!response) return Result::Failed("no answer: " + httplib::to_string(response.error()));
    if (response->status == 429) {
        int wait = 60;
        try {
            if (response->has_header("Retry-After"))
                wait = std::stoi(response->get_header_value("Retry-After"));
        } catch (const std::exception&) {
        }
        return Result::Throttled(std::clamp(wait, 1, 86400));
    }
    if (response->status != 200) return Result::Failed("HTTP status " + std::to_string(response->status));
    return Parse(body);
}

} // namespace sdk
