/*
 * Turns positions relative to a site into drawn shapes, colliders, ground and named objects of the
 * town. A site is a small value: At, Group, Separate and Moving return changed copies, which go on
 * sharing one draft. Its pose says where things go, its parent which object new anchors hang
 * under, and its batch which model the pens draw into. Ground is the exception, as each paved tile
 * becomes an object with a renderer of its own.
 */
#include "content/world/site.h"

#include "engine/physics/collider.h"

namespace {

constexpr float kGrassDepth = 0.02f;
constexpr float kPaintHeight = 0.008f;
constexpr float kShadeHeight = 0.014f;
constexpr float kLineWidth = 0.12f;
constexpr float kSlabThickness = 1;
constexpr float kLargestSlab = 60; // m; casts against larger boxes lose precision

} // namespace

Site Site::At(Vec3 position, float yaw) const {
    Site other = *this;
    // The new position and turn count from this site, so calls chain: a site turned by 90 and then
    // by 30 faces 120.
    other.pose_ = {ToTown(position), pose_.rotation * Euler(0, yaw, 0)};
    return other;
}

Site Site::Group(std::string name) const {
    Site other = *this;
    other.parent_ = Anchor(std::move(name));
    return other;
}

Site Site::Separate(std::string name) const {
    Site other = Group(std::move(name));
    // Copies made from this site keep the pointer, so all they draw lands in the same batch until
    // another Separate or Moving.
    other.own_ = &draft_->AddBatch(other.parent_);
    return other;
}

Site Site::Moving(std::string name, bool always) const {
    const Site other = Separate(std::move(name));
    other.own_->moves = true;
    other.own_->alwaysMoves = always;
    return other;
}

Shaper Site::Pen(ModelDraft TownDraft::Batch::* layer) const {
    TownDraft::Batch& batch = Batch();
    const Object& holder = *batch.holder;
    // A batch's model is in its holder's space while the pose is in the town's, so the holder's
    // turn is undone first. For a unit quaternion the conjugate is the inverse.
    return Shaper(batch.*layer, ComposeMatrix(holder.PointToLocal(pose_.position),
                                              glm::conjugate(holder.Rotation()) * pose_.rotation));
}

void Site::Solid(Vec3 foot, Vec3 size) const {
    // The first box of a thing that moves is on the thing itself, where its component looks for it.
    Ref<Object> holder = Batch().holder;
    // Fixed boxes, and further ones of a moving thing, get a child with the site's pose, so that
    // they turn with the site. For a moving thing the order of calls counts: its main box has to
    // come first.
    if (!Batch().moves || holder->Get<BoxCollider>()) {
        holder = holder->AddChild("Solid");
        holder->SetPose(pose_);
    }
    const auto box = holder->Add<BoxCollider>(size, holder->PointToLocal(ToTown(foot + kUp * (size.y / 2))));
    // What moves must not leave a lasting hole in the navigation.
    box->blocksNavigation = !Batch().moves;
}

void Site::SolidBlock(Vec3 foot, Vec3 size, Color color, float chamfer) const {
    Near().Block(foot, size, color, chamfer);
    Solid(foot, size);
}

void Site::Pave(Surface surface, const Rect& area, Color tint) const {
    // Rounded up, so no tile exceeds kLargestSlab: 90 by 16 becomes two tiles of 45 by 16.
    const Int2 tiles = glm::ceil(area.Size() / kLargestSlab);
    const Vec2 step = area.Size() / Vec2(tiles);
    for (int x = 0; x < tiles.x; ++x) {
        for (int z = 0; z < tiles.y; ++z)
            PaveTile(surface, {area.min + step * Vec2(x, z), area.min + step * Vec2(x + 1, z + 1)}, tint);
    }
}

