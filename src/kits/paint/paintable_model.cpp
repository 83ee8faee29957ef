/*
 * Keeps a texture for one material section and blends colour into its texels on the CPU. Prepare
 * swaps the shared material for a private copy and finds the section's texel map; the methods that
 * need these run it first while own_ is still null. Fill and PaintSphere then edit the texture and
 * note the change in unsaved_ and changedAt_, from which the frame, pause and quit callbacks
 * decide whether to save. The far model gets a single colour, brought up to date by a fill, a save
 * or a load, not by each stroke.
 */
#include "kits/paint/paintable_model.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/graphics/picture_file.h"
#include "engine/storage/save_file.h"
#include "kits/paint/texel_map.h"

namespace {

constexpr float kSaveAfter = 1.5f; // seconds of quiet after a stroke, so that a held spray saves once

// `share` must lie within 0 to 1, or the result may not fit a byte. A channel at 100 blended
// towards 1.0 with a share of 0.2 becomes 100 + 155 * 0.2 = 131. Alpha stays that of the texel.
Pixel Blend(Pixel under, Color over, float share) {
    const auto mix = [share](std::uint8_t from, float to) {
        return static_cast<std::uint8_t>(std::lrint(Lerp(float(from), to * 255, share)));
    };
    return {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b), under.a};
}

} // namespace

void PaintableModel::OnInit() {
    if (!own_) Prepare();
}

void PaintableModel::Prepare() {
    if (!renderer) renderer = object->Get<MeshRenderer>();
    std::vector<MaterialPtr>& materials = renderer->model.materials;
    const auto section = std::ranges::find(materials, paint);
    if (section == materials.end()) throw std::logic_error("PaintableModel: the renderer has no such paint");
    map_ = &TexelMap::Of(renderer->model.mesh, section - materials.begin(), side);
    own_ = MakeMaterial(*paint);
    // The colour moves into the texels, and the material's own turns white so as not to tint them
    // again.
    own_->texture = std::make_shared<Texture>(Bitmap({side, side}, ToPixel(paint->color)));
    own_->color = kWhite;
    *section = own_;
    // The far model may lack this paint; far_ then stays null, which its users check.
    std::vector<MaterialPtr>& far = renderer->farModel.materials;
    if (const auto farSection = std::ranges::find(far, paint); farSection != far.end())
        *farSection = far_ = MakeMaterial(*paint);
    // own_ is set by now, so Load does not call back into Prepare.
    if (autoSave) Load();
}

// From afar the model has no room for strokes, and shows the colour of the whole.
void PaintableModel::MatchFarColor() {
    if (!far_) return;
    Vec3 sum(0);
    const std::span<const Pixel> pixels = own_->texture->Read().Pixels();
    // Only mapped texels count, since the rest of the texture is on no triangle and would skew the
    // mean. The divisor is at least 1, so a section without texels gives black and no division by
    // zero.
    for (const TexelMap::Texel& texel : map_->Texels())
        sum += Vec3(pixels[texel.index].r, pixels[texel.index].g, pixels[texel.index].b);
    const Vec3 mean = sum / (255.f * float(std::max<std::size_t>(map_->Texels().size(), 1)));
    far_->color = {mean.x, mean.y, mean.z, 1};
}

const MaterialPtr& PaintableModel::Material() {
    if (!own_) Prepare();
    return own_;
}

void PaintableModel::Fill(Color color) {
    if (!own_) Prepare();
    std::ranges::fill(own_->texture->Edit().Pixels(), ToPixel(color.WithAlpha(1)));
    if (far_) far_->color = color.WithAlpha(1);
    unsaved_ = true;
    changedAt_ = Time::Now();
}

Bounds PaintableModel::WorldBounds() {
    if (!own_) Prepare();
    return map_->Box().Transformed(object->WorldMatrix());
}

bool PaintableModel::PaintSphere(Vec3 centre, float radius, Color color, float strength) {
    if (!own_) Prepare();
    const Vec3 local = glm::inverse(object->WorldMatrix()) * Vec4(centre, 1);
    const Bounds& box = map_->Box();
    // Spares the walk over all texels when the box round the sphere misses that of the section.
    if (glm::any(glm::lessThan(local + radius, box.min)) ||
        glm::any(glm::greaterThan(local - radius, box.max)))
        return false;

    std::span<Pixel> pixels;
    const float reach = radius * radius;
    for (const TexelMap::Texel& texel : map_->Texels()) {
        const Vec3 apart = texel.position - local;
        const float near = glm::dot(apart, apart);
        if (near > reach) continue;
        // The texture is opened for editing at the first texel hit, so a miss leaves it alone. The
        // span, still empty, then tells below that nothing was hit.
        if (pixels.empty()) pixels = own_->texture->Edit().Pixels();
        // Falls off with the square of the distance: for a radius of 2, a texel 1 away gets 1 -
        // 1/4 = 0.75 of the strength, and one at the rim gets none.
        const float share = strength * (1 - near / reach);
        pixels[texel.index] = Blend(pixels[texel.index], color, Clamp01(share));
    }
    if (pixels.empty()) return false;
    unsaved_ = true;
    changedAt_ = Time::Now();
    return true;
}

void PaintableModel::Save() {
    if (!own_) return; // Never started, it holds nothing but what is saved already.
    MatchFarColor();
    SaveFile::SaveBytes(saveName, EncodePng(own_->texture->Read()));
    unsaved_ = false;
}

bool PaintableModel::Load() {
    if (!own_) Prepare();
    const std::string bytes = SaveFile::LoadBytes(saveName);
    if (bytes.empty()) return false;
    std::optional<Bitmap> picture = DecodePicture(bytes);
    // The map's indices hold for a texture of side by side texels; in a picture of another size
    // they would point to wrong places or past its end.
    if (!picture || picture->Size() != Int2(side)) {
        Log::Warning("The saved paint {} is damaged; the car keeps its colour.", saveName);
        return false;
    }
    own_->texture->Edit() = std::move(*picture);
    MatchFarColor();
    unsaved_ = false;
    return true;
}

void PaintableModel::OnAfterFrame() {
    // Each stroke moves changedAt_ on, so the wait starts again; after the save unsaved_ is false
    // and later frames do nothing.
    if (Time::Now() - changedAt_ >= kSaveAfter) SaveIfChanged();
}

void PaintableModel::OnApplicationPause(bool paused) {
    if (paused) SaveIfChanged();
}

void PaintableModel::OnApplicationQuit() { SaveIfChanged(); }

void PaintableModel::SaveIfChanged() {
    if (autoSave && unsaved_) Save();
}
