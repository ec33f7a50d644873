// The newbie guide's overlay: the mask, a finger on the step's first target, a speech bubble or a notice panel, the
// spotlight, the notices of newly opened shops and the battle's turn lesson.
#pragma once

#include "data/tables/StoryRecords.h"
#include "engine/render/Clipping.h"
#include "ui/screen/Panel.h"

#include <span>

class MyParticleSystem;

class UINewbieGuide final : public engine::Widget {
public:
    enum class EUnlockShopType { GnomeShop = 1, BlackMarket = 2, FriendBattle = 3, SoulStoneShop = 4 };

    /// In the order in which the controller hands them over.
    struct Handlers {
        std::function<void()> began;     // a touch began on the first target
        std::function<void()> moved;     // and moves
        std::function<void()> cancelled; // and ended outside it
        std::function<void()> ended;     // and ended on it
        std::function<void()> touched;   // the guide was touched anywhere else
        std::function<void()> swiped;    // from right to left
    };
    using Record = TABLES::TNewbieGuideType;

    /// Null when the notice panel's layout is missing.
    static UINewbieGuide* create(Handlers handlers);

    /// Hides all but the mask, which blocks every touch until the step's targets are shown.
    void setMaskDisplay(u8 percent);
    void hideAllUIWithOutMask();
    void setObjectsDisplay(const Record& record, std::span<engine::Node* const> targets);
    void updateUIPosition(const Record& record);
    void playFocusAction();
    void setOnClose();
    void setUnlockShopDisplayData(EUnlockShopType kind);
    void setTeachTurnLayoutVisible(bool visible);

    /// The node that the finger points at; null when the step has none or it is gone.
    engine::Node* firstTarget() const;
    static int maskOpacityOf(u8 percent);
    static engine::Size spotlightSizeOf(engine::Size target);

    std::string_view kind() const override { return "newbieGuide"; }

private:
    enum class TargetKind { Node = 0, Widget = 1, ListCell = 2 };
    /// Held, so that a target that its screen drops stays valid until the step ends.
    struct TargetNodeData {
        TargetKind kind;
        engine::Handle<engine::Node> node;
        engine::Weak<engine::Node> parent;
        engine::Vec2 position;
    };

    explicit UINewbieGuide(Handlers handlers);
    void buildNotice();
    void buildSpotlight();
    void buildBubble();
    void buildFinger();
    void buildListeners();

    void setFingerDisplay(u8 kind, int rotation, engine::Vec2 offset);
    void playTapHint();
    void playSwipeHint(bool towardsRight);
    void setDialogueDisplay(const Record& record);
    void showNoticeText(int storyWord);
    void setFocusAction(int guideId);
    void playEntrance();
    bool isOnFirstTarget(engine::Vec2 world) const;

    bool touchBegan(const engine::Touch& touch);
    void touchMoved();
    void touchEnded(const engine::Touch& touch);

    void onTouchOneGridSlideBtn(engine::TouchPhase phase);
    void playTurnLessonLoop();

    Handlers handlers_;
    Panel notice_;
    engine::ImageView* mask_ = nullptr;
    engine::ClippingNode* spotlight_ = nullptr;
    engine::ImageView* spotlightDark_ = nullptr;
    engine::ImageView* stencil_ = nullptr;
    engine::ImageView* focusFrame_ = nullptr;
    engine::ImageView* bubble_ = nullptr;
    engine::Text* bubbleText_ = nullptr;
    engine::ImageView* character_ = nullptr;
    engine::ImageView* finger_ = nullptr;
    MyParticleSystem* tapSparks_ = nullptr;
    MyParticleSystem* swipeSparks_ = nullptr;
    engine::Node* touchNode_ = nullptr;
    engine::Listener* blockListener_ = nullptr;
    engine::Listener* touchListener_ = nullptr;
    Panel lesson_;

    std::vector<TargetNodeData> targets_;
    bool onTarget_ = false;         // a touch that began on the first target is under way
    engine::Vec2 touchStart_{0, 0}; // of the last touch that began elsewhere
};
