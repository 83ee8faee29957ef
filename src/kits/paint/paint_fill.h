#pragma once

#include "kits/paint/paintable_model.h"

// The scene's tool that covers whole models in one colour, as a body shop does.
class PaintFill final : public Component {
public:
    void Fill(std::span<const Ref<PaintableModel>> models, Color color) const {
        for (const Ref<PaintableModel>& model : models) model->Fill(color);
    }
};
