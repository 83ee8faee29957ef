#include "engine/scene/world.h"
#include "game/workshop/minigames/scaler_minigame.h"
#include "playtest/vocabulary.h"

namespace {

// Whether a tap now would score a cell of that colour. A tap is taken as the finger lifts, three frames on,
// so the marker must not move on before then.
Condition SparkIsOn(Playthrough& game, Words& words) {
    const bool green = words.Skip("green");
    if (!green && !words.Skip("red")) throw ScriptError("expected green or red");
    return [&game, wanted = green ? CellsEnum::succesfull : CellsEnum::failure] {
        game.RequireRunning();
        const Ref<ScalerMinigame> welding = World::Find<ScalerMinigame>();
        if (!welding || !welding->Interactible()) return Verdict{false, "the welding takes no tap"};
        const bool holds = welding->CurrentCell()->CellType() == wanted &&
                           welding->TimeToNextStep() > 3.5 / static_cast<double>(game.FramesIn(1));
        return Verdict{holds, holds ? "the spark is on that colour" : "the spark is on another colour"};
    };
}

} // namespace

void AddWeldingWords(Vocabulary& vocabulary) { vocabulary.conditions["spark"] = &SparkIsOn; }
