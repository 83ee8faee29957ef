/*
 * Draws the meshes of one picture. Gather drops what is out of sight, splits each item into a
 * piece per section and sorts the pieces, and Draw then sets the GL state for each and hands it to
 * Gpu. Use picks the shader variant for a piece's features, compiling it when first needed and
 * giving it the view once per picture. The caller binds the target beforehand. Pieces point into
 * the items, so they hold only while that span does.
 */
#include "engine/render/gl/scene_pass.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/frustum.h"
#include "engine/render/gl/surface_shader.h"

namespace gl {
namespace {

// Both shadow maps are one feature: each variant costs the software rasteriser a compilation, in the middle
// of a frame, the first time it is drawn, and a second lookup costs little beside that.
enum Feature : unsigned { kLit = 1, kGlossy = 2, kTextured = 4, kShadows = 8, kOutline = 16 };
// Each name stands at the position of its bit in Feature: TEXTURED at 2, for the value 4. Add to
// both in the same order.
constexpr const char* kFeatureNames[] = {"LIT", "GLOSSY", "TEXTURED", "SHADOWS", "OUTLINE"};
constexpr int kFeatureCount = std::size(kFeatureNames);

// Solid pieces fill the depth buffer first, so the backdrop is shaded only where nothing hides it.
// What is see-through needs all of that behind it to blend with.
enum Stage { kSolid, kBackdrop, kSeeThrough, kOnTop };

// The software rasteriser starts on a picture only when it is flushed, and then works beside the thread that
// goes on sending the rest; one flush at the end would leave it idle until then.
constexpr int kTrianglesPerFlush = 10'000;

std::string DefinesOf(unsigned features) {
    std::string defines;
    for (std::size_t bit = 0; bit < std::size(kFeatureNames); ++bit) {
        // Features of 5 have bits 0 and 2 set, which defines LIT and TEXTURED.
        if (features >> bit & 1) defines += fmt::format("#define {}\n", kFeatureNames[bit]);
    }
    return defines;
}

void Set(GLint uniform, Vec2 value) { glUniform2fv(uniform, 1, glm::value_ptr(value)); }
void Set(GLint uniform, Vec3 value) { glUniform3fv(uniform, 1, glm::value_ptr(value)); }
void Set(GLint uniform, Color value) { glUniform3f(uniform, value.r, value.g, value.b); }
// glm keeps matrices by column, as GL reads them, so nothing is transposed.
void Set(GLint uniform, const Mat4& value) {
    glUniformMatrix4fv(uniform, 1, GL_FALSE, glm::value_ptr(value));
}

// The scale and offset that take `from` to 0 and `to` to 1.
Vec2 Ramp(float from, float to) { return Vec2(1, -from) / (to - from); }

// Works in the map's own space, where z grows away from the sun. Shade falls behind its casters,
// so their box is stretched to the far end before it is tested. It may say yes to a box that stays
// in the light, which only costs a lookup.
bool MayBeShaded(const Bounds& bounds, const ShadowMaps::Map& map) {
    Bounds shade = map.casters;
    shade.max.z = 1;
    return !map.casters.Empty() && shade.Intersects(bounds.Transformed(map.projection));
}

// Shadows and gloss count only on a lit material, so an unlit one does not need a variant for each
// of them.
unsigned FeaturesOf(const Material& material, unsigned shadows) {
    const unsigned lighting =
        kLit | shadows | (material.smoothness > 0 || material.metallic > 0 ? kGlossy : 0);
    return (material.lit ? lighting : 0) | (material.texture ? kTextured : 0);
}

} // namespace

struct ScenePass::Variant : Program {
    explicit Variant(unsigned features) : Program(kSurfaceVertex, kSurfaceFragment, DefinesOf(features)) {}

