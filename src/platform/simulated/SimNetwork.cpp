/*
 * Records each request, works out its answer at once and posts the response to the main-thread
 * queue instead of calling back directly. Answers are stored as functions; a fixed response is
 * wrapped in one that returns a copy each time. Timeouts play no part.
 */
#include "platform/simulated/SimNetwork.h"

#include "platform/MainThreadQueue.h"

namespace platform::simulated {
namespace {
constexpr const char* NoAnswer = "no answer configured";
}

SimNetwork::SimNetwork(MainThreadQueue& mainThread) : _mainThread(mainThread) {}

void SimNetwork::HttpGet(const std::string& url, int /*timeoutMs*/, std::function<void(HttpResponse)> done) {
    _httpRequests.push_back(url);
    const HttpAnswer* best = nullptr;
    // With the prefixes "ab" and "abc" configured, a URL that starts with "abcd" gets the answer
    // for "abc", whichever was added first.
    for (const auto& answer : _httpAnswers)
        if (url.starts_with(answer.Prefix) && (!best || answer.Prefix.size() > best->Prefix.size())) best = &answer;

    HttpResponse response;
    if (best) {
        response = best->Respond(url);
    } else {
        response.Error = NoAnswer;
    }
    // Without a callback nothing is posted, though the request is still recorded and a matching
    // responder has still run.
    if (done) _mainThread.Post([done = std::move(done), response = std::move(response)] { done(response); });
}

void SimNetwork::UdpExchange(const std::string& host, std::uint16_t port, std::string payload, int /*timeoutMs*/,
                             std::function<void(UdpResponse)> done) {
    _udpRequests.push_back(UdpRequest{host, port, payload});
    UdpResponse response;
    // Stands only when no entry matches; a match replaces the whole response, this error included.
    response.Error = NoAnswer;
    for (const auto& answer : _udpAnswers)
        if (answer.Host == host && answer.Port == port) response = answer.Respond(payload);
    if (done) _mainThread.Post([done = std::move(done), response = std::move(response)] { done(response); });
}

void SimNetwork::AnswerHttp(const std::string& urlPrefix, HttpResponse response) {
    AnswerHttp(urlPrefix, [response = std::move(response)](const std::string&) { return response; });
}

void SimNetwork::AnswerHttp(const std::string& urlPrefix, HttpResponder responder) {
    // Removing the earlier entry keeps prefixes unique, so two matches for one URL cannot tie in
    // length.
    std::erase_if(_httpAnswers, [&](const HttpAnswer& answer) { return answer.Prefix == urlPrefix; });
    _httpAnswers.push_back(HttpAnswer{urlPrefix, std::move(responder)});
}

void SimNetwork::AnswerUdp(const std::string& host, std::uint16_t port, UdpResponse response) {
    AnswerUdp(host, port, [response = std::move(response)](const std::string&) { return response; });
}

void SimNetwork::AnswerUdp(const std::string& host, std::uint16_t port, UdpResponder responder) {
    std::erase_if(_udpAnswers, [&](const UdpAnswer& answer) { return answer.Host == host && answer.Port == port; });
    _udpAnswers.push_back(UdpAnswer{host, port, std::move(responder)});
}

// The recorded requests are kept; only the configured answers go.
void SimNetwork::ForgetAnswers() {
    _httpAnswers.clear();
    _udpAnswers.clear();
}

const std::vector<std::string>& SimNetwork::HttpRequests() const { return _httpRequests; }
const std::vector<SimNetwork::UdpRequest>& SimNetwork::UdpRequests() const { return _udpRequests; }

}  // namespace platform::simulated
