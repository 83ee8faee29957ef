#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One https download, on a thread of its own; ask it how far it is from any frame. Certificates are verified,
// and nothing but https is spoken, also after a redirect. Destroying the request aborts it.
class WebRequest {
public:
    enum class Outcome { InProgress, Success, ConnectionError, CutShort, ProtocolError, TooLarge, Aborted };

    struct Options {
        float timeout = 30;               // seconds for the whole transfer; 0 for no limit
        std::vector<std::string> headers; // "Name: value"
        std::int64_t maxBytes = std::int64_t(16) << 20;
    };

    explicit WebRequest(std::string address) : WebRequest(std::move(address), Options{}) {}
    WebRequest(std::string address, Options options);
    ~WebRequest();

    // Trusts the certificates of a PEM file in place of the system's, for a server of one's own.
    static void TrustOnly(std::string certificateFile);

    void Abort();

    bool Done() const { return GetOutcome() != Outcome::InProgress; }
    Outcome GetOutcome() const;
    std::int64_t DownloadedBytes() const;
    // As the server announced it; 0 until then, or if it does not.
    std::int64_t ContentLength() const;
    float Progress() const;

    // These are for a request that is done.
    int ResponseCode() const;
    const std::string& Body() const;
    const std::string& Error() const;

private:
    class Transfer;
    std::unique_ptr<Transfer> transfer_;
};
