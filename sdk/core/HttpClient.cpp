/*
 * Runs blocking GET and POST exchanges and reports a failure as text in the returned Response.
 * Both methods split the URL and set up a fresh client through ClientFor, then build the result
 * with Answered or Failed. No state is kept between calls.
 */
#include "sdk/core/HttpClient.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <httplib.h>
#include <memory>

namespace sdk {

namespace {

using Micros = std::chrono::microseconds;

// Zero, a negative value and NaN all become 0.1 seconds: std::max returns its first argument when
// the comparison is false.
Micros TimeoutOf(float seconds) {
    return std::chrono::duration_cast<Micros>(std::chrono::duration<float>(std::max(0.1f, seconds)));
}

// A client for the URL's origin, or nothing (with the reason) when the URL cannot be used.
std::unique_ptr<httplib::Client> ClientFor(const std::string& url, Micros timeout, std::string& path,
                                           std::string& error) {
    // scheme://host[:port][/path]
    size_t hostStart = url.find("://") + 3;
    // The URL must contain "://", so IsHttpUrl is to be asked first. For http that starts at index
    // 4 and the host at 7; a four-letter host puts the slash at 11, where the path begins.
    size_t pathStart = url.find('/', hostStart);
    std::string origin = url.substr(0, pathStart);
    path = pathStart == std::string::npos ? "/" : url.substr(pathStart);
    if (origin.size() <= hostStart) {
        error = "the address has no host";
        return nullptr;
    }
    auto client = std::make_unique<httplib::Client>(origin);
    if (!client->is_valid()) {
        error = "the address cannot be used";
        return nullptr;
    }
    // These limits apply to each step separately, not to their sum.
    client->set_connection_timeout(timeout);
    client->set_read_timeout(timeout);
    client->set_write_timeout(timeout);
    client->set_follow_location(false);
    return client;
}

// Any status counts as answered, 404 and 500 included; judging it is left to the caller.
HttpClient::Response Answered(const httplib::Response& r, std::string body) {
    HttpClient::Response out;
    out.answered = true;
    out.status = r.status;
    out.body = std::move(body);
    out.retryAfter = r.get_header_value("Retry-After");
    return out;
}

HttpClient::Response Failed(std::string error) {
    HttpClient::Response out;
    out.error = std::move(error);
    return out;
}

} // namespace

bool HttpClient::IsHttpUrl(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

HttpClient::Response HttpClient::Get(const std::string& url, float timeoutSeconds, size_t maxBytes) {
    Micros timeout = TimeoutOf(timeoutSeconds);
    std::string path, error;
    auto client = ClientFor(url, timeout, path, error);
    if (!client) return Failed(error);
    // A server that trickles its answer is cut off at the same deadline.
    auto deadline = std::chrono::steady_clock::now() + timeout;
    std::string body;
    bool tooLarge = false, tooSlow = false;
    auto response = client->Get(
        path, httplib::Headers{{"Accept", "application/json"}},
        [&](const httplib::Response& r) {
            // A missing or unreadable length leaves declared at 0, and the body is capped as it
            // arrives. A number too big to parse also leaves 0, hence the separate ec test.
            const std::string length = r.get_header_value("Content-Length");
            unsigned long long declared = 0;
            auto [end, ec] = std::from_chars(length.data(), length.data() + length.size(), declared);
            if (ec == std::errc::result_out_of_range || declared > maxBytes) tooLarge = true;
            return !tooLarge;
        },
        [&](const char* data, size_t length) {
            // Sets the flag and returns false, which makes the library stop the transfer.
            if (body.size() + length > maxBytes) return !(tooLarge = true);
            if (std::chrono::steady_clock::now() > deadline) return !(tooSlow = true);
            body.append(data, length);
            return true;
        });
    // A stopped transfer also leaves response without a result, so the flags come first to give
    // the true reason.
    if (tooLarge) return Failed("the answer is larger than " + std::to_string(maxBytes) + " bytes");
    if (tooSlow) return Failed("the answer took longer than the timeout");
    if (!response) return Failed("no answer: " + httplib::to_string(response.error()));
    return Answered(*response, std::move(body));
}

HttpClient::Response HttpClient::Post(const std::string& url, const std::string& body,
                                      const std::string& contentType, float timeoutSeconds) {
    std::string path, error;
    auto client = ClientFor(url, TimeoutOf(timeoutSeconds), path, error);
    if (!client) return Failed(error);
    auto response = client->Post(path, body, contentType);
    if (!response) return Failed("no answer: " + httplib::to_string(response.error()));
    // The status and Retry-After are passed on; the answer's body is left out.
    return Answered(*response, "");
}

} // namespace sdk
