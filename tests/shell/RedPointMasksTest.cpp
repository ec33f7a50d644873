// Which data events reach which screens: the red-point masks that the controllers listen with.
#include "screens/campaign/special/CUISpecialDifficulty.h"
#include "screens/campaign/stage/CUIStageInfo.h"
#include "screens/hero/detail/CUIHeroInfo.h"
#include "screens/hero/list/CUIHeroList.h"
#include "screens/hero/summon/CUIHeroSummon.h"
#include "screens/hero/summon/CUIHeroSummonBox.h"
#include "screens/hero/summon/CUILotteryGetHero.h"
#include "screens/item/bag/CUIBagList.h"
#include "screens/item/bag/CUIItemSell.h"
#include "screens/item/detail/CUIItemDetail.h"
#include "screens/item/magic/CUIEquipMagic1.h"
#include "screens/item/magic/CUIEquipMagic2.h"
#include "screens/item/rune/CUIRuneStoneCompose.h"
#include "screens/missions/daily/CUIDaily.h"
#include "screens/missions/daily/CUIRewards.h"
#include "screens/shop/exchange/CUIBuyGameMoney.h"
#include "screens/shop/market/CUIMarket.h"
#include "screens/shop/mine/CUIMagicMine.h"
#include "screens/shop/shops/CUIShopSystem.h"
#include "screens/social/chat/CUIChat.h"
#include "screens/social/friend/CUIFriend.h"
#include "screens/social/mail/CUIMail.h"
#include "screens/social/rename/CUIRename.h"
#include "screens/social/ticker/CUITalkMessage.h"
#include "shell/hud/CUIInfoBar.h"
#include "shell/hud/CUIMainButtons.h"
#include "shell/hud/CUIMainUI.h"
#include "shell/settings/CUIGameSet.h"
#include "shell/settings/CUISelectLanguage.h"
#include "tests/ui/PackedUi.h"
#include "ui/dialogs/CUIItemInfomation.h"
#include "ui/dialogs/CUITip.h"

using namespace uicontroler;

namespace {

using RedPointMasks = PackedUi;

// Gives every controller class one common function type, so that the table below can hold
// unrelated classes as plain function pointers. The pointer is implicitly converted to ViewOwner*,
// so a class that is not a ViewOwner does not compile here.
template <class Controller>
ViewOwner* controller()
{
    // Runs when the loop calls make(), not when the table is built, so the controllers are asked
    // for one after another inside the test body.
    return Controller::getInstance();
}

// A mask is the sum of the bits named below. 95 is 1 + 2 + 4 + 8 + 16 + 64, all but the chat
// actions; 11 is 1 + 2 + 8; 6 is 2 + 4; 0 hears none of them. The masks are compared for equality,
// so a bit too many fails just as a missing one does.
TEST_F(RedPointMasks, EachScreenHearsTheDataEventsThatCanChangeItsMarks)
{
    // Player 1, hero 2, bag 4, counters and flags 8, friends 16, chat actions 32, market 64.
    const std::pair<ViewOwner* (*)(), int> masks[] = {
        {controller<CUIMainButton1>, 95},
        {controller<CUIMainButton2>, 95},
        {controller<CUIMainUI>, 11},
        {controller<CUIDaily>, 11},
        {controller<CUITalkMessage>, 32},
        {controller<CUIInfoBar>, 1},
        {controller<CUIMarket>, 64},
        {controller<CUIFriend>, 16},
        {controller<CUIHeroTrialDifficulty>, 8},
        {controller<CUITimeHoleDifficulty>, 8},
        {controller<CUIEquipMagic1>, 6},
        {controller<CUIEquipMagic2>, 6},
        {controller<CUIBagList>, 4},
        {controller<CUIHeroSummonBox>, 4},
        {controller<CUIItemSell>, 4},
        {controller<CUIHeroInfo>, 3},
        {controller<CUIItemDetail>, 3},
        {controller<CUIBuyGameMoney>, 1},
        {controller<CUIBuyGameMoneyOtherInfo>, 1},
        {controller<CUIGameSet>, 1},
        {controller<CUIHeroSummon>, 1},
        {controller<CUILotteryGetHero>, 1},
        {controller<CUIMagicMine>, 1},
        {controller<CUIRename>, 1},
        {controller<CUIRewards>, 1},
        {controller<CUIRuneStoneCompose>, 1},
        {controller<CUISelectLanguage>, 1},
        {controller<CUIShopSystem>, 1},
        {controller<CUIStageInfo>, 1},
        {controller<CUIChat>, 0},
        {controller<CUIItemInfomation>, 0},
        {controller<CUITip>, 0},
        {controller<CUIHeroList>, 0},
        {controller<CUIMail>, 0},
    };
    // A wrong row does not end the loop, so one run reports every mask that differs.
    for (const auto& [make, mask] : masks) {
        const ViewOwner* owner = make();
        // The screen's number is printed because a function pointer would not tell which row
        // failed.
        EXPECT_EQ(static_cast<int>(owner->redPointMask()), mask) << static_cast<int>(owner->screen());
    }
}

} // namespace
