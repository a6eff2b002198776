#include "platform/graphics/renderer.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "platform/graphics/gl_objects.h"
#include "platform/graphics/overdraw.h"
#include "platform/graphics/view_volume.h"

namespace brackwind {
namespace {

constexpr int atlas_size = 2048;

constexpr const char* flat_vertex_shader = R"(
    uniform vec2 display;
    layout(location = 0) in vec2 position;
    layout(location = 1) in vec2 corner_uv;
    layout(location = 2) in vec4 corner_tint;
    out vec2 uv;
    out vec4 tint;
    void main() {
        gl_Position = vec4(position / display * vec2(2, -2) + vec2(-1, 1), 0, 1);
        uv = corner_uv;
        tint = corner_tint;
    })";
constexpr const char* flat_fragment_shader = R"(
    uniform sampler2D picture;
    in vec2 uv;
    in vec4 tint;
    out vec4 result;
    void main() { result = texture(picture, uv) * tint; })";

// A quad that is seen almost edge-on is sampled well beyond its corners, so samples are held within its tile.
constexpr const char* solid_vertex_shader = R"(
    uniform mat4 transform;
    uniform float tiles_across;
    layout(location = 0) in vec3 position;
    layout(location = 1) in vec2 corner_uv;
    out vec2 uv;
    flat out vec4 tile;
    void main() {
        gl_Position = transform * vec4(position, 1);
        uv = corner_uv;
        vec2 first = min(floor(corner_uv * tiles_across), tiles_across - 1.0);
        tile = vec4(first + 0.0001, first + 0.9999) / tiles_across;
    })";

