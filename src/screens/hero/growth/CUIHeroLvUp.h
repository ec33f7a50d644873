// The screen that the bag opens for an experience item: every hero as a row, fed one item a tap or many a press.
#pragma once

#include "ui/screen/Screen.h"

class UIHeroLvUp;

namespace uicontroler {

class CUIHeroLvUp final : public Screen<CUIHeroLvUp, UIHeroLvUp, eUIName::HeroLvUp, FullMiddleLayerCUI> {
public:
    /// A hero as it was when the screen opened; the rows predict from it.
    struct HeroRecord {
        int heroId;
        int exp;
        int level;
    };
    struct HeroUses {
        int heroId;
        int count;
    };

    CUIHeroLvUp();

    bool OpenUI(int itemId);
    void reloadUIData() override { UpdateInfo(); }
    void UpdateInfo();
    /// Sends the open batch.
    void notifyCloseUI() override;

    int GetHeroLevelByID(int heroId) const;
    float GetHeroEXPPercentByID(int heroId) const;
    int GetHeroGridKindByID(int heroId) const;
    int GetHeroStarCountByID(int heroId) const;
    /// One item on the hero: false when refused.
    bool onUseItem(int heroId);

private:
    engine::Node* makeView() override;
    std::vector<int> getHeroID();
    const HeroRecord* snapshotOf(int heroId) const;
    int usesOf(int heroId) const;
    bool EXPUseCheck(int heroId);
    /// Sends the open batch when the model allows it, in the smaller number that it may ask for.
    void sendBatch();

    int itemId_ = 0;
    int countAtOpen_ = 0;
    std::vector<HeroRecord> snapshots_;
    std::vector<HeroUses> uses_;
    HeroUses batch_{0, 0};
};

} // namespace uicontroler
