/*
 * Holds one constant table that says, for each screen number in it, which holder node the view
 * goes under, its z there and which clean-ups take the view away. UIGlobalManager looks up a row
 * by name when a view is registered without a layer of its own, and walks the whole table to
 * destroy views or dismiss controllers. A screen without a row is passed over by all of these.
 * Nothing here changes at run time, so rows are handed out as plain pointers and spans.
 */
#include "ui/core/ScreenTable.h"

#include <algorithm>

namespace {

using enum eUIName;
using enum ViewRemoval;

// Global views hang under a node that outlives scene changes, the others under the holder of one
// scene, so equal z values in the two layers do not compete.
constexpr auto kGlobal = eUIGlobalNodeType::Global;
constexpr auto kScene = eUIGlobalNodeType::CurrentScene;

// These z values rank views under the same holder, with the HUD over pages and under popups. With
// HeroList at 1, MainButton1 at 2 and ItemDetail at 32, the buttons stay on top of the list and
// the detail covers both.
constexpr int kPage = 1;
constexpr int kHud = 2;
constexpr int kPopup = 32;
// One above kPopup, so that VipInfo at 33 lies over Vip at 32 whichever of them was added first.
constexpr int kUpperPopup = 33;

// Rows marked Both lose their view in either clean-up, before a scene change and with the town;
// WithTownOnly and BeforeBattleOnly rows in just one of them; Never rows in neither. So MainUI is
// left alone by both, HeroList by destroyUIBeforeChangeScene and HeroCard by
// destroyMainMenuSceneUI. Row order is also the order in which views are destroyed and controllers
// dismissed.
constexpr ScreenRow kScreens[] = {
    {ShowMessage, kGlobal, 37, Never},
    {MessageBox, kGlobal, 36, Never},
    {TalkMessage, kGlobal, 30, Never},
    {MenuSceneUIBack, kScene, 0, Both},
    {HeroList, kScene, kPage, WithTownOnly},
    {HeroInfo, kScene, kPage, WithTownOnly},
    {ItemDetail, kScene, kPopup, Both},
    {ItemsMix, kScene, kPopup, Both},
    {ItemSearch, kScene, kPopup, Both},
    {ItemSell, kScene, kPopup, Both},
    {StagePageBg, kScene, kPage, WithTownOnly},
    {StageInfo, kScene, kPage, WithTownOnly},
    {Formation, kScene, kPage, WithTownOnly},
    {BagList, kScene, kPage, Never},
    {HeroLvUp, kScene, kPage, Both},
    {StoryTalk, kGlobal, 34, Never},
    {MainButton1, kScene, kHud, Never},
    {MainButton2, kScene, kHud, Never},
    {Chat, kGlobal, 31, Never},
    {HeroTrial, kScene, kPage, Both},
    {TimeHole, kScene, kPage, Both},
    {HeroTrialDifficulty, kScene, kPage, Both},
    {TimeHoleDifficulty, kScene, kPage, Both},
    {Daily, kScene, kPage, Both},
    {EquipMagic1, kScene, kPage, Both},
    {EquipMagic2, kScene, kPage, Both},
    {EquipMagicSelectHero, kScene, kPopup, Both},
    {Friend, kScene, kPage, WithTownOnly},
    {ShopSystem, kScene, kPage, Both},
    {Rewards, kScene, kPage, WithTownOnly},
    {Vip, kScene, kPopup, Both},
    {VipInfo, kScene, kUpperPopup, Both},
    {HeroSummon, kScene, kPage, Both},
    {HeroSummonBox, kScene, kUpperPopup, Both},
    {PVP, kScene, kPage, WithTownOnly},
    {Mail, kScene, kPage, Both},
    {BuyGameMoney, kScene, kPopup, Both},
    {BuyGameMoneyOtherInfo, kScene, kUpperPopup, Both},
    {MagicMine, kScene, kPage, Both},
    {GameSet, kScene, kPage, Both},
    {MainUI, kScene, kHud, Never},
    {HeroList_Summon, kScene, kUpperPopup, Both},
    {LoadingPage, kGlobal, 40, Never},
    {InfoBar, kScene, kHud, Never},
    {Sweeper, kScene, kPopup, WithTownOnly},
    {BattleTalk, kGlobal, 34, Both},
    {Turntable, kScene, kUpperPopup, Both},
    {MagicBookSummon, kScene, kPage, Both},
    {FriendAdd, kScene, kUpperPopup, Both},
    {FriendSearch, kScene, kUpperPopup, Both},
    {NewbieGuide, kScene, 38, Never},
    {SkillInfoCom, kScene, kPopup, Both},
    {ShowReward, kScene, kUpperPopup, Never},
    {ChooseCharacter, kGlobal, 1, Both},
    {BuffInfo, kScene, kPopup, Both},
    {Market, kScene, kPage, Both},
    {MarketInfo, kScene, kUpperPopup, Both},
    {HeroTalent, kScene, kPage, Both},
    {LotteryGetHero, kScene, kUpperPopup, Both},
    {AlmostTrue, kScene, kUpperPopup, Both},
    {ArenaList, kScene, kUpperPopup, Both},
    {Rank, kScene, kPage, Both},
    {RankMainUI, kScene, kPage, Both},
    {Crusade, kScene, kPage, Both},
    {RuneStoneEquip, kScene, kPage, Both},
    {RuneStoneCompose, kScene, kPage, Both},
    {SellItem, kScene, kUpperPopup, Never},
    {SelectCountPage, kScene, kPopup, Both},
    {Hero_SubProperty, kScene, kPage, Both},
    {ShowGotItems, kScene, kPopup, Both},
    {HeroCard, kScene, kUpperPopup, BeforeBattleOnly},
    {HeroList_PropSummon, kScene, kPopup, Both},
    {TeamLvUp, kScene, kUpperPopup, Never},
    {ItemInfomation, kScene, 35, Both},
    {HeroExpLvUp, kScene, kUpperPopup, Both},
    {Rename, kScene, kPopup, Never},
    {Tip, kGlobal, 10000, BeforeBattleOnly},
    {TouchBlock, kGlobal, 41, Never},
    {SelectAccount, kScene, kPage, Both},
    {Event, kScene, kPopup, Both},
    {Notice, kScene, kUpperPopup, Both},
    {NoticeInfo, kGlobal, 33, Both},
    {WebPage, kScene, kPopup, Both},
    {EnterEventCode, kScene, kPopup, Both},
    {SelectButtonList, kScene, kPage, Both},
    {EventInfo, kScene, kPopup, Both},
    {EventPoster, kScene, kUpperPopup, Both},
    {HeroInfo_StepList, kScene, kPopup, Both},
    {Guild_MainUI_2, kScene, kPage, Both},
    {GuildBuild, kScene, kPopup, Both},
    {GuildSet_Officer, kScene, kUpperPopup, Both},
    {GuildInfo, kScene, kUpperPopup, Both},
    {Guild_Search, kScene, kPopup, Both},
    {Guild_Suggest, kScene, kPopup, Both},
    {Guild_SetCondition, kScene, kPopup, Both},
    {Guild_SetShop, kScene, kPage, Both},
    {Guild_Main, kScene, kPage, Both},
    {Guild_Member, kScene, kPage, Both},
    {Guild_SelectMember, kScene, kPage, Both},
    {GuildSet_MainUI, kScene, kPage, Both},
    {Guild_LeaderWord, kScene, kPopup, Both},
    {Guild_DeleteMember, kScene, kPopup, Both},
    {PlayerInfomation, kScene, kPopup, Both},
    {HeroSpotlight, kScene, kPage, Both},
    {Rule, kScene, kPopup, Both},
    {GuildBoss, kScene, kPage, Both},
    {InvestGem, kScene, kPage, Both},
    {ChooseLv, kScene, kPage, Both},
    {SelectLv, kScene, kUpperPopup, Both},
    {Info, kScene, kPopup, Both},
    {CommonInfo, kScene, kPopup, Both},
    {Star_Info, kScene, kPopup, Both},
    {PVPRewardDetail, kScene, kUpperPopup, Both},
    {Community, kScene, kPage, Both},
    {GuildLevelUp, kScene, kPopup, Both},
    {ShowGuildLvUp, kScene, kUpperPopup, Both},
    {Guild_Explore, kScene, kPage, WithTownOnly},
    {Guild_ExploreMap, kScene, kPage, WithTownOnly},
    {HeroInfo_Evolution, kScene, kUpperPopup, Never},
    {StepUp, kScene, kUpperPopup, Never},
    {PVPDescription, kScene, kPopup, Never},
    {PVPRecordList, kScene, kPopup, Never},
    {ShopInfo, kScene, 200, Never},
    {TextInfomation, kScene, 36, Never},
    {SelectLanguage, kScene, kPopup, Never},
    {GuildBossRule, kScene, kUpperPopup, Never},
};

} // namespace

std::span<const ScreenRow> screenTable()
{
    return kScreens;
}

// Null for a name without a row, which a caller has to check before reading the layer or z.
const ScreenRow* findScreenRow(eUIName name)
{
    // A linear search that stops at the first match: a second row for a name would be ignored
    // here, yet its removal rule would still count in a walk of the table.
    const auto* row = std::ranges::find(kScreens, name, &ScreenRow::name);
    return row != std::end(kScreens) ? row : nullptr;
}
