#include "platform/graphics/renderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/graphics/changed_region.h"
#include "platform/graphics/gl_objects.h"
#include "platform/graphics/occlusion.h"
#include "platform/graphics/overdraw.h"
#include "platform/graphics/text_memo.h"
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
// Every program places a vertex exactly alike, so that which of two quads wins a pixel does not hang on the
// program that draws each.
constexpr const char* solid_vertex_shader = R"(
    invariant gl_Position;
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

// A face whose corners lie outside the texture has none: it shows a grey chequer, which no tile of the sheet
// and not the yellow selection marker can be taken for.
constexpr const char* untextured_face = R"(
        if (uv.x < 0.0) {
            vec2 square = floor((uv + 2.0) * 4.0);
            float shade = mod(square.x + square.y, 2.0) == 0.0 ? 0.42 : 0.33;
            result = vec4(shade, shade, shade + 0.04, opacity);
            return;
        })";

// What becomes of a texel's alpha.
enum class texel_alpha {
    kept,
    tested,  // a texel of less than half alpha is not drawn; the others are drawn opaque
    // As tested, for tiles that hold no such texel. Without a test that may leave a pixel undrawn, the depth
    // test can turn away what lies behind before its texel is looked up.
    whole,
};

std::string solid_fragment_shader(texel_alpha alpha) {
    constexpr const char* alpha_rules[] = {"", "if (texel.a < 0.5) discard; texel.a = 1.0;",
                                           "texel.a = 1.0;"};
    return std::string(R"(
        uniform sampler2D picture;
        uniform float opacity;
        in vec2 uv;
        flat in vec4 tile;
        out vec4 result;
        void main() {)") +
           untextured_face + "vec4 texel = texture(picture, clamp(uv, tile.xy, tile.zw));" +
           alpha_rules[static_cast<int>(alpha)] + "result = vec4(texel.rgb, texel.a * opacity); }";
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

int tiles_across(const texture& picture) {
    const bool is_sheet = picture.pixels().width() == sheet_size && picture.pixels().height() == sheet_size;
    return is_sheet ? tiles_per_row : 1;
}

// Which tiles of a picture the alpha test leaves whole: those whose every texel is at least half opaque.
struct opaque_tiles {
    int across = 1;
    std::vector<bool> whole;
};

opaque_tiles find_opaque_tiles(const texture& picture) {
    const image& pixels = picture.pixels();
    opaque_tiles found{tiles_across(picture), {}};
    const int side_x = pixels.width() / found.across;
    const int side_y = pixels.height() / found.across;
    found.whole.assign(static_cast<std::size_t>(found.across) * found.across, side_x > 0 && side_y > 0);
    for (int y = 0; y < found.across * side_y; ++y) {
        for (int x = 0; x < found.across * side_x; ++x) {
            if (pixels.at(x, y).a < 128)
                found.whole[static_cast<std::size_t>(y / side_y) * found.across + x / side_x] = false;
        }
    }
    return found;
}

// The tile from which every sample of a quad comes, when there is one.
std::optional<std::size_t> tile_of(std::span<const mesh_vertex> corners, int across) {
    const auto cell = [&](float value) { return std::floor(value * static_cast<float>(across)); };
    const float column = cell(corners[0].u);
    const float row = cell(corners[0].v);
    for (const mesh_vertex& corner : corners) {
        if (cell(corner.u) != column || cell(corner.v) != row) return std::nullopt;
    }
    if (!(column >= 0 && row >= 0 && column < static_cast<float>(across) && row < static_cast<float>(across)))
        return std::nullopt;
    return static_cast<std::size_t>(row) * across + static_cast<std::size_t>(column);
}

// What a mesh covers when it is drawn with the picture and the alpha test named.
struct mesh_covers {
    std::weak_ptr<const image> picture;
    bool alpha_test = true;
    std::vector<bool> opaque;  // for each quad
    std::vector<cover> covers;
    // The covers that lie within the bounds of piece p, the piece of their first quads, are numbers
    // `by_piece[p]` to `by_piece[p + 1]` of `in_pieces`. Those that reach beyond are `wide`.
    std::vector<std::uint32_t> by_piece;
    std::vector<std::uint32_t> in_pieces;
    std::vector<std::uint32_t> wide;
};

bool holds(const bounds3& outer, const bounds3& inner) {
    return outer.low.x <= inner.low.x && outer.low.y <= inner.low.y && outer.low.z <= inner.low.z &&
           inner.high.x <= outer.high.x && inner.high.y <= outer.high.y && inner.high.z <= outer.high.z;
}

// Sorts the covers by the pieces of their first quads.
void file_by_piece(mesh_covers& known, const mesh& shape) {
    const std::span<const mesh_piece> pieces = shape.pieces();
    const std::span<const std::uint32_t> quads = shape.quads_by_piece();
    std::vector<std::uint32_t> piece_of(quads.size());
    for (std::uint32_t piece = 0; piece < pieces.size(); ++piece) {
        for (const std::uint32_t quad : quads.subspan(pieces[piece].first, pieces[piece].count))
            piece_of[quad] = piece;
    }
    std::vector<bool> local(known.covers.size());
    known.by_piece.assign(pieces.size() + 1, 0);
    known.wide.clear();
    for (std::uint32_t number = 0; number < known.covers.size(); ++number) {
        const cover& one = known.covers[number];
        const std::uint32_t piece = piece_of[one.first_quad];
        local[number] = holds(pieces[piece].bounds, one.bounds);
        if (local[number])
            ++known.by_piece[piece + 1];
        else
            known.wide.push_back(number);
    }
    for (std::size_t piece = 0; piece < pieces.size(); ++piece)
        known.by_piece[piece + 1] += known.by_piece[piece];
    std::vector<std::uint32_t> next(known.by_piece.begin(), known.by_piece.end() - 1);
    known.in_pieces.resize(known.by_piece.back());
    for (std::uint32_t number = 0; number < known.covers.size(); ++number) {
        if (local[number]) known.in_pieces[next[piece_of[known.covers[number].first_quad]]++] = number;
    }
}

float distance_squared(const bounds3& box, point3 eye) {
    const auto outside = [](float value, float low, float high) {
        return value < low ? low - value : (value > high ? value - high : 0.0f);
    };
    const float x = outside(eye.x, box.low.x, box.high.x);
    const float y = outside(eye.y, box.low.y, box.high.y);
    const float z = outside(eye.z, box.low.z, box.high.z);
    return x * x + y * y + z * z;
}

// Drawn so, a quad writes every pixel that it covers, unless some of its samples fail the alpha test.
bool may_cover(const solid_pass& pass) {
    return pass.depth_test && pass.opacity >= 1;
}

bool same_picture(const texture& a, const texture& b) {
    return a.shared_pixels() == b.shared_pixels() && a.filter() == b.filter();
}

// Byte for byte, which is far quicker than value by value. Vertices that are equal in every bit draw the
// same; those that only compare equal, as 0 and -0 do, are at worst drawn again.
static_assert(sizeof(flat_vertex) == 2 * sizeof(point) + sizeof(color), "a vertex holds no padding");
bool same_vertices(std::span<const flat_vertex> a, std::span<const flat_vertex> b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

// What a frame asks for, step by step. Pictures are held, so that none that is on show can end and leave its
// address to another.
struct clear_step {
    color fill;
    friend bool operator==(const clear_step&, const clear_step&) = default;
};
struct clip_step {
    pixel_rect clip;
    friend bool operator==(const clip_step&, const clip_step&) = default;
};
// Flat quads in a row with one picture; none stands for the atlas.
struct flat_step {
    texture picture;
    std::size_t first = 0;
    std::size_t quads = 0;
    friend bool operator==(const flat_step& a, const flat_step& b) {
        return same_picture(a.picture, b.picture) && a.first == b.first && a.quads == b.quads;
    }
};
struct scene_step {
    pixel_rect port;
    friend bool operator==(const scene_step&, const scene_step&) = default;
};
struct mesh_step {
    mesh shape;
    texture picture;
    solid_pass pass;
    friend bool operator==(const mesh_step& a, const mesh_step& b) {
        return a.shape.shared_data() == b.shape.shared_data() && same_picture(a.picture, b.picture) &&
               a.pass == b.pass;
    }
};
// Gathered quads, which are never compared.
struct stream_step {
    std::size_t first = 0;
    std::size_t vertices = 0;
    texture picture;
    solid_pass pass;
    friend bool operator==(const stream_step& /*a*/, const stream_step& /*b*/) { return false; }
};
using frame_step = std::variant<clear_step, clip_step, flat_step, scene_step, mesh_step, stream_step>;

// What one drawing of a frame is made from, beyond its step: a clear, a quad of a flat step, a scene's depth
// clear or a mesh.
struct drawing_source {
    std::size_t step = 0;
    std::size_t quad = 0;  // of a flat step, in the frame's flat vertices
    pixel_rect clip;
    pixel_rect port;
};

struct frame_request {
    int width = 0;
    int height = 0;
    std::vector<frame_step> steps;
    std::vector<flat_vertex> flat;
    std::vector<mesh_vertex> gathered;
    // False when the frame must be drawn whatever the next one asks for.
    bool comparable = true;
    // Set when the frame is drawn: its drawings one by one, and the place of each step that draws.
    std::vector<placed_drawing> drawings;
    std::vector<drawing_source> sources;
    std::vector<pixel_rect> step_areas;

    void clear() {
        steps.clear();
        flat.clear();
        gathered.clear();
        comparable = true;
        drawings.clear();
        sources.clear();
        step_areas.clear();
    }
    friend bool operator==(const frame_request& a, const frame_request& b) {
        return a.comparable && b.comparable && a.width == b.width && a.height == b.height &&
               a.steps == b.steps && same_vertices(a.flat, b.flat);
    }
};

std::size_t mixed(std::size_t hash, std::size_t more) {
    return hash ^ (more + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2));
}

std::size_t hash_of(pixel_rect area) {
    const std::string_view bytes(reinterpret_cast<const char*>(&area), sizeof area);
    return std::hash<std::string_view>{}(bytes);
}

// The pixels whose centres a quad with these corners can cover.
pixel_rect covered_by(std::span<const flat_vertex> corners) {
    float left = corners[0].position.x;
    float right = left;
    float top = corners[0].position.y;
    float bottom = top;
    for (const flat_vertex& corner : corners) {
        left = std::min(left, corner.position.x);
        right = std::max(right, corner.position.x);
        top = std::min(top, corner.position.y);
        bottom = std::max(bottom, corner.position.y);
    }
    // Far beyond any display, a place is kept from overflowing.
    constexpr float far = 1 << 20;
    const auto whole = [&](float place) { return static_cast<int>(std::clamp(place, -far, far)); };
    const int x = whole(std::floor(left));
    const int y = whole(std::floor(top));
    return {x, y, whole(std::ceil(right)) - x, whole(std::ceil(bottom)) - y};
}

std::size_t hash_of(const texture& picture) {
    return mixed(std::hash<const void*>{}(picture.shared_pixels().get()),
                 static_cast<std::size_t>(picture.filter()));
}

// Lists what each step of `request` draws, and where.
void place_drawings(frame_request& request) {
    const pixel_rect display{0, 0, request.width, request.height};
    pixel_rect clip = display;
    pixel_rect port = display;
    request.step_areas.assign(request.steps.size(), {});
    for (std::size_t step = 0; step < request.steps.size(); ++step) {
        const frame_step& asked = request.steps[step];
        const auto add = [&](pixel_rect area, std::size_t hash, std::size_t quad = 0) {
            area = overlap(area, clip);
            request.drawings.push_back({mixed(mixed(hash, hash_of(clip)), asked.index()), area});
            request.sources.push_back({step, quad, clip, port});
            pixel_rect& step_area = request.step_areas[step];
            step_area = is_empty(step_area) ? area : box_around(step_area, area);
        };
        if (const auto* clipped = std::get_if<clip_step>(&asked)) {
            clip = overlap(clipped->clip, display);
        } else if (const auto* cleared = std::get_if<clear_step>(&asked)) {
            const color fill = cleared->fill;
            add(clip, std::size_t{fill.r} | std::size_t{fill.g} << 8 | std::size_t{fill.b} << 16);
        } else if (const auto* flat = std::get_if<flat_step>(&asked)) {
            for (std::size_t quad = flat->first; quad < flat->first + flat->quads; ++quad) {
                const std::span<const flat_vertex> corners(request.flat.data() + 4 * quad, 4);
                const std::string_view bytes(reinterpret_cast<const char*>(corners.data()),
                                             corners.size_bytes());
                add(covered_by(corners), mixed(std::hash<std::string_view>{}(bytes), hash_of(flat->picture)),
                    quad);
            }
        } else if (const auto* scene = std::get_if<scene_step>(&asked)) {
            port = scene->port;
            add(clip, hash_of(port));
        } else if (const auto* solid = std::get_if<mesh_step>(&asked)) {
            add(port,
                mixed(std::hash<const void*>{}(solid->shape.shared_data().get()), hash_of(solid->picture)));
        } else {
            add(port, 0);
        }
    }
}

// Whether drawing `i` of `before` draws just what drawing `j` of `now` does.
bool same_drawing(const frame_request& before, std::size_t i, const frame_request& now, std::size_t j) {
    const drawing_source& a = before.sources[i];
    const drawing_source& b = now.sources[j];
    const frame_step& first = before.steps[a.step];
    const frame_step& second = now.steps[b.step];
    if (first.index() != second.index() || a.clip != b.clip || a.port != b.port) return false;
    if (const auto* flat = std::get_if<flat_step>(&first)) {
        return same_picture(flat->picture, std::get<flat_step>(second).picture) &&
               same_vertices(std::span(before.flat).subspan(4 * a.quad, 4),
                             std::span(now.flat).subspan(4 * b.quad, 4));
    }
    return first == second;
}

}  // namespace

struct renderer::state {
    explicit state(graphics_memory& memory) : memory(memory) {}

    graphics_memory& memory;
    int cleanings_seen = 0;
    int losses_seen = 0;
    int width = 0;
    int height = 0;
    pixel_rect scene_port;

    frame_request request;
    std::size_t steps_sent = 0;
    // What the picture on show was drawn from, while it is still there to be kept.
    frame_request shown;
    bool shown_kept = false;
    bool drawn = false;
    // How many frames ago the frame that the buffer holds was drawn; 0 when nobody knows.
    int picture_age = 0;
    // Where each of the last frames drawn differs from the one before it, the newest first.
    std::vector<changed_region> recent_changes;
    std::vector<pixel_rect> drawn_parts;
    // No drawing reaches beyond it.
    pixel_rect bound;

    gl_program flat_program{flat_vertex_shader, flat_fragment_shader};
    // One for each `texel_alpha`; compiled when first needed, since menus need none.
    std::array<std::optional<gl_program>, 3> solid_programs;
    gl_buffer stream;
    gl_buffer indices;
    std::size_t indexed_quads = 0;
    gl_copies<gl_texture> textures;
    gl_copies<gl_buffer> meshes;
    std::vector<mesh_vertex> shown_quads;
    // The triangles of the quads of a mesh that a view shows.
    gl_buffer shown_indices;
    std::vector<GLuint> shown_numbers;
    std::vector<std::uint64_t> quad_shown;  // a bit for each quad
    // Pieces, and covers that reach across pieces, by their distance from the eye.
    std::vector<std::pair<float, std::uint32_t>> by_distance;

    // What the scene has covered so far, and what a mesh can cover. A cover is recorded only while the clip
    // leaves the whole scene drawn, so a frame drawn in parts records none.
    int depth_bits = 0;
    int subpixel_bits = 0;
    occlusion_map covered;
    gl_copies<opaque_tiles> tile_opacity;
    gl_copies<mesh_covers> covers;
    // For each mesh, the bounds of each run of `pieces_in_run` pieces in their order, which lie side by side
    // along a row of the map: what the view cannot show of a run, it need not test piece by piece.
    static constexpr std::size_t pieces_in_run = 16;
    gl_copies<std::vector<bounds3>> piece_runs;
    pixel_rect clip;

    // Stamps stand side by side on shelves. The first pixel is solid.
    gl_texture atlas;
    std::unordered_map<std::uint64_t, stamp> stamps;
    pixel_rect shelf{2, 0, 0, 2};
    int atlas_starts = 0;
    // Texts' quads from the atlas, which go with its stamps.
    text_memo texts;

    // Lets go of what is kept for pictures and meshes that nobody holds any more.
    void drop_orphans() {
        textures.drop_orphans();
        meshes.drop_orphans();
        tile_opacity.drop_orphans();
        covers.drop_orphans();
        piece_runs.drop_orphans();
    }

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

    // Which quads of `shape` are drawn opaque with `picture`, and what they cover. A quad whose samples may
    // fail the alpha test covers nothing.
    const mesh_covers& covers_of(const mesh& shape, const texture& picture, const solid_pass& pass) {
        mesh_covers& known = covers.find(shape.shared_data(), [](mesh_covers&) {});
        if (known.picture.lock() == picture.shared_pixels() && known.alpha_test == pass.alpha_test)
            return known;
        known.picture = picture.shared_pixels();
        known.alpha_test = pass.alpha_test;
        const std::span<const mesh_vertex> vertices = shape.vertices();
        std::vector<bool> opaque(vertices.size() / 4, !pass.alpha_test);
        if (pass.alpha_test && picture.filter() == sampling::hard) {
            const opaque_tiles& tiles = tile_opacity.find(
                picture.shared_pixels(), [&](opaque_tiles& made) { made = find_opaque_tiles(picture); });
            for (std::size_t quad = 0; quad < opaque.size(); ++quad) {
                const std::optional<std::size_t> tile = tile_of(vertices.subspan(4 * quad, 4), tiles.across);
                opaque[quad] = tile && tiles.whole[*tile];
            }
        }
        known.covers = find_covers(vertices, opaque);
        known.opaque = std::move(opaque);
        file_by_piece(known, shape);
        return known;
    }

    // The clip leaves the whole scene drawn.
    bool draws_whole_port() const {
        return clip.x <= scene_port.x && clip.y <= scene_port.y &&
               clip.x + clip.w >= scene_port.x + scene_port.w &&
               clip.y + clip.h >= scene_port.y + scene_port.h;
    }

    // The quads of the pieces given, in the order in which they were added.
    void number_quads(const mesh& shape, std::span<const mesh_piece* const> pieces) {
        const std::span<const std::uint32_t> by_piece = shape.quads_by_piece();
        // A word of 64 quads at a time, so that a mesh of which little is shown is passed over quickly.
        constexpr std::uint32_t word_bits = 64;
        quad_shown.assign((shape.vertices().size() / 4 + word_bits - 1) / word_bits, 0);
        for (const mesh_piece* piece : pieces) {
            for (const std::uint32_t quad : by_piece.subspan(piece->first, piece->count))
                quad_shown[quad / word_bits] |= std::uint64_t{1} << (quad % word_bits);
        }
        shown_numbers.clear();
        for (std::uint32_t word = 0; word < quad_shown.size(); ++word) {
            for (std::uint64_t bits = quad_shown[word]; bits != 0; bits &= bits - 1)
                shown_numbers.push_back(word * word_bits +
                                        static_cast<std::uint32_t>(std::countr_zero(bits)));
        }
    }

    // The quads of the pieces that the view can show and that nothing drawn before or among them hides, as
    // many as may be drawn, in `shown_numbers`.
    void find_shown(const mesh& shape, const texture& picture, const solid_pass& pass) {
        const view_volume view(pass.transform);
        const clip_transform clip_space(pass.transform);
        const std::span<const mesh_piece> pieces = shape.pieces();
        const std::vector<bounds3>& runs =
            piece_runs.find(shape.shared_data(), [&](std::vector<bounds3>& made) {
                for (std::size_t first = 0; first < pieces.size(); first += pieces_in_run) {
                    bounds3& run = made.emplace_back();
                    for (const mesh_piece& piece :
                         pieces.subspan(first, std::min(pieces_in_run, pieces.size() - first))) {
                        if (piece.bounds.empty()) continue;
                        run.take(piece.bounds.low);
                        run.take(piece.bounds.high);
                    }
                }
            });
        std::vector<const mesh_piece*> in_view;
        for (std::size_t run = 0; run < runs.size(); ++run) {
            if (!view.may_show(runs[run])) continue;
            const std::size_t first = run * pieces_in_run;
            for (const mesh_piece& piece :
                 pieces.subspan(first, std::min(pieces_in_run, pieces.size() - first))) {
                if (view.may_show(piece.bounds)) in_view.push_back(&piece);
            }
        }
        std::vector<const mesh_piece*> shown;
        if (!pass.depth_test) {
            shown = in_view;
        } else if (!may_cover(pass) || !draws_whole_port()) {
            for (const mesh_piece* piece : in_view) {
                if (!covered.hides(piece->bounds, clip_space)) shown.push_back(piece);
            }
        } else {
            // Nearest first, so that what near walls hide is neither drawn nor made a cover of. A cover that
            // lies within a piece goes into the map with its piece, since a hidden piece's covers lie behind
            // what hides it; one that reaches across pieces takes its own turn. A cover is drawn wherever it
            // hides something: a piece that reaches a cell is never hidden behind the depth of its own quads
            // there.
            const mesh_covers& known = covers_of(shape, picture, pass);
            const auto piece_count = static_cast<std::uint32_t>(pieces.size());
            by_distance.clear();
            for (const mesh_piece* piece : in_view) {
                by_distance.emplace_back(distance_squared(piece->bounds, pass.eye),
                                         static_cast<std::uint32_t>(piece - pieces.data()));
            }
            for (const std::uint32_t number : known.wide) {
                const bounds3& box = known.covers[number].bounds;
                if (view.may_show(box))
                    by_distance.emplace_back(distance_squared(box, pass.eye), piece_count + number);
            }
            std::ranges::sort(by_distance);
            for (const auto& [distance, item] : by_distance) {
                if (item >= piece_count) {
                    const cover& one = known.covers[item - piece_count];
                    if (!covered.hides(one.bounds, clip_space)) covered.add(one, clip_space);
                    continue;
                }
                if (covered.hides(pieces[item].bounds, clip_space)) continue;
                shown.push_back(&pieces[item]);
                for (std::uint32_t n = known.by_piece[item]; n < known.by_piece[item + 1]; ++n) {
                    const cover& one = known.covers[known.in_pieces[n]];
                    if (view.may_show(one.bounds)) covered.add(one, clip_space);
                }
            }
        }
        number_quads(shape, shown);
        if (affordable_quads(shape, shown, shown_numbers, pass.eye) == shown_numbers.size()) {
            // A quad of a piece that is shown may still lie behind what the covers of all that is shown hide
            // together. A quad never lies behind its own cover; and where the quads of a cover are left out,
            // what it hides lies behind what hides them.
            if (pass.depth_test) {
                const std::span<const mesh_vertex> vertices = shape.vertices();
                std::erase_if(shown_numbers, [&](GLuint quad) {
                    return covered.hides(vertices.subspan(4 * quad, 4), clip_space);
                });
            }
            return;
        }
        // Where not all is drawn, a cover may be among what is left out.
        covered.reset(scene_port.w, scene_port.h, depth_bits, subpixel_bits);
        number_quads(shape, in_view);
        shown_numbers.resize(affordable_quads(shape, in_view, shown_numbers, pass.eye));
    }

    // A quad that lies wholly outside the view, or behind what covers it, adds nothing to the picture.
    void keep_shown(std::span<const mesh_vertex> vertices, const solid_pass& pass) {
        const view_volume view(pass.transform);
        const clip_transform clip_space(pass.transform);
        shown_quads.clear();
        for (std::size_t first = 0; first + 4 <= vertices.size(); first += 4) {
            const std::span<const mesh_vertex> corners = vertices.subspan(first, 4);
            bounds3 box;
            for (const mesh_vertex& corner : corners) box.take(corner.position);
            if (view.may_show(box) && !(pass.depth_test && covered.hides(corners, clip_space)))
                shown_quads.insert(shown_quads.end(), corners.begin(), corners.end());
        }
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

    // The corners of quads, four by four.
    void add_flat(const texture& picture, std::span<const flat_vertex> corners) {
        const std::size_t quads = corners.size() / 4;
        auto* const last = request.steps.empty() ? nullptr : std::get_if<flat_step>(&request.steps.back());
        if (last && same_picture(last->picture, picture) && request.steps.size() > steps_sent)
            last->quads += quads;
        else
            request.steps.emplace_back(flat_step{picture, request.flat.size() / 4, quads});
        request.flat.insert(request.flat.end(), corners.begin(), corners.begin() + 4 * quads);
    }

    void send(const clear_step& step) {
        glClearColor(step.fill.r / 255.0f, step.fill.g / 255.0f, step.fill.b / 255.0f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    void send(const clip_step& step) {
        clip = overlap(step.clip, bound);
        set_box(glScissor, clip);
    }
    void send(const flat_step& step) {
        glViewport(0, 0, width, height);
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        flat_program.use();
        glUniform2f(flat_program.uniform("display"), static_cast<float>(width), static_cast<float>(height));
        glBindTexture(GL_TEXTURE_2D, step.picture ? name_of(step.picture) : GLuint{atlas});
        const std::span<const flat_vertex> corners(request.flat.data() + 4 * step.first, 4 * step.quads);
        fill_buffer(GL_ARRAY_BUFFER, stream, corners, GL_STREAM_DRAW);
        set_attribute(0, 2, GL_FLOAT, sizeof(flat_vertex), offsetof(flat_vertex, position));
        set_attribute(1, 2, GL_FLOAT, sizeof(flat_vertex), offsetof(flat_vertex, uv));
        set_attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(flat_vertex), offsetof(flat_vertex, tint));
        draw_bound_quads(step.quads);
    }
    void send(const scene_step& step) {
        scene_port = step.port;
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        covered.reset(step.port.w, step.port.h, depth_bits, subpixel_bits);
    }
    void send(const mesh_step& step) {
        const GLuint vertices = meshes.find(step.shape.shared_data(), [&](GLuint made) {
            fill_buffer(GL_ARRAY_BUFFER, made, step.shape.vertices(), GL_STATIC_DRAW);
        });
        if (step.pass.cull)
            draw_pieces(vertices, step.shape, step.picture, step.pass);
        else
            draw_solid(vertices, step.shape.vertices(), step.picture, step.pass);
    }
    void send(const stream_step& step) {
        std::span<const mesh_vertex> vertices(request.gathered.data() + step.first, step.vertices);
        if (step.pass.cull) {
            // A heap is cut short where it would be without culling, so that culling leaves the same picture.
            vertices = vertices.first(4 * affordable_quads(vertices, step.pass.eye));
            keep_shown(vertices, step.pass);
            vertices = shown_quads;
            if (vertices.empty()) return;
        }
        fill_buffer(GL_ARRAY_BUFFER, stream, vertices, GL_STREAM_DRAW);
        draw_solid(stream, vertices, step.picture, step.pass);
    }

    // Sends the steps of this frame that have not been sent yet.
    void send_request() {
        for (; steps_sent < request.steps.size(); ++steps_sent)
            std::visit([this](const auto& step) { send(step); }, request.steps[steps_sent]);
    }

    // Sends every step again with `part` as the bound, leaving out those that draw nothing there.
    void send_part(pixel_rect part) {
        bound = part;
        covered.reset(0, 0, depth_bits, subpixel_bits);
        for (std::size_t step = 0; step < request.steps.size(); ++step) {
            const frame_step& asked = request.steps[step];
            const bool draws = !std::holds_alternative<clip_step>(asked) &&
                               !std::holds_alternative<clear_step>(asked) &&
                               !std::holds_alternative<scene_step>(asked);
            if (draws && is_empty(overlap(request.step_areas[step], part))) continue;
            std::visit([this](const auto& one) { send(one); }, asked);
        }
        bound = {0, 0, width, height};
    }

    // Draws the frame where it differs from the picture in the buffer, or whole where that is not known.
    void draw_request() {
        const pixel_rect display{0, 0, width, height};
        changed_region changed(display);
        place_drawings(request);
        const bool known = shown_kept && steps_sent == 0 && request.comparable && shown.width == width &&
                           shown.height == height;
        if (known) {
            add_unpaired(
                shown.drawings, request.drawings,
                [&](std::size_t i, std::size_t j) { return same_drawing(shown, i, request, j); }, changed);
        } else {
            changed.add_whole();
        }
        changed_region to_draw = changed;
        if (picture_age < 1 || static_cast<std::size_t>(picture_age - 1) > recent_changes.size())
            to_draw.add_whole();
        for (int older = 0; older + 1 < picture_age && !to_draw.is_whole(); ++older)
            to_draw.add(recent_changes[older]);

        if (to_draw.is_whole()) {
            send_request();
        } else {
            for (const pixel_rect part : to_draw.parts()) send_part(part);
        }
        drawn_parts.assign(to_draw.parts().begin(), to_draw.parts().end());
        constexpr std::size_t ages_kept = 3;
        recent_changes.insert(recent_changes.begin(), std::move(changed));
        if (recent_changes.size() > ages_kept) recent_changes.pop_back();
    }

    // Binds the program, the picture and the vertices for drawing.
    void prepare_solid(GLuint buffer, const texture& picture, const solid_pass& pass,
                       bool known_whole = false) {
        const texel_alpha alpha =
            pass.alpha_test ? (known_whole ? texel_alpha::whole : texel_alpha::tested) : texel_alpha::kept;
        auto& program = solid_programs[static_cast<std::size_t>(alpha)];
        if (!program) program.emplace(solid_vertex_shader, solid_fragment_shader(alpha));
        program->use();
        glUniformMatrix4fv(program->uniform("transform"), 1, GL_FALSE, pass.transform.data());
        glUniform1f(program->uniform("opacity"), pass.opacity);
        glUniform1f(program->uniform("tiles_across"), static_cast<float>(tiles_across(picture)));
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

    // The quads that the view shows, in the order in which they were added. Those whose samples all pass the
    // alpha test are drawn by the program without it. They are sent on to be drawn a few hundred at a time:
    // a software renderer fills what it has been sent on its other threads while this one sets up the rest.
    // The first few go on their own, so that the filling starts soon after the culling; each sending costs
    // the renderer's threads a start, so the rest go in larger batches.
    void draw_pieces(GLuint vertices, const mesh& shape, const texture& picture, const solid_pass& pass) {
        constexpr std::size_t quads_sent_first = 256;
        constexpr std::size_t quads_sent_together = 512;
        find_shown(shape, picture, pass);
        if (shown_numbers.empty()) return;
        std::vector<GLuint> numbers;
        numbers.reserve(6 * shown_numbers.size());
        for (const GLuint quad : shown_numbers) {
            const GLuint first = 4 * quad;
            numbers.insert(numbers.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
        }
        fill_buffer<GLuint>(GL_ELEMENT_ARRAY_BUFFER, shown_indices, numbers, GL_STREAM_DRAW);
        const std::vector<bool>& opaque = covers_of(shape, picture, pass).opaque;
        std::optional<bool> prepared_whole;
        for (std::size_t first = 0; first < shown_numbers.size();) {
            const bool whole = opaque[shown_numbers[first]];
            // A batch that would leave less than half a batch behind takes the rest too.
            const std::size_t most = first == 0 ? quads_sent_first : quads_sent_together;
            const std::size_t longest =
                shown_numbers.size() - first < most + most / 2 ? shown_numbers.size() - first : most;
            std::size_t end = first + 1;
            while (end < shown_numbers.size() && end - first < longest && opaque[shown_numbers[end]] == whole)
                ++end;
            // Only the program changes between batches.
            if (prepared_whole != whole) prepare_solid(vertices, picture, pass, whole);
            prepared_whole = whole;
            // OpenGL takes an offset into the bound buffer as a pointer.
            // NOLINTNEXTLINE(performance-no-int-to-ptr)
            const auto* const start = reinterpret_cast<const void*>(6 * sizeof(GLuint) * first);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(6 * (end - first)), GL_UNSIGNED_INT, start);
            glFlush();
            first = end;
        }
        // The flat quads and the streamed ones draw from the shared indices.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    }

    // A full atlas starts over, once all that was gathered from it has been drawn; the frame is then drawn
    // whatever it asks for.
    pixel_rect reserve_in_atlas(int w, int h) {
        if (shelf.x + w > atlas_size) shelf = {0, shelf.y + shelf.h, 0, 0};
        if (shelf.y + h > atlas_size) {
            send_request();
            request.comparable = false;
            stamps.clear();
            texts.clear();
            ++atlas_starts;
            shelf = {2, 0, 0, 2};
        }
        const pixel_rect place{shelf.x, shelf.y, w, h};
        shelf.x += w;
        shelf.h = std::max(shelf.h, h);
        return place;
    }
};

renderer::renderer(graphics_memory& memory) : state_(std::make_unique<state>(memory)) {
    // While the app is paused no frame is drawn, so the picture on show would go on holding the lost
    // surfaces' pixels. It is let go of at once, and the next frame is drawn whole. Their copies in video
    // memory are deleted by the next frame's end, where this renderer's context is surely the current one.
    memory.listen_for_losses(state_.get(), [&now = *state_] {
        now.shown = {};
        now.shown_kept = false;
    });
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    glGetIntegerv(GL_DEPTH_BITS, &state_->depth_bits);
    glGetIntegerv(GL_SUBPIXEL_BITS, &state_->subpixel_bits);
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

renderer::~renderer() {
    state_->memory.stop_listening(state_.get());
}

void renderer::begin_frame(int width, int height) {
    if (std::exchange(state_->cleanings_seen, state_->memory.cleanings()) != state_->memory.cleanings()) {
        state_->textures.clear();
        state_->meshes.clear();
        state_->shown_kept = false;
    }
    // After a pause the display may have been given back.
    if (std::exchange(state_->losses_seen, state_->memory.losses()) != state_->memory.losses())
        state_->shown_kept = false;
    state_->width = width;
    state_->height = height;
    state_->request.clear();
    state_->request.width = width;
    state_->request.height = height;
    state_->steps_sent = 0;
    state_->bound = {0, 0, width, height};
    state_->covered.reset(0, 0, state_->depth_bits, state_->subpixel_bits);
    set_clip({0, 0, width, height});
}

void renderer::end_frame() {
    state& now = *state_;
    now.drawn = !now.shown_kept || now.steps_sent > 0 || !(now.request == now.shown);
    if (now.drawn) {
        now.draw_request();
        std::swap(now.shown, now.request);
        now.shown_kept = now.shown.comparable;
    }
    now.request.clear();
    now.drop_orphans();
    now.texts.end_frame();
}

bool renderer::frame_drawn() const {
    return state_->drawn;
}

void renderer::set_picture_age(int frames_ago) {
    state_->picture_age = frames_ago;
}

std::span<const pixel_rect> renderer::drawn_parts() const {
    return state_->drawn_parts;
}

void renderer::invalidate() {
    state_->shown_kept = false;
}

void renderer::finish() {
    glFinish();
}

image renderer::read_pixels() {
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
    state_->request.steps.emplace_back(clip_step{clip});
}

void renderer::clear(color fill) {
    state_->request.steps.emplace_back(clear_step{fill});
}

void renderer::add_quad(const texture& picture, const std::array<flat_vertex, 4>& corners) {
    if (picture) state_->add_flat(picture, corners);
}

void renderer::add_quad(const std::array<flat_vertex, 4>& corners) {
    state_->add_flat({}, corners);
}

void renderer::add_quads(std::span<const flat_vertex> corners) {
    if (!corners.empty()) state_->add_flat({}, corners);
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

int renderer::atlas_starts() const {
    return state_->atlas_starts;
}

text_memo& renderer::texts() {
    return state_->texts;
}

const text_memo& renderer::texts() const {
    return state_->texts;
}

void renderer::begin_scene(pixel_rect port) {
    state_->request.steps.emplace_back(scene_step{port});
}

void renderer::draw_mesh(const mesh& shape, const texture& picture, const solid_pass& pass) {
    if (shape.vertices().empty() || !picture) return;
    state_->request.steps.emplace_back(mesh_step{shape, picture, pass});
}

void renderer::draw_quads(const quad_list& quads, const texture& picture, const solid_pass& pass) {
    frame_request& request = state_->request;
    request.comparable = false;
    if (quads.vertices().empty() || !picture) return;
    request.steps.emplace_back(stream_step{request.gathered.size(), quads.vertices().size(), picture, pass});
    request.gathered.insert(request.gathered.end(), quads.vertices().begin(), quads.vertices().end());
}

}  // namespace brackwind
