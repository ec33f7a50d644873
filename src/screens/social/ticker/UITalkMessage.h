// The chat ticker: a talk button and a bar in which each chat message shows for a few seconds, one after the other.
#pragma once

#include "session/frames/ChatFrames.h"
#include "ui/screen/View.h"

#include <deque>

class UITalkMessage final : public View {
public:
    static constexpr float kExpandSeconds = 0.8f;
    static constexpr float kShowAlone = 3;
    static constexpr float kShowBeforeOthers = 2;
    static constexpr float kShortScreenCut = uicommon::kShortScreenCut;
    static constexpr float kShortScreenDrop = uicommon::kShortScreenDrop;

    explicit UITalkMessage(std::function<void()> touched);
    ~UITalkMessage() override;

    void showText(const std::string& text, EChatType kind);
    void clearTextList() { queue_.clear(); }
    std::size_t queuedTexts() const { return queue_.size(); }
    /// The text on show or expanding, empty between texts.
    const std::string& textOnShow() const { return onShow_; }

    void setShowUIPos(engine::Vec2 position) { root()->setPosition(position); }
    engine::Vec2 getShowUIPos() const { return root()->getPosition(); }
    void setTextBarPostion(engine::Vec2 position);
    void setForMainMenu();
    void setForOtherUI();
    void setEggImageVisible(bool visible);
    /// The battle HUD asks for it; there is none.
    engine::Action* getStartAction() const { return nullptr; }

    static int getTalkType(EChatType kind);

private:
    void playTextShowAction();
    void playTextDisappearAction();
    void onTextExpandFinTime();
    void onTextShowTime(float seconds);
    void stopAll(const char* const (&names)[3]);

    engine::Text* text_ = find<engine::Text>("Frame/ScrollView/Word");
    engine::Button* talk_ = button("UI_005_002");
    engine::Widget* bar_ = find("Frame");
    engine::ImageView* barBackground_ = image("Frame/UI_005_001");
    engine::ImageView* egg_ = nullptr;
    std::deque<std::pair<std::string, EChatType>> queue_;
    std::string onShow_;
    int talkType_ = 0;
    bool expanding_ = false;
    bool showing_ = false;
    float shown_ = 0;
    float showLength_ = 0;
};
