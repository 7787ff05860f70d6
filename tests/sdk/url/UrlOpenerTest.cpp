// The URL opener passes on only plain https links; everything else is refused with a warning and
// never reaches the platform.
#include "sdk/url/UrlOpener.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Case {
    const char* url;
    bool allowed;
};

const Case kCases[] = {
    {"https://store.example.com/apps/details?id=com.example.game", true},
    {"https://example.com", true},
    {"https://example.com:8443/path#top", true},
    {"http://example.com", false},  // not encrypted
    {"HTTPS://example.com", false}, // the scheme is written as configured, in lower case
    {"file:///etc/passwd", false},
    {"javascript:alert(1)", false},
    {"https://", false}, // no host
    {"https:///path", false},
    {"https://user@evil.example", false}, // a user part hides the real host
    {"https://exa mple.com", false},      // spaces
    {"https://example.com/a b", false},
    {"https://example.com/\"$(reboot)\"", false}, // quotes and shell syntax
    {"https://example.com/`id`", false},
    {"https://example.com/\n", false}, // control characters
    {"https://.example.com", false},
    {"https://example..com", false},
    {"https://example.com:/x", false}, // empty port
    {"https://example.com:80a", false},
    {"", false},
};

class UrlOpenerTest : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        sdk::UrlOpener::SetHandler([this](const std::string& url) { opened.push_back(url); });
        engine::Log::SetListener([this](engine::LogLevel level, const std::string&) {
            if (level == engine::LogLevel::Warning) ++warnings;
        });
    }
    void TearDown() override {
        sdk::UrlOpener::SetHandler(nullptr);
        engine::Log::SetListener(nullptr);
    }
    std::vector<std::string> opened;
    int warnings = 0;
};

TEST_P(UrlOpenerTest, OpensOnlyPlainHttpsLinks) {
    const Case& c = GetParam();
    EXPECT_EQ(sdk::UrlOpener::IsAllowed(c.url), c.allowed);
    EXPECT_EQ(sdk::UrlOpener::Open(c.url), c.allowed);
    EXPECT_EQ(opened.size(), c.allowed ? 1u : 0u);
    EXPECT_EQ(warnings, c.allowed ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Links, UrlOpenerTest, ::testing::ValuesIn(kCases));

TEST(UrlOpenerLength, RefusesOverlongLinks) {
    std::string url = "https://example.com/" + std::string(2100, 'a');
    EXPECT_FALSE(sdk::UrlOpener::IsAllowed(url));
}

} // namespace
