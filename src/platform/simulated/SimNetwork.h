#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Network.h"

namespace platform {
class MainThreadQueue;
}

namespace platform::simulated {

/// A network that answers only what the test configured. The answer is made when the request is
/// sent and delivered through the main thread's queue, so it arrives in a later frame as a real one
/// would. Unknown requests fail.
class SimNetwork : public Network {
public:
    using HttpResponder = std::function<HttpResponse(const std::string& url)>;
    using UdpResponder = std::function<UdpResponse(const std::string& payload)>;

    struct UdpRequest {
        std::string Host;
        std::uint16_t Port = 0;
        std::string Payload;
    };

    explicit SimNetwork(MainThreadQueue& mainThread);

    void HttpGet(const std::string& url, int timeoutMs, std::function<void(HttpResponse)> done) override;
    void UdpExchange(const std::string& host, std::uint16_t port, std::string payload, int timeoutMs,
                     std::function<void(UdpResponse)> done) override;

    /// Answers every URL that starts with `urlPrefix`; the longest matching prefix wins, and a
    /// prefix given again replaces its earlier answer.
    void AnswerHttp(const std::string& urlPrefix, HttpResponse response);
    void AnswerHttp(const std::string& urlPrefix, HttpResponder responder);
    void AnswerUdp(const std::string& host, std::uint16_t port, UdpResponse response);
    /// For answers that depend on the request or on the moment, such as a time service.
    void AnswerUdp(const std::string& host, std::uint16_t port, UdpResponder responder);
    void ForgetAnswers();

    /// Every request made so far, in order.
    const std::vector<std::string>& HttpRequests() const;
    const std::vector<UdpRequest>& UdpRequests() const;

private:
    struct HttpAnswer {
        std::string Prefix;
        HttpResponder Respond;
    };
    struct UdpAnswer {
        std::string Host;
        std::uint16_t Port = 0;
        UdpResponder Respond;
    };

    MainThreadQueue& _mainThread;
    std::vector<HttpAnswer> _httpAnswers;
    std::vector<UdpAnswer> _udpAnswers;
    std::vector<std::string> _httpRequests;
    std::vector<UdpRequest> _udpRequests;
};

}  // namespace platform::simulated
