#pragma once

#include "engine/ui/pointer.h"

namespace ZEB {

// Answers every click on its element with the project's click sound and a short vibration.
class ButtonClickSound final : public Component, public ClickListener {
public:
    static void Play();

private:
    void OnClick(const Pointer&) override { Play(); }
};

} // namespace ZEB
