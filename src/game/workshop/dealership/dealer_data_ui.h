#pragma once

#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

// One car in the list of the dealership or of the garage.
class DealerDataUi final : public Component {
public:
    Ref<Label> priceText;
    Ref<Image> iconCar;
    Ref<Object> frameSelect, nameFrame;
    Ref<Button> button;

    int index = 0;        // in the catalogue
    int spawnedIndex = 0; // in the garage's list
    bool garage = false;

    void Select() { frameSelect->SetActive(true); }
    void Deselect() { frameSelect->SetActive(false); }
    void Bought();
    void SelectCarGarage();
    void SelectClickCar();

private:
    void OnStart() override {
        button->clicked += {this, garage ? &DealerDataUi::SelectCarGarage : &DealerDataUi::SelectClickCar};
    }
};
