/*
 * Requests enter on the caller's thread and their answers leave on the thread that calls poll():
 * get() queues, worker() feeds the queue to libcurl through start(), and finish() turns an ended
 * transfer into an HttpResponse. The mutex guards the queue, the finished list, the in-flight
 * count and the stop flag. The worker reads options_ without it, because nothing changes them
 * after construction. A Done runs only inside poll(), with the lock released.
 */
#include "platform/sdl/CurlHttpClient.h"

#include <curl/curl.h>

#include <cctype>
#include <memory>
#include <string_view>

#include "platform/Device.h"
#include "platform/Log.h"

namespace tavik {

// Kept on the heap at a fixed address: libcurl holds pointers to it and to its error buffer. The
// zeroed buffer lets finish() see when libcurl wrote no message.
struct CurlHttpClient::Transfer {
    CurlHttpClient* client;
    std::string url;
    Done done;
    std::string body;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};
};

namespace {
std::once_flag curlInit;

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<CurlHttpClient::Transfer*>(user);
    std::size_t bytes = size * count;
    t->body.append(data, bytes);
    return bytes;
}

// Compares without regard to case, so "HTTPS:" counts, while "http:/" fails at index 4, where ':'
// meets 's'. The unsigned char cast keeps std::tolower defined for bytes above 127.
bool startsSecure(const std::string& url) {
    static constexpr std::string_view scheme = "https:";
    if (url.size() < scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
}
} // namespace

CurlHttpClient::CurlHttpClient(CurlHttpOptions options) : options_(std::move(options)) {
    std::call_once(curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    thread_ = std::thread([this] { worker(); });
}

// stop_ is set before the wakeup, so the worker finds it once its wait ends. The multi handle is
// freed only after the join, as worker() uses it until it returns. Requests still queued are
// dropped without calling their Done.
CurlHttpClient::~CurlHttpClient() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    thread_.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::size_t CurlHttpClient::pending() const {
    std::lock_guard lock(mutex_);
    // A request passes from one of these counts to the next within a single hold of the lock, so
    // the sum neither misses it nor counts it twice.
    return queue_.size() + inFlight_ + finished_.size();
}

void CurlHttpClient::get(const std::string& url, Done done) {
    if (!isWebAddress(url)) {
        log::warning("refused to request \"", url.substr(0, 200), "\": only http and https addresses");
        HttpResponse refused;
        refused.error = true;
        refused.errorText = "only http and https addresses are requested";
        // A refusal is delivered like an answer: get() never calls done itself, and the caller
        // hears of it from poll().
        std::lock_guard lock(mutex_);
        finished_.push_back(Finished{std::move(refused), std::move(done)});
        return;
    }
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(Request{url, std::move(done)});
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void CurlHttpClient::poll() {
    std::vector<Finished> ready;
    {
        std::lock_guard lock(mutex_);
        // Taking the batch out first lets a Done call get() or pending() without locking mutex_
        // twice; an address refused meanwhile waits for the next poll().
        ready.swap(finished_);
    }
    for (Finished& f : ready)
        if (f.done) f.done(f.response);
}

void CurlHttpClient::start(Request request) {
    auto t = std::make_unique<Transfer>();
    t->client = this;
    t->url = std::move(request.url);
    t->done = std::move(request.done);
    CURL* easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, t->url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // An https request is followed to https addresses only: a redirect must not drop the TLS.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, startsSecure(t->url) ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options_.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, options_.caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, options_.totalTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Tavik/0.1");
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(
        easy, CURLOPT_WRITEFUNCTION, +[](char* d, std::size_t s, std::size_t n, void* u) -> std::size_t {
            // With the default cap of 1048576 bytes, a body of exactly that size passes and one
            // byte more fails.
            auto* tr = static_cast<Transfer*>(u);
            // A body without a length header is cut off here: returning short fails the transfer.
            if (tr->body.size() + s * n > tr->client->options_.maxBodyBytes) {
                tr->tooLarge = true;
                return 0;
            }
            return onBody(d, s, n, u);
        });
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->error);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, t.get());
    curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
    active_.push_back(easy);
    t.release(); // owned by the easy handle until finish()
}

void CurlHttpClient::finish(void* handle, int resultCode) {
    CURL* easy = static_cast<CURL*>(handle);
    auto result = static_cast<CURLcode>(resultCode);
    Transfer* raw = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &raw);
    // Takes back what start() released. It must outlive curl_easy_cleanup() below, because the
    // handle still points at its error buffer.
    std::unique_ptr<Transfer> t(raw);
    HttpResponse response;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    char* type = nullptr;
    if (curl_easy_getinfo(easy, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type)
        response.contentType = type;
    // The short return in start() reaches here as a general write error, so tooLarge names the
    // cause; a length announced above the cap gives CURLE_FILESIZE_EXCEEDED instead.
    if (t->tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        response.error = true;
        response.errorText = "the answer is larger than " + std::to_string(options_.maxBodyBytes) + " bytes";
    } else if (result != CURLE_OK) {
        response.error = true;
        response.errorText = t->error[0] ? t->error : curl_easy_strerror(result);
    } else if (status >= 400) {
        response.error = true;
        response.errorText = "HTTP status " + std::to_string(status);
        response.body = std::move(t->body);
    } else {
        response.body = std::move(t->body);
    }
    // The address may carry a query the player typed: the log gets the host part only.
    if (response.error) {
        std::string where = t->url.substr(0, t->url.find_first_of("?#"));
        log::info("HTTP GET ", where.substr(0, 200), " failed: ", response.errorText);
    }
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
    curl_easy_cleanup(easy);
    std::erase(active_, handle);
    {
        std::lock_guard lock(mutex_);
        --inFlight_;
        finished_.push_back(Finished{std::move(response), std::move(t->done)});
    }
    if (options_.wake) options_.wake();
}

void CurlHttpClient::worker() {
    auto* multi = static_cast<CURLM*>(multi_);
    for (;;) {
        std::deque<Request> fresh;
        {
            std::lock_guard lock(mutex_);
            if (stop_) break;
            fresh.swap(queue_);
            inFlight_ += fresh.size();
        }
        for (Request& r : fresh)
            start(std::move(r));
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        // finish() gets the handle and the result by value, since removing the handle from the
        // multi invalidates msg.
        while (CURLMsg* msg = curl_multi_info_read(multi, &left))
            if (msg->msg == CURLMSG_DONE) finish(msg->easy_handle, msg->data.result);
        // Socket activity or curl_multi_wakeup() ends the wait early. A wakeup sent before this
        // call still counts, so a request queued in the meantime does not wait out the 1000 ms.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Shutting down: transfers still running end without their completions.
    for (void* handle : active_) {
        CURL* easy = static_cast<CURL*>(handle);
        Transfer* raw = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &raw);
        delete raw;
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }
    active_.clear();
}

} // namespace tavik
