#pragma once

#include "content/models/cars/car_model.h"
#include "content/models/cars/car_surface.h"
#include "content/models/cars/skin_panel.h"

// Draws the pieces of one car, each where it sits on the car. Of a pair, it draws the right one.
class Coachwork {
public:
    // A car that is never taken apart does without the faces that only show when it is.
    enum class Build { InPieces, Closed };

    Coachwork(CarStyle style, Build build, Detail detail = Detail::Near);

    const CarShape& shape;
    const Detail detail;
    const CarSurface surface;

    void Shell(const Shaper& pen) const;
    void Door(const Shaper& pen, bool rear) const;
    void Hood(const Shaper& pen, PartVariant variant) const;
    void TrunkLid(const Shaper& pen) const;
    void Bumper(const Shaper& pen, bool front, PartVariant variant) const;
    void Seat(const Shaper& pen) const;
    // The whole car with its wheels, in a few hundred triangles.
    void Distant(const Shaper& pen) const;

    float DoorFront(bool rear) const { return rear ? shape.doorPost.foot : shape.windscreen.foot - 0.04f; }
    float DoorBack(bool rear) const { return rear ? shape.rearDoorEnd : shape.doorPost.foot; }
    // Its z axis runs down the column.
    Pose SteeringWheel() const;

private:
    using Post = CarShape::Post;
    using Samples = SkinPanel::Samples;

    static constexpr float kToWaist = 9, kToEdge = 9;
    static constexpr float kWindowTop = 0.91f; // of the cabin's rise
    static constexpr float kPaneWidth = 0.9f;  // of the canopy

    static Shaper Painted(const Shaper& pen) { return pen.With(CarLook::Blank().paint); }
    static Shaper Lit(const Shaper& pen) { return pen.With(Finishes::Get().lamp); }
    static Shaper Plated(const Shaper& pen) { return pen.With(Finishes::Get().metal); }

    // Cutting from the surface
    SkinPanel WallPanel(float from, float to, float bottom, float top = kToWaist) const;
    SkinPanel WingTop(float from, float to) const;
    SkinPanel LidPanel(bool front, float from, float to) const;
    SkinPanel CabinPanel(Post from, Post to, float bottom, float top, int steps = 1) const;
    SkinPanel CanopyPanel(const Samples& over, const Samples& across) const;
    // A patch that lies on the wall, between two depths under the waist.
    SkinPanel Badge(float from, float to, float upper, float lower, float proud) const;
    SkinPanel BumperPatch(float from, float to, float bottom, float top, float proud) const;
    Vec3 OnBumper(float along, float y, float proud = 0) const;
    // A pen on the wall, with y outward.
    Shaper OnWall(const Shaper& pen, float along, float y, float proud = 0) const;
    void Unseen(const SkinPanel& panel, const Shaper& pen) const;
    bool Near() const { return detail == Detail::Near; }
    // Of a curve or a ring that takes `near` steps near by.
    int Steps(int near) const { return Near() ? near : (near + 1) / 2; }
    // With fewer sides, a round lamp looks cut from 7 m.
    int LampSides() const { return Near() ? 10 : 8; }
    float BumperStart(bool front) const;
    float DoorBottom() const { return shape.sill + 0.09f; }
    Post RearDoorPost() const;

    // Body
    void Flank(const Shaper& pen) const;
    void Pillars(const Shaper& pen) const;
    void Roof(const Shaper& pen) const;
    void Pane(const Shaper& pen, const SkinPanel::Surface& pane, Vec2 frame, int steps) const;
    void SideWindow(const Shaper& pen, Post from, Post to) const;
    void Screen(const Shaper& pen, float from, float to) const;
    void Arch(const Shaper& pen, float axle) const;
    void HoodRibs(const Shaper& pen) const;

    // Trim
    void Face(const Shaper& pen) const;
    void TailLamp(const Shaper& pen) const;
    void DoorFurniture(const Shaper& pen, bool rear) const;
    void BumperTrim(const Shaper& pen, bool front, PartVariant variant) const;
    void ShellExtras(const Shaper& pen) const;
    void LidExtras(const Shaper& pen) const;
    static void Plate(const Shaper& pen);

    // Inside
    void Underbody(const Shaper& pen) const;
    void Dashboard(const Shaper& pen) const;
    void RearQuarters(const Shaper& pen) const;
    void EngineBay(const Shaper& pen) const;

    CarStyle style_;
    Build build_;
};
