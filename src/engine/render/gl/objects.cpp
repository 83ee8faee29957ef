/*
 * Wraps the GL objects that the passes share: sampling and attribute setup, shader programs, and
 * targets to draw into. The two free functions act on whatever is bound, so binding comes first. A
 * target is given its size by Resize, or made to mean the window by StandForWindow, and Bind,
 * Clear and Read then work alike for both.
 */
#include "engine/render/gl/objects.h"

#include "engine/core/log.h"

namespace gl {

void SetSampling(bool repeats, bool mipmaps) {
    // A filter that reads mipmaps needs a texture that has them. Without the smaller levels the
    // texture is incomplete, and samples as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (const GLenum way : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, way, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void SetAttribute(GLuint index, GLint count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // Only bytes are normalised, so 255 arrives as 1. The call also ties the attribute to the
    // array buffer bound at this moment.
    glVertexAttribPointer(index, count, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          // NOLINTNEXTLINE(performance-no-int-to-ptr): an offset into the bound buffer
                          reinterpret_cast<const void*>(offset));
}

Program::Program(const char* vertexSource, const char* fragmentSource, const std::string& defines)
    : name_(glCreateProgram()) {
    for (const auto& [kind, source] :
         {std::pair(GL_VERTEX_SHADER, vertexSource), std::pair(GL_FRAGMENT_SHADER, fragmentSource)}) {
        // The version has to be the very first line of a shader, so the defines go in after it and
        // before the source that tests them.
        const char* texts[] = {"#version 300 es\nprecision highp float;\n", defines.c_str(), source};
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, std::size(texts), texts, nullptr);
        // Its status is not asked for: a shader that does not compile makes the link fail, and
        // that is checked below.
        glCompileShader(shader);
        glAttachShader(name_, shader);
        glDeleteShader(shader); // It lives on with the program.
    }
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (linked) return;

    char reason[512] = "";
    glGetProgramInfoLog(name_, sizeof reason, nullptr, reason);
    // The destructor does not run for an object whose constructor throws, so the program is
    // deleted by hand.
    glDeleteProgram(name_);
    throw FatalError(fmt::format("The graphics driver refuses a shader ({}). Update the driver.", reason));
}

void RenderTarget::Resize(Int2 size) {
    // Storage is made anew only when the size differs, and the old picture is then lost. That path
    // also leaves this texture and framebuffer bound, so Bind the target you mean to draw into
    // afterwards.
    if (std::exchange(size_, size) == size) return;
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Only one level exists, and GL's default filter would expect mipmaps.
    SetSampling(false, false);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
}

void RenderTarget::StandForWindow(Int2 size) {
    size_ = size;
    window_ = true;
}

void RenderTarget::Bind() const {
    // Framebuffer 0 is the window's own. The viewport is not part of a framebuffer, so it is set
    // with every change.
    glBindFramebuffer(GL_FRAMEBUFFER, window_ ? 0 : GLuint(framebuffer_));
    glViewport(0, 0, size_.x, size_.y);
}

void RenderTarget::Clear(Color color) const {
    Bind();
    // glClear obeys the depth mask, which the scene pass leaves off after a see-through piece. The
    // old depth would then survive the clear.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

Bitmap RenderTarget::Read() const {
    Bitmap picture(size_);
    Bind();
    // Waits until all drawing into the target is done. Rows come from the bottom up, and at four
    // bytes a pixel they need no padding.
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    return picture;
}

} // namespace gl
