/*
 * Pictures a car, part or prop the first time it is asked for and hands out the same texture
 * afterwards. The public calls pick a model, size and view direction; IconOf dresses a short-lived
 * object in the model and has it portrayed.
 */
#include "content/models/icons.h"

#include "engine/render/portrait.h"

namespace {

constexpr Vec3 kFromFront{0.8f, -0.3f, -0.75f}, kFromAbove{0.6f, -0.6f, -0.8f},
    kFromBehind{0.6f, -0.4f, 0.8f};

struct IconCache {
    // The meshes are shared and last, so one with a colour names an icon.
    std::map<std::tuple<const Mesh*, float, float, float>, TexturePtr> icons;
};

TexturePtr IconOf(const Model& model, Color paint, Int2 size, Vec3 direction) {
    // Size and direction are not in the key, so the first request for a mesh and colour settles
    // both.
    TexturePtr& icon = Global<IconCache>().icons[{model.mesh.get(), paint.r, paint.g, paint.b}];
    if (!icon) {
        const Ref<Object> sitter = Object::Create("Icon");
        sitter->Add<MeshRenderer>(CarLook::Of(paint).Dress(model));
        icon = Portrait::Of(*sitter, size, direction);
        sitter->DestroyNow();
    }
    return icon;
}

} // namespace

TexturePtr ModelIcons::Car(CarStyle style, Color paint) {
    return IconOf(CarModel::Of(style).Whole(), paint, kCarSize, kFromFront);
}

TexturePtr ModelIcons::Part(CarStyle style, CarPart part, PartVariant variant, Color paint) {
    const bool atRear = part == CarPart::RearBumper || part == CarPart::TrunkLid;
    return IconOf(CarModel::Of(style).Piece(part, variant).model, paint, kPartSize,
                  atRear ? kFromBehind : kFromAbove);
}

TexturePtr ModelIcons::Of(Prop prop) {
    // The flipped x gives (-0.6, -0.6, -0.8), so props are seen from the other side than car
    // parts.
    return IconOf(PropModel(prop), kWhite, kPartSize, kFromAbove * Vec3(-1, 1, 1));
}
