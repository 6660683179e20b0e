/*
 * Runs each HTTP or UDP request as blocking code on its own detached thread and posts the answer
 * to the main thread's queue. The workers share a State with the network object: a mutex, a count
 * of running workers, a closed flag and the queue's address. HttpGet and UdpExchange start a
 * worker through StartWorker, which runs Fetch or Exchange and then Deliver. The destructor clears
 * the queue's address and raises the flag, so the workers stop early and their answers go nowhere.
 */
#include "platform/desktop/DesktopNetwork.h"

#include <curl/curl.h>
#include <netdb.h>
#include <poll.h>
#include <spdlog/spdlog.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/MainThreadQueue.h"

namespace platform::desktop {

// Held through shared_ptr by the network and by each worker, so it lives until the last of them
// lets go.
struct DesktopNetwork::State {
    std::mutex Mutex;
    std::condition_variable Finished;
    /// Null once the network is destroyed: answers that arrive later are dropped.
    MainThreadQueue* MainThread = nullptr;
    int Active = 0;
    // Atomic because the workers read it in the middle of a transfer without taking the mutex.
    std::atomic<bool> Closed = false;

    // Posts while holding the mutex. The destructor clears MainThread under the same mutex, so the
    // queue cannot go away between the check and the post.
    void Deliver(std::function<void()> work) {
        std::lock_guard lock(Mutex);
        if (MainThread) MainThread->Post(std::move(work));
    }
};

namespace {

using State = DesktopNetwork::State;

constexpr std::size_t MaxBodyBytes = 1024 * 1024;
constexpr int DefaultTimeoutMs = 30000;
constexpr long MaxRedirects = 3;
// How long a destroyed network waits for its workers to notice before it lets them finish alone.
constexpr auto CloseWait = std::chrono::seconds(2);
// Bounds how long a waiting UDP worker takes to see Closed; it has to stay well below CloseWait.
constexpr int PollSliceMs = 100;

int TimeoutOrDefault(int timeoutMs) { return timeoutMs > 0 ? timeoutMs : DefaultTimeoutMs; }

/// Runs `work` on a new detached thread that the state counts; false when no thread can be made.
bool StartWorker(const std::shared_ptr<State>& state, std::function<void()> work) {
    {
        std::lock_guard lock(state->Mutex);
        // Counted before the thread exists; otherwise the destructor could see 0 while a worker is
        // just starting.
        ++state->Active;
    }
    try {
        std::thread([state, work = std::move(work)] {
            work();
            std::lock_guard lock(state->Mutex);
            // Reached after the work has delivered or dropped its answer, so a count of 0 means
            // that no worker has anything left to post.
            --state->Active;
            state->Finished.notify_all();
        }).detach();
        return true;
    } catch (const std::system_error& error) {
        spdlog::error("[Network] cannot start a worker thread: {}", error.what());
        std::lock_guard lock(state->Mutex);
        // No thread ran, so nothing else will take back the count; without this the destructor
        // would wait its full time for nobody.
        --state->Active;
        return false;
    }
}

struct Transfer {
    std::string Body;
    bool TooLarge = false;
    const State* Owner = nullptr;
};

// Returning fewer bytes than were offered makes curl abort with a write error; TooLarge tells that
// case from other failures. With 1048000 bytes held, a chunk of 1000 would make 1049000, over the
// limit of 1048576, and is refused whole. A body of exactly 1048576 bytes passes.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    std::size_t bytes = size * count;
    if (transfer->Body.size() + bytes > MaxBodyBytes) {
        transfer->TooLarge = true;
        return 0;
    }
    transfer->Body.append(data, bytes);
    return bytes;
}

// curl calls this during the transfer, about once a second even when no data moves; a result other
// than 0 aborts it.
int CheckCancelled(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->Owner->Closed ? 1 : 0;
}

HttpResponse Fetch(const State& state, const std::string& url, int timeoutMs) {
    static std::once_flag curlStarted;
    // Workers may get here at the same moment, and curl's global setup is not thread-safe in every
    // build, so just one of them runs it and the others wait.
    std::call_once(curlStarted, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    HttpResponse response;
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.Error = "cannot start a transfer";
        return response;
    }
    Transfer transfer;
    transfer.Owner = &state;
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Keeps curl from using signals for its timeouts, which does not work in a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(TimeoutOrDefault(timeoutMs)));
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Progress reports are off by default, and without them CheckCancelled would never be called.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, CheckCancelled);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);

    CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);

    response.Status = static_cast<int>(status);
    // CURLE_OK only means that an answer arrived. A 404 therefore keeps its body and status, but
    // gets Ok false and an error text. After a failed transfer the partial body is left out,
    // though Status may already be set.
    if (code == CURLE_OK) {
        response.Body = std::move(transfer.Body);
        response.Ok = status >= 200 && status < 300;
        if (!response.Ok) response.Error = "HTTP status " + std::to_string(status);
    } else if (transfer.TooLarge) {
        response.Error = "the answer is larger than 1 MiB";
    } else {
        // curl fills the buffer only when it has details to give; otherwise the general text for
        // the code is used.
        response.Error = errorText[0] ? errorText : curl_easy_strerror(code);
    }
    return response;
}

