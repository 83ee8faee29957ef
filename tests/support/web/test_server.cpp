/*
 * Runs an https server on a thread of its own and answers from a map that the test fills by path.
 * A request goes through Next, which counts it and copies its answer, and then through Respond,
 * which sends that whole, as a redirect or broken off half way. Test and server threads share the
 * answers and hits, so both take the mutex.
 */
#include "support/web/test_server.h"

#include <fmt/core.h>
#include <httplib.h>
#include <openssl/pem.h>

#include "engine/core/files.h"
#include "engine/core/owned.h"
#include "engine/net/web_request.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kHost = "127.0.0.1";

// Issuer and subject are the same name and the key signs itself, so a client accepts the
// certificate only if told to trust this very one.
Owned<X509, X509_free> SelfSigned(EVP_PKEY* key) {
    constexpr long kDay = 24 * 60 * 60;
    Owned<X509, X509_free> certificate(X509_new());
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kDay);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kDay);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1,
                               -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key);
    // Signing comes last because the signature covers the dates, name and key set above.
    X509_sign(certificate.get(), key, EVP_sha256());
    return certificate;
}

} // namespace

struct TestServer::Library {
    Library() {
        // The temporary BIO is freed at the end of this statement, which flushes and closes the
        // file before Trust can pass its path on.
        PEM_write_bio_X509(Owned<BIO, BIO_free>(BIO_new_file(certificateFile.c_str(), "w")).get(),
                           certificate.get());
        server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            Respond(Next(request.path), response);
        });
        // Binding here, before the thread starts, fixes the port that Url reads.
        port = server.bind_to_any_port(kHost);
        // The constructor returns only once the server is running, so a test's first request finds
        // it listening.
        listening = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(1ms);
    }

    ~Library() {
        // This must be set before the join: a stalled answer loops until it sees the flag, and the
        // listening thread waits for such answers to finish.
        closing = true;
        server.stop();
        listening.join();
    }

    // Returns a copy, so the lock is not held while a slow or stalled answer is being sent.
    // Requests that end in a 404 are counted too.
    Answer Next(const std::string& path) {
        const std::scoped_lock lock(mutex);
        ++hits[path];
        return answers.contains(path) ? answers[path] : Answer{"Not found", 404};
    }

    void Respond(const Answer& answer, httplib::Response& response) {
        if (answer.status / 100 == 3) return response.set_redirect(answer.body, answer.status);
        response.status = answer.status;
        if (answer.manner == Answer::kWhole)
            return response.set_content(answer.body, "application/octet-stream");
        // Announces the full size but writes half: of 10 bytes the client gets 5. Returning false
        // then drops the connection, at once for a cut and at closing time for a stall.
        response.set_content_provider(answer.body.size(), "application/octet-stream",
                                      [this, answer](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(answer.body.data(), answer.body.size() / 2);
                                          while (answer.manner == Answer::kStallHalfWay && !closing)
                                              std::this_thread::sleep_for(1ms);
                                          return false;
                                      });
    }

    // Members are built in this order, and later ones use earlier ones: the file path needs the
    // folder, the certificate the key, and the server both.
    TempDir folder;
    std::string certificateFile = folder.Path() / "server.pem";
    Owned<EVP_PKEY, EVP_PKEY_free> key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256")};
    Owned<X509, X509_free> certificate = SelfSigned(key.get());
    httplib::SSLServer server{certificate.get(), key.get()};
    int port = 0;
    std::thread listening;
    std::atomic<bool> closing = false;

    std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::map<std::string, int> hits;
};

TestServer::TestServer() : library_(std::make_unique<Library>()) {}
// Defined here because the unique_ptr can only delete Library where that type is complete.
TestServer::~TestServer() = default;

void TestServer::Trust() const { WebRequest::TrustOnly(library_->certificateFile); }
std::string TestServer::Url(std::string_view path) const {
    return fmt::format("https://{}:{}{}", kHost, library_->port, path);
}

void TestServer::Serve(const std::string& path, Answer answer) {
    const std::scoped_lock lock(library_->mutex);
    library_->answers[path] = std::move(answer);
}

// The file name follows the path directly, so the path has to end in a slash for the files to
// appear below it.
void TestServer::ServeFolder(const std::string& path, const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        Serve(path + entry.path().filename().string(), {ReadFile(entry).value()});
}

int TestServer::Hits(const std::string& path) const {
    const std::scoped_lock lock(library_->mutex);
    return library_->hits[path];
}

// The 30 seconds are real time, not the virtual time of the frames. The condition is checked
// before the first frame, so one that already holds runs none.
bool WebTest::Await(const std::function<bool()>& condition) {
    for (const auto end = std::chrono::steady_clock::now() + 30s; !condition(); Frames()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(200us);
    }
    return true;
}
