#pragma once

#include <future>

#include "engine/bundles/asset_bundle.h"
#include "engine/bundles/bundle_hash.h"
#include "engine/net/web_request.h"

// Fetches one bundle without holding up a frame. Ask Done() until it is true; destroying the request aborts
// it. A bundle that is refused is reported in the log, and the request then succeeds without one.
class BundleRequest {
public:
    explicit BundleRequest(const std::filesystem::path& file);
    // From the cache if that version is there, and else through it.
    BundleRequest(const std::string& address, const BundleHash& version, float timeout);

    bool Done();
    float Progress() const { return download_ ? download_->Progress() : done_; }
    std::int64_t DownloadedBytes() const { return download_ ? download_->DownloadedBytes() : 0; }
    std::int64_t ContentLength() const { return download_ ? download_->ContentLength() : 0; }

    // These are for a request that is done.
    WebRequest::Outcome GetOutcome() const {
        return download_ ? download_->GetOutcome() : WebRequest::Outcome::Success;
    }
    int ResponseCode() const { return download_ ? download_->ResponseCode() : 0; }
    std::string Error() const { return download_ ? download_->Error() : ""; }
    const AssetBundlePtr& Bundle() const { return bundle_; }

private:
    void UnpackDownload();
    void Finish();

    std::string name_;
    std::filesystem::path cached_;
    std::optional<WebRequest> download_;
    std::future<AssetBundlePtr> unpacking_; // After the download, which it reads, so that it ends first.
    AssetBundlePtr bundle_;
    bool done_ = false;
};
