/*
 * Builds the fragment shader sources once, as static strings, and registers the programs made from
 * them in the engine's program cache. Each effect is written a single time as a body that reads
 * its picture through texel(), and is then wrapped for plain or ETC1 pictures. Loading walks one
 * table and links each ETC1 program to its plain one.
 */
#include "ui/shaders/CustomShaders.h"

#include "engine/render/Program.h"

using engine::Program;
using engine::VertexShader;

namespace {

// One effect before it is wrapped for a kind of picture. It holds views only, so it must be made
// from literals or other text that outlives it.
struct Fragment {
    std::string_view precision;
    std::string_view main;

    std::string plain() const { return engine::fragmentShader(VertexShader::Plain, precision, main); }
    std::string etc1() const { return engine::fragmentShader(VertexShader::Etc1, precision, main); }
};

// The weights add up to 1, so white stays white and only the colour is lost.
constexpr Fragment kGrayScaleFragment{"lowp", R"(
void main()
{
    vec4 tex = texel();
    float grey = dot(tex.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = v_color * vec4(vec3(grey), tex.a);
})"};

// The weights add up to 1.3, so greys come out brighter and a value of 0.8 already goes past 1,
// where a normal render target clamps it. Half the alpha makes the figure see-through.
constexpr Fragment kWhiteGhostFragment{"lowp", R"(
void main()
{
    vec4 tex = texel();
    float grey = dot(tex.rgb, vec3(0.299, 0.587, 0.114) * 1.3);
    gl_FragColor = v_color * vec4(vec3(grey), tex.a * 0.5);
})"};

// The plain mean of the channels at 0.6 strength: full white becomes a grey of 0.6.
constexpr Fragment kRockFragment{"mediump", R"(
void main()
{
    vec4 c = texel() * v_color;
    float grey = 0.6 * (c.r + c.g + c.b) / 3.0;
    gl_FragColor = vec4(vec3(grey), c.a);
})"};

// A mean of 0.4 becomes 0.6 and then the colour (0.48, 0.72, 0.9). Bright texels exceed 1 and
// clamp towards white.
constexpr Fragment kFreezeFragment{"mediump", R"(
void main()
{
    vec4 c = v_color * texel();
    float grey = 1.5 * (c.r + c.g + c.b) / 3.0;
    gl_FragColor = vec4(grey * vec3(0.8, 1.2, 1.5), c.a);
})"};

// The added blue is scaled by alpha, so opaque black turns to a blue of 0.2 while a fully
// transparent texel gains nothing.
constexpr Fragment kWaterBlueFragment{"mediump", R"(
void main()
{
    vec4 c = v_color * texel();
    gl_FragColor = vec4(c.r * 0.8, c.g, c.b * 0.8 + c.a * 0.2, c.a);
})"};

// Blue is raised without being reduced first, so on an opaque texel it is full from 0.8 upwards.
constexpr Fragment kDeepBlueFragment{"mediump", R"(
void main()
{
    vec4 c = v_color * texel();
    gl_FragColor = vec4(c.r * 0.5, c.g * 0.8, c.b + c.a * 0.2, c.a);
})"};

// The tint is added after the colour is dimmed: opaque black becomes (0.08, 0.2, 0) and opaque
// white (0.88, 1, 0.8).
constexpr Fragment kToxinGreenFragment{"mediump", R"(
void main()
{
    vec4 c = texel() * v_color;
    gl_FragColor = vec4(c.rgb * 0.8 + c.a * vec3(0.08, 0.2, 0.0), c.a);
})"};

// Brightness also drives the alpha: an opaque black texel keeps 0.1 of it, and one with a mean of
// 0.9 or more keeps it all.
constexpr Fragment kGreenGhostFragment{"mediump", R"(
void main()
{
    vec4 c = texel() * v_color;
    float grey = (c.r + c.g + c.b) / 3.0;
    gl_FragColor = vec4(grey * vec3(0.9, 1.2, 0.8), c.a * (grey + 0.1));
})"};

constexpr Fragment kQuickBlurFragment{"lowp", R"(
uniform float p_size;
void main()
{
    gl_FragColor = v_color;
})"};

constexpr Fragment kKernelBlurFragment{"lowp", R"(
uniform COORD vec2 p_Size;
void main()
{
    vec4 sum = vec4(0.0);
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            if (x != 0 || y != 0)
                sum += 0.125 * texel(p_Size * vec2(x, y) * 3.5);
    gl_FragColor = v_color * sum;
})"};

// The engine hands an ETC1 picture to GL with its alpha joined to its colour, so the picture's height is the texture's:
// what the file stores as two halves repeats every whole texture here, kept a hundredth of it from either edge.
constexpr Fragment kWrapRepeatFragment{"lowp", R"(
void main()
{
    COORD float y = clamp(mod(v_texCoord.y, 1.0), 0.01, 0.99);
    gl_FragColor = v_color * texture2D(u_texture, vec2(v_texCoord.x, y));
})"};

} // namespace

// These strings are built during static initialisation. The fragments above are constants and so
// are ready by then, but a static object in another source file must not count on these strings
// being filled.
const std::string CustomShaders::GrayScale_frag = kGrayScaleFragment.plain();
const std::string CustomShaders::GrayScaleETC1_frag = kGrayScaleFragment.etc1();
const std::string CustomShaders::Rock_frag = kRockFragment.plain();
const std::string CustomShaders::RockETC1_frag = kRockFragment.etc1();
const std::string CustomShaders::Freeze_frag = kFreezeFragment.plain();
const std::string CustomShaders::FreezeETC1_frag = kFreezeFragment.etc1();
const std::string CustomShaders::WaterBlue_frag = kWaterBlueFragment.plain();
const std::string CustomShaders::WaterBlueETC1_frag = kWaterBlueFragment.etc1();
const std::string CustomShaders::ToxinGreen_frag = kToxinGreenFragment.plain();
const std::string CustomShaders::ToxinGreenETC1_frag = kToxinGreenFragment.etc1();
const std::string CustomShaders::GreenGhost_frag = kGreenGhostFragment.plain();
const std::string CustomShaders::GreenGhostETC1_frag = kGreenGhostFragment.etc1();
const std::string CustomShaders::DeepBlue_frag = kDeepBlueFragment.plain();
const std::string CustomShaders::DeepBlueETC1_frag = kDeepBlueFragment.etc1();
const std::string CustomShaders::WhiteGhost_frag = kWhiteGhostFragment.plain();
const std::string CustomShaders::WhiteGhostETC1_frag = kWhiteGhostFragment.etc1();
const std::string CustomShaders::QuickBlur_frag = kQuickBlurFragment.plain();
const std::string CustomShaders::KernelBlur_frag = kKernelBlurFragment.plain();
// This is wrapped as a plain shader although its key ends in ETC1, because its body samples the
// texture directly.
const std::string CustomShaders::WrapRepeat_frag = kWrapRepeatFragment.plain();

void CustomShaders::loadCustomShaders()
{
    // One source may stand under several keys, as the grey one does, and each key gets a program
    // of its own. Rows that leave out the last two fields have no twin.
    const struct {
        std::string_view key;
        const std::string* fragment;
        std::string_view etc1Key = {};
        const std::string* etc1Fragment = nullptr;
    } programs[] = {
        {kGrayScale, &GrayScale_frag, "ShaderGrayScaleETC1", &GrayScaleETC1_frag},
        {kQuickBlur, &QuickBlur_frag},
        {kKernelBlur, &KernelBlur_frag},
        {kSpineGrayScale, &GrayScale_frag, "ShaderSpineGrayScaleETC1", &GrayScaleETC1_frag},
        {kSpineRock, &Rock_frag, "ShaderSpineRockETC1", &RockETC1_frag},
        {kSpineFreeze, &Freeze_frag, "ShaderSpineFreezeETC1", &FreezeETC1_frag},
        {kSpineWaterBlue, &WaterBlue_frag, "ShaderSpineWaterBlueETC1", &WaterBlueETC1_frag},
        {kSpineToxinGreen, &ToxinGreen_frag, "ShaderSpineToxinGreenETC1", &ToxinGreenETC1_frag},
        {kSpineGreenGhost, &GreenGhost_frag, "ShaderSpineGreenGhostETC1", &GreenGhostETC1_frag},
        {kSpineDeepBlue, &DeepBlue_frag, "ShaderSpineDeepBlueETC1", &DeepBlueETC1_frag},
        {kSpineWhiteGhost, &WhiteGhost_frag, "ShaderSpineWhiteGhostETC1", &WhiteGhostETC1_frag},
        {kWrapRepeat, &WrapRepeat_frag},
    };

    auto& cache = engine::ProgramCache::instance();
    for (const auto& [key, fragment, etc1Key, etc1Fragment] : programs) {
        Program* base = cache.add(key, Program::create(VertexShader::Plain, *fragment));
        if (!etc1Fragment)
            continue;
        Program* twin = cache.add(etc1Key, Program::create(VertexShader::Etc1, *etc1Fragment));
        // Either program may have failed to build, and pairing needs both.
        if (base && twin)
            cache.pairTwins(*base, *twin);
    }
}
