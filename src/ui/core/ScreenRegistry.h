// The port through which the framework reaches the screens above it. Each area fills it in from one function.
#pragma once

#include "ui/core/ViewOwner.h"

#include <functional>
#include <map>

/// What the "go" button of an event record can open.
enum class UIIndex {
    Events = 2,
    HeroList = 3,
    Bag = 4,
    Friends = 5,
    Daily = 6,
    MarketPage0 = 7,
    Rank = 9,
    Shop1 = 10,
    Shop3 = 11,
    Crusade = 12,
    EquipMagic = 13,
    HeroTrial = 14,
    Arena = 17,
    TimeHole = 18,
    Shop2 = 19,
    HeroSummon = 20,
    Mail = 21,
    Campaign = 22,
    EventCode1 = 23,
    EventCode2 = 24,
    MarketEntry62 = 25,
    MarketPage1 = 26,
    Shop5 = 27,
    Turntable = 28,
    Settings = 29,
    HeroTalent = 30,
};

class ScreenRegistry {
public:
    /// What the framework asks of one particular screen or scene. Each does nothing until its area sets it.
    struct Hooks {
        /// `CUIHeroInfo`: take the hero and build the view ahead of time.
        std::function<void(int heroId)> preloadHeroInfo = [](int) {};
        /// `CUIHeroSummon::setMainSceneRedPointVisible`.
        std::function<void(bool visible)> showSummonMark = [](bool) {};
        /// `CUIStageInfo::openToSpecialPage`.
        std::function<void(int page)> openStageInfoPage = [](int) {};
        /// `CUIBuyGameMoney::openUI`.
        std::function<void()> openGameMoneyExchange = [] {};
        /// `CUIMarket::checkShowWeekGift`: true when it shows an offer.
        std::function<bool(int condition)> showWeekGift = [](int) { return false; };
        /// `CUIVipInfo::openUI`.
        std::function<void(int expBefore, int gained)> showVipGain = [](int, int) {};
        /// `CUIMainUI::setVipPntVisible`.
        std::function<void(bool shown)> showVipMark = [](bool) {};
        /// `CUIMainButton2::checkNewbieGuideAndSetOnActive`.
        std::function<void()> guideOnSecondBar = [] {};
        /// `CUIChat::onChangeScene`.
        std::function<void()> chatChangesScene = [] {};
        /// `BattleSceneManager::loadSpineByID`.
        std::function<void(engine::Node* parent, int skeletonId)> loadBattleBackground = [](engine::Node*, int) {};
        /// `CUICrusade::updateCrusadeWaveEnemyData`.
        std::function<void(int wave)> updateCrusadeWaveEnemyData = [](int) {};
    };

    static ScreenRegistry& instance();

    /// Lets the framework make these controllers by their screen numbers.
    template <class... Controllers>
    void add()
    {
        ((controllers_[Controllers::kScreen] = []() -> uicontroler::ViewOwner* { return Controllers::getInstance(); }),
         ...);
    }
    void addOpener(UIIndex index, std::function<void()> open) { openers_[index] = std::move(open); }
    Hooks& hooks() { return hooks_; }
    void clear() { *this = {}; }

    /// The controller of a screen, made if need be; null when no area has added it or it is of another kind.
    template <class Kind = uicontroler::ViewOwner>
    Kind* controller(eUIName name) const
    {
        return dynamic_cast<Kind*>(make(name));
    }
    /// Whether a screen has something new to show; false for one that no area has added.
    bool hasNews(eUIName name) const;
    /// False for an index that opens nothing.
    bool open(int index) const;

private:
    uicontroler::ViewOwner* make(eUIName name) const;

    std::map<eUIName, uicontroler::ViewOwner* (*)()> controllers_;
    std::map<UIIndex, std::function<void()>> openers_;
    Hooks hooks_;
};
