#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/workshop/shop/data_parts.h"

class RootElement;

// One bought part in the inventory, with the button that brings it to the player.
class InventoryParts final : public Component {
public:
    Ref<Label> nameText, statusText;
    Ref<Image> icon;
    Ref<Button> spawnButton;
    int index = 0; // in the catalogue of its car
    int id = 0;    // its tab, and its car's id

    void SetData(SpritePtr sprite, int indexData, std::string_view keyTranslate, int idData);
    void Spawn();

private:
    void OnStart() override;
};

// Lists the bought parts of each project car, and brings one out of the store in front of the player.
class InventoryController final : public Component {
public:
    DataParts data;
    // By car, side by side with its catalogue. They wait inactive until they are brought out or restored.
    std::vector<Ref<RootElement>> firstDataParts, secondDataParts;

    Ref<CanvasGroup> inventoryUi;
    std::vector<Ref<Object>> layoutCar;  // by tab, the box of its rows
    std::vector<Ref<Object>> _selectors; // by tab, the mark on its button that shows it is current
    Callback<Ref<InventoryParts>(int tab, std::string_view keySave)> addRow; // at the end of that tab's box

    std::vector<std::string> firstSpawnedKey, secondSpawnedKey; // purchase keys listed so far, by tab

    void OpenInventory();
    void CloseInventory();
    void ChangeCar(int index);
    // Adds a row for each part bought since the last look.
    void CheckedBuy();
    // The part of the current tab at that place in its catalogue.
    void TeleportDetailToCar(int index);

    const std::vector<Ref<RootElement>>& PartsOf(int car) const {
        return car == 0 ? firstDataParts : secondDataParts;
    }
    int Tab() const { return _indexCar; }

private:
    void OnStart() override;
    void ShowTab(bool shown);
    std::vector<std::string>& ListedOf(int car) { return car == 0 ? firstSpawnedKey : secondSpawnedKey; }

    int _indexCar = 0;
};