    // Holds what is the same for the whole picture. glUniform writes to the program in use, so
    // this variant has to be in use already.
    void SetView(const SceneView& view) const {
        Set(Uniform("viewProjection"), view.viewProjection);
        Set(Uniform("eye"), view.eye.position);
        Set(Uniform("eyeForward"), view.eye.rotation * kForward);
        Set(Uniform("toSun"), -view.sunDirection);
        Set(Uniform("sunColor"), view.sunColor);
        Set(Uniform("lightFromAbove"), view.atmosphere.lightFromAbove);
        Set(Uniform("lightFromBelow"), view.atmosphere.lightFromBelow);
        Set(Uniform("zenith"), view.atmosphere.zenith);
        Set(Uniform("horizon"), view.atmosphere.horizon);
        // These match the units that Draw binds the maps to. Unit 0 stays with the material's
        // texture.
        glUniform1i(Uniform("stillMap"), 1);
        glUniform1i(Uniform("movingMap"), 2);
        // The uniforms below then keep old values, which is harmless because no piece gets
        // kShadows in such a picture.
        if (!view.shadows) return;
        const ShadowMaps::Map &still = view.shadows->still, &moving = view.shadows->moving;
        Set(Uniform("toStillMap"), still.projection);
        // One value serves both maps, so the coarser one decides.
        glUniform1f(Uniform("shadowTexel"), std::max(still.texel, moving.texel));
        // From the still map's texture coordinates to the moving one's, which differ by a scale and a move.
        const Mat4 stillToMoving = moving.projection * glm::inverse(still.projection);
        // Reading only the diagonal is right as long as both maps look the same way, with no turn
        // between them.
        const Vec3 scale(stillToMoving[0][0], stillToMoving[1][1], stillToMoving[2][2]);
        Set(Uniform("stillToMovingScale"), scale);
        // Texture coordinates are (clip + 1) / 2, which turns a clip move m and scale s into an
        // offset of (m + 1 - s) / 2. With s = 4 and m = 0 that is -1.5, and the centre stays put:
        // 0.5 * 4 - 1.5 = 0.5.
        Set(Uniform("stillToMovingOffset"), (Vec3(stillToMoving[3]) + 1.f - scale) * 0.5f);
        // For a shadow distance of 100, the ramp is 0 at 80 and 1 at 110.
        Set(Uniform("shadowFade"), Ramp(view.shadows->distance * 0.8f, view.shadows->distance * 1.1f));
    }

    // Looked up once, after the base class has linked the program. A variant that does not use one
    // of them gets -1, which glUniform ignores.
    const GLint model = Uniform("model"), normalMatrix = Uniform("normalMatrix"), tint = Uniform("tint"),
                glow = Uniform("glow"), finish = Uniform("finish"), haze = Uniform("haze"),
                outlineWidth = Uniform("outlineWidth");
    std::uint64_t picture = 0; // whose view it has
};

ScenePass::ScenePass(Gpu& gpu) : gpu_(gpu) {}
// Defined here, where Variant is complete, because deleting the variants needs its destructor.
ScenePass::~ScenePass() = default;

void ScenePass::Draw(std::span<const DrawItem> items, const SceneView& view, Int2 targetSize) {
    // A new number makes every variant's view out of date, so Use sends it again.
    ++picture_;
    Gather(items, view);
    if (view.shadows) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, view.shadows->still.depth);
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_2D, view.shadows->moving.depth);
        // Gpu::Bind works on the active unit, so unit 0 has to be active again before the pieces
        // are drawn.
        glActiveTexture(GL_TEXTURE0);
    }
    int unflushed = 0;
    for (const Piece& piece : pieces_) {
        const int before = gpu_.triangles;
        Draw(piece, view, targetSize);
        // Pieces of 6,000 and 5,000 triangles add up to 11,000, which flushes after the second and
        // starts again from 0.
        unflushed += gpu_.triangles - before;
        if (unflushed < kTrianglesPerFlush) continue;
        glFlush();
        unflushed = 0;
    }
}