void Site::PaveTile(Surface surface, const Rect& area, Color tint) const {
    const SurfaceLook& look = SurfaceLook::Of(surface);
    // Grass lies 2 cm lower, so that other ground laid across it covers it.
    const Vec3 center(area.Center().x, surface == Surface::Grass ? -kGrassDepth : 0, area.Center().y);
    const Ref<Object> slab = draft_->ground->AddChild(look.material->name, ToTown(center), pose_.rotation);
    if (surface == Surface::Asphalt) slab->tag = "Road";
    // Lowered by half its thickness, which puts the top of the box level with the surface.
    slab->Add<BoxCollider>(Vec3(area.Size().x, kSlabThickness, area.Size().y), -kUp * (kSlabThickness / 2));

    ModelDraft top;
    // Slightly too large, or the sky would sparkle through the seams.
    Shaper(top).With(look.material).Patch({}, area.Size() + 0.004f, look.color * tint);
    top.Unwrap([&](const Vertex& vertex) {
        // Texture coordinates come from the place in the town, so the pattern runs on from one
        // tile to the next.
        const Vec3 point = slab->PointToWorld(vertex.position);
        return Vec2(point.x, point.z) / look.repeat;
    });
    const auto renderer = slab->Add<MeshRenderer>(top.Finish());
    renderer->isStatic = true;
    renderer->castsShadow = false;
}

void Site::Mark(Vec3 center, Vec2 size, Color color) const {
    const Site mark = At(center + kUp * kPaintHeight);
    (own_ ? mark.Near() : mark.Shell()).Patch({}, size, color);
}

void Site::MarkFrame(Vec3 center, Vec2 size, Color color) const {
    for (const float side : {-0.5f, 0.5f}) {
        // These two strips include the corners and the other two fit between them, so no paint
        // overlaps: a frame of 2.5 by 5 has sides of 5.12 and ends of 2.38.
        Mark(center + kRight * (side * size.x), {kLineWidth, size.y + kLineWidth}, color);
        Mark(center + kForward * (side * size.y), {size.x - kLineWidth, kLineWidth}, color);
    }
}

void Site::ShadeAround(Vec3 center, Vec2 size, float reach) const {
    const auto ring = [](Vec2 half) {
        return Shaper::Ring{
            {-half.x, 0, -half.y}, {half.x, 0, -half.y}, {half.x, 0, half.y}, {-half.x, 0, half.y}};
    };
    const Color dark = Palette::kNavy.Shaded(0.3f).WithAlpha(0.3f), clear = dark.WithAlpha(0);
    const Shaper veil = Near().With(Finishes::Get().veil).At(center + kUp * kShadeHeight);
    const Shaper::Ring edge = ring(size / 2.f), faded = ring(size / 2.f + reach);
    // A negative reach fades inwards, which makes `faded` the smaller ring. Putting the larger
    // ring first in both cases keeps the veil facing the same way.
    if (reach > 0) veil.Loft({faded, edge}, clear, dark, Shading::Faceted);
    else veil.Loft({edge, faded}, dark, clear, Shading::Faceted);
}

Ref<Object> Site::Anchor(std::string name, Vec3 position, float yaw) const {
    const Ref<Object> anchor = parent_->AddChild(std::move(name));
    anchor->SetPose(At(position, yaw).pose_);
    return anchor;
}

void Site::Volume(std::string name, Vec3 foot, Vec3 size) const {
    // The size travels as the anchor's scale, and the anchor sits in the middle of the volume
    // rather than at its foot.
    Anchor(std::move(name), foot + kUp * (size.y / 2))->SetLocalScale(size);
}

void Site::Viewpoint(std::string name, Vec3 eye, Vec3 target) const {
    Anchor(std::move(name), eye)->LookAt(ToTown(target));
}

// Both ends are included: -0.6 to 0.6 with 3 gives -0.6, 0 and 0.6. A single value falls in the
// middle, which also avoids dividing by zero, and a count of zero or less gives none.
std::vector<float> Spread(float first, float last, int count) {
    std::vector<float> values;
    values.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i)
        values.push_back(Lerp(first, last, count > 1 ? float(i) / float(count - 1) : 0.5f));
    return values;
}
