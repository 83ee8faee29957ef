/*
 * Stamps a camera on every enable from one shared count, starting at 1.
 */
#include "kits/cameras/virtual_camera.h"

namespace {

struct LiveCount {
    std::uint64_t count = 0;
};

} // namespace

void VirtualCamera::OnEnable() {
    Enrolled::OnEnable();
    liveSince_ = ++Global<LiveCount>().count;
}
