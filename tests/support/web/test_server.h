#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "support/engine_test.h"

// A real https server on loopback, with a certificate of its own. What it was not told to serve is a 404.
class TestServer {
public:
    struct Answer {
        enum Manner { kWhole, kCutHalfWay, kStallHalfWay };

        std::string body;
        int status = 200; // For a redirect, the body is the address.
        Manner manner = kWhole;
    };

    TestServer();
    ~TestServer();

    // Has the running application trust this server, and no other.
    void Trust() const;
    std::string Url(std::string_view path = {}) const;

    void Serve(const std::string& path, Answer answer);
    void ServeFolder(const std::string& path, const std::filesystem::path& folder);
    int Hits(const std::string& path) const;

private:
    struct Library;
    std::unique_ptr<Library> library_;
};

// An application, and a server that it trusts.
class WebTest : public EngineTest {
protected:
    void BeforeLaunch() override { server.Trust(); }

    // Runs frames until the condition holds, slowly enough for sockets to keep up with the virtual clock.
    [[nodiscard]] bool Await(const std::function<bool()>& condition);

    TestServer server;
};
