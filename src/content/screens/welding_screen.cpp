/*
 * Builds the welding game out of panes and hands the parts to the components that run it.
 * AddWeldingScreen loads Rules from JSON, sets the limits, the sounds and three kinds of cell on a
 * ScalerMinigame, and then builds the scores, the row of cells and the tap button. The tutorial
 * and the result windows follow, each storing its component back in the game. The screen starts
 * from the HUD's dialog pane, and the MinigamesManager that is returned sits on the same object as
 * the game.
 */
#include "content/screens/welding_screen.h"

#include "content/sounds/sounds.h"
#include "content/workshop/marks.h"
#include "engine/animation/animator.h"
#include "engine/core/assets.h"
#include "game/workshop/minigames/scaler_minigame.h"

using Theme::Shape;

namespace {

// assets/factory/welding.json
struct Rules {
    int cells, pointsToWin;
    float difficulty;
    // Each is a range, with the least in x and the most in y.
    Vec2 stepPeriod, neutralCells, failureCells;
};

void FromJson(const Json& json, Rules& rules) {
    // The values are matched to the members by position alone. Three of them are Vec2, so two in
    // the wrong order would still compile.
    rules = {json.Require<int>("cells"),         json.Require<int>("pointsToWin"),
             json.Require<float>("difficulty"),  json.Require<Vec2>("stepPeriod"),
             json.Require<Vec2>("neutralCells"), json.Require<Vec2>("failureCells")};
    if (rules.pointsToWin < 1 || rules.cells < 2 ||
        rules.neutralCells.y + rules.failureCells.y > float(rules.cells))
        throw JsonError("the game cannot be won");
}

// Makes one kind of cell, with its least and greatest count, its picture and its sound. The colour
// is multiplied into the pixels of the white button, so its darker lip stays darker: a grey of
// 0.74 becomes 0.74 of the colour. AddCell leaves the image itself white, which shows the dyed
// picture as it is.
CellAssembler CellKind(CellsEnum type, Vec2 count, Color color, Sound sound) {
    // A copy, because the theme's sprite is shared by every button. The dyed pixels likewise go
    // into a new texture and not into the shared one.
    Sprite sprite = *Theme::SpriteOf(Shape::Button);
    Bitmap dyed = sprite.texture->Read();
    for (Pixel& pixel : dyed.Pixels()) pixel = ToPixel(ToColor(pixel) * color);
    sprite.texture = std::make_shared<Texture>(std::move(dyed));
    sprite.plainMiddle = false;
    return {type, RoundToInt(count.x), RoundToInt(count.y), std::make_shared<Sprite>(sprite),
            Sounds::Clip(sound)};
}

// Builds one cell with a hidden mark around it. The pulse is on the mark, so the cell itself keeps
// its size while the mark swells.
Ref<Cell> AddCell(const Pane& row) {
    const Pane pane = row.Group("Cell").Backed(Shape::Button, kWhite);
    // The negative inset makes the outline stand 5 units out from the cell on each side.
    const Pane mark = pane.Group("Mark").Stretch(Vec2(-5)).Backed(Shape::Outline, kWhite).Inactive();
    mark.Icon("Flame", "flash", 44);
    const Ref<Cell> cell = pane->Add<Cell>();
    cell->image = pane;
    cell->mark = mark;

    Animator& pulse = *(cell->markAnimator = mark->Add<Animator>());
    const auto clip = [](std::string name, float scale) {
        // The scale is back at 1 when the clip ends, so the repeat does not jump: 1 at the start,
        // 1.15 after 0.3 seconds and 1 again at 0.6.
        const CurveOf<Vec3> curve{{{0, Vec3(1)}, {0.3f, Vec3(scale)}, {0.6f, Vec3(1)}}};
        return std::make_shared<AnimationClip>(
            AnimationClip{std::move(name), 0.6f, true, {{"", AnimationClip::Channel::Scale, curve}}});
    };
    // Still is a clip of its own, with the scale held at 1, so that leaving Pulse halfway does not
    // leave the mark enlarged.
    pulse.clips = {clip("Still", 1), clip("Pulse", 1.15f)};
    pulse.firstClip = "Still";
    pulse.transitions = {{.from = "Still", .to = "Pulse", .whileSet = "Hint"},
                         {.from = "Pulse", .to = "Still", .whileClear = "Hint"}};
    return cell;
}

// Makes a row of points, all unscored. The faint ring is there from the start, and the disc with
// the icon lies over it, hidden until the point is scored.
std::vector<Ref<ScorePoint>> AddScore(const Pane& row, int points, std::string_view icon, Color color) {
    std::vector<Ref<ScorePoint>> score;
    for (int i = 0; i < points; ++i) {
        const Pane pane = row.Group("Point").Size({48, 48});
        // This refers to the component and not to the vector's element, so it stays valid when the
        // vector grows.
        ScorePoint& point = *score.emplace_back(pane->Add<ScorePoint>());
        point.disableRing = pane.Group("Empty").Stretch().Backed(Shape::Ring, color.WithAlpha(0.6f));
        point.enableRing = pane.Group("Scored").Stretch().Backed(Shape::Disc, color).Inactive();
        point.scaler = Pane(point.enableRing).Icon("Icon", icon, 30);
    }
    return score;
}

Pane AddResult(const Pane& screen, std::string name, std::string_view titleKey, std::string_view icon,
               Color color) {
    const Pane window = screen.Dialog(std::move(name), titleKey, 560).Fading().CoversPlay();
    window.Content().Icon("Sign", icon, 96).Tinted(color);
    return window;
}

// Each window's component goes on the window itself and is stored in the game. Winning leaves a
// single way on, while losing offers an ad, a retry or closing.
void AddResultWindows(const Pane& screen, ScalerMinigame& game) {
    const Pane won =
        AddResult(screen, "WeldingWon", "WeldingWon", "checkbox-marked-circle", Palette::kMoneyGreen);
    // The button below takes over as the closeButton, so the dialog's own one has to go, or there
    // would be a second that nothing here connects.
    won.Part("CloseButton")->DestroyNow();
    CompleteWindow& complete = *(game.completeWindow = won->Add<CompleteWindow>());
    complete.panel = won;
    complete.closeButton =
        won.Content().Button("WeldingDoneButton", "WeldingDone", Style::Primary).GoesBack();
    complete.showSound = Sounds::Clip(Sound::MinigameWin);

    const Pane lost = AddResult(screen, "WeldingLost", "WeldingLost", "close-circle", Palette::kDangerRed);
    TryAgainWindow& again = *(game.tryAgainWindow = lost->Add<TryAgainWindow>());
    again.panel = lost;
    again.rewardButton =
        lost.Content().Button("WeldingAdButton", "WeldingForAd", Style::Ad).WithIcon("play-circle");
    again.restartButton =
        lost.Content().Button("WeldingRetryButton", "WeldingRetry", Style::Primary).WithIcon("reload");
    again.closeButton = lost.Part("CloseButton");
    again.showSound = Sounds::Clip(Sound::MinigameLose);
}

// Lays a clear cover over the screen with the tutorial's hints on it, all hidden at first. The
// game's clickZone must be set before this is called, because the pointing hand is attached to it.
void AddTutorial(const Pane& screen, ScalerMinigame& game) {
    const Pane cover = screen.Group("WeldingTutorial").Stretch().Tinted(kClear).Fading();
    ScalerMinigameTutorial& tutorial = *(game.minigameTutorial = cover->Add<ScalerMinigameTutorial>());
    tutorial.minigame = game;
    tutorial.tutorialPanel = cover;
    tutorial.finger = AddPointingHand(game.clickZone->object, "WeldingFinger", false).Inactive();
    tutorial.cellHint = cover.Icon("CellHint", "arrow-down-bold", 40)
                            .Tinted(Palette::kSafetyYellow)
                            .Pin(At::kTop, {0, -52})
                            .Inactive();

    const Pane score = cover.Group("ScoreHint")
                           .Backed(Shape::Panel, Palette::kSafetyYellow)
                           .Centered({760, 0})
                           .Shift({0, 250})
                           .Column()
                           .Inactive();
    score.Label("Text", "WeldingScoreHint").Bold().Tinted(Palette::kDarkText);
    tutorial.scoreHint = score;
    // This invisible button fills the cover and is added last, so while it is active a tap
    // anywhere on the cover lands on it.
    tutorial.clickListener = cover.Group("GoOnButton").Stretch().Tinted(kClear).Inactive()->Add<Button>();
}

} // namespace

