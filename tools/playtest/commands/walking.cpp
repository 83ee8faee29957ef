/*
 * Walks the player to an object, turns the view to one, holds the joystick, and tells where the
 * player is and what state he is in. The commands steer through Thumbs and do not place the body
 * themselves. Walking and looking first wait for control, then find the target nearest to the
 * player and go round a loop: measure what is left, set the thumbs, run a frame. Such a loop ends
 * when the target is reached or gone, and throws when it makes no headway for too long.
 */
#include "engine/navigation/navigation.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/player/controller/movement/player_movement.h"
#include "game/player/controller/player.h"
#include "playtest/hands.h"
#include "playtest/thumbs.h"
#include "playtest/vocabulary.h"

using Trekline::Player;

namespace {

constexpr float kAtSpot = 0.25f, kAtThing = 1.3f; // metres from a place, and from the side of something solid
constexpr float kCornerPassed = 0.3f, kSlowWithin = 0.8f;
constexpr float kProgress = 0.2f,
                kPatience = 6; // It is stuck if it gets no nearer by these metres in these seconds.
constexpr float kFeelerLength = 0.9f, kFeelerStep = 15;
constexpr float kLeaning = 0.05f;                       // metres that the view stands aside
constexpr float kTurnShare = 0.35f, kFastestTurn = 540; // of the error in a frame; degrees a second
constexpr float kAimed = 0.3f, kLookPatience = 5;

// Asked for anew at each use instead of being kept over frames: a frame can end the game or take
// the player away, and then this throws.
Player& ThePlayer(const Playthrough& game) {
    game.RequireRunning();
    if (!Player::instance() || !Player::instance()->controller->Running())
        throw ScriptError("there is no player on foot");
    return *Player::instance();
}

// Waits for at most two seconds' worth of frames. Running out of them is no error here; the caller
// goes on, and ThePlayer throws if there is no player on foot.
void AwaitControl(Playthrough& game) {
    game.RequireRunning();
    for (long left = game.FramesIn(2);
         left > 0 && game.Running() && !(Player::instance() && Player::canControl()); --left)
        game.Frame();
}

// The nearest is measured from where the player is now, so after a walk the same name can mean
// another object.
Ref<Object> FindTarget(const Playthrough& game, std::string_view path) {
    return NearestObject(path, ThePlayer(game).object->Position());
}

// Empty if the target has no running collider other than triggers. Goal and Gap then treat it as a
// spot and not as a thing.
Bounds SolidBounds(Object& target) {
    Bounds bounds;
    for (const auto& collider : target.GetAllInChildren<Collider>()) {
        if (collider->Running() && !collider->IsTrigger()) bounds.Add(collider->WorldBounds());
    }
    return bounds;
}

Vec3 MiddleOf(Object& target) {
    if (target.name == kGuideMarker) return target.Position(); // not its arrow, which bobs above
    if (const auto collider = target.GetInChildren<Collider>()) return collider->WorldBounds().Center();
    if (const auto renderer = target.GetInChildren<MeshRenderer>()) return renderer->WorldBounds().Center();
    return target.Position();
}

// Yaw and pitch from the player's view to a direction.
Vec2 TurnTo(const Player& player, Vec3 direction) {
    // Yaw is 0 along +z and grows towards +x, and pitch is positive upwards: (1, 0, 1) gives 45
    // and 0 degrees.
    const auto angles = [](Vec3 way) {
        return Vec2(std::atan2(way.x, way.z), std::atan2(way.y, glm::length(Flat(way)))) * kDegreesPerRadian;
    };
    const Vec2 now = angles(player.playerCamera->object->Parent()->Forward()), wanted = angles(direction);
    // Yaw has to go the short way round: from 170 to -170 is 20 degrees, not -340. Pitch stays
    // within 90 either way and needs only the difference.
    return {DeltaAngle(now.x, wanted.x), wanted.y - now.y};
}

// At 60 frames a second the limit is 9 degrees a frame: an error of 10 turns by 3.5, and one of 40
// by 9 instead of 14.
Vec2 Eased(Vec2 turn, const Playthrough& game) {
    return ClampLength(turn * kTurnShare, kFastestTurn / static_cast<float>(game.Settings().fps));
}

// Follows the navigation mesh as far as that leads and goes straight on from there, feeling its way round
// bodies.
class Walker {
public:
    Walker(Playthrough& game, Ref<Object> target, std::optional<float> within)
        : game_(game), target_(target), within_(within), thumbs_(game) {}

