// A small HTTP server on 127.0.0.1 for the remote-configuration tests, on a free port, serving:
//   /config    the JSON given to the constructor
//   /garbage   text that is not JSON
//   /array     a JSON array instead of an object
//   /big       10 MB of JSON
//   /throttle  429 with Retry-After: 120
//   /hang      nothing until the server stops (at most 5 s)
// and, as an analytics collector, takes POSTs at /collect (kept in Posted()) and refuses them at
// /reject (500).
// It runs only while the object lives and stops by itself when the test ends.
#pragma once
#include <atomic>
#include <chrono>
#include <httplib.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace norix_test {

class LocalConfigServer {
  public:
    explicit LocalConfigServer(std::string config) : config_(std::move(config)) {
        server_.Get("/config", [this](const httplib::Request&, httplib::Response& r) {
            ++requests;
            r.set_content(config_, "application/json");
        });
        server_.Get("/garbage", [](const httplib::Request&, httplib::Response& r) {
            r.set_content("<html>{\"difficulty_android\": 4", "text/html");
        });
        server_.Get("/array", [](const httplib::Request&, httplib::Response& r) {
            r.set_content("[4, 5, 6]", "application/json");
        });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& r) {
            std::string big = "{\"pad\": \"" + std::string(10 << 20, 'x') + "\"}";
            r.set_content(big, "application/json");
        });
        server_.Get("/throttle", [](const httplib::Request&, httplib::Response& r) {
            r.status = 429;
            r.set_header("Retry-After", "120");
        });
        server_.Get("/hang", [this](const httplib::Request&, httplib::Response& r) {
            auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (!stopping_ && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            r.set_content("{}", "application/json");
        });
        server_.Post("/collect", [this](const httplib::Request& q, httplib::Response& r) {
            std::lock_guard lock(mutex_);
            posted_.push_back(q.body);
            r.status = 204;
        });
        server_.Post("/reject", [](const httplib::Request&, httplib::Response& r) { r.status = 500; });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 500 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ~LocalConfigServer() {
        stopping_ = true;
        server_.stop();
        thread_.join();
    }
    LocalConfigServer(const LocalConfigServer&) = delete;
    LocalConfigServer& operator=(const LocalConfigServer&) = delete;

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    std::vector<std::string> Posted() const {
        std::lock_guard lock(mutex_);
        return posted_;
    }

    std::atomic<int> requests{0};

  private:
    std::string config_;
    httplib::Server server_;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::vector<std::string> posted_;
    int port_ = 0;
};

} // namespace norix_test
