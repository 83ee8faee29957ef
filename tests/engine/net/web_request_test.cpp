/*
 * Sends requests to a local test server that can redirect, cut an answer short or stall, and
 * checks the outcome reported for each. A request runs on its own once made, so the tests wait
 * with Await until it is done or has reached a certain state. The last test checks the digests.
 */
#include "engine/net/web_request.h"

#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/net/digest.h"
#include "support/web/test_server.h"

namespace {

using enum WebRequest::Outcome;
using Answer = TestServer::Answer;

class WebRequestTest : public WebTest {
protected:
    WebRequest::Outcome Fetch(std::string url, WebRequest::Options options = {}) {
        // Replaces the previous request, so what a test reads afterwards belongs to the latest
        // Fetch.
        request.emplace(std::move(url), std::move(options));
        EXPECT_TRUE(Await([this] { return request->Done(); }));
        return request->GetOutcome();
    }

    std::optional<WebRequest> request;
};

TEST_F(WebRequestTest, TellsEveryKindOfAnswerApart) {
    server.Serve("/file", {"contents"});
    // For a redirect the first field holds the address to go to.
    server.Serve("/moved", {server.Url("/file"), 302});
    // The same file, but reached by leaving https for http, which must fail although the plain
    // redirect works.
    server.Serve("/downgraded", {ReplaceAll(server.Url("/file"), "https", "http"), 302});
    server.Serve("/cut", {"contents", 200, Answer::kCutHalfWay});
    server.Serve("/stalled", {"contents", 200, Answer::kStallHalfWay});

    EXPECT_EQ(Fetch(server.Url("/moved")), Success);
    EXPECT_EQ(request->Body(), "contents");
    EXPECT_EQ(Fetch(server.Url("/absent")), ProtocolError);
    EXPECT_EQ(request->ResponseCode(), 404);
    EXPECT_EQ(Fetch(server.Url("/cut")), CutShort);
    // The body has 8 bytes, one over the limit.
    EXPECT_EQ(Fetch(server.Url("/file"), {.maxBytes = 7}), TooLarge);
    EXPECT_EQ(Fetch(server.Url("/stalled"), {.timeout = 0.1f}), ConnectionError);
    EXPECT_EQ(Fetch(server.Url("/downgraded")), ConnectionError);
    EXPECT_EQ(Fetch("file:///etc/hostname"), ConnectionError);
}

TEST_F(WebRequestTest, ReportsProgressAndCanBeAborted) {
    server.Serve("/stalled", {"contents", 200, Answer::kStallHalfWay});
    request.emplace(server.Url("/stalled"));
    // Half the body has arrived and no more will come, so the abort meets a request in
    // mid-transfer.
    ASSERT_TRUE(Await([this] { return request->Progress() == 0.5f; }));
    request->Abort();
    // Abort is not expected to take effect at once, so its outcome is waited for.
    EXPECT_TRUE(Await([this] { return request->GetOutcome() == Aborted; }));
}

TEST_F(WebRequestTest, NeverReachesAnUntrustedServerNorAnyWhileOffline) {
    const TestServer stranger;
    EXPECT_EQ(Fetch(stranger.Url("/file")), ConnectionError);
    Device::Profile().reachability = Reachability::None;
    EXPECT_EQ(Fetch(server.Url("/file")), ConnectionError);
    // A failed outcome alone could follow a request that was delivered; no hits means that neither
    // server got to answer one.
    EXPECT_EQ(stranger.Hits("/file") + server.Hits("/file"), 0);
}

TEST(Digest, MatchesThePublishedValues) {
    // Digests are written as lower-case hex, two characters a byte: 32 for MD5 and 64 for SHA-256.
    EXPECT_EQ(Md5Digest("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Sha256Digest("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

} // namespace
