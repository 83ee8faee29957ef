#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/device/device_profile.h"

class Animator;

namespace ZEB::Utils {

void SetCurrentTimeToPref(std::string_view prefKey);
// Whether more than `delay` has gone by since that time stamp; `defVal` when there is no readable one.
bool HasTimePassed(std::string_view prefKey, std::chrono::milliseconds delay, bool defVal);
inline bool HasTimePassed(std::string_view prefKey, int days, bool defVal) {
    return HasTimePassed(prefKey, std::chrono::days(days), defVal);
}

// A random id that lasts as long as the preferences do.
std::string GetUID();
std::string Md5Sum(std::string_view strToEncrypt);
// Removes numeric character references; it does not decode them.
std::string UnencodeHtml(std::string str);

// Where the main camera's aspect lies between the two, from 0 to 1.
float GetAspectDelta(float min_aspect, float max_aspect);
// Seconds.
float GetClipLength(const Animator& animator, std::string_view clipName);

Platform GetTargetPlatform();
std::string GetApplicationBundle(Platform platform);

} // namespace ZEB::Utils
