#include "content/world/town_draft.h"

namespace {

constexpr float kCellSize = 50;       // m: a quarter of a block
constexpr float kDetailDistance = 45; // m from the nearest point of a batch
constexpr float kGroundCellSize = 1000;

void AddRenderers(TownDraft::Batch& batch) {
    if (!batch.roof.Empty())
        batch.holder->AddChild("Roof")->Add<MeshRenderer>(batch.roof.Finish())->castsShadow = false;

    batch.near.Append(batch.shell);
    batch.far.Append(batch.shell);
    if (batch.near.Empty()) return;
    const auto renderer = batch.holder->Add<MeshRenderer>(batch.near.Finish());
    // A door or a shutter moves seldom and briefly: the wide map that keeps the still shadows is redrawn
    // then, and in every other frame its shadow costs nothing.
    renderer->isStatic = !batch.alwaysMoves;
    renderer->farDistance = kDetailDistance;
    if (batch.far.Empty()) renderer->drawDistance = kDetailDistance;
    renderer->farModel = batch.far.Finish();
}

} // namespace

TownDraft::TownDraft(Ref<Object> town)
    : root(town), ground(town->AddChild("Ground")), scenery_(town->AddChild("Scenery")) {}

TownDraft::Batch& TownDraft::CellAt(Vec3 position) {
    const Int2 cell = glm::floor(Vec2(position.x, position.z) / kCellSize);
    Batch*& batch = cells_[{cell.x, cell.y}];
    if (!batch) batch = &AddBatch(scenery_->AddChild(fmt::format("Cell {} {}", cell.x, cell.y)));
    return *batch;
}

TownDraft::Batch& TownDraft::AddBatch(Ref<Object> holder) { return batches_.emplace_back(Batch{holder}); }

void TownDraft::Finish() {
    for (Batch& batch : batches_) AddRenderers(batch);
    MergeStatic(*ground, kGroundCellSize);
}
