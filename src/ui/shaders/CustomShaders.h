// The game's own shader programs: grey for what is unavailable, the buff tints of battle units, and blurs.
#pragma once

#include <string>
#include <string_view>

class CustomShaders {
public:
    /// Keys in engine::ProgramCache. The ETC1 twins, which the renderer picks by itself, add "ETC1" to these.
    static constexpr std::string_view kGrayScale = "ShaderGrayScale";
    static constexpr std::string_view kSpineGrayScale = "ShaderSpineGrayScale";
    static constexpr std::string_view kSpineRock = "ShaderSpineRock";
    static constexpr std::string_view kSpineFreeze = "ShaderSpineFreeze";
    static constexpr std::string_view kSpineWaterBlue = "ShaderSpineWaterBlue";
    static constexpr std::string_view kSpineToxinGreen = "ShaderSpineToxinGreen";
    static constexpr std::string_view kSpineGreenGhost = "ShaderSpineGreenGhost";
    static constexpr std::string_view kSpineDeepBlue = "ShaderSpineDeepBlue";
    static constexpr std::string_view kSpineWhiteGhost = "ShaderSpineWhiteGhost";

    /// These have no twin.
    static constexpr std::string_view kQuickBlur = "ShaderQuickBlur";
    static constexpr std::string_view kKernelBlur = "ShaderKernelBlur";
    static constexpr std::string_view kWrapRepeat = "ShaderWrapRepeatETC1";

    /// The kernel blur's uniform: the width and height of one texel.
    static constexpr std::string_view kBlurTexelSize = "p_Size";

    /// Registers every program; one that cannot be built is left out.
    static void loadCustomShaders();

    /// Whole fragment shaders. Each ETC1 form computes the same from a texel of an ETC1 picture.
    static const std::string GrayScale_frag, GrayScaleETC1_frag;
    static const std::string Rock_frag, RockETC1_frag;
    static const std::string Freeze_frag, FreezeETC1_frag;
    static const std::string WaterBlue_frag, WaterBlueETC1_frag;
    static const std::string ToxinGreen_frag, ToxinGreenETC1_frag;
    static const std::string GreenGhost_frag, GreenGhostETC1_frag;
    static const std::string DeepBlue_frag, DeepBlueETC1_frag;
    static const std::string WhiteGhost_frag, WhiteGhostETC1_frag;
    static const std::string QuickBlur_frag, KernelBlur_frag, WrapRepeat_frag;
};
