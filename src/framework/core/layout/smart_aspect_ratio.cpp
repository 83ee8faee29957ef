#include "framework/core/layout/smart_aspect_ratio.h"

#include "engine/device/display.h"
#include "engine/render/camera.h"

namespace ZEB {

void SmartAspectRatio::OnInit() {
    const bool landscape = Display::Get().Aspect() > 1;
    const float ratio = landscape ? Display::Get().Aspect() : 1 / Display::Get().Aspect();
    const float design = landscape ? float(defaultAspectX) / float(defaultAspectY)
                                   : float(defaultAspectY) / float(defaultAspectX);
    if (Approximately(ratio, design)) return;

    const auto reached = [hundredths = RoundToInt(ratio * 100)](const Aspect& each) {
        return each.y > 0 && hundredths >= each.x * 100 / each.y;
    };
    if (const auto chosen = std::ranges::find_if(aspects, reached);
        chosen != aspects.end() && chosen->type != 0) {
        Camera& camera = *object->Get<Camera>();
        camera.orthographicSize =
            SizeForAspect(camera.orthographicSize, camera.Aspect(), chosen->type, design);
    }
    Destroy();
}

} // namespace ZEB