void ScenePass::Gather(std::span<const DrawItem> items, const SceneView& view) {
    const Frustum frustum(view.viewProjection);
    pieces_.clear();
    for (const DrawItem& item : items) {
        if (!item.visible || !frustum.Touches(item.bounds)) continue;
        // With the middle this gives the far side for the order below: a box whose nearest point
        // is 10 away and its middle 15 is taken to end at 2 * 15 - 10 = 20. A quarter of its
        // diagonal is added, which moves large things further back.
        const float nearest = glm::distance(item.bounds.ClosestPoint(view.eye.position), view.eye.position);
        const float middle = glm::distance(item.bounds.Center(), view.eye.position);
        unsigned shadows = 0;
        if (view.shadows && nearest < view.shadows->distance * 1.5f) {
            shadows = MayBeShaded(item.bounds, view.shadows->still) ||
                              MayBeShaded(item.bounds, view.shadows->moving)
                          ? kShadows
                          : 0;
        }

        // A mirrored matrix turns the winding of its triangles round, so such pieces need the
        // other front face.
        const bool mirrored = glm::determinant(glm::mat3(item.matrix)) < 0;
        const auto& sections = (*item.mesh)->Read().sections;
        for (std::size_t section = 0; section < sections.size(); ++section) {
            if (sections[section].empty()) continue;
            const Material& material = item.MaterialOf(section);
            // The material goes before the item: a see-through section of a backdrop is sorted
            // among the see-through pieces, from far to near.
            const Stage stage = material.onTop        ? kOnTop
                                : material.seeThrough ? kSeeThrough
                                : item.backdrop       ? kBackdrop
                                                      : kSolid;
            // By their far side, so that the ground comes after what stands on it.
            const float order = stage == kSolid ? 2 * middle - nearest + glm::length(item.bounds.Size()) / 4
                                : stage == kBackdrop ? 0
                                                     : -middle;
            // An outline takes none of the material's features, so all outlines share one variant.
            const unsigned features = item.outlineWidth > 0 ? kOutline : FeaturesOf(material, shadows);
            // Groups solid pieces that share a program and culling, to change state less often.
            // The two flags sit above the feature bits: lit and two-sided is 1 + 32 = 33, and
            // mirrored adds 64. Elsewhere it is 0, as there the distance alone must decide for
            // blending to come out right.
            const unsigned state = stage != kSolid ? 0
                                                   : features | unsigned(material.twoSided) << kFeatureCount |
                                                         unsigned(mirrored) << (kFeatureCount + 1);
            pieces_.push_back({stage, state, order, &item, section, features});
        }
    }
    std::sort(pieces_.begin(), pieces_.end());
}

ScenePass::Variant& ScenePass::Use(unsigned features, const SceneView& view) {
    std::unique_ptr<Variant>& variant = variants_[features];
    if (!variant) variant = std::make_unique<Variant>(features);
    variant->Use();
    // Stores this picture's number and compares the one before, so the view is sent only on the
    // variant's first use in a picture.
    if (std::exchange(variant->picture, picture_) != picture_) variant->SetView(view);
    return *variant;
}

void ScenePass::Draw(const Piece& piece, const SceneView& view, Int2 targetSize) {
    const DrawItem& item = *piece.item;
    const Material& material = item.MaterialOf(piece.section);
    const glm::mat3 axes(item.matrix);
    const float determinant = glm::determinant(axes);
    // A mesh scaled flat along some axis has no inverse for its normals, so it is left out.
    if (determinant == 0) return;

    // Every piece sets all of these afresh, as nothing is put back after a draw.
    Switch(GL_BLEND, material.seeThrough);
    Switch(GL_DEPTH_TEST, !material.onTop);
    Switch(GL_CULL_FACE, !material.twoSided);
    // A see-through piece is still hidden by what is in front, but leaves no depth that would hide
    // others.
    glDepthMask(!material.seeThrough);
    // Clockwise is the front as a rule. Mirroring swaps it, and so does an outline, whose shell
    // shows its inside; a mirrored outline swaps twice and is clockwise again.
    glFrontFace((determinant > 0) == (item.outlineWidth == 0) ? GL_CW : GL_CCW);

    const Variant& variant = Use(piece.features, view);
    Set(variant.model, item.matrix);
    // GL_TRUE transposes the inverse on the way in, which keeps normals at right angles to the
    // surface when the scale is uneven.
    glUniformMatrix3fv(variant.normalMatrix, 1, GL_TRUE, glm::value_ptr(glm::inverse(axes)));
    glUniform4fv(variant.tint, 1, glm::value_ptr(ToVec4(material.color)));
    Set(variant.glow, material.glow);
    Set(variant.finish, Vec2(material.smoothness, material.metallic));
    // With a haze from 50 to 520, a distance of 285 gives 0.5. A scale and offset of 0 give no
    // haze at any distance.
    Set(variant.haze, material.hazy ? Ramp(view.atmosphere.hazeStart, view.atmosphere.hazeEnd) : Vec2(0));
    // Clip space is 2 high, so one pixel of 720 is 1/360. On a target of 1280 by 720, a width of 3
    // gives 0.0083 in y and 0.0047 in x, the same number of pixels both ways.
    Set(variant.outlineWidth, Vec2(static_cast<float>(targetSize.y) / static_cast<float>(targetSize.x), 1) *
                                  (item.outlineWidth / 360));
    // Without a texture the unit keeps the last one bound, but the variant then lacks TEXTURED and
    // does not read it.
    if (material.texture) gpu_.Bind(material.texture);
    gpu_.DrawSections(*item.mesh, piece.section, piece.section + 1);
}

} // namespace gl