    // A target that jumps has been reached, as a door that the guide points past.
    void Walk() {
        // Both places are noted just before the frame runs, so the check below sees how far each
        // moved in that one frame. A jump of the player ends the walk as well.
        for (Vec3 before = Feet(), goal = Goal(); target_ && Gap() > 0;
             before = Feet(), goal = Goal(), game_.Frame()) {
            if (glm::distance(before, Feet()) > kTeleported || glm::distance(goal, Goal()) > kTeleported)
                break;
            const Vec3 way = Avoiding(Normalized(Flat(NextCorner() - Feet())));
            // The stick works relative to the body, so the way is split into its right and forward
            // parts. The push eases off near the end: 0.4 m short gives half, and 0.1 m gives 0.4
            // rather than 0.125.
            const Object& body = *ThePlayer(game_).object;
            thumbs_.Push(Vec2(glm::dot(way, body.Right()), glm::dot(way, body.Forward())) *
                         Clamp(Gap() / kSlowWithin, 0.4f, 1));
            // The way is level, so this also brings the pitch back towards 0.
            thumbs_.TurnWhereFree(Eased(TurnTo(ThePlayer(game_), way), game_) * 0.5f);
            // Needs the corners that NextCorner has just filled in.
            CheckProgress();
        }
        thumbs_.Lift();
        game_.Wait(0.2);
    }

private:
    // At 60 frames a second this is 180 m/s, far beyond any walk.
    static constexpr float kTeleported = 3; // metres in a frame

    Vec3 Feet() const { return ThePlayer(game_).controller->GetPlayerBottomPosition(); }

    // For a solid thing, the middle of its base, so that the path leads to its foot and not to
    // half its height.
    Vec3 Goal() const {
        const Bounds solid = SolidBounds(*target_);
        return solid.Empty() ? target_->Position() : Vec3(solid.Center().x, solid.min.y, solid.Center().z);
    }

    // How far it is from being there. A thing is not reached through a wall.
    float Gap() const {
        // A given distance of 0 means the middle even of a solid thing. A spot 2 m away leaves
        // 1.75, and distances below kAtSpot are raised to it.
        const Bounds solid = SolidBounds(*target_);
        if (solid.Empty() || within_ == 0)
            return glm::length(Flat(Goal() - Feet())) - std::max(within_.value_or(0), kAtSpot);
        const float gap = glm::length(Flat(solid.ClosestPoint(Feet()) - Feet())) - within_.value_or(kAtThing);
        // Close enough but behind a wall counts as still kSlowWithin away, which keeps the walk
        // going at full push.
        return gap <= 0 && Hidden(solid.Center()) ? kSlowWithin : gap;
    }

    // Movable bodies and the target itself do not hide it, nor do floors and slopes: a normal with
    // y of 0.5 or more belongs to a surface tilted by 60 degrees at most.
    bool Hidden(Vec3 point) const {
        const Vec3 eyes = ThePlayer(game_).controller->camPos;
        const auto hit = Physics::Raycast({eyes, point - eyes}, glm::distance(eyes, point), Obstacles());
        return hit && !hit->body && !hit->collider->object->IsWithin(*target_) && hit->normal.y < 0.5f;
    }

    QueryFilter Obstacles() const { return {.layers = ThePlayer(game_).controller->groundMask}; }

