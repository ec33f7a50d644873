// One level of a special chapter: its picture, cost, story, drops and, by the chapter's family, its stars and sweeps
// (hero trial) or its foes and the plays left today (time hole).
#pragma once

#include "ui/screen/View.h"

class UIStageInfo_com;

class UIChooseLv final : public View {
public:
    enum class UIType { TimeHole = 0, HeroTrial = 1 };

    struct Handlers {
        std::function<void()> selectLv;
        std::function<void()> sweep;
        std::function<void()> sweepTenTimes;
        std::function<void()> battle;
        std::function<void()> showInfo;
        std::function<void()> showRule;
    };

    explicit UIChooseLv(Handlers handlers);
    static UIChooseLv* createWithParam(Handlers handlers);

    void setUIType(UIType type);
    void setDataForHeroTrial(int battleId, bool isNext, int level, const std::string& picture, int stars, int tickets,
                             int sweepCount, const std::string& text);
    void setDataForTimeHole(int battleId, bool isNext, int level, const std::string& picture, int remaining, int limit,
                            const std::string& text);

private:
    /// The parts that both families show; false when the level cannot be shown, or when its drops cannot, and then the
    /// family's own parts keep what they showed.
    bool setCommon(UIType type, int battleId, bool isNext, int level, const std::string& picture,
                   const std::string& text);
    /// Empties the drops; false, leaving them empty, when either drop list is missing.
    bool setDrops(int battleId);
    void setStory(const std::string& text);
    void touchHeadCom(engine::TouchPhase phase, int heroId);
    void onExit() override;

    Handlers handlers_;
    engine::ScrollView* enemies_ = engine::ScrollView::create();
    engine::Node* foesFrame_ = nullptr;
    engine::Node* foesLabel_ = nullptr;
    engine::ScrollView* drops_ = find<engine::ScrollView>("ScrollView_2");
    engine::ScrollView* story_ = find<engine::ScrollView>("ScrollView_1");
    engine::Text* storyText_ = text("ScrollView_1/Word");
    std::vector<engine::ImageView*> pips_;
    engine::Weak<UIStageInfo_com> card_;
};
