// The part of TuningCar that keeps the car's paint, gloss and window tint.
#include "engine/graphics/material.h"
#include "engine/storage/save_file.h"
#include "game/core/linker.h"
#include "game/workshop/tuning/tuning_car.h"
#include "kits/paint/paint_fill.h"

void TuningCar::LoadLooks() {
    if (!window.empty()) windowColor_ = window.front()->color;
    if (SaveFile::Has(Key("WindowColor", ""))) {
        windowColor_ = SaveFile::Load(Key("WindowColor", ""), windowColor_);
        RevertWindowColor();
    }
    if (HasPaint(kBody)) {
        const Material& body = *meshData[kBody].front()->Material();
        currentSmoothness_ = body.smoothness;
        currentMetallic_ = body.metallic;
    }
    if (SaveFile::Has(Key("MatMetallic", ""))) {
        currentMetallic_ = SaveFile::Load(Key("MatMetallic", ""), currentMetallic_);
        currentSmoothness_ = SaveFile::Load(Key("MatSmoothness", ""), currentSmoothness_);
        RevertBodyParameters();
    }
}

bool TuningCar::HasPaint(PaintGroup group) const {
    return std::ranges::any_of(meshData[group], [this](const Ref<PaintableModel>& model) {
        return model && model->object->IsWithin(*object);
    });
}

// Only what is fitted to this car now: a part in the hands or on the shelf keeps its colour.
void TuningCar::PaintGroupIn(PaintGroup group, Color color) {
    std::vector<Ref<PaintableModel>> fitted;
    for (const Ref<PaintableModel>& model : meshData[group]) {
        if (model && model->object->IsWithin(*object)) fitted.push_back(model);
    }
    // The menu has no paint tool, and paints its show cars itself.
    const Ref<Linker>& links = Linker::instance();
    if (links && links->paintFill) return links->paintFill->Fill(fitted, color);
    for (const Ref<PaintableModel>& model : fitted) model->Fill(color);
}

void TuningCar::UpdateWindow(Color color, float alphaWindow) {
    for (const MaterialPtr& glass : window) glass->color = color.WithAlpha(alphaWindow);
}

void TuningCar::RevertWindowColor() {
    for (const MaterialPtr& glass : window) glass->color = windowColor_;
}

void TuningCar::SaveWindowColor(Color color, float alphaWindow) {
    windowColor_ = color.WithAlpha(alphaWindow);
    SaveFile::Save(Key("WindowColor", ""), windowColor_);
}

void TuningCar::UpdateBodyMaterialParameters(float smoothness, float metallic) {
    for (const Ref<PaintableModel>& model : meshData[kBody]) {
        model->Material()->smoothness = smoothness;
        model->Material()->metallic = metallic;
    }
}

void TuningCar::SaveBodyParameters(float smoothness, float metallic) {
    currentSmoothness_ = smoothness;
    currentMetallic_ = metallic;
    SaveFile::Save(Key("MatMetallic", ""), metallic);
    SaveFile::Save(Key("MatSmoothness", ""), smoothness);
}

void TuningCar::ForEachPaint(const std::function<void(PaintableModel&)>& visit) const {
    for (const auto& group : meshData) {
        for (const Ref<PaintableModel>& model : group) {
            if (model) visit(*model);
        }
    }
}

// What is on the car as it comes in, spray paint too, is what a cancelled preview goes back to.
void TuningCar::OffSave() {
    ForEachPaint([](PaintableModel& model) {
        model.autoSave = false;
        model.Save();
    });
}

// The paint is already what was bought: loading it again here would only lose what was never saved.
void TuningCar::OnSave() {
    ForEachPaint([](PaintableModel& model) {
        model.autoSave = true;
        if (model.Changed()) model.Save();
    });
}

void TuningCar::SaveColors() {
    ForEachPaint([](PaintableModel& model) { model.Save(); });
}

void TuningCar::RevertColor() {
    ForEachPaint([](PaintableModel& model) { model.Load(); });
}