    // The path is sought anew each frame. Once no corner is left ahead, straightOn_ stays set and
    // the rest of the walk makes straight for the goal. The goal always goes in last, so the list
    // is never empty afterwards.
    Vec3 NextCorner() {
        corners_.clear();
        if (!ThePlayer(game_).controller->inWater && !straightOn_)
            Navigation::FindPath(Feet(), Goal(), corners_);
        const auto ahead = [&](Vec3 corner) { return glm::length(Flat(corner - Feet())) > kCornerPassed; };
        if (!corners_.empty())
            corners_.erase(corners_.begin(), std::find_if(corners_.begin() + 1, corners_.end(), ahead));
        straightOn_ = corners_.empty();
        corners_.push_back(Goal());
        return corners_.front();
    }

    // The capsule is a little slimmer than the player and starts 0.22 m above his feet, so it
    // passes over low edges. The target does not count as an obstacle, or he could never walk up
    // to it.
    std::optional<RayHit> Feel(Vec3 way) const {
        const float radius = ThePlayer(game_).capsule->Radius() * 0.9f;
        const auto hit = Physics::CapsuleCast(Feet() + kUp * (radius + 0.22f), Feet() + kUp * 1.4f, radius,
                                              way, kFeelerLength, Obstacles());
        return hit && hit->collider->object->IsWithin(*target_) ? std::nullopt : hit;
    }

    // Once it has chosen a side it keeps to that until the way is clear.
    Vec3 Avoiding(Vec3 way) {
        const auto hit = Feel(way);
        if (!hit) side_ = 0;
        // A body is dodged at once. Something fixed is first left to the path, and dodged only
        // after half a second without progress.
        if (!hit || (side_ == 0 && !hit->body && game_.SecondsPlayed() - progressAt_ < 0.5)) return way;
        // Tries 15, 30 and so on up to 165 degrees, on both sides until one is chosen. If all are
        // blocked he pushes straight on, and CheckProgress gives up in time.
        for (float angle = kFeelerStep; angle < 180; angle += kFeelerStep) {
            for (const float side : {1.f, -1.f}) {
                const Vec3 tried = AngleAxis(angle * side, kUp) * way;
                if (side == -side_ || Feel(tried)) continue;
                side_ = side;
                return tried;
            }
        }
        return way;
    }

    // Measures along the corners, so a detour that leads away from the target still counts as
    // progress: 3 m to the corner and 4 m beyond make 7.
    void CheckProgress() {
        float left = 0;
        Vec3 at = Feet();
        for (const Vec3 corner : corners_) left += glm::length(Flat(corner - std::exchange(at, corner)));
        // From 7 m, 6.9 does not restart the clock but 6.7 does, so swaying on the spot cannot
        // pass for progress.
        if (left < leastLeft_ - kProgress)
            std::tie(leastLeft_, progressAt_) = std::pair(left, game_.SecondsPlayed());
        if (game_.SecondsPlayed() - progressAt_ < kPatience) return;
        const auto hit = Feel(Normalized(Flat(corners_.front() - Feet())));
        throw ScriptError(fmt::format("stuck at {}, {:.1f} m from {}{}", Json(Feet()).Dump(), left,
                                      target_->name,
                                      hit ? ", against " + hit->collider->object->Path() : ""));
    }

