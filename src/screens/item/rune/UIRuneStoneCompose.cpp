#include "screens/item/rune/UIRuneStoneCompose.h"

#include "engine/scene/Viewport.h"
#include "screens/item/rune/UIRuneStoneComEX.h"
#include "ui/nodes/MyParticleSystem.h"

namespace {

enum class Word {
    Compose = 45104,
    AllStones = 45106,
    FirstPart = 45107,
    Material = 45129,
    Result = 45130,
};

constexpr float kPitch = 135;
constexpr float kColumnShrink = 0.8f;
constexpr float kRowShrink = 0.9f;
constexpr float kCellScale = 0.8f;
constexpr int kCellsPerTick = 12;
constexpr int kParticle = 61;
constexpr int kTargetPreviewOpacity = 130;
constexpr float kTargetFadeSeconds = 1;

// The page reaches from the rule under the stones up to the top of the material's frame on the design screen; the rule
// stays clear of the button bar on every screen.
constexpr float kContentBottom = 220;
constexpr float kContentTop = 1005;
constexpr float kBelowTalk = 8;

RuneStoneBagList::Shape bagShape()
{
    return {
        .innerWidth =
            [](int count, float viewWidth) {
                const int columns = (count + 1) / 2;
                return std::max(viewWidth, static_cast<float>(columns) * kPitch * kColumnShrink + 5);
            },
        .position =
            [](int index) {
                return engine::Vec2(std::trunc(static_cast<float>(index / 2) * kPitch * kColumnShrink - 7),
                                    std::trunc(kPitch - 7 - static_cast<float>(index % 2) * kPitch * kRowShrink));
            },
        .scale = kCellScale,
        .perTick = kCellsPerTick,
    };
}

} // namespace

/// On a screen shorter than the design the top bar would cover the material's frame, and the stones' two rows cannot
/// give way: all but the backdrop shrinks a little below the chat ticker's talk button, its foot staying where it is.
void UIRuneStoneCompose::standBelowTheTop()
{
    const float cut = engine::viewport().cutOff();
    if (cut <= 0)
        return;
    // The talk button stands a little lower under the top bar there. The design lets it overlap the frame's corner;
    // on the narrower page that would crop the corner, so the frame comes below it.
    const float top = uicommon::kTalkButtonBottom - cut - uicommon::talkButtonLowering() - kBelowTalk;
    uicommon::shrinkPageInto(root(), {kContentBottom, kContentTop}, {kContentBottom, top}, {"PageBack", "Frame_070"});
}

UIRuneStoneCompose::UIRuneStoneCompose(Handlers handlers)
    : View("GUI/UI_TreasureCrypt/TreasureCrypt_Mix2.ExportJson"), handlers_(std::move(handlers)),
      material_(UIRuneStoneComEX::create(find("EmbedGrid_1"), 1)),
      target_(UIRuneStoneComEX::create(find("EmbedGrid_5"), 1)),
      bag_(this, root(), find<engine::ScrollView>("ScrollView"), bagShape(),
           [this](int stoneId) { handlers_.stoneChosen(stoneId); })
{
    blockTouches();
    standBelowTheTop();
    material_->setCountVisible(false);
    target_->setCountVisible(false);
    loadPictures({"UI_000_049_1", "UI_000_049_2", "Frame_070", "Frame_071", "UI_000_155", "Frame_037_2", "UI_000_072_1",
                  "UI_000_072_2", "UI_000_048"});
    for (int frame = 1; frame <= 6; ++frame)
        image(fmt::format("Frame_010_{}", frame));

    setCaptions({{"Word_14", Word::Material},
                 {"Word_15", Word::Result},
                 {"Word_5", Word::Compose},
                 {"Word_6", Word::AllStones}});
    setText("Word_13", "1");
    onTap(button("PageBtn_009_2_1"), [this] { handlers_.siftChosen(RuneStoneBagSiftDisplayType::All); });
    for (int part = 1; part <= 4; ++part) {
        setWord(fmt::format("Word_{}", part + 6), static_cast<int>(Word::FirstPart) + part - 1);
        onTap(button(fmt::format("PageBtn_009_2_{}", part + 1)),
              [this, part] { handlers_.siftChosen(static_cast<RuneStoneBagSiftDisplayType>(part)); });
    }
    onTap(button("FrameBtn_054"), [this] { handlers_.compose(); });

    particles_ = MyParticleSystem::create(kParticle);
    engine::Node* place = find("PT_61");
    place->setLocalZOrder(11);
    if (particles_) {
        place->addChild(particles_);
        particles_->stopEmitting();
    }
    if (engine::LayoutAnimation* animation = this->animation("Animation0")) {
        animation->setCurrentTime(0);
        animation->stop();
    }
}

void UIRuneStoneCompose::setRedCrystalValue(int crystals)
{
    setText("UI_000_048/Word_3", fmt::format("X {}", crystals));
}

void UIRuneStoneCompose::setComposeRuneStoneData(int materialId, int held, int targetId, int cost)
{
    material_->setRuneStoneID(materialId);
    setText("Word_12", fmt::format("{} / 4", held));
    setShown("Word_12", materialId != 0);
    target_->setRuneStoneID(targetId);
    if (targetId != 0)
        target_->setRuneStoneImageAlpha(kTargetPreviewOpacity);
    setShown("Word_13", targetId != 0);
    setText("Word_11", fmt::format("X {}", targetId != 0 ? cost : 0));
}

void UIRuneStoneCompose::updateTempRuneStoneBagData(RuneStoneBagSiftDisplayType sift, const RuneStoneBag& stones)
{
    RuneStoneBagList::markSiftButtons(*this, sift);
    bag_.fill(stones, 0);
}

void UIRuneStoneCompose::playComposeSuccessAnimation()
{
    target_->fadeInRuneStoneImage(kTargetFadeSeconds);
    if (particles_ && !particles_->isEmitting())
        particles_->startSystem();
    const auto ended = [this] {
        if (particles_ && particles_->isEmitting())
            particles_->stopEmitting();
        handlers_.successShown();
    };
    if (!playAnimation("Animation0", ended))
        ended();
}
