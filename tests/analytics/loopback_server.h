/*
 * Runs a small HTTP server on a thread of its own, which records the batches that a test's uploads
 * deliver. The server's handlers and the test share the counter, the script and the batches, so
 * these are used under one mutex. A semaphore holds chosen replies back until release is called or
 * the object is destroyed.
 */
#pragma once

#include <deque>
#include <mutex>
#include <semaphore>
#include <thread>

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace tennis {

// An analytics endpoint on this machine. It accepts every batch, except as its script says.
class LoopbackServer {
public:
    using Json = nlohmann::ordered_json;
    // NeverAnswer waits at the same gate as AcceptWhenReleased, but its batch is refused when it
    // is let go.
    enum class Reply { Accept, Fail, AcceptWhenReleased, NeverAnswer };

    explicit LoopbackServer(std::deque<Reply> script = {}) : script_(std::move(script)) {
        server_.Post("/events", [this](const auto& request, auto& response) { response.status = handle(request); });
        // Redirected posts are not counted as requests and use up no reply of the script.
        server_.Post("/events/old", [](const auto&, auto& response) { response.set_redirect("/events", 301); });
        url = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1")) + "/events";
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        // Returning before the server runs would let a test post too early, or let the destructor
        // stop a server that has not started.
        while (!server_.is_running()) {
            std::this_thread::yield();
        }
    }

    ~LoopbackServer() {
        // A handler still waiting at the gate would keep the server thread from ending, and the
        // join would then hang. One release lets one handler through.
        release();
        server_.stop();
    }

    void release() { gate_.release(); }

    std::size_t requestCount() {
        const std::scoped_lock lock(mutex_);
        return requests_;
    }

    std::vector<Json> acceptedBatches() {
        const std::scoped_lock lock(mutex_);
        return batches_;
    }

    std::vector<Json> acceptedEvents() {
        std::vector<Json> events;
        // Takes no lock itself: acceptedBatches does, and this mutex cannot be locked twice by one
        // thread.
        for (const Json& batch : acceptedBatches()) {
            events.insert(events.end(), batch.begin(), batch.end());
        }
        return events;
    }

    std::string url;

private:
    Reply nextReply() {
        const std::scoped_lock lock(mutex_);
        ++requests_;
        if (script_.empty()) return Reply::Accept;
        const Reply reply = script_.front();
        script_.pop_front();
        return reply;
    }

    int handle(const httplib::Request& request) {
        // The request is counted and the mutex free again before the handler waits, so a test can
        // see that a request has arrived while its reply is held.
        const Reply reply = nextReply();
        if (reply == Reply::AcceptWhenReleased || reply == Reply::NeverAnswer) gate_.acquire();
        if (reply == Reply::Fail || reply == Reply::NeverAnswer) return 503;

        const Json body = Json::parse(request.body);
        // A body with anything besides its events, or of another content type, is refused and not
        // recorded.
        if (body.size() != 1 || request.get_header_value("Content-Type") != "application/json") return 400;
        const std::scoped_lock lock(mutex_);
        batches_.push_back(body.at("events"));
        return 200;
    }

    std::mutex mutex_;
    std::deque<Reply> script_;
    std::size_t requests_ = 0;
    std::vector<Json> batches_;
    std::counting_semaphore<> gate_{0};
    httplib::Server server_;
    // Declared last and so destroyed first: the thread is joined while the server, gate and mutex
    // it uses still exist.
    std::jthread thread_;
};

}  // namespace tennis