// The order of the calls below matters: the tutorial needs the tap button, and the result windows
// are added last so that they lie over the rest of the screen.
Ref<MinigamesManager> AddWeldingScreen(const Pane& hud) {
    const auto rules = Assets::Load<Rules>("factory/welding.json");
    const Pane screen = hud.Dialog("WeldingGame", "WeldingTitle", 900).Fading().CoversPlay(),
               content = screen.Content().Column(24);
    screen->SetSiblingIndex(1); // over the controls, under the other panels
    ScalerMinigame& game = *screen->Add<ScalerMinigame>();
    game.panel = screen;
    game.closeButton = screen.Part("CloseButton");
    game.difficultyLevel = rules.difficulty;
    game.scoreToComplete = rules.pointsToWin;
    game.minStepFrequency = rules.stepPeriod.x;
    game.maxStepFrequency = rules.stepPeriod.y;
    game.cursorStepSounds = Sounds::Takes(Sound::MinigameTick);
    game.neutralCellAssembler =
        CellKind(CellsEnum::neutral, rules.neutralCells, Palette::kPlainButton, Sound::Click);
    game.failureCellAssembler = CellKind(CellsEnum::failure, rules.failureCells,
                                         Palette::kDangerRed.Shaded(0.8f), Sound::MinigameMiss);
    // The rules have no range for these cells, so both counts are zero.
    game.succecfullCellAssembler =
        CellKind(CellsEnum::succesfull, {}, Palette::kMoneyGreen, Sound::MinigameHit);

    // The label in the middle takes all the spare width, which pushes the hits to the left end and
    // the misses to the right. Both sides have pointsToWin points.
    const Pane scores = content.Group("Scores").Row(8).Padding({0, 10});
    game.succesfullScore = AddScore(scores, rules.pointsToWin, "check", Palette::kMoneyGreen);
    scores.Label("Rule", "WeldingRule").Quiet().Grow();
    game.failureScore = AddScore(scores, rules.pointsToWin, "close", Palette::kDangerRed);
    const Pane row = content.Group("Cells").Height(96).Row(8).Even();
    for (int i = 0; i < rules.cells; ++i) game.cells.push_back(AddCell(row));
    game.clickZone = content.Button("WeldTapButton", "WeldingTap", Style::Primary).Size({360, 88});
    AddTutorial(screen, game);
    AddResultWindows(screen, game);

    const Ref<MinigamesManager> manager = screen->Add<MinigamesManager>();
    manager->minigame = game;
    return manager;
}
