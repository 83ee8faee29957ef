#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <utility>

#include "engine/graphics/bitmap.h"

namespace gl {

// One object of the context, made with its owner and deleted with it.
template <auto Generate, auto Delete>
class Name {
public:
    Name() { Generate(1, &name_); }
    ~Name() { Delete(1, &name_); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;

    operator GLuint() const { return name_; }
    void Swap(Name& other) noexcept { std::swap(name_, other.name_); }

private:
    GLuint name_ = 0;
};

using BufferName = Name<glGenBuffers, glDeleteBuffers>;
using VertexArrayName = Name<glGenVertexArrays, glDeleteVertexArrays>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using FramebufferName = Name<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferName = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

inline Vec4 ToVec4(Color color) { return {color.r, color.g, color.b, color.a}; }
inline void Switch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }
// For the texture that is bound.
void SetSampling(bool repeats, bool mipmaps);
// For the vertex array and buffer that are bound. Bytes are read as 0 to 1.
void SetAttribute(GLuint index, GLint count, GLenum type, std::size_t stride, std::size_t offset);

// A vertex and a fragment shader. Both are given `defines`; one that does not compile is a FatalError.
class Program {
public:
    Program(const char* vertexSource, const char* fragmentSource, const std::string& defines = {});
    ~Program() { glDeleteProgram(name_); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(name_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(name_, name); }

private:
    GLuint name_;
};

// A picture with depth to draw into: in memory, or the window's own.
class RenderTarget {
public:
    void Resize(Int2 size);
    void StandForWindow(Int2 size);

    Int2 Size() const { return size_; }
    GLuint ColorTexture() const { return color_; }
    void Bind() const;
    // Binds it too.
    void Clear(Color color) const;
    Bitmap Read() const;

private:
    FramebufferName framebuffer_;
    TextureName color_;
    RenderbufferName depth_;
    Int2 size_;
    bool window_ = false;
};

} // namespace gl
