// Shader programs and the cache that knows them by key.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

/// The renderer transforms every vertex itself, so sprites, widgets and skeletons share their vertex shaders. Both hand
/// the fragment shader `v_color` and `v_texCoord`; the sampler is `u_texture`. Etc1 marks the programs for ETC1
/// pictures, whose alpha the engine joins to their colour when they go to GL.
enum class VertexShader { Plain, Etc1 };

class Program {
public:
    /// Null when the source does not compile or link. Without a GL context yet, that waits until the first drawing.
    static std::unique_ptr<Program> create(VertexShader vertexShader, std::string fragmentSource);
    ~Program();

    /// Whether it is the form for ETC1 textures.
    bool isEtc1() const { return vertexShader_ == VertexShader::Etc1; }
    /// Sets a vec2 uniform for everything drawn with the program from now on.
    void setUniform(std::string_view name, float x, float y);

private:
    friend class ProgramCache;
    friend class Renderer;

    struct Uniform {
        std::string name;
        std::array<float, 2> value;
        bool applied = false; // whether the linked program holds the value
    };

    /// What the linked program was last given, so that a batch sets only what differs from the one before.
    struct Applied {
        std::array<float, 4> projection{};
        int premultiplied = -1;
    };

    Program(VertexShader vertexShader, std::string fragmentSource);
    bool build();
    void use(const std::array<float, 4>& projection, const Texture& texture);

    VertexShader vertexShader_;
    std::string fragmentSource_;
    std::vector<Uniform> uniforms_;
    Program* twin_ = nullptr; // the same effect for the other kind of texture
    unsigned handle_ = 0;
    int projectionLocation_ = -1;
    int premultipliedLocation_ = -1;
    Applied applied_;
    bool broken_ = false;
};

/// Programs live as long as the process, so nodes hold them by plain pointer.
class ProgramCache {
public:
    static constexpr std::string_view kOrdinary = "ShaderPositionTextureColor";
    /// Spreads a picture's shape by "u_spread" texture units in the vertex colour: drawn underneath, it is an outline.
    static constexpr std::string_view kOutline = "Dilate_frag";
    /// Leaves out the pixels whose alpha is not above the x of "u_threshold".
    static constexpr std::string_view kAlphaTest = "ShaderAlphaTest";

    static ProgramCache& instance();

    /// Null for an unknown key.
    Program* getGLProgram(std::string_view key) const;
    /// Empty for null.
    std::string_view keyOf(const Program* program) const;
    Program& ordinary() const { return *ordinary_; }

    /// Returns the program now under the key: a key keeps its first program, and a null program adds nothing.
    Program* add(std::string_view key, std::unique_ptr<Program> program);
    /// The renderer then picks whichever of the two suits the texture being drawn.
    void pairTwins(Program& base, Program& etc1);
    /// The program's ETC1 twin; the program itself when it is one or has none.
    Program* etc1Twin(Program* program) const;

private:
    ProgramCache();
    Program* addBuiltIn(std::string_view key, std::string_view main);

    std::map<std::string, std::unique_ptr<Program>, std::less<>> programs_;
    Program* ordinary_ = nullptr;
};

/// A whole fragment shader around a `main` that calls `texel()` or `texel(offset)`: the texture's colour and alpha at
/// the fragment or near it, whichever way they are stored. `precision` is "lowp" or "mediump"; `COORD` is the precision
/// for texture coordinates.
std::string fragmentShader(VertexShader vertexShader, std::string_view precision, std::string_view main);

} // namespace engine
