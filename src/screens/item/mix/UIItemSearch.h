// An item and the list of battles that drop it.
#pragma once

#include "data/rules/LevelType.h"
#include "screens/item/mix/ItemsMix_Btn.h"

/// One battle of the list.
class UIItemSearch_com final : public View {
public:
    struct Stage {
        int entry;    // of the item's drop record
        int layoutId; // the chapter's stage difficulty layout
        SelectBattleType battle;
        bool showsDifficulty;
        bool open;
        int stars;
        int plays;     // today
        int mostPlays; // 0 for no limit
    };
    using Go = std::function<void(const Stage& stage)>;

    UIItemSearch_com(const Stage& stage, const Go& go);

private:
    void readTable(const Stage& stage);
    void showEnemy(int npcLayout, bool open);
    void onGoBtn() const;

    Stage stage_;
    Go go_;
};

class UIItemSearch final : public View {
public:
    struct Finding {
        int itemId = 0;
        std::string name{};
        std::string count{};
        std::vector<UIItemSearch_com::Stage> stages{};
        std::string otherSource{}; // told when there are no stages
    };
    struct Handlers {
        UIItemSearch_com::Go go;
        std::function<void(int itemId)> trail;
        std::function<void()> back;
    };

    UIItemSearch(const ItemMixBtnProtocol& owner, Handlers handlers);

    void readTable(const Finding& finding, bool withTrail);

private:
    void listStages(engine::ScrollView* list, const std::vector<UIItemSearch_com::Stage>& stages);
    /// To the furthest open battle, whose row is found by its place in the drop record.
    static void jumpToNowStage(engine::ScrollView* list, const std::vector<UIItemSearch_com::Stage>& stages);

    UIItemSearch_com::Go go_;
    ItemsMix_Btn* trail_;
};
