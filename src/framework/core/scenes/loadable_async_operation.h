#pragma once

#include "engine/scene/async_operation.h"
#include "framework/core/scenes/loadable.h"

namespace ZEB {

// An operation of the engine as a load unit; always held by a shared_ptr. Without an operation it is done.
class LoadableAsyncOperation final : public ILoadable,
                                     public std::enable_shared_from_this<LoadableAsyncOperation> {
public:
    using Completion = Callback<void(const AsyncOperationPtr&)>;

    explicit LoadableAsyncOperation(AsyncOperationPtr operation) : operation_(std::move(operation)) {}

    LoadableAsyncOperation& OnComplete(Completion onComplete);
    LoadableAsyncOperation& LoadForNextScene();
    void Reset() { disposed_ = false; }

    std::string identifier() const override;
    bool isDone() const override { return disposed_ || !operation_ || operation_->Done(); }
    float progress() const override { return operation_ ? operation_->progress : 1; }
    std::string GetProgressBytesString() const override { return {}; }
    Routine GetEnumerator() override;
    void Dispose() override { disposed_ = true; }

private:
    AsyncOperationPtr operation_;
    bool disposed_ = false;
};

namespace LoadableExtensions {

std::shared_ptr<LoadableAsyncOperation> OnComplete(AsyncOperationPtr operation,
                                                   LoadableAsyncOperation::Completion callback);

} // namespace LoadableExtensions
} // namespace ZEB
