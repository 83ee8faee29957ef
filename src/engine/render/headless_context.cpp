/*
 * Opens a surfaceless EGL display and makes an OpenGL ES context current on the calling thread.
 * With no surface there is no default framebuffer to draw to, so pictures must go into framebuffer
 * objects.
 */
#include "engine/render/headless_context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/core/log.h"

HeadlessContext::HeadlessContext()
    : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (eglInitialize(display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
        context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion);
    }
    if (!context_ || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
        throw FatalError(
            "Cannot start OpenGL ES 3 without a display. Install the packages libegl-mesa0 and "
            "libgl1-mesa-dri.");
    }
}

// The display stays initialised: it is shared by the whole process, and ending it would unload the driver.
HeadlessContext::~HeadlessContext() {
    // Released first, since EGL puts off destroying a context for as long as it is current.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
}
