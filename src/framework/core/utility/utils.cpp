/*
 * Small helpers for time stamps and an id kept in the preferences, text, the camera, animation
 * clips and the platform. SetCurrentTimeToPref and HasTimePassed share one stamp format and must
 * change together. The functions that write a preference also ask NextFrameCall to save.
 */
#include "framework/core/utility/utils.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/net/digest.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "framework/core/scheduling/next_frame_call.h"

namespace ZEB::Utils {
namespace {

// A time stamp counts these since the year 1, in the low 62 bits of a number whose top bit is set: the ticks
// are UTC, and the mark says that they stand for local time. Without the mark they are local ticks as they
// are.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
constexpr std::int64_t kTickMask = (std::int64_t(1) << 62) - 1;
// Stamps count from the first of these days, and one that reaches the second is treated as
// unreadable.
constexpr std::chrono::sys_days kFirstDay = std::chrono::year(1) / 1 / 1,
                                kEndOfTime = std::chrono::year(10000) / 1 / 1;

Ticks Now() { return Time::Utc() - kFirstDay; }

} // namespace

void SetCurrentTimeToPref(std::string_view prefKey) {
    // Setting the top bit makes the number negative, so the stored text begins with a minus sign.
    // HasTimePassed tells the two kinds of stamp apart by that sign.
    Prefs::SetString(prefKey, std::to_string(Now().count() | std::numeric_limits<std::int64_t>::min()));
    NextFrameCall::SavePrefs();
}

bool HasTimePassed(std::string_view prefKey, std::chrono::milliseconds delay, bool defVal) {
    const auto stamp = ParseNumber<std::int64_t>(Prefs::GetString(prefKey));
    // The mask clears the mark and bit 62, leaving plain ticks for the range check.
    Ticks then(stamp.value_or(0) & kTickMask);
    if (!stamp || then >= kEndOfTime - kFirstDay) return defVal;
    // An unmarked stamp holds local ticks: at an offset of 120 minutes, 14:00 becomes 12:00 UTC.
    // The offset is the one the device reports now.
    if (*stamp >= 0) then -= std::chrono::minutes(Device::Profile().utcOffsetMinutes);
    // The comparison is strict, so exactly `delay` is not yet enough. A stamp from the future also
    // gives false.
    return Now() > then + delay;
}

std::string GetUID() {
    constexpr std::string_view kKey = "UID";
    if (!Prefs::Has(kKey)) {
        // Zero padding gives exactly 16 digits per draw, 32 in all, which the dash positions below
        // rely on.
        std::string digits = fmt::format("{:016x}", Random().Bits());
        digits += fmt::format("{:016x}", Random().Bits());
        // Works from the back, so that a dash doesn't shift the places still to come. The groups
        // come out as 8-4-4-4-12.
        for (const int at : {20, 16, 12, 8}) digits.insert(at, "-");
        Prefs::SetString(kKey, digits);
        NextFrameCall::SavePrefs();
    }
    return Prefs::GetString(kKey);
}

std::string Md5Sum(std::string_view strToEncrypt) { return Md5Digest(strToEncrypt); }

std::string UnencodeHtml(std::string str) {
    std::string plain;
    std::size_t from = 0;
    // Copies the text before each reference and goes on after its semicolon: "a&#39;b" becomes
    // "ab". A "&#" with no semicolon after it ends the loop, and the rest is kept as it is.
    for (std::size_t start, end;
         (start = str.find("&#", from)) != str.npos && (end = str.find(';', start)) != str.npos;
         from = end + 1) {
        plain.append(str, from, start - from);
    }
    return plain.append(str, from);
}

float GetAspectDelta(float min_aspect, float max_aspect) {
    const Ref<Camera> camera = Camera::Main();
    // The bounds may come in either order. Without a main camera the result is 0.
    return camera ? InverseLerp(std::min(min_aspect, max_aspect), std::max(min_aspect, max_aspect),
                                camera->Aspect())
                  : 0;
}

float GetClipLength(const Animator& animator, std::string_view clipName) {
    if (const AnimationClip* clip = animator.FindClip(clipName)) return clip->length;
    Log::Error("Animator [{}] have no clip with name: {}", animator.object->name, clipName);
    return 0;
}

Platform GetTargetPlatform() { return Device::Profile().platform; }
std::string GetApplicationBundle(Platform) { return std::string(Device::kAppId); }

} // namespace ZEB::Utils
