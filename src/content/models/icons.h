#pragma once

#include "content/models/cars/car_model.h"
#include "content/models/props.h"

// Pictures of the real models, on a clear background. Each can be used at once, is drawn with the next frame,
// and is then shared.
class ModelIcons {
public:
    static constexpr Int2 kCarSize{384, 216}, kPartSize{192, 192};

    static TexturePtr Car(CarStyle style, Color paint);
    static TexturePtr Part(CarStyle style, CarPart part, PartVariant variant, Color paint);
    static TexturePtr Of(Prop prop);
};