    // Stays the first member, as the initialiser of progressAt_ reads it.
    Playthrough& game_;
    Ref<Object> target_;
    std::optional<float> within_;
    Thumbs thumbs_;
    std::vector<Vec3> corners_;
    bool straightOn_ = false;
    // 1 or -1 for the side kept to, 0 while none is chosen.
    float side_ = 0;
    float leastLeft_ = std::numeric_limits<float>::max();
    double progressAt_ = game_.SecondsPlayed();
};

void Walk(Playthrough& game, Words& words, Json& answer) {
    // Taken before the wait for control, so the answer includes that wait.
    const double start = game.SecondsPlayed();
    AwaitControl(game);
    const Ref<Object> target = FindTarget(game, words.Word());
    Walker(game, target, words.Empty() ? std::nullopt : std::optional(words.Number())).Walk();
    answer.Set("seconds", game.SecondsPlayed() - start);
}

void Look(Playthrough& game, Words& words, Json& answer) {
    const double start = game.SecondsPlayed();
    AwaitControl(game);
    const Ref<Object> target = FindTarget(game, words.Word());
    Thumbs thumbs(game);
    // Three frames in a row must be on target, so a view that only sweeps across it does not pass.
    // A target that vanishes or is switched off ends the look without an error.
    for (int steady = 0; steady < 3 && target && target->Active(); game.Frame()) {
        const Vec2 turn =
            TurnTo(ThePlayer(game), MiddleOf(*target) - ThePlayer(game).playerCamera->object->Position());
        steady = glm::length(turn) < kAimed ? steady + 1 : 0;
        // The wait for control counts towards this patience.
        if (game.SecondsPlayed() - start > kLookPatience)
            throw ScriptError("the view does not come to rest on " + target->name);
        thumbs.Turn(Eased(turn, game));
    }
    thumbs.Lift();
    game.Frames(2);
    answer.Set("seconds", game.SecondsPlayed() - start);
}

Condition ReadPlayerState(Playthrough& game, Words& words) {
    using Body = Trekline::PlayerMovement;
    // The states may overlap: a crouched player can be standing too. Swimming and diving exclude
    // each other.
    const std::map<std::string, bool (*)(const Body&)> states{
        {"standing", [](const Body& body) { return body.grounded && !body.swimming && !body.climbing(); }},
        {"crouched", [](const Body& body) { return body.crouched; }},
        {"swimming", [](const Body& body) { return body.swimming && !body.belowWater; }},
        {"diving", [](const Body& body) { return body.belowWater; }},
        {"climbing", [](const Body& body) { return body.climbing(); }},
        {"leaning", [](const Body& body) { return std::abs(body.leanPos) > kLeaning; }},
    };
    const auto where = [&game] {
        return "the player's feet are at " +
               Json(ThePlayer(game).controller->GetPlayerBottomPosition()).Dump();
    };
    const std::string word = words.Word();
    if (word == "above") {
        return [&game, where, height = words.Number()] {
            return Verdict{ThePlayer(game).controller->GetPlayerBottomPosition().y > height, where()};
        };
    }
    if (word == "near" || word == "within") {
        constexpr float kNear = 2; // m
        const float metres = word == "near" ? kNear : words.Number();
        if (word == "within" && !words.Skip("of")) throw ScriptError("expected within METRES of OBJECT");
        // Measured between the two positions, height included, and not from the side of a solid
        // thing as in Walker.
        return [&game, where, metres, name = words.Word()] {
            return Verdict{glm::distance(FindTarget(game, name)->Position(),
                                         ThePlayer(game).object->Position()) < metres,
                           where()};
        };
    }
    // Checked when the condition is made, so an unknown state is an error and not a failed
    // verdict.
    if (!states.contains(word)) throw ScriptError("the player cannot be " + word);
    // Copies the function pointer, since the table is gone once this returns.
    return [&game, where, holds = states.at(word)] {
        return Verdict{holds(*ThePlayer(game).controller), where()};
    };
}

// Holds the joystick, as for a ladder.
void PushStick(Playthrough& game, Words& words, Json&) {
    // Both are read before the thumb goes down, so a malformed line leaves the stick alone.
    const Vec2 deflection = words.Point();
    const float seconds = words.Seconds();
    game.RequireRunning();
    Thumbs thumbs(game);
    thumbs.Push(deflection);
    game.Wait(seconds);
    thumbs.Lift();
    game.Frames(1);
}

} // namespace

void AddWalkingWords(Vocabulary& vocabulary) {
    vocabulary.commands["walk"] = &Walk;
    vocabulary.commands["look"] = &Look;
    vocabulary.commands["stick"] = &PushStick;
    vocabulary.conditions["player"] = &ReadPlayerState;
}
