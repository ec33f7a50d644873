// The hero with its figure and talent, the drawn talent beside it, the draw price and the strip of all heroes.
#pragma once

#include "ui/screen/View.h"

class UISkillCom;

class UIHeroTalent final : public View {
public:
    struct Handlers {
        std::function<void(int heroId)> exchange;
        std::function<void()> refresh;
        std::function<int(int heroId)> star;
        std::function<int(int heroId)> step;
        std::function<int(int skillId)> baseValue;
        std::function<void(int heroId)> touchHero;
    };

    explicit UIHeroTalent(Handlers handlers);

    /// With `replaceRole` the figure shown goes once the new one is there.
    void resetHeroID(int heroId, int level, int step, int talentSkillId, bool replaceRole);
    void setHaveSkillInfo(int skillId);
    void setChangeSkillInfo(int skillId, int level);
    void setRealMoney(int crystals);
    void setHeroLv(int level);
    void setHeroStep(int step);
    void setHeroJob(int heroId);
    void setHeroName(const std::string& name);
    /// The figure comes on the next frame; with `replace` the one shown goes once the new one is there.
    void setHeroSpine(bool replace);
    void setAllHeros(std::vector<int> heroIds);

private:
    void setHeroID(int heroId);
    std::string describe(int skillId) const;
    void delayLoadRoleTimer();
    void initCom();
    void scrollEvent();

    Handlers handlers_;
    UISkillCom* held_;
    UISkillCom* drawn_;
    engine::ScrollView* strip_;
    int heroId_ = 0;
    std::string changeSkillString_;
    int drawnSkillId_ = 0;
    int drawnSkillLevel_ = 0;
    bool replaceRole_ = false;
    std::vector<int> heroIds_;
    bool listChanged_ = false;
    float lastScrollX_ = 0;
};
