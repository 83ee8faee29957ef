#pragma once

#include <memory>
#include <string>

#include "engine/animation/curve.h"

// Key-framed movements of an object and of objects under it.
struct AnimationClip {
    // Each is relative to the pose that the object was built in: added to the position, turning it further,
    // multiplying the scale.
    enum class Channel { Position, Rotation, Scale };

    struct Track {
        std::string object; // a name under the animator's object; empty for that object itself
        Channel channel;
        CurveOf<Vec3> curve; // for a rotation, Euler angles
    };

    struct Cue {
        float time;
        std::string name;
    };

    std::string name;
    float length = 1; // seconds
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<Cue> cues;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;
