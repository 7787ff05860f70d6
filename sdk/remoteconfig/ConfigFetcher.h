// Reads a configuration document, a JSON object from key to value, from an http(s) URL or a local file
// (a plain path or file://). Runs on the fetch thread: it touches no shared state. Bounded: the whole
// fetch gives up after the timeout and an answer larger than MAX_BYTES is refused unread.
#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace sdk {

class ConfigFetcher {
  public:
    static constexpr size_t MAX_BYTES = 1 << 20;

    struct Result {
        bool ok = false;
        bool throttled = false;    // the server asked to wait (HTTP 429)
        int retryAfterSeconds = 0; // with throttled
        std::string error;         // why it failed, for the log
        nlohmann::json values;     // the object, when ok

        static Result Failed(std::string why) {
            Result r;
            r.error = std::move(why);
            return r;
        }
        static Result Throttled(int seconds) {
            Result r = Failed("throttled");
            r.throttled = true;
            r.retryAfterSeconds = seconds;
            return r;
        }
        static Result Succeeded(nlohmann::json values) {
            Result r;
            r.ok = true;
            r.values = std::move(values);
            return r;
        }
    };

    static Result Fetch(const std::string& source, float timeoutSeconds);

  private:
    static Result FromHttp(const std::string& url, float timeoutSeconds);
    static Result FromFile(const std::string& path);
    static Result Parse(const std::string& text);
};

} // namespace sdk
