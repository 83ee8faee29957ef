#include "engine/net/web_request.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <atomic>
#include <thread>

#include "engine/core/globals.h"
#include "engine/core/owned.h"
#include "engine/device/device.h"

namespace {

struct WebLibrary {
    WebLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }

    std::string certificateFile;
};

} // namespace

class WebRequest::Transfer {
public:
    Transfer(const std::string& address, const Options& options, const WebLibrary& library)
        : maxBytes_(options.maxBytes) {
        if (!Device::Online()) {
            Finish(Outcome::ConnectionError, "The device is offline");
            return;
        }
        Configure(address, options, library);
        worker_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    void Abort() { worker_.request_stop(); }

    std::atomic<Outcome> outcome =
        Outcome::InProgress; // Written last: the plain fields are safe to read after it.
    std::atomic<std::int64_t> downloaded = 0, announced = 0;
    long responseCode = 0;
    std::string body, error;

private:
    void Configure(const std::string& address, const Options& options, const WebLibrary& library) {
        for (const std::string& header : options.headers)
            headers_.reset(curl_slist_append(headers_.release(), header.c_str()));
        CURL* easy = easy_.get();
        curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L); // An abort does not wait for a name lookup.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout * 1000));
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers_.get());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (!library.certificateFile.empty())
            curl_easy_setopt(easy, CURLOPT_CAINFO, library.certificateFile.c_str());
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, Transfer* self) {
        if (std::cmp_greater(self->body.size() + count, self->maxBytes_)) return 0;
        curl_off_t length = 0;
        curl_easy_getinfo(self->easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        self->body.append(bytes, count);
        self->announced = std::max<curl_off_t>(length, 0);
        self->downloaded = std::ssize(self->body);
        return count;
    }

    void Run(const std::stop_token& stop) {
        const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
        const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
        curl_multi_add_handle(multi.get(), easy_.get());
        int running = 1;
        while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK &&
               running > 0) {
            curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
        }
        int queued = 0;
        const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
        const CURLcode code = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi.get(), easy_.get());
        Conclude(code);
    }

    void Conclude(CURLcode code) {
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &responseCode);
        if (code == CURLE_ABORTED_BY_CALLBACK) Finish(Outcome::Aborted, "The request was aborted");
        else if (code == CURLE_FILESIZE_EXCEEDED || code == CURLE_WRITE_ERROR)
            Finish(Outcome::TooLarge, fmt::format("The answer is larger than {} bytes", maxBytes_));
        else if (code == CURLE_PARTIAL_FILE) Finish(Outcome::CutShort, curl_easy_strerror(code));
        else if (code != CURLE_OK) Finish(Outcome::ConnectionError, curl_easy_strerror(code));
        else if (responseCode / 100 != 2)
            Finish(Outcome::ProtocolError, fmt::format("HTTP {}", responseCode));
        else Finish(Outcome::Success, "");
    }

    void Finish(Outcome result, std::string reason) {
        error = std::move(reason);
        outcome = result;
    }

    std::int64_t maxBytes_;
    Owned<curl_slist, curl_slist_free_all> headers_;
    Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
    std::jthread worker_; // Last, so that it has ended before the rest goes.
};

WebRequest::WebRequest(std::string address, Options options)
    : transfer_(std::make_unique<Transfer>(address, options, Global<WebLibrary>())) {}
WebRequest::~WebRequest() = default;

void WebRequest::TrustOnly(std::string certificateFile) {
    Global<WebLibrary>().certificateFile = std::move(certificateFile);
}

void WebRequest::Abort() { transfer_->Abort(); }
WebRequest::Outcome WebRequest::GetOutcome() const { return transfer_->outcome; }
std::int64_t WebRequest::DownloadedBytes() const { return transfer_->downloaded; }
std::int64_t WebRequest::ContentLength() const { return transfer_->announced; }
int WebRequest::ResponseCode() const { return static_cast<int>(transfer_->responseCode); }
const std::string& WebRequest::Body() const { return transfer_->body; }
const std::string& WebRequest::Error() const { return transfer_->error; }

float WebRequest::Progress() const {
    if (GetOutcome() == Outcome::Success) return 1;
    const std::int64_t total = ContentLength();
    return total > 0 ? static_cast<float>(DownloadedBytes()) / static_cast<float>(total) : 0;
}
