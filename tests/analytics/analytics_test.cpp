/*
 * Follows analytics events from Track through the pending file to a server on this machine. Most
 * tests number their events, so that comparing the accepted numbers with a sequence shows loss,
 * repetition and wrong order at once. The server has to exist before the launch helper is called,
 * since its port is part of the address, and results are read after ticking until nothing is
 * pending. Game time and real time are steered separately, because uploads depend on both.
 */
#include <numeric>

#include "analytics/app_analytics_collector.h"
#include "analytics/immersive_ad_analytics_custom.h"
#include "analytics/loopback_server.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "support/game_test.h"

namespace tennis {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;
using Collector = AppAnalyticsCollector;
using Json = nlohmann::ordered_json;
using Reply = LoopbackServer::Reply;

const std::string kByteOrderMark = "\xEF\xBB\xBF";
// The order counts as well as the names, because keysOf joins keys in the order in which they were
// written.
const std::string kCommonKeys = "event_id user_id timestamp app_id app_version api_level country is_test";

// The ordered JSON type keeps insertion order; the plain one would sort the keys and hide a change
// of order.
std::string keysOf(const Json& record) {
    std::string keys;
    for (const auto& item : record.items()) {
        keys += (keys.empty() ? "" : " ") + item.key();
    }
    return keys;
}

std::vector<int> numbersOf(const std::vector<Json>& events) {
    std::vector<int> numbers;
    for (const Json& event : events) {
        // Throws when n is absent, so a foreign or damaged event cannot pass as a zero.
        numbers.push_back(event.at("n"));
    }
    return numbers;
}

// For example, sequence(9, 3) is 9, 10, 11.
std::vector<int> sequence(int first, int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

void collect(int first, int count) {
    for (const int number : sequence(first, count)) {
        Collector::Track("numbered", [number](Json& record) { record["n"] = number; });
    }
}

// The network keeps to the wall clock, so the ticks make room for it.
void tickUntil(Runtime& runtime, const std::function<bool()>& condition) {
    // At a millisecond or more per round, the limit gives up after a minute at the least. The
    // assertion leaves this function alone, so the calling test goes on to its own checks.
    for (int left = 60'000; !condition(); --left) {
        ASSERT_GT(left, 0);
        runtime.tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool nothingIsPending() {
    return Collector::pendingCount() == 0;
}

class CollectorTest : public EngineTest {
protected:
    void launchWith(const LoopbackServer& server) {
        launch();
        // The address is set after the launch and the flush is asked for last, so that events left
        // in the file by an earlier run go to this server.
        Collector::Url = server.url;
        Collector::RequestFlush();
    }

    // The data folder belongs to the base class and is therefore ready when this path is built
    // from it.
    std::filesystem::path pendingFile = dataFolder.path() / "app_analytics_pending.jsonl";
};

TEST_F(CollectorTest, AShortBatchWaitsFiveSecondsOfRunningGameAndAFullOneDoesNot) {
    LoopbackServer server;
    launchWith(server);
    // One event short of a full batch of ten, so it has to wait.
    collect(0, 9);
    tickUntil(*runtime, [] { return clocks::realTime() > 4.5; });
    // Real time goes on to 8 s while game time stands at about 4.5 s, and nothing may be sent: the
    // five seconds are counted in game time.
    clocks::setTimeScale(0);
    tickUntil(*runtime, [] { return clocks::realTime() > 8; });
    EXPECT_EQ(server.requestCount(), 0u);
    clocks::setTimeScale(1);
    tickUntil(*runtime, nothingIsPending);

    // Game time stands still while the 25 events are queued, so they are split as one backlog.
    clocks::setTimeScale(0);
    collect(9, 25);
    clocks::setTimeScale(1);
    runFor(0.6);
    // Stopping again after 0.6 s rules out another wait of five seconds: the last five events must
    // follow the two full batches without one.
    clocks::setTimeScale(0);
    tickUntil(*runtime, nothingIsPending);
    EXPECT_THAT(server.acceptedBatches(),
                ElementsAre(testing::SizeIs(9), testing::SizeIs(10), testing::SizeIs(10), testing::SizeIs(5)));
    EXPECT_EQ(numbersOf(server.acceptedEvents()), sequence(0, 34));
    // Once the last event is acknowledged the file is removed, not left empty.
    EXPECT_FALSE(std::filesystem::exists(pendingFile));
}

TEST_F(CollectorTest, NothingIsLostAcrossARestartAServerErrorAndATimeOut) {
    // The child process ends with its twelve events unsent; they survive in the pending file,
    // which both processes share.
    inNewProcess([this] {
        launch();
        collect(0, 12);
    });
    // The first request gets an error and the second no answer in time. The script is then used
    // up, so later requests are accepted.
    LoopbackServer server({Reply::Fail, Reply::NeverAnswer});
    launchWith(server);
    collect(12, 3);

    tickUntil(*runtime, [this] { return log.contains("code=503 count=10 retryAfter=5s"); });
    const double failedAt = clocks::realTime();
    tickUntil(*runtime, [&] { return server.requestCount() == 2; });
    EXPECT_GE(clocks::realTime(), failedAt + 5);
    tickUntil(*runtime, nothingIsPending);

    // Code 0 stands for a request that got no answer, and it brings the same wait as the 503.
    EXPECT_TRUE(log.contains("code=0 count=10 retryAfter=5s"));
    const auto events = server.acceptedEvents();
    // Twelve old events and three new ones arrive once each and in order, although the first ten
    // were sent three times.
    ASSERT_EQ(numbersOf(events), sequence(0, 15));
    // The first event comes from the child process and the last from this one, so the user's id
    // has to outlive a restart while event ids differ.
    EXPECT_EQ(events.front()["user_id"], events.back()["user_id"]);
    EXPECT_NE(events.front()["event_id"], events.back()["event_id"]);
}

TEST_F(CollectorTest, ABatchFollowsAnEndpointThatHasMoved) {
    LoopbackServer server;
    launchWith(server);
    // The server answers this path with a redirect. HTTP clients may turn a redirected POST into a
    // GET, but the new address takes the batch only as a POST with its body.
    Collector::Url += "/old";
    collect(0, 10);
    tickUntil(*runtime, nothingIsPending);
    EXPECT_EQ(numbersOf(server.acceptedEvents()), sequence(0, 10));
}

TEST_F(CollectorTest, LinesPushedOutDuringAnUploadAreNotAcknowledgedTwice) {
    std::string backlog;
    for (const int number : sequence(0, 1030)) {
        backlog += fmt::format("{{\"n\":{}}}\n", number);
    }
    files::replace(pendingFile, backlog);
    // The first upload is held open, so that the file can change while its batch is under way.
    LoopbackServer server({Reply::AcceptWhenReleased});
    launchWith(server);
    tickUntil(*runtime, [&] { return server.requestCount() == 1; });
    collect(1030, 4);
    server.release();
    tickUntil(*runtime, nothingIsPending);
    // The file keeps 1024 lines. Of 1030 the first six go at the start, so the batch under way is
    // 6 to 15. Four new events then push out 6 to 9, and the acknowledgement may remove just 10 to
    // 15. Removing ten lines regardless would lose 16 to 19.
    EXPECT_EQ(numbersOf(server.acceptedEvents()), sequence(6, 1028));
}

TEST_F(CollectorTest, DamagedLinesAreDroppedAndTheFileThatHeldThemIsKept) {
    // Brackets this deep are valid JSON but could exhaust the stack of code that recurses once per
    // level, so depth has its own limit and its own count.
    const std::string nested = std::string(100'000, '[') + std::string(100'000, ']');
    // The length is given for the piece with n 4 because it contains a zero byte, at which a plain
    // literal would end. That piece, the garbage and the line cut off at the end are the three
    // that are not valid; the blank line is not counted.
    const std::string damaged = kByteOrderMark + "  {\"n\":1} \r\n\n\xff\xfe garbage\n{\"n\":2,\"a\":[[{}]]}\n" +
                                nested + "\n" + std::string("{\"n\":4}\0\n", 9) + "{\"n\":3, \"cut";
    files::replace(pendingFile, damaged);
    launch();
    Collector::RequestFlush();
    EXPECT_TRUE(log.contains("dropped 4 pending lines (3 not valid JSON, 1 nested more than 64 levels deep)"));
    // The two good lines stay, without their stray spaces and carriage return, and the byte order
    // mark is kept.
    EXPECT_EQ(files::read(pendingFile), kByteOrderMark + "{\"n\":1}\n{\"n\":2,\"a\":[[{}]]}\n");
    EXPECT_EQ(files::read(pendingFile.string() + ".damaged"), damaged);
}

TEST_F(CollectorTest, UploadsGoOnWhenTheFileCannotBeRewritten) {
    // A directory under the name of the temporary file makes the rewrite fail.
    std::filesystem::create_directory(pendingFile.string() + ".tmp");
    LoopbackServer server;
    launchWith(server);
    collect(0, 23);
    tickUntil(*runtime, nothingIsPending);
    EXPECT_TRUE(log.contains("rewrite pending failed"));
    // The sent lines cannot be taken out of the file, yet none may be sent twice: the collector
    // has to go by what it knows, not by what the file still holds.
    EXPECT_EQ(numbersOf(server.acceptedEvents()), sequence(0, 23));
}

TEST_F(CollectorTest, OnlyAbsoluteWebAddressesAreUploadedTo) {
    for (const auto& [url, usable] : {std::pair{"https://example.invalid/a", true},
                                      {"http://127.0.0.1:9", true},
                                      {"", false},
                                      {"example.invalid/a", false},
                                      {"file:///etc/passwd", false},
                                      {"ftp://example.invalid", false},
                                      {"https:///a", false}}) {
        // Only the form of the address is judged here, and nothing is sent. It takes a web scheme
        // and a host, so the last entry fails for its empty host.
        Collector::Url = url;
        EXPECT_EQ(Collector::CanUpload(), usable) << url;
    }
}

TEST_F(CollectorTest, AFailureRecordFillsWhatIsAbsentAndCutsItsMessageBetweenCharacters) {
    LoopbackServer server;
    launchWith(server);
    auto& analytics = createObject("analytics").add<ImmersiveAdAnalyticsCustom>();
    // The é takes two bytes, so this is exactly 512, the part that is kept. The emoji that follows
    // has four bytes, and a longer cut could leave a broken piece of it.
    const std::string fits = std::string(510, 'a') + "é";
    // An absent name becomes unknown, while an empty unit id stays empty. The index counts from
    // zero: 0 of 3 is reported as 1/3 and picks 1:1 from the requested aspects.
    analytics.TrackLoadFailed({.adUnitId = "",
                               .aspectLoadMode = ImmersiveAspectLoadMode::ListOrder,
                               .requestedAspects = "1:1,6:5",
                               .aspectAttemptIndex = 0,
                               .aspectTotal = 3,
                               .errorCode = 3,
                               .errorMessage = fits + "🎾 and more"});
    // With the switch off the click leaves no record, which is why a single event is expected
    // below.
    analytics.uploadToCustom = false;
    analytics.TrackClicked({});
    tickUntil(*runtime, nothingIsPending);

    const auto events = server.acceptedEvents();
    ASSERT_EQ(events.size(), 1u);
    // Comparing the start of the dumped text checks the order of the keys along with their values.
    EXPECT_THAT(
        events[0].dump(),
        testing::StartsWith(
            R"({"event_name":"immersive_ad_load_fail","ad_unit_id":"","ad_name":"unknown","aspect":"1:1",)"
            R"("aspect_mode":"ListOrder","attempt":"1/3","error_code":3,"error_type":"no_fill","error_message":")" +
            fits + R"(","loaded_aspect":"","event_id":")"));
    EXPECT_EQ(events[0]["api_level"], "0");
    EXPECT_EQ(events[0]["country"], "XX");
}

using AdvertEventsTest = GameTest;

TEST_F(AdvertEventsTest, TheMainMenusAdvertReachesTheServerWithExactKeys) {
    LoopbackServer server;
    options.analyticsUrl = server.url;
    launch();
    // Gives the advert time to load and to stay on show long enough for its impression and
    // payment.
    runFor(3);
    tickUntil(driver->game(), nothingIsPending);

    std::vector<std::string> story;
    for (const Json& event : server.acceptedEvents()) {
        EXPECT_THAT(event["event_id"].get<std::string>(), MatchesRegex("[0-9a-f]{32}"));
        if (event["ad_name"] == "overlay_ui")
            story.push_back(event["event_name"].get<std::string>() + ": " + keysOf(event));
    }
    const std::string display = "event_name ad_unit_id ad_name aspect ";
    const std::string load = display + "aspect_mode attempt error_code error_type loaded_aspect ";
    // A superset is enough, since other events of the same advert may come between these.
    EXPECT_THAT(story,
                testing::IsSupersetOf({"immersive_ad_load_request: " + load + kCommonKeys,
                                       "immersive_ad_load_success: " + load + kCommonKeys,
                                       "immersive_ad_impression: " + display + kCommonKeys,
                                       "immersive_ad_paid: " + display + "currency value_micros " + kCommonKeys}));
}

}  // namespace
}  // namespace tennis
