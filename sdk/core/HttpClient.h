// Plain HTTP(S) exchanges for the stand-ins, made on their worker threads. Every exchange is bounded:
// connection, each read and the whole answer by the timeout, and a GET's answer by a size cap. No
// redirect is followed; https verifies the server against the system's certificates.
#pragma once
#include <cstddef>
#include <string>

namespace sdk {

class HttpClient {
  public:
    struct Response {
        bool answered = false; // a status came back
        int status = 0;
        std::string body;
        std::string retryAfter; // the header, when given
        std::string error;      // why there is no answer
    };

    static bool IsHttpUrl(const std::string& url);
    static Response Get(const std::string& url, float timeoutSeconds, size_t maxBytes);
    static Response Post(const std::string& url, const std::string& body, const std::string& contentType,
                         float timeoutSeconds);
};

} // namespace sdk
