#pragma once

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    OutBounce
};

// Maps 0..1 onto a way from 0 to 1, which the "back" eases overshoot.
float Eased(Ease ease, float t);
