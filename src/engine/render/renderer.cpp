/*
 * Draws a frame in two stages. Prepare gathers what the on-screen camera sees, updates the shadow
 * maps and fills the overlay; DrawFrame then draws pending portraits, cameras with a target of
 * their own, the world and the overlay, in that order. Results of the first stage wait in members
 * for the second, with `prepared_` telling whether they are fresh. The public class only forwards
 * to Passes, which owns the GPU state.
 */
#include "engine/render/renderer.h"

#include <malloc.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/device/display.h"
#include "engine/render/camera.h"
#include "engine/render/gl/flat_pass.h"
#include "engine/render/gl/scene_pass.h"
#include "engine/render/graphics_settings.h"
#include "engine/render/portrait.h"
#include "engine/render/room.h"

namespace {

// Averages two by two pixels whose colours are weighted by their alpha, and takes the weight out again.
void Halve(const Bitmap& large, Bitmap& small) {
    // `large` must be at least twice `small` in both directions. One opaque red pixel among three
    // that are all zero gives pure red at alpha 0.25, not a darkened red; a sum without alpha
    // would divide by zero, hence the clear case.
    for (int y = 0; y < small.Size().y; ++y) {
        for (int x = 0; x < small.Size().x; ++x) {
            Vec4 sum;
            for (int i = 0; i < 4; ++i) sum += gl::ToVec4(ToColor(large.At(2 * x + i % 2, 2 * y + i / 2)));
            small.At(x, y) =
                ToPixel(sum.a > 0 ? Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / 4} : kClear);
        }
    }
}

} // namespace

class Renderer::Passes {
public:
    explicit Passes(Output output) : output_(output) {}

    void Prepare() {
        gpu.BeginFrame();
        onScreen_ = Camera::OnScreen();
        // Cleared even without a camera, so that nothing of an earlier frame is left over.
        seen_.clear();
        shadows_ = nullptr;
        if (onScreen_) {
            Gather(*onScreen_, seen_);
            shadows_ = DrawShadows(*onScreen_, seen_);
        }
        overlay_.Clear();
        Overlay()(overlay_);
        overlay_.Seal();
        prepared_ = true;
    }

    void DrawFrame() {
        if (!prepared_) Prepare();
        prepared_ = false;
        for (const Portrait& portrait : Portrait::TakePending()) DrawPortrait(portrait);
        // These come before the world, so that a surface on screen can show the picture from this
        // same frame.
        for (const Camera* camera : Camera::AllRunning()) {
            if (!camera->target) continue;
            Gather(*camera, items_);
            DrawView(*camera, items_, gpu.TargetOf(camera->target));
        }

        if (output_ == Output::Memory) screen.Resize(Display::Get().size);
        else screen.StandForWindow(Display::Get().size);
        DrawWorld();

        screen.Bind();
        // Drawn after any stretching and at the full size of the screen, so `renderScale` does not
        // blur it.
        flat_.Draw(overlay_, screen.Size());
        glFlush(); // The rasteriser starts on the rest while the next frame is worked out.
    }

    // Declared before the passes that are built with it, so it is made before them and destroyed
    // after them.
    gl::Gpu gpu;
    gl::RenderTarget screen;

private:
    void DrawWorld() {
        if (!onScreen_) return screen.Clear(kBlack);
        const GraphicsSettings& settings = GraphicsSettings::Get();
        // At a scale of 0.5, 1280 by 720 becomes 640 by 360. The lower bounds keep the target from
        // shrinking to nothing.
        const Int2 size = glm::max(Int2(Vec2(screen.Size()) * Clamp(settings.renderScale, 0.1f, 1)), Int2(1));
        // The detour through `scratch_` is needed only for another size or for the edge filter.
        if (size == screen.Size() && !settings.edgeFilter)
            return DrawView(*onScreen_, seen_, screen, shadows_);

        scratch_.Resize(size);
        DrawView(*onScreen_, seen_, scratch_, shadows_);
        screen.Bind();
        flat_.Stretch(scratch_, settings.edgeFilter);
    }

    // What a camera sees, into `items`: all that its picture takes before anything is drawn.
    static void Gather(const Camera& camera, std::vector<DrawItem>& items) {
        // DrawView raises the matching `false`. For the on-screen camera that happens in
        // DrawFrame, so the pairs of the other cameras fall between its two calls.
        Camera::Drawing()(camera, true);
        const Viewpoint viewpoint = ViewpointOf(camera);
        items.clear();
        for (Drawable* drawable : Drawable::AllRunning()) {
            // A layer is a bit number: layer 3 is seen if the bit worth 8 is set.
            if (camera.layers >> drawable->object->Layer() & 1) drawable->Collect(viewpoint, items);
        }
        // Rooms reason about lines from a single eye point, which a parallel projection does not
        // have.
        if (camera.orthographic) return;
        const Frustum frustum(camera.Projection() * camera.ViewMatrix());
        for (Room* room : Room::AllRunning()) room->Hide(items, viewpoint.eye.position, frustum);
    }

    static Viewpoint ViewpointOf(const Camera& camera) {
        return {camera.object->WorldPose(), camera.farPlane, GraphicsSettings::Get().CurrentQuality().detail};
    }

