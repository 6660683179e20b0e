#pragma once
#include <memory>

#include "platform/Network.h"

namespace platform {
class MainThreadQueue;
}

namespace platform::desktop {

/// HTTP through libcurl and UDP through sockets, one worker thread per request. Destroying the
/// network abandons the requests in flight: they stop soon and their answers are dropped, so a
/// worker never touches the main thread's queue after this object is gone.
class DesktopNetwork : public Network {
public:
    /// `mainThread` must outlive this object.
    explicit DesktopNetwork(MainThreadQueue& mainThread);
    ~DesktopNetwork() override;
    DesktopNetwork(const DesktopNetwork&) = delete;
    DesktopNetwork& operator=(const DesktopNetwork&) = delete;

    /// Follows up to 3 redirects, within http and https only, and refuses a body over 1 MiB.
    /// A timeout of 0 or less means 30 seconds.
    void HttpGet(const std::string& url, int timeoutMs, std::function<void(HttpResponse)> done) override;
    void UdpExchange(const std::string& host, std::uint16_t port, std::string payload, int timeoutMs,
                     std::function<void(UdpResponse)> done) override;

    /// Shared with the workers, which outlive the network when it is destroyed mid-request.
    struct State;

private:
    std::shared_ptr<State> _state;
};

}  // namespace platform::desktop
