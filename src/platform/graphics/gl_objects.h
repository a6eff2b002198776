// Owners of OpenGL's objects, and of what the renderer keeps beside them. For the renderer alone.
#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <string>
#include <unordered_map>

namespace brackwind {

template <void (*generate)(GLsizei, GLuint*), void (*release)(GLsizei, const GLuint*)>
class gl_name {
public:
    gl_name() { generate(1, &name_); }
    gl_name(const gl_name&) = delete;
    gl_name& operator=(const gl_name&) = delete;
    ~gl_name() { release(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using gl_texture = gl_name<glGenTextures, glDeleteTextures>;
using gl_buffer = gl_name<glGenBuffers, glDeleteBuffers>;

class gl_program {
public:
    // Throws std::runtime_error with the compiler's words.
    gl_program(const std::string& vertex_source, const std::string& fragment_source);
    gl_program(const gl_program&) = delete;
    gl_program& operator=(const gl_program&) = delete;
    ~gl_program() { glDeleteProgram(name_); }

    void use() const { glUseProgram(name_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(name_, name); }

private:
    GLuint name_;
};

// The copies in video memory of shared data, or what is worked out from it, each kept until its original
// is gone.
template <class gl_object>
class gl_copies {
public:
    // `upload` fills a copy that has just been made.
    template <class function>
    gl_object& find(const std::shared_ptr<const void>& original, function upload) {
        // The weak pointer pins the original's block of memory, so its address cannot come to mean another.
        const auto [found, is_new] = copies_.try_emplace(original.get());
        if (is_new) {
            found->second.original = original;
            upload(found->second.object);
        }
        return found->second.object;
    }
    void drop_orphans() {
        std::erase_if(copies_, [](const auto& known) { return known.second.original.expired(); });
    }
    void clear() { copies_.clear(); }

private:
    struct copy {
        std::weak_ptr<const void> original;
        gl_object object;
    };
    std::unordered_map<const void*, copy> copies_;
};

}  // namespace brackwind
