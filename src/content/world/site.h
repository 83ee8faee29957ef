#pragma once

#include "content/models/shaper.h"
#include "content/world/surfaces.h"
#include "content/world/town_draft.h"

// A spot in the town to build from: shapes, colliders, ground and anchors, all given relative to it. Like a
// Shaper it is a small value. Things are built to be seen looking along z, so their front is towards -z.
class Site {
public:
    explicit Site(TownDraft& draft) : draft_(&draft), parent_(draft.root) {}

    Site At(Vec3 position, float yaw = 0) const;
    // What is made from these goes under a new object here. A group's shapes still join the town's meshes;
    // the other two have a model and colliders of their own.
    Site Group(std::string name) const;
    Site Separate(std::string name) const;
    // For a thing that moves now and then, like a door. One that is always on the move casts its shadow anew
    // in every frame, and the others with the still shadows, which are redrawn only while it moves.
    Site Moving(std::string name, bool always = false) const;

    // See TownDraft::Batch.
    Shaper Shell() const { return Pen(&TownDraft::Batch::shell); }
    Shaper Near() const { return Pen(&TownDraft::Batch::near); }
    Shaper Far() const { return Pen(&TownDraft::Batch::far); }
    Shaper Roof() const { return Pen(&TownDraft::Batch::roof); }

    // A box to collide with, standing on `foot`.
    void Solid(Vec3 foot, Vec3 size) const;
    // One that is also seen from near by.
    void SolidBlock(Vec3 foot, Vec3 size, Color color, float chamfer = 0.02f) const;
    // Level ground over an area of x and z. Grass lies a little lower, so the others can be laid over it.
    void Pave(Surface surface, const Rect& area, Color tint = kWhite) const;
    // Paint on the ground.
    void Mark(Vec3 center, Vec2 size, Color color) const;
    void MarkFrame(Vec3 center, Vec2 size, Color color) const;
    // Soft shade on the ground around a rectangle, or with a negative `reach` inside it.
    void ShadeAround(Vec3 center, Vec2 size, float reach) const;

    Ref<Object> Anchor(std::string name, Vec3 position = {}, float yaw = 0) const;
    void Volume(std::string name, Vec3 foot, Vec3 size) const;
    void Viewpoint(std::string name, Vec3 eye, Vec3 target) const;

    Vec3 Position() const { return pose_.position; }

private:
    TownDraft::Batch& Batch() const { return own_ ? *own_ : draft_->CellAt(pose_.position); }
    Shaper Pen(ModelDraft TownDraft::Batch::* layer) const;
    Vec3 ToTown(Vec3 local) const { return pose_.position + pose_.rotation * local; }
    void PaveTile(Surface surface, const Rect& area, Color tint) const;

    TownDraft* draft_;
    TownDraft::Batch* own_ = nullptr;
    Ref<Object> parent_;
    Pose pose_;
};

inline std::string Numbered(std::string_view name, int number) { return fmt::format("{}{}", name, number); }

// `count` values evenly from `first` to `last`.
std::vector<float> Spread(float first, float last, int count);