std::string solid_fragment_shader(bool alpha_test) {
    return std::string(R"(
        uniform sampler2D picture;
        uniform float opacity;
        in vec2 uv;
        flat in vec4 tile;
        out vec4 result;
        void main() {
            vec4 texel = texture(picture, clamp(uv, tile.xy, tile.zw));)") +
           (alpha_test ? "if (texel.a < 0.5) discard; texel.a = 1.0;" : "") +
           "result = vec4(texel.rgb, texel.a * opacity); }";
}

void set_sampling(sampling filter) {
    const GLint mode = filter == sampling::hard ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void set_attribute(GLuint location, GLint count, GLenum type, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes an offset into the bound buffer as a pointer.
    const auto* const start = reinterpret_cast<const void*>(offset);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, stride, start);
}

void set_enabled(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

template <class element>
void fill_buffer(GLenum target, GLuint buffer, std::span<const element> elements, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(elements.size_bytes()), elements.data(), usage);
}

// A mesh in video memory: its vertices in the order added, and the indices of its triangles piece after
// piece.
struct mesh_buffers {
    gl_buffer vertices;
    gl_buffer indices;
};

std::vector<GLuint> piece_indices(const mesh& shape) {
    std::vector<GLuint> numbers;
    numbers.reserve(6 * shape.drawing_order().size());
    for (const GLuint quad : shape.drawing_order()) {
        const GLuint first = 4 * quad;
        numbers.insert(numbers.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
    }
    return numbers;
}

// The pieces that the view can show, those that follow each other in the drawing order joined into one run.
std::vector<quad_run> shown_runs(const mesh& shape, const solid_pass& pass) {
    const view_volume view(pass.transform);
    std::vector<quad_run> runs;
    for (const mesh_piece& piece : shape.pieces()) {
        if (!view.may_show(piece.bounds)) continue;
        if (!runs.empty() && runs.back().first + runs.back().count == piece.first)
            runs.back().count += piece.count;
        else
            runs.push_back({piece.first, piece.count});
    }
    return affordable_runs(shape, std::move(runs), pass.eye);
}

// A quad that lies wholly outside the view adds nothing to the picture.
void keep_shown(std::span<const mesh_vertex> vertices, const solid_pass& pass,
                std::vector<mesh_vertex>& kept) {
    const view_volume view(pass.transform);
    kept.clear();
    for (std::size_t first = 0; first + 4 <= vertices.size(); first += 4) {
        const std::span<const mesh_vertex> corners = vertices.subspan(first, 4);
        bounds3 box;
        for (const mesh_vertex& corner : corners) box.take(corner.position);
        if (view.may_show(box)) kept.insert(kept.end(), corners.begin(), corners.end());
    }
}

}  // namespace

struct renderer::state {
    explicit state(const graphics_memory& memory) : memory(memory) {}

    const graphics_memory& memory;
    int cleanings_seen = 0;
    int width = 0;
    int height = 0;
    pixel_rect scene_port;

    gl_program flat_program{flat_vertex_shader, flat_fragment_shader};
    // Without and with the alpha test; compiled when first needed, since menus need neither.
    std::array<std::optional<gl_program>, 2> solid_programs;
    gl_buffer stream;
    gl_buffer indices;
    std::size_t indexed_quads = 0;
    gl_copies<gl_texture> textures;
    gl_copies<mesh_buffers> meshes;
    std::vector<mesh_vertex> shown_quads;

    std::vector<flat_vertex> batch;
    GLuint batch_texture = 0;

    // Stamps stand side by side on shelves. The first pixel is solid.
    gl_texture atlas;
    std::unordered_map<std::uint64_t, stamp> stamps;
    pixel_rect shelf{2, 0, 0, 2};

    void set_box(void (*setter)(GLint, GLint, GLsizei, GLsizei), pixel_rect box) const {
        setter(box.x, height - box.y - box.h, std::max(box.w, 0), std::max(box.h, 0));
    }

    GLuint name_of(const texture& picture) {
        return textures.find(picture.shared_pixels(), [&](GLuint name) {
            const image& pixels = picture.pixels();
            glBindTexture(GL_TEXTURE_2D, name);
            set_sampling(picture.filter());
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width(), pixels.height(), 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, pixels.pixels().data());
        });
    }

    void draw_bound_quads(std::size_t count) {
        if (count > indexed_quads) {
            indexed_quads = std::max(count, 2 * indexed_quads);
            std::vector<GLuint> numbers;
            numbers.reserve(6 * indexed_quads);
            for (GLuint first = 0; first < 4 * indexed_quads; first += 4) {
                numbers.insert(numbers.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
            }
            fill_buffer<GLuint>(GL_ELEMENT_ARRAY_BUFFER, indices, numbers, GL_STATIC_DRAW);
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(6 * count), GL_UNSIGNED_INT, nullptr);
    }

    void add_to_batch(GLuint picture, const std::array<flat_vertex, 4>& corners) {
        if (picture != batch_texture) flush();
        batch_texture = picture;
        batch.insert(batch.end(), corners.begin(), corners.end());
    }

    void flush() {
        if (batch.empty()) return;
        glViewport(0, 0, width, height);
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        flat_program.use();
        glUniform2f(flat_program.uniform("display"), static_cast<float>(width), static_cast<float>(height));
        glBindTexture(GL_TEXTURE_2D, batch_texture);
        fill_buffer<flat_vertex>(GL_ARRAY_BUFFER, stream, batch, GL_STREAM_DRAW);
        set_attribute(0, 2, GL_FLOAT, sizeof(flat_vertex), offsetof(flat_vertex, position));
        set_attribute(1, 2, GL_FLOAT, sizeof(flat_vertex), offsetof(flat_vertex, uv));
        set_attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(flat_vertex), offsetof(flat_vertex, tint));
        draw_bound_quads(batch.size() / 4);
        batch.clear();
    }

    // Binds the program, the picture and the vertices for drawing.
    void prepare_solid(GLuint buffer, const texture& picture, const solid_pass& pass) {
        auto& program = solid_programs[pass.alpha_test];
        if (!program) program.emplace(solid_vertex_shader, solid_fragment_shader(pass.alpha_test));
        program->use();
        glUniformMatrix4fv(program->uniform("transform"), 1, GL_FALSE, pass.transform.data());
        glUniform1f(program->uniform("opacity"), pass.opacity);
        const bool is_sheet =
            picture.pixels().width() == sheet_size && picture.pixels().height() == sheet_size;
        glUniform1f(program->uniform("tiles_across"), is_sheet ? tiles_per_row : 1);
        set_box(glViewport, scene_port);
        set_enabled(GL_DEPTH_TEST, pass.depth_test);
        set_enabled(GL_BLEND, pass.opacity < 1);
        glBindTexture(GL_TEXTURE_2D, name_of(picture));
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        set_attribute(0, 3, GL_FLOAT, sizeof(mesh_vertex), offsetof(mesh_vertex, position));
        set_attribute(1, 2, GL_FLOAT, sizeof(mesh_vertex), offsetof(mesh_vertex, u));
        glDisableVertexAttribArray(2);
    }

    void draw_solid(GLuint buffer, std::span<const mesh_vertex> vertices, const texture& picture,
                    const solid_pass& pass) {
        prepare_solid(buffer, picture, pass);
        draw_bound_quads(affordable_quads(vertices, pass.eye));
    }

    void draw_pieces(const mesh_buffers& buffers, const mesh& shape, const texture& picture,
                     const solid_pass& pass) {
        const std::vector<quad_run> runs = shown_runs(shape, pass);
        if (runs.empty()) return;
        prepare_solid(buffers.vertices, picture, pass);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices);
        for (const quad_run& run : runs) {
            // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes an offset into the bound buffer as a
            // pointer.
            const auto* const start = reinterpret_cast<const void*>(6 * sizeof(GLuint) * run.first);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(6 * run.count), GL_UNSIGNED_INT, start);
        }
        // The flat quads and the streamed ones draw from the shared indices.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    }

    // A full atlas starts over, once all that was gathered from it has been drawn.
    pixel_rect reserve_in_atlas(int w, int h) {
        if (shelf.x + w > atlas_size) shelf = {0, shelf.y + shelf.h, 0, 0};
        if (shelf.y + h > atlas_size) {
            flush();
            stamps.clear();
            shelf = {2, 0, 0, 2};
        }
        const pixel_rect place{shelf.x, shelf.y, w, h};
        shelf.x += w;
        shelf.h = std::max(shelf.h, h);
        return place;
    }
};

