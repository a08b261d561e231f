#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "analytics/pending_records.h"
#include "engine/scene/component.h"

namespace tennis {

// Carries the collector's routine from scene to scene.
class AppAnalyticsCollectorRunner : public Component {
public:
    static AppAnalyticsCollectorRunner& Ensure();

private:
    static inline Handle<AppAnalyticsCollectorRunner> _instance;
};

// Stores events and forwards them in batches. A batch leaves the store only when the server has accepted it, so events
// survive failed uploads and restarts.
class AppAnalyticsCollector {
public:
    using Record = nlohmann::ordered_json;

    static constexpr std::string_view PendingFileName = "app_analytics_pending.jsonl";
    static constexpr std::size_t BatchMaxCount = 10;
    static constexpr float BatchMaxDelaySeconds = 5;
    static constexpr float BatchRetryDelaySeconds = 5;
    static constexpr float RequestTimeoutSeconds = 10;

    static inline std::string Url;  // while it is not a web address, records only accumulate
    static inline bool IsTestData = false;
    static inline bool LogEventsToConsole = false;

    static Record NewEvent(std::string_view eventName);
    static void Track(std::string_view eventName, const std::function<void(Record&)>& fill);
    static void CollectEvent(Record eventPayload);
    static void RequestFlush();
    static bool CanUpload();

    static std::size_t pendingCount() { return Pending.size(); }

private:
    static void Initialize();
    static bool shouldWaitForMore();
    static Routine flushPending();
    static Routine upload(std::vector<std::string> batch);
    static void acknowledge();
    static void retryLater(const std::string& problem, std::size_t batchSize);

    static inline PendingRecords Pending;
    static inline bool _initialized = false;
    static inline bool _uploading = false;
    static inline double _lastFlushTime = 0;  // real time
    static inline float _flushDelaySeconds = BatchMaxDelaySeconds;
    static inline bool _retryAfterFailure = false;
    static inline RoutineHandle _flushCoroutine;
};

}  // namespace tennis
