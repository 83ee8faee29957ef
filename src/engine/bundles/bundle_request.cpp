/*
 * Takes a bundle request through its stages each time Done is asked: a download if one is needed,
 * unpacking on another thread, and Finish on the caller's thread. Files on disk and cached
 * versions start at the unpacking.
 */
#include "engine/bundles/bundle_request.h"

#include "engine/bundles/bundle_cache.h"
#include "engine/core/files.h"

BundleRequest::BundleRequest(const std::filesystem::path& file)
    : name_(file.filename()), unpacking_(std::async(std::launch::async, AssetBundle::Read, name_, file)) {}

BundleRequest::BundleRequest(const std::string& address, const BundleHash& version, float timeout)
    : name_(BundleCache::FileNameOf(address)), cached_(BundleCache::PathOf(address, version).value_or("")) {
    if (cached_.empty()) {
        Log::Error("The bundle at {} is refused: its name would lead out of the cache.", address);
        done_ = true;
    } else if (BundleCache::Has(address, version)) {
        unpacking_ = std::async(std::launch::async, AssetBundle::Read, name_, cached_);
    } else {
        download_.emplace(address,
                          WebRequest::Options{.timeout = timeout, .maxBytes = AssetBundle::kMaxPackedBytes});
    }
}

bool BundleRequest::Done() {
    if (done_) return true;
    if (unpacking_.valid()) {
        // A wait of zero only asks whether the thread is through, so the frame is not held up.
        if (unpacking_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) Finish();
    } else if (download_->Done()) {
        if (GetOutcome() == WebRequest::Outcome::Success) UnpackDownload();
        else done_ = true;
    }
    return done_;
}

void BundleRequest::UnpackDownload() {
    // The thread reads members through this, so the request must stay in place until it ends.
    unpacking_ = std::async(std::launch::async, [this] {
        // Unpacking comes first because it throws for a bad bundle, which then never reaches the
        // cache.
        AssetBundlePtr bundle = AssetBundle::Unpack(name_, download_->Body());
        std::ignore = WriteFile(cached_, download_->Body());
        return bundle;
    });
}

void BundleRequest::Finish() {
    // After get the future is no longer valid, and another pass through Done would turn to
    // download_, which a cached request does not have.
    done_ = true;
    std::error_code ignored;
    try {
        // An exception from the unpacking thread is thrown again here.
        bundle_ = unpacking_.get();
        if (download_ && !std::filesystem::exists(cached_, ignored))
            Log::Warning("Cannot keep the bundle {} in {}.", name_, cached_.string());
    } catch (const BundleError& error) {
        Log::Error("The bundle {} is refused: {}.", name_, error.what());
        // For a request made from a file cached_ is empty, so that file is not deleted.
        if (!download_) std::filesystem::remove(cached_, ignored); // so that the next request downloads it
    }
}
