#include "framework/core/scenes/loadable_async_operation.h"

#include "framework/core/scenes/loadable_object.h"
#include "framework/core/scenes/scene_loader_base.h"

namespace ZEB {

LoadableAsyncOperation& LoadableAsyncOperation::OnComplete(Completion onComplete) {
    if (onComplete.Empty()) throw std::invalid_argument("onComplete");
    if (isDone()) onComplete(operation_);
    else
        operation_->WhenDone(
            [onComplete, operation = std::weak_ptr(operation_)] { onComplete(operation.lock()); });
    return *this;
}

LoadableAsyncOperation& LoadableAsyncOperation::LoadForNextScene() {
    SceneManagement::SceneLoaderBase::AddLoadable(shared_from_this());
    return *this;
}

std::string LoadableAsyncOperation::identifier() const {
    return operation_ ? std::to_string(std::hash<AsyncOperationPtr>()(operation_)) : "";
}

Routine LoadableAsyncOperation::GetEnumerator() { return LoadableObject::WaitUntilDone(shared_from_this()); }

std::shared_ptr<LoadableAsyncOperation> LoadableExtensions::OnComplete(
    AsyncOperationPtr operation, LoadableAsyncOperation::Completion callback) {
    auto unit = std::make_shared<LoadableAsyncOperation>(std::move(operation));
    unit->OnComplete(std::move(callback));
    return unit;
}

} // namespace ZEB