    const gl::ShadowMaps* DrawShadows(const Camera& camera, std::span<const DrawItem> items) {
        // With several suns running, the last one counts, here as in DrawView.
        const Sun* sun = Sun::AllRunning().empty() ? nullptr : Sun::AllRunning().back();
        if (!sun || !sun->shadows) return nullptr;
        const Mat4 viewProjection = camera.Projection() * camera.ViewMatrix();
        return &shadowMaps_.Update(items, ViewpointOf(camera).eye, Frustum(viewProjection),
                                   sun->object->Forward(), GraphicsSettings::Get().CurrentQuality());
    }

    void DrawView(const Camera& camera, std::span<const DrawItem> items, const gl::RenderTarget& target,
                  const gl::ShadowMaps* shadows = nullptr) {
        gl::SceneView view{camera.Projection() * camera.ViewMatrix(), ViewpointOf(camera).eye,
                           Sky::Current()};
        if (const Sun* sun = Sun::AllRunning().empty() ? nullptr : Sun::AllRunning().back()) {
            view.sunDirection = sun->object->Forward();
            view.sunColor = sun->color;
            view.shadows = shadows;
        }
        target.Clear(camera.background);
        scene_.Draw(items, view, target.Size());
        Camera::Drawing()(camera, false);
    }

    void DrawPortrait(const Portrait& portrait) {
        const TexturePtr texture = portrait.texture.lock();
        // Nobody holds the texture any more, or there is nothing to draw and it stays as clear as
        // it was made.
        if (!texture || portrait.parts.empty()) return;
        const Quat facing = LookRotation(portrait.direction);
        // For a unit quaternion the conjugate is the inverse. This only rotates; the bounds of the
        // projection do the centring.
        const Mat4 toView = glm::mat4_cast(glm::conjugate(facing));
        Bounds seen;
        items_.clear();
        for (const auto& [model, matrix] : portrait.parts) {
            // The items point into the portrait, so they must be drawn before it goes. `items_` is
            // cleared before each new use.
            items_.push_back(
                {&model.mesh, model.materials, matrix, model.mesh->LocalBounds().Transformed(matrix)});
            // Measured from the vertices, since a turned bounding box would be larger than the
            // model and leave the icon too small.
            for (const Vertex& vertex : model.mesh->Read().vertices)
                seen.Add(TransformPoint(toView * matrix, vertex.position));
        }

        const Vec2 size = texture->Size(), centre = seen.Center();
        // One scale for both axes keeps the proportions, and 0.52 instead of 0.5 leaves a thin
        // margin. A model 2 wide and 1 high on 100 by 100 pixels gives a half width of 1.04.
        const Vec2 half = size * (0.52f * std::max(seen.Size().x / size.x, seen.Size().y / size.y));
        // The extra unit at either end gives even a flat model some depth; equal planes would
        // divide by zero.
        const Mat4 projection = glm::ortho(centre.x - half.x, centre.x + half.x, centre.y - half.y,
                                           centre.y + half.y, seen.min.z - 1, seen.max.z + 1);
        // `seen` is in view space, so `facing` turns the point back into the subject's space.
        const Pose eye{facing * (seen.Center() - kForward * (2 * glm::length(seen.Size()))), facing};

        gl::RenderTarget large;
        // Twice the size, so that Halve smooths the edges with four pixels for each one in the
        // icon.
        large.Resize(texture->Size() * 2);
        large.Clear(kClear);
        scene_.Draw(items_,
                    {projection * toView,
                     eye,
                     {},
                     facing * Normalized(Vec3(0.5f, -0.7f, 0.6f)),
                     Color{0.5f, 0.46f, 0.38f}},
                    large.Size());
        Halve(large.Read(), texture->Edit());
    }

    Output output_;
    gl::ShadowMaps shadowMaps_{gpu};
    gl::ScenePass scene_{gpu};
    gl::FlatPass flat_{gpu};
    gl::RenderTarget scratch_;
    std::vector<DrawItem> items_;
    // What Prepare worked out for the next frame.
    Ref<Camera> onScreen_;
    // Kept apart from `items_`, which portraits and other cameras overwrite before the world is
    // drawn.
    std::vector<DrawItem> seen_;
    const gl::ShadowMaps* shadows_ = nullptr;
    FlatDrawList overlay_;
    bool prepared_ = false;
};

Renderer::Renderer(Output output) : passes_(std::make_unique<Passes>(output)) {}
// Defined here because the unique_ptr needs the complete Passes to delete it.
Renderer::~Renderer() = default;

Event<FlatDrawList&>& Renderer::Overlay() { return Global<Event<FlatDrawList&>>(); }

void Renderer::TuneAllocator() {
    // The heap gives memory back only once more than 1 GiB lies free at its top, and grows with 64
    // MiB to spare.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_TOP_PAD, 64 << 20);
}

void Renderer::Prepare() { passes_->Prepare(); }
void Renderer::DrawFrame() { passes_->DrawFrame(); }
void Renderer::Finish() { glFinish(); }
Renderer::Stats Renderer::LastFrame() const { return {passes_->gpu.drawCalls, passes_->gpu.triangles}; }
// Asks OpenGL itself, so the context must be current.
std::string Renderer::DeviceName() const { return reinterpret_cast<const char*>(glGetString(GL_RENDERER)); }

Bitmap Renderer::Screenshot() {
    Bitmap picture = passes_->screen.Read();
    // Blending can leave any alpha in the target, and the picture should be opaque.
    for (Pixel& pixel : picture.Pixels()) pixel.a = 255;
    return picture;
}