std::string ErrnoText(int error) { return std::strerror(error); }

/// A connected datagram socket to the first address of `host` that accepts one; -1 and `error` otherwise.
int ConnectDatagram(const std::string& host, std::uint16_t port, std::string& error) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Without a socket type, getaddrinfo would list each address several times, once for each
    // type.
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    int resolved = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
    if (resolved != 0) {
        error = "cannot resolve " + host + ": " + ::gai_strerror(resolved);
        return -1;
    }
    int fd = -1;
    for (addrinfo* address = found; address; address = address->ai_next) {
        fd = ::socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC, address->ai_protocol);
        if (fd < 0) continue;
        // Connecting a datagram socket makes it accept answers from that address alone.
        if (::connect(fd, address->ai_addr, address->ai_addrlen) == 0) break;
        error = ErrnoText(errno);
        ::close(fd);
        // Marks the closed descriptor as gone, so that running out of addresses returns -1.
        fd = -1;
    }
    ::freeaddrinfo(found);
    if (fd < 0 && error.empty()) error = "no usable address for " + host;
    return fd;
}

UdpResponse Exchange(const State& state, const std::string& host, std::uint16_t port, const std::string& payload,
                     int timeoutMs) {
    UdpResponse response;
    int fd = ConnectDatagram(host, port, response.Error);
    if (fd < 0) return response;

    if (::send(fd, payload.data(), payload.size(), 0) != static_cast<ssize_t>(payload.size())) {
        response.Error = "cannot send: " + ErrnoText(errno);
        ::close(fd);
        return response;
    }
    // A fixed deadline, counted from the sending, keeps interrupted and empty waits from extending
    // the total. With a timeout of 250 ms and no answer, the slices are about 100, 100 and 50 ms.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(TimeoutOrDefault(timeoutMs));
    // Set in advance as the result of running out of time; the other ways out of the loop replace
    // it.
    response.Error = "no answer in time";
    // Waiting in short slices lets a destroyed network stop its workers promptly.
    while (!state.Closed) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd wait{fd, POLLIN, 0};
        int ready = ::poll(&wait, 1, static_cast<int>(std::min<long long>(left.count(), PollSliceMs)));
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) {
            response.Error = "cannot wait for the answer: " + ErrnoText(errno);
            break;
        }
        if (ready == 0) continue;
        // Larger than the payload of a UDP datagram can be over IPv4, so an answer is not cut off.
        std::string buffer(65536, '\0');
        ssize_t got = ::recv(fd, buffer.data(), buffer.size(), 0);
        // On a connected datagram socket this also reports a refused port, which ends the wait
        // before the deadline.
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            response.Error = "no answer: " + ErrnoText(errno);
            break;
        }
        // An empty datagram gives 0 here and counts as a successful answer without bytes.
        buffer.resize(static_cast<std::size_t>(got));
        response.Ok = true;
        response.Bytes = std::move(buffer);
        response.Error.clear();
        break;
    }
    if (state.Closed && !response.Ok) response.Error = "cancelled";
    ::close(fd);
    return response;
}

}  // namespace

DesktopNetwork::DesktopNetwork(MainThreadQueue& mainThread) : _state(std::make_shared<State>()) {
    _state->MainThread = &mainThread;
}

// The wait releases the mutex, so workers can finish and lower the count. Any still running after
// CloseWait keep the state alive through their own pointers and find MainThread null.
DesktopNetwork::~DesktopNetwork() {
    std::unique_lock lock(_state->Mutex);
    _state->MainThread = nullptr;
    _state->Closed = true;
    _state->Finished.wait_for(lock, CloseWait, [this] { return _state->Active == 0; });
}

void DesktopNetwork::HttpGet(const std::string& url, int timeoutMs, std::function<void(HttpResponse)> done) {
    auto state = _state;
    // The worker hands `done` on rather than keeping a copy, so the caller's captures end on the main thread.
    bool started = StartWorker(state, [state, url, timeoutMs, done]() mutable {
        HttpResponse response = Fetch(*state, url, timeoutMs);
        if (done) state->Deliver([done = std::move(done), response = std::move(response)] { done(response); });
    });
    // The worker's closure took a copy of `done`, so this one is still intact. The failure goes
    // through the queue like any other answer instead of being called from inside this method.
    if (!started && done) {
        HttpResponse failure;
        failure.Error = "cannot start a worker thread";
        state->Deliver([done, failure] { done(failure); });
    }
}

void DesktopNetwork::UdpExchange(const std::string& host, std::uint16_t port, std::string payload, int timeoutMs,
                                 std::function<void(UdpResponse)> done) {
    auto state = _state;
    // The payload is moved into the closure, while `done` is copied because the failure path below
    // still needs it.
    bool started = StartWorker(state, [state, host, port, payload = std::move(payload), timeoutMs, done]() mutable {
        UdpResponse response = Exchange(*state, host, port, payload, timeoutMs);
        if (done) state->Deliver([done = std::move(done), response = std::move(response)] { done(response); });
    });
    if (!started && done) {
        UdpResponse failure;
        failure.Error = "cannot start a worker thread";
        state->Deliver([done, failure] { done(failure); });
    }
}

}  // namespace platform::desktop
