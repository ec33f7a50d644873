// One hero on five pages, under its name, its numbers and its figure.
#pragma once

#include "screens/hero/HeroRules.h"
#include "screens/hero/detail/HeroProperties.h"
#include "screens/hero/detail/UIHeroInfo_com.h"
#include "ui/screen/View.h"

class MyParticleSystem;
class Role;
class UIHeroCard;

enum class HeroPage { Equipment, Properties, Skills, SpecialSkills, Card, Count };

class UIHeroInfo final : public View {
public:
    using Event = std::function<void()>;
    struct Handlers {
        Event stepUp, starUp, stepDetail, starDetail, feed, friendship, subProperty, card, previous, next;
        std::function<void(SkillKindIndex slot)> skill;
        std::function<void(int slot)> equipment;
        std::function<void(int itemId)> starItem;
        std::function<void(HeroPage left)> pageTurned;
    };

    explicit UIHeroInfo(Handlers handlers);

    /// For another hero than the last one, also starts the figure and the comparisons afresh.
    void update(const Hero& hero, const std::vector<HeroSkillInfo>& skills);
    using View::update;
    void doPage(HeroPage page);
    HeroPage page() const { return page_; }
    /// Hands the guide what its waiting step points at.
    void setOnActive();

    /// Of the swipe and the equipment cells.
    void lockUI() { locked_ = true; }
    void unLockUI() { locked_ = false; }
    bool isLocked() const { return locked_; }

    // ---- What follows a reply (UIHeroInfoEffects.cpp).

    void delayPlayHeroStarAnimation();
    void delayPlayHeroStepAnimation();
    void delayPlayHeroEquipAnimation();
    void playSkillUpAnimation(SkillKindIndex slot);
    void setReimburseCount(int small, int large) { refunds_ = {small, large}; }
    bool isHeroStarupUIOpen() const;
    bool isHeroStepupUIOpen() const;
    void closeStarUpUI();
    /// With the pieces that flew into the hero.
    void closeStepUpUI();

private:
    void initButtons();
    void reset(const Hero& hero);
    void setHeroProperty(const Hero& hero);
    /// Draws the property page on the next frame, once for all the changes of this one.
    void delayLoadHeroPerop();
    void setSkillInfo(const std::vector<HeroSkillInfo>& skills);
    void setRoleSpAnim();
    void tapFigure();
    void topTouchEnded(const engine::Touch& touch);
    Panel pageOf(HeroPage page) const { return panel(fmt::format("ScrollView_{}", static_cast<int>(page) + 1)); }

    // ---- The first page (UIHeroInfoItems.cpp).

    void initItems();
    void setEquipmentStatus(const Hero& hero);
    void setHeroStar(const Hero& hero);

    void playUpgrade(const char* effectFile, Event showPanel);
    void playHeroEquipAnimation();
    void removeFlyingPieces();
    void playTextPlusAnimation(const HeroPropertyList& before);
    void showStepUpUI();
    void showReimburse();

    struct StarSlot {
        UIItemComEX* cell;
        engine::ImageView* lackMark;
    };

    Handlers handlers_;
    int heroId_ = 0;
    HeroPage page_ = HeroPage::Equipment;
    bool locked_ = false;

    Panel items_ = pageOf(HeroPage::Equipment);
    std::array<UIEquipCom*, 6> equipment_{};
    std::array<StarSlot, 6> starItems_{};
    MyParticleSystem* stepGlow_ = nullptr;
    MyParticleSystem* starGlow_ = nullptr;
    std::map<SkillKindIndex, UIHeroInfo_com*> skillRows_;
    UIHeroCard* card_ = nullptr;
    Role* figure_ = nullptr;
    int figureTaps_ = 0;

    // What an upgrade is compared with.
    HeroPropertyList properties_, beforeChange_, beforePress_;
    int battlePower_ = 0;
    int previousBattlePower_ = 0;
    std::map<SkillKindIndex, bool> wasEnabled_;
    int newSkillId_ = 0;
    std::array<int, 2> refunds_{};
    engine::Node* flourish_; // takes the swipes over the whole page, and holds the floating texts
    engine::Weak<engine::Node> starUpPanel_, stepUpPanel_;
};