renderer::renderer(const graphics_memory& memory) : state_(std::make_unique<state>(memory)) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    glBindTexture(GL_TEXTURE_2D, state_->atlas);
    set_sampling(sampling::hard);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, atlas_size, atlas_size);
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    const std::uint8_t solid = 255;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 1, GL_RED, GL_UNSIGNED_BYTE, &solid);
}

renderer::~renderer() = default;

void renderer::begin_frame(int width, int height) {
    if (std::exchange(state_->cleanings_seen, state_->memory.cleanings()) != state_->memory.cleanings()) {
        state_->textures.clear();
        state_->meshes.clear();
    }
    state_->width = width;
    state_->height = height;
    set_clip({0, 0, width, height});
}

void renderer::end_frame() {
    state_->flush();
    state_->textures.drop_orphans();
    state_->meshes.drop_orphans();
}

void renderer::finish() {
    state_->flush();
    glFinish();
}

image renderer::read_pixels() {
    state_->flush();
    image shot(state_->width, state_->height);
    const auto pixels = shot.pixels();
    glReadPixels(0, 0, shot.width(), shot.height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL counts rows from the bottom, and a display has no use for alpha.
    const auto row = [&](int y) {
        return pixels.subspan(static_cast<std::size_t>(y) * shot.width(), shot.width());
    };
    for (int y = 0; y < shot.height() / 2; ++y) std::ranges::swap_ranges(row(y), row(shot.height() - 1 - y));
    for (color& pixel : pixels) pixel.a = 255;
    return shot;
}

void renderer::set_clip(pixel_rect clip) {
    state_->flush();
    state_->set_box(glScissor, clip);
}

void renderer::clear(color fill) {
    state_->flush();
    glClearColor(fill.r / 255.0f, fill.g / 255.0f, fill.b / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void renderer::add_quad(const texture& picture, const std::array<flat_vertex, 4>& corners) {
    state_->add_to_batch(state_->name_of(picture), corners);
}

void renderer::add_quad(const std::array<flat_vertex, 4>& corners) {
    state_->add_to_batch(state_->atlas, corners);
}

point renderer::solid_uv() const {
    return {0.5f / atlas_size, 0.5f / atlas_size};
}

stamp renderer::find_stamp(std::uint64_t key, const std::function<coverage()>& make) {
    if (const auto known = state_->stamps.find(key); known != state_->stamps.end()) return known->second;

    const coverage shape = make();
    if (shape.values.empty() || std::max(shape.width, shape.height) > atlas_size / 2)
        return state_->stamps[key] = {};
    const pixel_rect place = state_->reserve_in_atlas(shape.width, shape.height);
    glBindTexture(GL_TEXTURE_2D, state_->atlas);
    glTexSubImage2D(GL_TEXTURE_2D, 0, place.x, place.y, place.w, place.h, GL_RED, GL_UNSIGNED_BYTE,
                    shape.values.data());
    constexpr float texel = 1.0f / atlas_size;
    return state_->stamps[key] = {
               {shape.left, shape.top, shape.width, shape.height},
               {place.x * texel, place.y * texel, (place.x + place.w) * texel, (place.y + place.h) * texel}};
}

void renderer::begin_scene(pixel_rect port) {
    state_->flush();
    state_->scene_port = port;
    glClear(GL_DEPTH_BUFFER_BIT);
}

void renderer::draw_mesh(const mesh& shape, const texture& picture, const solid_pass& pass) {
    if (shape.vertices().empty() || !picture) return;
    state_->flush();
    const mesh_buffers& buffers = state_->meshes.find(shape.shared_data(), [&](mesh_buffers& made) {
        fill_buffer(GL_ARRAY_BUFFER, made.vertices, shape.vertices(), GL_STATIC_DRAW);
        fill_buffer<GLuint>(GL_ELEMENT_ARRAY_BUFFER, made.indices, piece_indices(shape), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, state_->indices);
    });
    if (pass.cull)
        state_->draw_pieces(buffers, shape, picture, pass);
    else
        state_->draw_solid(buffers.vertices, shape.vertices(), picture, pass);
}

void renderer::draw_quads(const quad_list& quads, const texture& picture, const solid_pass& pass) {
    if (quads.vertices().empty() || !picture) return;
    std::span<const mesh_vertex> shown = quads.vertices();
    if (pass.cull) {
        keep_shown(shown, pass, state_->shown_quads);
        shown = state_->shown_quads;
        if (shown.empty()) return;
    }
    state_->flush();
    fill_buffer(GL_ARRAY_BUFFER, state_->stream, shown, GL_STREAM_DRAW);
    state_->draw_solid(state_->stream, shown, picture, pass);
}

}  // namespace brackwind
