/*
 * Gathers analytics records in a pending store and posts them in batches from a single routine.
 * CollectEvent completes a record, stores it and asks for a flush; the routine waits for a full
 * batch or for the delay to pass, uploads, and then either acknowledges the batch or schedules a
 * retry. The timing fields shared by these steps decide how long the next wait lasts.
 */
#include "analytics/app_analytics_collector.h"

#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "analytics/common_fields.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/net/http_request.h"
#include "engine/scene/scene.h"

namespace tennis {
namespace {

using Record = AppAnalyticsCollector::Record;

constexpr float kPollSeconds = 0.5f;
// Added to the backdated flush time so that rounding cannot leave the delay just short of
// complete.
constexpr float kRoundingSeconds = 0.001f;

// Bytes that are not UTF-8, as an SDK's message might hold, are replaced instead of costing the record.
std::string compact(const Record& record) {
    return record.dump(-1, ' ', false, Record::error_handler_t::replace);
}

// Stored lines are parsed again so that they nest as objects in the "events" array instead of as
// strings. A line that fails to parse throws, which upload treats as a failed attempt.
HttpRequest::Definition requestFor(const std::vector<std::string>& batch) {
    Record events = Record::array();
    for (const std::string& line : batch) {
        events.push_back(Record::parse(line));
    }
    return {.url = AppAnalyticsCollector::Url,
            .body = compact({{"events", std::move(events)}}),
            .headers = {"Content-Type: application/json"},
            .timeoutSeconds = AppAnalyticsCollector::RequestTimeoutSeconds};
}

}  // namespace

AppAnalyticsCollectorRunner& AppAnalyticsCollectorRunner::Ensure() {
    if (!_instance) {
        Object& object = createObject("AppAnalyticsCollectorRunner");
        object.keepAcrossScenes();
        _instance = object.add<AppAnalyticsCollectorRunner>();
    }
    return *_instance;
}

Record AppAnalyticsCollector::NewEvent(std::string_view eventName) {
    return {{"event_name", eventName}};
}

void AppAnalyticsCollector::Track(std::string_view eventName, const std::function<void(Record&)>& fill) {
    Record record = NewEvent(eventName);
    if (fill) fill(record);
    CollectEvent(std::move(record));
}

void AppAnalyticsCollector::CollectEvent(Record eventPayload) {
    if (eventPayload.is_null()) return;
    // This must come before the append, because loading the file clears the list of pending
    // records.
    Initialize();
    try {
        appendCommonFields(eventPayload, IsTestData);
        std::string line = compact(eventPayload);
        if (LogEventsToConsole) logInfo("[AppAnalyticsCollector] collect {}", line);
        Pending.append(std::move(line));
    } catch (const std::exception& error) {
        logWarning("[AppAnalyticsCollector] collect failed: {}", error.what());
    }
    // A record that could not be written to the file can still be sent from memory.
    RequestFlush();
}

void AppAnalyticsCollector::Initialize() {
    // The flag is set before loading, so a failed load is not tried again; a second one would
    // clear records collected since.
    if (std::exchange(_initialized, true)) return;
    try {
        if (!files::dataFolder().empty()) Pending.load(files::dataFolder() / PendingFileName);
    } catch (const std::exception& error) {
        logWarning("[AppAnalyticsCollector] load pending failed: {}", error.what());
    }
    _lastFlushTime = clocks::realTime();
    _flushDelaySeconds = BatchMaxDelaySeconds;
}

bool AppAnalyticsCollector::CanUpload() {
    return !Url.empty() && isWebAddress(Url);
}

void AppAnalyticsCollector::RequestFlush() {
    Initialize();
    if (!CanUpload() || _uploading) return;
    AppAnalyticsCollectorRunner& runner = AppAnalyticsCollectorRunner::Ensure();
    // One routine at a time: a running one picks up new records by itself, and two would send the
    // same batch.
    if (!_flushCoroutine.isRunning()) _flushCoroutine = runner.startRoutine(flushPending());
}

// A full batch ends the wait early, except after a failure. With 10 records pending 2 seconds
// after a success, the batch leaves at once; 2 seconds after a failure, it waits the remaining 3.
// A lone record arriving 20 seconds after the last flush does not wait either.
bool AppAnalyticsCollector::shouldWaitForMore() {
    const bool mayWait = _retryAfterFailure || Pending.size() < BatchMaxCount;
    return !Pending.empty() && mayWait && clocks::realTime() - _lastFlushTime < _flushDelaySeconds;
}

Routine AppAnalyticsCollector::flushPending() {
    while (!Pending.empty()) {
        while (shouldWaitForMore()) {
            co_await GameSeconds{kPollSeconds};
        }
        // The address may have changed while the routine was suspended.
        if (!CanUpload() || Pending.empty()) break;
        _uploading = true;
        // The batch is a copy; its lines stay at the front of the store until acknowledged. After
        // a failure the loop comes round and takes them again.
        co_await upload(Pending.beginBatch(BatchMaxCount));
        _uploading = false;
    }
}

Routine AppAnalyticsCollector::upload(std::vector<std::string> batch) {
    // Declared outside the try block because the request has to outlive it for the polling below.
    std::optional<HttpRequest> request;
    try {
        request.emplace(requestFor(batch));
    } catch (const std::exception& error) {
        retryLater(fmt::format("setup failed: {}", error.what()), batch.size());
        co_return;
    }
    while (!request->poll()) {
        co_await NextTick{};
    }

    if (!request->succeeded()) {
        retryLater(fmt::format("failed: {} code={}", request->error(), request->status()), batch.size());
        co_return;
    }
    acknowledge();
    logInfo("[AppAnalyticsCollector] batch POST ok code={} count={} remaining={}", request->status(), batch.size(),
            Pending.size());
}

void AppAnalyticsCollector::acknowledge() {
    try {
        // Removes only what is left of the batch: if the store's limit pushed out 3 of its 10
        // lines during the upload, 7 go. The lines leave memory before the file is rewritten, so
        // if that fails, the file may still hold them and they can be sent again after a restart.
        Pending.acknowledgeBatch();
    } catch (const std::exception& error) {
        logWarning("[AppAnalyticsCollector] rewrite pending failed: {}", error.what());
    }
    // The short tail of a backlog has waited long enough, and leaves at once.
    const bool isTail = !Pending.empty() && Pending.size() < BatchMaxCount;
    // Of 12 records, 10 are sent and the 2 left see 5.001 seconds as already passed. With 15 left,
    // the count alone lets the next batch go.
    _lastFlushTime = clocks::realTime() - (isTail ? BatchMaxDelaySeconds + kRoundingSeconds : 0);
    _flushDelaySeconds = BatchMaxDelaySeconds;
    _retryAfterFailure = false;
}

// Leaves the batch in the store and starts a delay that a full batch cannot shorten.
void AppAnalyticsCollector::retryLater(const std::string& problem, std::size_t batchSize) {
    logWarning("[AppAnalyticsCollector] batch POST {} count={} retryAfter={}s", problem, batchSize,
               BatchRetryDelaySeconds);
    _lastFlushTime = clocks::realTime();
    _flushDelaySeconds = BatchRetryDelaySeconds;
    _retryAfterFailure = true;
}

}  // namespace tennis
