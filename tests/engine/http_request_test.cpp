#include "engine/net/http_request.h"

#include <fstream>

#include <sys/resource.h>

#include "support/engine_test.h"

namespace tennis {
namespace {

using testing::HasSubstr;

bool curlIsMapped() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.find("/libcurl") != std::string::npos) return true;
    }
    return false;
}

// The library stays open once opened, so each first use is made in a process of its own.
void expectMappedOnlyBy(const std::function<void()>& firstUse) {
    inNewProcess([&] {
        EXPECT_FALSE(curlIsMapped());
        firstUse();
        EXPECT_TRUE(curlIsMapped());
    });
}

TEST(HttpLibraryTest, IsMappedOnlyOnceAnAddressIsChecked) {
    expectMappedOnlyBy([] { EXPECT_TRUE(isWebAddress("https://example.invalid/a")); });
}

TEST(HttpLibraryTest, IsMappedOnlyOnceARequestIsMade) {
    expectMappedOnlyBy([] { HttpRequest request({.url = "http://127.0.0.1:9"}); });
}

// A process that may open no more files cannot open the library either.
TEST(HttpLibraryTest, WithoutItNoRequestCanBeSetUpAndNoAddressIsUsable) {
    inNewProcess([] {
        LogCapture log;
        rlimit usual{};
        getrlimit(RLIMIT_NOFILE, &usual);
        const rlimit none{.rlim_cur = 0, .rlim_max = usual.rlim_max};
        setrlimit(RLIMIT_NOFILE, &none);
        EXPECT_FALSE(isWebAddress("https://example.invalid/a"));
        setrlimit(RLIMIT_NOFILE, &usual);

        EXPECT_THAT([] { HttpRequest request({.url = "http://127.0.0.1:9"}); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("libcurl")));
        EXPECT_FALSE(isWebAddress("http://127.0.0.1:9"));
        EXPECT_EQ(log.errors.size(), 1u);
    });
}

}  // namespace
}  // namespace tennis
