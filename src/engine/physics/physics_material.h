#pragma once

// How a collider's surface grips and bounces.
struct PhysicsMaterial {
    // How the figures of two touching surfaces become one. Of their two ways, the later in this list holds.
    enum class Combine { Average, Minimum, Multiply, Maximum };

    float friction = 0.6f;
    float bounciness = 0;
    Combine frictionCombine = Combine::Average;
    Combine bounceCombine = Combine::Average;
};
