// The layouts that only the town's screens use, and letting go of them.
#include "engine/render/Texture.h"
#include "ui/core/UIGlobalManager.h"
#include "ui/resources/LayoutCache.h"

#include <fmt/format.h>

namespace {

// One folder under GUI and the layout names in it, without the extension, which is added when the
// path is built.
struct LayoutFolder {
    const char* folder;
    // An initializer_list refers to its array without owning it. Here the array lives as long as
    // the static table; a row filled inside a function and kept for later would point at a dead
    // one.
    std::initializer_list<const char*> layouts;
};

// A name counts only together with its folder: HeroInfo stands under UI_HeroList, UI_HeroTalent
// and UI_StageInfo, which makes three separate paths. A layout that is not listed is not purged
// with the town's.
const LayoutFolder kTownLayouts[] = {
    {"UI_BagList",
     {"BagList", "HeroLvUp", "HeroLvUp_com", "HeroLvUp_Light", "ItemSell", "BuyCoin_Info1", "BuyCoin_Info2"}},
    {"UI_BuyCoin", {"BuyCoin"}},
    {"UI_Card", {"Card"}},
    {"UI_ChooseCharacter", {"ChooseCharacter"}},
    {"UI_Crusade", {"Crusade", "Crusade_com"}},
    {"UI_Daily",
     {"Daily", "DailyChievement", "DailyChievement_com", "DailyInfo_1", "DailyInfo_2", "DailyInfo_3", "DailyMission",
      "DailyMission_com", "DailyRewards", "DailyRewards_com1", "DailyRewards_com2", "DailyTitle", "DailyTitle_com"}},
    {"UI_EquipMagic", {"EquipMagic_1", "EquipMagic_2", "Page_1_com"}},
    {"UI_Formation", {"AddHero", "Buffer", "Buffer_com1", "Buffer_com2", "ChooseHero"}},
    {"UI_Friend",
     {"Friend", "FriendAdd", "FriendAdd_com", "FriendSearch", "FriendSearch_com", "Page1_com", "Page2_com",
      "Page2_com_Del", "Page3_com", "Page4_com"}},
    {"UI_GameSet", {"com", "Info_1", "Info_2", "Info_3", "PlayerSet"}},
    {"UI_HeroList",
     {"HeroEXPLVUP", "HeroEXPLVUP_com", "HeroInfo", "HeroInfo_com", "HeroList", "HeroList_com", "HeroList_com2",
      "ItemsDetail", "ItemsMix", "ItemsMix_Btn", "ItemsSearch", "ItemsSearch_com", "LVUpItemsList", "PropertySummon",
      "PropertySummon_com", "SKill_Light", "SortStone"}},
    {"UI_HeroListSummon", {"HeroList_Summon"}},
    {"UI_HeroSummon",
     {"HeroSummon", "HeroSummon_Anime", "HeroSummon_Anime_Page4", "HeroSummon_Box1", "HeroSummon_Box2",
      "HeroSummon_ItemGrid", "HeroSummon_Light", "HeroSummon_Turn"}},
    {"UI_HeroTalent", {"HeroInfo"}},
    {"UI_ItemInfomation", {"ItemInfomation"}},
    {"UI_LvUp", {"GameLvUp"}},
    {"UI_MagicCrystal", {"MagicCrystal"}},
    {"UI_Mail", {"Mail", "Page1_com", "Page2_com"}},
    {"UI_NomalMission", {"Mission", "Mission_com", "Mission_Info"}},
    {"UI_PVP",
     {"Page2_com", "PVP", "PVPPersonalInfo", "PVPReplay", "PVPRule", "PVPRule_com_1", "PVPRule_com_2",
      "PVPRule_com_3"}},
    {"UI_Rank", {"ArenaList", "ArenaList_com", "Rank", "Rank_com"}},
    {"UI_Rewards", {"Rewards", "Rewards_com", "Rewards_Info1", "Rewards_Info2", "Rewards_Info3"}},
    {"UI_ShopMall",
     {"Info", "Info_Daily", "SellItems", "SellItems_com", "Shop", "Shop_com", "ShopVille", "ShopVille_com", "VIP",
      "VIPInfo"}},
    {"UI_ShowGotItems", {"ShowGotItems"}},
    {"UI_SpecialStage", {"ChooseLv_1", "ChooseLv_2", "HeroTrial", "HeroTrial_com"}},
    {"UI_StageInfo", {"HeroInfo", "StageInfo", "Sweeper_1", "Sweeper_2"}},
    {"UI_StagePage",
     {"StagePage_Bg", "StagePage_1", "StagePage_2", "StagePage_3", "StagePage_4", "StagePage_5", "StagePage_Light",
      "AMT_Page1_com", "AMT"}},
};

} // namespace

void UIGlobalManager::clearMainmenuUILayoutCache()
{
    // Each pair makes one cache name: folder UI_BagList and layout HeroLvUp give
    // GUI/UI_BagList/HeroLvUp.ExportJson.
    for (const auto& [folder, layouts] : kTownLayouts)
        for (const char* layout : layouts)
            LayoutCache::getInstance()->purgebyName(fmt::format("GUI/{}/{}.ExportJson", folder, layout));
    // Has to follow the loop: a texture that a cached layout still held would not count as unused
    // and would stay in memory.
    engine::TextureCache::instance().removeUnused();
}
