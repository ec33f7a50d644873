/*
 * Assembles shader sources, links them into GL programs and keeps the built-in ones in pairs, one
 * for plain and one for ETC1 textures. A program starts as mere source text; build() turns it into
 * a GL object once a context exists, and use() then makes it current and sends the uniforms that
 * changed. Uniform values live in the Program, so they can be set before it is linked. The GL side
 * is only a copy, tracked by `applied_` and each uniform's `applied` flag.
 */
#include "engine/render/Program.h"

#include "engine/base/Log.h"
#include "engine/render/Gl.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec4 u_projection; // scale, then offset
varying lowp vec4 v_color;
varying vec2 v_texCoord;

void main()
{
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

// Medium precision cannot tell the rows of a large sheet apart, so coordinates take the best there is.
constexpr std::string_view kFragmentInputs = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
#define COORD highp
#else
#define COORD mediump
#endif
varying lowp vec4 v_color;
varying COORD vec2 v_texCoord;
uniform sampler2D u_texture;
)";

// A render target's colours are premultiplied; undoing that lets every program treat all textures alike.
constexpr std::string_view kPlainTexel = R"(
uniform bool u_premultiplied;
vec4 texel(COORD vec2 offset)
{
    vec4 color = texture2D(u_texture, v_texCoord + offset);
    return u_premultiplied && color.a > 0.0 ? vec4(color.rgb / color.a, color.a) : color;
}
)";

// An ETC1 picture's alpha half was joined to its colour when it went to GL: the alpha is the texture's own, and the
// texture's edges are the picture's, so a sample beyond them takes the edge's colour and alpha alike.
constexpr std::string_view kEtc1Texel = R"(
vec4 texel(COORD vec2 offset)
{
    return texture2D(u_texture, v_texCoord + offset);
}
)";

constexpr std::string_view kOrdinaryMain = "void main() { gl_FragColor = v_color * texel(); }";

// Takes the largest alpha of nine samples, the fragment's own and its eight neighbours at
// `u_spread`, and ignores the picture's colour.
constexpr std::string_view kOutlineMain = R"(
uniform vec2 u_spread;
void main()
{
    float alpha = 0.0;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            alpha = max(alpha, texel(vec2(x, y) * u_spread).a);
    gl_FragColor = vec4(v_color.rgb, v_color.a * alpha);
})";

// The test sees the alpha after the vertex colour is multiplied in: with a threshold of 0.5, a
// texel of 0.8 under a vertex alpha of 0.5 gives 0.4 and is dropped. A threshold never set is 0 in
// GL, which drops only fully transparent pixels.
constexpr std::string_view kAlphaTestMain = R"(
uniform vec2 u_threshold;
void main()
{
    gl_FragColor = v_color * texel();
    if (gl_FragColor.a <= u_threshold.x)
        discard;
})";

// In texture coordinates, so its reach depends on the texture: two texels on a side of 1024, one
// on a side of 512.
constexpr float kDefaultSpread = 2.0f / 1024;

void attachShader(GLuint program, GLenum kind, const char* defines, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    const char* parts[] = {defines, source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char reason[512] = {};
        glGetShaderInfoLog(shader, sizeof reason, nullptr, reason);
        // A failed compile is only logged here; the link then fails too, and build() reports that
        // to its caller.
        log("a shader does not compile: {}", reason);
    }
    glAttachShader(program, shader);
    // GL keeps an attached shader until its program goes, so this leaves the program as its only
    // holder.
    glDeleteShader(shader);
}

} // namespace

std::string fragmentShader(VertexShader vertexShader, std::string_view precision, std::string_view main)
{
    // The order matters: the default precision must come before the first float, `COORD` before
    // the texel function that uses it, and both forms of `texel` before `main`.
    return fmt::format("precision {} float;{}{}vec4 texel() {{ return texel(vec2(0.0)); }}\n{}", precision,
                       kFragmentInputs, vertexShader == VertexShader::Etc1 ? kEtc1Texel : kPlainTexel, main);
}

Program::Program(VertexShader vertexShader, std::string fragmentSource)
    : vertexShader_(vertexShader), fragmentSource_(std::move(fragmentSource))
{}

Program::~Program()
{
    // A program that was never built has no handle, and GL may not be called without a context.
    if (handle_ && gl::hasContext())
        glDeleteProgram(handle_);
}

std::unique_ptr<Program> Program::create(VertexShader vertexShader, std::string fragmentSource)
{
    std::unique_ptr<Program> program(new Program(vertexShader, std::move(fragmentSource)));
    if (gl::hasContext() && !program->build())
        return nullptr;
    return program;
}

