/*
 * Checks that SimNetwork answers HTTP and UDP requests from a configured table, and only once the
 * main-thread queue runs. HTTP answers are chosen by the start of the URL, UDP answers by host and
 * port, and a request that matches nothing fails with a fixed error. The network also records what
 * it was asked, which the tests read back.
 */
#include "platform/simulated/SimNetwork.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/MainThreadQueue.h"

using namespace platform;
using platform::simulated::SimNetwork;

namespace {

class SimNetworkTest : public testing::Test {
protected:
    MainThreadQueue mainThread;
    SimNetwork network{mainThread};

    std::optional<HttpResponse> Get(const std::string& url) {
        std::optional<HttpResponse> answer;
        network.HttpGet(url, 1000, [&answer](HttpResponse response) { answer = std::move(response); });
        EXPECT_FALSE(answer) << "answered inside the call";
        // One run of the queue must be enough; if it brought no answer, the returned optional is
        // empty.
        mainThread.RunPending();
        return answer;
    }
};

HttpResponse OkWith(std::string body) {
    HttpResponse response;
    response.Ok = true;
    response.Status = 200;
    response.Body = std::move(body);
    return response;
}

}  // namespace

TEST_F(SimNetworkTest, AnswersConfiguredAddressesInALaterFrame) {
    network.AnswerHttp("https://example.test/", OkWith("general"));
    network.AnswerHttp("https://example.test/news", OkWith("news"));
    network.AnswerHttp("https://example.test/echo", [](const std::string& url) { return OkWith(url); });

    // Both "/" and "/news" are prefixes of this URL, and the more specific one has to win;
    // "/other" below matches "/" alone.
    EXPECT_EQ(Get("https://example.test/news/today")->Body, "news");
    EXPECT_EQ(Get("https://example.test/other")->Body, "general");
    EXPECT_EQ(Get("https://example.test/echo?x=1")->Body, "https://example.test/echo?x=1");

    // Configuring the same address again replaces its answer.
    network.AnswerHttp("https://example.test/news", OkWith("replaced"));
    EXPECT_EQ(Get("https://example.test/news")->Body, "replaced");
    // One entry for each of the four Get calls above.
    EXPECT_EQ(network.HttpRequests().size(), 4u);
}

TEST_F(SimNetworkTest, UnknownRequestsFail) {
    network.AnswerHttp("https://example.test/", OkWith("x"));
    // Differs from the configured address in its scheme alone, which is enough not to match.
    std::optional<HttpResponse> http = Get("http://example.test/");
    ASSERT_TRUE(http);
    EXPECT_FALSE(http->Ok);
    EXPECT_EQ(http->Error, "no answer configured");

    UdpResponse answer;
    answer.Ok = true;
    answer.Bytes = "pong";
    network.AnswerUdp("time.test", 123, answer);
    std::vector<UdpResponse> answers;
    // The first pair matches, the second has another port and the third another host. The answers
    // are expected in the order of the requests.
    for (auto [host, port] : {std::pair{"time.test", 123}, std::pair{"time.test", 124}, std::pair{"other.test", 123}})
        network.UdpExchange(host, static_cast<std::uint16_t>(port), "ping", 500,
                            [&answers](UdpResponse response) { answers.push_back(std::move(response)); });
    EXPECT_TRUE(answers.empty());
    mainThread.RunPending();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_TRUE(answers[0].Ok);
    EXPECT_EQ(answers[0].Bytes, "pong");
    for (int i : {1, 2}) {
        EXPECT_FALSE(answers[i].Ok);
        EXPECT_EQ(answers[i].Error, "no answer configured");
    }
    // Requests are recorded even when they fail.
    EXPECT_EQ(network.UdpRequests().at(1).Port, 124);
    EXPECT_EQ(network.UdpRequests().at(0).Payload, "ping");

    network.ForgetAnswers();
    EXPECT_FALSE(Get("https://example.test/")->Ok);
}
