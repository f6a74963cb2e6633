/*
 * Fetches URLs with libcurl's multi interface on one background thread. Get queues a request under
 * a mutex and wakes the worker, which turns it into an easy handle, drives the transfers and
 * publishes the reply through an atomic flag that the caller polls. The request is shared by
 * caller and worker, so either may let go of it first. Past the queue, the transfer state belongs
 * to the worker thread until the destructor has joined it.
 */
#include "host/network/CurlHttpClient.h"

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include <curl/curl.h>

namespace Engine {
namespace {

constexpr long maxRedirects = 3;
constexpr int pollMilliseconds = 200;

/// A request as both threads see it. The worker fills the reply, then sets `done`.
class CurlRequest : public HttpRequest {
public:
    CurlRequest(std::string url, HttpLimits limits) : url(std::move(url)), limits(limits) {}

    bool IsDone() const override { return done.load(std::memory_order_acquire); }
    const HttpReply& Reply() const override {
        if (!IsDone()) {
            throw std::logic_error("The reply of a request is read before it is done");
        }
        return reply;
    }

    void Finish(HttpReply finished) {
        reply = std::move(finished);
        // The release pairs with the acquire in IsDone: whoever sees true also sees the whole
        // reply. The reply must therefore be stored first and left alone afterwards.
        done.store(true, std::memory_order_release);
    }

    const std::string url;
    const HttpLimits limits;
    std::string body;  ///< Worker only, until Finish.
    bool isOverLimit = false;

private:
    HttpReply reply;
    std::atomic<bool> done = false;
};

size_t TakeBody(char* data, size_t size, size_t count, void* user) {
    auto& request = *static_cast<CurlRequest*>(user);
    const size_t bytes = size * count;
    // A body of exactly the limit is accepted. With a limit of 1000 and 900 bytes held, a piece of
    // 200 would make 1100 and is refused whole.
    if (request.body.size() + bytes > request.limits.maxBodyBytes) {
        request.isOverLimit = true;
        return 0;  // Anything but `bytes` ends the transfer.
    }
    request.body.append(data, bytes);
    return bytes;
}

}  // namespace

struct CurlHttpClient::Worker {
    Worker() : multi(curl_multi_init()) {
        if (!multi) {
            throw std::runtime_error("libcurl could not be started");
        }
        // Started in the body, when the members declared after `thread`, such as the flag and the
        // mutex, are already built; Run uses them at once.
        thread = std::thread([this] { Run(); });
    }

    ~Worker() {
        isStopping = true;
        curl_multi_wakeup(multi);
        // After the join no other thread touches the handles, so they can be freed here. Requests
        // abandoned this way never report done.
        thread.join();
        for (auto& [easy, request] : running) {
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
        }
        curl_multi_cleanup(multi);
    }

    void Add(std::shared_ptr<CurlRequest> request) {
        {
            const std::lock_guard lock(mutex);
            queued.push_back(std::move(request));
        }
        curl_multi_wakeup(multi);
    }

    void Run() {
        while (!isStopping) {
            StartQueued();
            int stillRunning = 0;
            curl_multi_perform(multi, &stillRunning);
            CollectFinished();
            // A wakeup sent before this call still makes it return at once, so a request queued
            // since StartQueued does not wait out the time.
            curl_multi_poll(multi, nullptr, 0, pollMilliseconds, nullptr);
        }
    }

    void StartQueued() {
        std::deque<std::shared_ptr<CurlRequest>> starting;
        {
            const std::lock_guard lock(mutex);
            starting.swap(queued);
        }
        for (auto& request : starting) {
            CURL* easy = Configure(*request);
            if (!easy) {
                request->Finish({.error = "The request could not be made"});
                continue;
            }
            curl_multi_add_handle(multi, easy);
            // Holding the pointer here keeps the request alive while libcurl reaches it through
            // the raw pointer from Configure, even if the caller has dropped it.
            running.emplace(easy, std::move(request));
        }
    }

    static CURL* Configure(CurlRequest& request) {
        CURL* easy = curl_easy_init();
        if (!easy) {
            return nullptr;
        }
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, maxRedirects);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(request.limits.connectSeconds * 1000));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.limits.totalSeconds * 1000));
        // Refuses a reply by its announced length; TakeBody counts the bytes of one that announces
        // none.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(request.limits.maxBodyBytes));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &TakeBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request);
        return easy;
    }

    void CollectFinished() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            // The message is invalid once its handle is removed, so the handle and the result are
            // read first.
            CURL* easy = message->easy_handle;
            const auto found = running.find(easy);
            if (found != running.end()) {
                Finish(*found->second, easy, message->data.result);
                running.erase(found);
            }
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
        }
    }

    static void Finish(CurlRequest& request, CURL* easy, CURLcode result) {
        // Tested first, because a transfer that TakeBody ends arrives here as a write error, whose
        // text would hide the cause.
        if (request.isOverLimit || result == CURLE_FILESIZE_EXCEEDED) {
            request.Finish({.error = "The reply is larger than " +
                                     std::to_string(request.limits.maxBodyBytes) + " bytes"});
            return;
        }
        if (result != CURLE_OK) {
            request.Finish({.error = curl_easy_strerror(result)});
            return;
        }
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // A 404 also counts as completed: the status is passed on for the caller to judge.
        request.Finish(
            {.completed = true, .status = static_cast<int>(status), .body = std::move(request.body)});
    }

    CURLM* multi;
    std::thread thread;
    std::atomic<bool> isStopping = false;
    std::mutex mutex;
    std::deque<std::shared_ptr<CurlRequest>> queued;        ///< Guarded by `mutex`.
    std::map<CURL*, std::shared_ptr<CurlRequest>> running;  ///< The worker's own.
};

CurlHttpClient::CurlHttpClient() {
    // libcurl's global set-up has to precede the worker, which calls libcurl from its constructor.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    worker = std::make_unique<Worker>();
}

CurlHttpClient::~CurlHttpClient() {
    worker.reset();
}

std::shared_ptr<HttpRequest> CurlHttpClient::Get(const std::string& url, const HttpLimits& limits) {
    auto request = std::make_shared<CurlRequest>(url, limits);
    worker->Add(request);
    return request;
}

}  // namespace Engine