bool Program::build()
{
    // Runs once: a linked program returns true at once, and a broken one returns false without
    // compiling or logging again.
    if (handle_ || broken_)
        return !broken_;

    handle_ = glCreateProgram();
    // A newly linked program holds zero in its uniforms. The zero projection in `applied_` matches
    // that, while its premultiplied value of -1 matches neither 0 nor 1 and so forces the first
    // upload.
    applied_ = {};
    for (Uniform& uniform : uniforms_)
        uniform.applied = false;
    attachShader(handle_, GL_VERTEX_SHADER, "", kVertexSource);
    attachShader(handle_, GL_FRAGMENT_SHADER, "", fragmentSource_.c_str());
    // Attribute places take effect only at linking, so they must be bound before it.
    glBindAttribLocation(handle_, gl::Position, "a_position");
    glBindAttribLocation(handle_, gl::TexCoord, "a_texCoord");
    glBindAttribLocation(handle_, gl::VertexColor, "a_color");
    glLinkProgram(handle_);

    GLint linked = GL_FALSE;
    glGetProgramiv(handle_, GL_LINK_STATUS, &linked);
    broken_ = !linked;
    if (broken_) {
        char reason[512] = {};
        glGetProgramInfoLog(handle_, sizeof reason, nullptr, reason);
        log("a shader program does not link: {}", reason);
        return false;
    }
    projectionLocation_ = glGetUniformLocation(handle_, "u_projection");
    premultipliedLocation_ = glGetUniformLocation(handle_, "u_premultiplied");
    return true;
}

// Needs a program that build() has linked.
void Program::use(const std::array<float, 4>& projection, const Texture& texture)
{
    glUseProgram(handle_);
    if (projection != applied_.projection) {
        applied_.projection = projection;
        glUniform4fv(projectionLocation_, 1, projection.data());
    }
    if (const int premultiplied = texture.format() == Texture::Format::Target;
        premultiplied != applied_.premultiplied) {
        applied_.premultiplied = premultiplied;
        // The ETC1 form has no such uniform; its location is then -1, which GL ignores.
        glUniform1i(premultipliedLocation_, premultiplied);
    }
    for (Uniform& uniform : uniforms_)
        if (!std::exchange(uniform.applied, true))
            glUniform2fv(glGetUniformLocation(handle_, uniform.name.c_str()), 1, uniform.value.data());
}

// Gives the value to the twin as well, so the effect looks the same whichever of the two draws a
// texture.
void Program::setUniform(std::string_view name, float x, float y)
{
    for (Program* program : {this, twin_}) {
        if (!program)
            continue;
        // An unchanged value must leave early, or setting the same one for every node would flush
        // each time and break up the batches.
        const std::array value{x, y};
        const auto known = std::ranges::find(program->uniforms_, name, &Uniform::name);
        if (known != program->uniforms_.end() && known->value == value)
            continue;
        // What is waiting to be drawn with the program keeps the value it was drawn with.
        Renderer::instance().flush();
        // The entry is replaced whole, which also resets `applied` to false, so the next use()
        // uploads it.
        if (known != program->uniforms_.end())
            *known = {known->name, value};
        else
            program->uniforms_.push_back({std::string(name), value});
    }
}

ProgramCache& ProgramCache::instance()
{
    static ProgramCache cache;
    return cache;
}

ProgramCache::ProgramCache()
{
    ordinary_ = addBuiltIn(kOrdinary, kOrdinaryMain);
    addBuiltIn(kAlphaTest, kAlphaTestMain);
    Program* outline = addBuiltIn(kOutline, kOutlineMain);
    // Written directly, since setUniform() would call on the renderer while the cache is still
    // being constructed.
    outline->uniforms_ = outline->twin_->uniforms_ = {{"u_spread", {kDefaultSpread, kDefaultSpread}}};
}

Program* ProgramCache::addBuiltIn(std::string_view key, std::string_view main)
{
    // Only stores the source, so the cache can be made before there is a context.
    const auto unbuilt = [main](VertexShader shader) {
        return std::unique_ptr<Program>(new Program(shader, fragmentShader(shader, "mediump", main)));
    };
    Program* base = add(key, unbuilt(VertexShader::Plain));
    // The twin is listed under its own key, such as "Dilate_fragETC1".
    pairTwins(*base, *add(fmt::format("{}ETC1", key), unbuilt(VertexShader::Etc1)));
    return base;
}

Program* ProgramCache::getGLProgram(std::string_view key) const
{
    const auto found = programs_.find(key);
    return found == programs_.end() ? nullptr : found->second.get();
}

std::string_view ProgramCache::keyOf(const Program* program) const
{
    // A linear search; the returned view points at the key inside the map and lasts as long as
    // that entry.
    for (const auto& [key, known] : programs_)
        if (known.get() == program)
            return key;
    return {};
}

Program* ProgramCache::add(std::string_view key, std::unique_ptr<Program> program)
{
    // When the key is taken, the new program is destroyed on return, so callers must go on with
    // the returned pointer and not one they kept.
    if (program)
        programs_.try_emplace(std::string(key), std::move(program));
    return getGLProgram(key);
}

void ProgramCache::pairTwins(Program& base, Program& etc1)
{
    base.twin_ = &etc1;
    etc1.twin_ = &base;
}

Program* ProgramCache::etc1Twin(Program* program) const
{
    return program && !program->isEtc1() && program->twin_ ? program->twin_ : program;
}

} // namespace engine
