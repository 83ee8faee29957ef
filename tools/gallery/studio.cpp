/*
 * Poses models in a small application, photographs them and lays the pictures out on one contact
 * sheet. BeginSheet has to come first, because it sets the picture size, the columns and the
 * display size that the later calls rely on. Stage or Visit then puts up the subject, Shoot,
 * ShootFrom and Paste append to the list of pictures, and Sheet composes that list. Shoot only
 * works out a camera pose and leaves the photograph to ShootFrom.
 */
#include "gallery/studio.h"

#include "content/models/shaper.h"
#include "engine/device/display.h"
#include "engine/render/daylight.h"
#include "engine/render/graphics_settings.h"

namespace {

constexpr double kFrame = 1.0 / 60;
// Sample averages a block of exactly 2 by 2 pixels, so this factor and that function have to
// change together.
constexpr int kOversampling = 2;

Color Sample(const Bitmap& picture, Int2 at) {
    const Color a = ToColor(picture.At(at.x, at.y)), b = ToColor(picture.At(at.x + 1, at.y));
    const Color c = ToColor(picture.At(at.x, at.y + 1)), d = ToColor(picture.At(at.x + 1, at.y + 1));
    return Lerp(Lerp(a, b, 0.5f), Lerp(c, d, 0.5f), 0.5f);
}

} // namespace

// The application is given the path of dataDir_, so dataDir_ must stay declared before app_ in the
// class.
Studio::Studio() : app_({dataDir_.Path(), 1, WallTime()}) {
    app_.Launch({});
    ModelDraft floor;
    Shaper(floor).Disc({}, 300, Palette::kConcrete, Palette::kConcrete);
    set_ = Object::Create("Set");
    set_->AddChild("Floor")->Add<MeshRenderer>(floor.Finish())->castsShadow = false;
    set_->AddChild("Sky")->Add<Sky>();
    set_->AddChild("Sun")->Add<Sun>()->object->SetRotation(Euler(50, -130, 0));
    camera_ = Object::Create("Camera")->Add<Camera>();
}

void Studio::BeginSheet(Int2 pictureSize, int columns) {
    pictureSize_ = pictureSize;
    columns_ = columns;
    pictures_.clear();
    Display::Get().size = pictureSize * kOversampling;
}

Bitmap Studio::Sheet() const {
    // Rounds up, so that a last row that is only partly filled still counts: 7 pictures in 3
    // columns give (7 + 2) / 3 = 3 rows.
    const int rows = (int(pictures_.size()) + columns_ - 1) / columns_;
    Bitmap sheet(pictureSize_ * Int2(columns_, rows), ToPixel(Palette::kSlate));
    for (int i = 0; i < std::ssize(pictures_); ++i) {
        // The first picture goes to the row with the highest y. With 7 pictures in 3 columns,
        // picture 0 lands in row 2 and picture 6 in row 0.
        const Int2 corner = pictureSize_ * Int2(i % columns_, rows - 1 - i / columns_);
        // A pasted icon keeps its own size: a larger one is cropped to its cell, a smaller one
        // leaves slate around it.
        const Int2 size = glm::min(pictures_[i].Size(), pictureSize_);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const Color color = ToColor(pictures_[i].At(x, y));
                sheet.At(corner.x + x, corner.y + y) =
                    ToPixel(Lerp(Palette::kSlate, color.WithAlpha(1), color.a));
            }
        }
    }
    return sheet;
}

void Studio::Stage(const Template::Builder& build, float seconds) {
    if (subject_) subject_->DestroyNow();
    set_->SetActive(true);
    GraphicsSettings::Get().SetQualityLevel(2);
    subject_ = BuildObject("Subject", {}, build);
    // A frame that has begun is played in full, so 0.04 s takes three frames, and 0 takes none.
    for (double played = 0; played < seconds; played += kFrame) app_.RunFrame(kFrame);
}

void Studio::Visit(Ref<Object> (*buildPlace)()) {
    if (subject_) subject_->DestroyNow();
    set_->SetActive(false);
    GraphicsSettings::Get() = {};
    // The place hangs under a root of its own, so that subject_ can be replaced in the same way
    // whether it holds a model or a place.
    subject_ = BuildObject("Subject", {}, [&](Object& root) { buildPlace()->SetParent(root); });
}

Renderer::Stats Studio::Cost() {
    Draw();
    return renderer_.LastFrame();
}

void Studio::Shoot(float yaw, float pitch) {
    constexpr float kFieldOfView = 26;
    // The half turn makes the camera look back at the subject, so that yaw 0 shows the side its
    // forward axis points to.
    const Quat facing = Euler(pitch, yaw + 180, 0);
    Bounds seen;
    for (const auto& renderer : subject_->GetAllInChildren<MeshRenderer>()) {
        // Vertices are measured along the camera's axes, the conjugate being the inverse of a unit
        // rotation. In these bounds x and y are the extent in the picture and z is the depth.
        const Mat4 toView = glm::mat4_cast(glm::conjugate(facing)) * renderer->object->WorldMatrix();
        for (const Vertex& vertex : renderer->model.mesh->Read().vertices)
            seen.Add(TransformPoint(toView, vertex.position));
    }
    // The height the view has to cover. A wide subject is limited by its width: 4 wide and 1 high
    // at an aspect of 2 needs a height of 2.
    const float height = std::max(seen.Size().y, seen.Size().x / Display::Get().Aspect());
    // A factor of 0.5 would fill the picture exactly at the centre's depth; 0.57 leaves a margin.
    // A third of the depth is added because perspective enlarges the nearer parts.
    const float distance =
        0.57f * height / std::tan(kFieldOfView / 2 * kRadiansPerDegree) + seen.Size().z / 3;
    // The centre is still in the camera's axes, and facing turns it back into the world's.
    ShootFrom(facing * (seen.Center() - kForward * distance), facing * seen.Center(), kFieldOfView);
}

void Studio::ShootFrom(Vec3 eye, Vec3 target, float fieldOfView) {
    camera_->fieldOfView = fieldOfView;
    camera_->object->SetPose({eye, LookRotation(target - eye)});
    Draw();
    const Bitmap large = renderer_.Screenshot();
    Bitmap& picture = pictures_.emplace_back(pictureSize_);
    for (int y = 0; y < pictureSize_.y; ++y) {
        for (int x = 0; x < pictureSize_.x; ++x)
            picture.At(x, y) = ToPixel(Sample(large, Int2(x, y) * kOversampling));
    }
}

void Studio::Paste(const TexturePtr& icon) {
    Draw();
    pictures_.push_back(icon->Read());
}

void Studio::Draw() {
    app_.RunFrame(kFrame);
    renderer_.DrawFrame();
}
