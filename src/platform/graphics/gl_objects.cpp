/*
 * Builds a program from two shader bodies by compiling and attaching each, then linking; a body
 * that fails to compile is noticed only when the link fails.
 */
#include "platform/graphics/gl_objects.h"

#include <array>
#include <stdexcept>

namespace brackwind {
namespace {

void attach_shader(GLuint program, GLenum kind, const std::string& body) {
    const GLuint shader = glCreateShader(kind);
    // The version directive must come first, so a body must not bring its own.
    const std::array sources{"#version 300 es\nprecision highp float;\n", body.c_str()};
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader, which lives on while attached.
    glDeleteShader(shader);
}

}  // namespace

gl_program::gl_program(const std::string& vertex_source, const std::string& fragment_source)
    : name_(glCreateProgram()) {
    attach_shader(name_, GL_VERTEX_SHADER, vertex_source);
    attach_shader(name_, GL_FRAGMENT_SHADER, fragment_source);
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (linked) return;

    std::array<char, 256> log{};
    glGetProgramInfoLog(name_, log.size(), nullptr, log.data());
    // The destructor does not run when the constructor throws.
    glDeleteProgram(name_);
    throw std::runtime_error(std::string("OpenGL refused a shader: ") + log.data());
}

}  // namespace brackwind
