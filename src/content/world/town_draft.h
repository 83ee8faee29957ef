#pragma once

#include <deque>
#include <map>

#include "content/models/model_draft.h"

// The town's models while they are being made, gathered into few meshes so that they take few draw calls.
class TownDraft {
public:
    // What is drawn and culled as one.
    struct Batch {
        Ref<Object> holder;
        bool moves = false, alwaysMoves = false;
        ModelDraft shell; // seen from any distance
        ModelDraft near;  // detail
        ModelDraft far;   // what stands in for the detail
        ModelDraft roof;  // casts no shadow, so the rooms under it are bright
    };

    explicit TownDraft(Ref<Object> town);

    // The batch of the square of the map that a point lies in.
    Batch& CellAt(Vec3 position);
    Batch& AddBatch(Ref<Object> holder);
    // Gives every batch its renderers.
    void Finish();

    const Ref<Object> root;
    const Ref<Object> ground;

private:
    Ref<Object> scenery_;
    std::deque<Batch> batches_;
    std::map<std::pair<int, int>, Batch*> cells_;
};
