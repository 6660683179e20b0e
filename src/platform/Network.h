#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

struct HttpResponse {
    bool Ok = false;          // transport succeeded and the status is 2xx
    int Status = 0;           // 0 when no answer came
    std::string Body;
    std::string Error;        // what went wrong, for the log
};

struct UdpResponse {
    bool Ok = false;
    std::string Bytes;
    std::string Error;
};

/// HTTP and UDP. Each request runs on a worker thread; its completion is posted to the main
/// thread and runs there in a later frame, never inside the call.
class Network {
public:
    virtual ~Network() = default;
    virtual void HttpGet(const std::string& url, int timeoutMs, std::function<void(HttpResponse)> done) = 0;
    /// Resolves `host`, sends one datagram to `port` and waits up to `timeoutMs` for one answer.
    virtual void UdpExchange(const std::string& host, std::uint16_t port, std::string payload, int timeoutMs,
                             std::function<void(UdpResponse)> done) = 0;
};

}  // namespace platform
