/*
 * Runs the popup for one draw type at a time and turns box replies into items and a show. openUI
 * stores the type, the view fills one of its two layouts from it, and a timer that ticks once a
 * second keeps the free-draw caption current for Normal and Special. A tap on a draw button checks
 * free draws, tickets, VIP level and money here before a request goes out. The reply comes back
 * through recieveSummonResult, which books the draw on the player, adds the items, closes the
 * popup and hands the finished cards to CUIMagicBookSummon.
 */
#include "screens/hero/summon/CUIHeroSummonBox.h"

#include "data/player/Player.h"
#include "data/rules/CommonValue.h"
#include "data/tables/Tables.h"
#include "engine/base/Random.h"
#include "screens/hero/list/CUIHeroList.h"
#include "screens/hero/summon/CUIMagicBookSummon.h"
#include "screens/hero/summon/PrizeTip.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/frames/HeroFrames.h"
#include "session/requests/HeroRequests.h"
#include "session/requests/MissionRequests.h"
#include "ui/common/Prompts.h"
#include "ui/screen/Toast.h"
#include "ui/screen/View.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIHeadCom.h"
#include "ui/widgets/UIItemCom.h"

using namespace summon;

namespace {

enum class Word {
    Crest = 511,
    NormalTitle = 601,
    SpecialTitle = 602,
    VipTitle = 603,
    CountDown = 606,
    Free = 605,
    FreeAgain = 609,
    NoneToday = 610,
    Once = 611,
    WithTicket = 616,
    TenTimes = 612,
    NormalHint = 618,
    SpecialHint = 619,
    VipHeroOf = 622,
    VipOnce = 623,
    VipOffer = 624,
    VipFrom = 621,
    FirstCrystalDraw = 631,
    SureHeroIn = 40048,
};

// Rows of the HeroSummonBox table with this kind fill the VIP layout: the first one is the focus
// hero and the next five go to the showcase cells.
constexpr int kShowcaseKind = 11;
constexpr int kShowcaseCells = 5;
// Guide steps on which a free normal or a free special draw is reported back as done, see
// recieveSummonResult.
constexpr int kFreeNormalStep = 642, kFreeSpecialStep = 643;

// True only when the item exists, is a hero card and its value is the id of an existing hero.
// After a true result both table lookups can be dereferenced without another null check, as
// setVIPFocusDataByItemID does.
bool isHeroCardWithHero(int itemId)
{
    const auto* item = TABLES::Item::find(itemId);
    return item && item->kind == TABLES::ItemKind::HeroCard && TABLES::Hero::find(item->value);
}

} // namespace

// Holds two layouts in one view: the root serves Normal and Special, and second_, loaded as its
// child, serves VIP. setInfo shows one and hides the other, so the setters below must match the
// type that was set last.
class UIHeroSummonBox final : public View {
public:
    struct Handlers {
        std::function<void()> one;
        std::function<void()> ten;
        std::function<void()> close;
    };
    using ESummonType = uicontroler::CUIHeroSummonBox::ESummonType;

    // Wires both layouts once, whatever type is opened first. The ten-draw handler is tied to the
    // first layout alone, because the VIP layout offers single draws only.
    explicit UIHeroSummonBox(const Handlers& handlers) : View("GUI/UI_HeroSummon/HeroSummon_Box1.ExportJson")
    {
        blockTouches();
        second_ = Panel::load("GUI/UI_HeroSummon/HeroSummon_Box2.ExportJson", this);
        loadPictures({"UI_000_049_1", "Frame_100", "Frame_101", "Frame_037_2_1", "Frame_037_2_2", "UI_036_002_1",
                      "UI_036_002_2", "UI_000_159", "UI_030_015", "Frame_101_0"});
        onTap(button("Button_038"), handlers.close);
        onTap(button("FrameBtn_054_1"), handlers.one);
        onTap(button("FrameBtn_054_2"), handlers.ten);
        setCaptions({{"Word_7", Word::TenTimes}, {"Word_2_0", Word::Crest}});
        bonus_ = addAt(find("ItemGrid"), UIItemCom::create(), {0, 0});
        showTipOnLongPress(bonus_, root());

        second_.loadPictures(
            {"UI_000_049_1", "Frame_100", "Frame_101_1", "Frame_101_2", "Frame_037_2", "UI_036_001", "UI_036_008"});
        second_.onTap(second_.button("Button_038"), handlers.close);
        second_.onTap(second_.button("FrameBtn_054"), handlers.one);
        second_.setCaptions({{"Word_1", Word::VipTitle},
                             {"Word_2", Word::VipOnce},
                             {"Word_4", Word::VipOffer},
                             {"Word_5", Word::VipHeroOf}});
        focus_ = addAt(second_.find("ItemGrid"), UIHeadCom::create(), {0, 0});
        showTipOnLongPress(focus_, second_.root());
        // The layout numbers its cells from 1 and showcase_ counts from 0, so ItemGrid_1 belongs
        // to showcase_[0]. The cells start hidden, and one without a table row stays that way.
        for (int n = 1; n <= kShowcaseCells; ++n) {
            second_.setShown(grid(n), false);
            showcase_[n - 1] = addAt(second_.find(grid(n)), UIItemCom::create(), {0, 0});
            showTipOnLongPress(showcase_[n - 1], second_.root());
        }
        // Has to come after focus_ and the showcase cells are created, since it writes into them.
        // Once is enough, as the rows do not depend on the draw type.
        setVIPIconData();
    }

    // Must run before the count-down setters: it stores the type they read and writes the plain
    // one-draw price, which they then replace when the draw is free. For VIP only the layout is
    // switched, and setSecretTicketNumber fills in the price.
    void setInfo(ESummonType type)
    {
        type_ = type;
        const bool vip = type == ESummonType::VIP;
        root()->setVisible(!vip);
        root()->setTouchEnabled(!vip);
        second_.root()->setVisible(vip);
        second_.root()->setTouchEnabled(vip);
        if (vip)
            return;
        const bool normal = type == ESummonType::Normal;
        setWord("Word_1", normal ? Word::NormalTitle : Word::SpecialTitle);
        setPicture("UI_026_019", normal ? "UI_026_019.pkm" : "UI_026_020.pkm");
        setWord("Word_3", normal ? Word::NormalHint : Word::SpecialHint);
        for (const char* icon : {"UI_036_002_1", "UI_036_002_2"})
            setPicture(icon, normal ? "UI_036_002.pkm" : "UI_036_001.pkm");
        setText("Word_4", priceOf(normal ? kBronzeOnePriceValue : kGoldenOnePriceValue));
        setText("Word_6", priceOf(normal ? kBronzeTenPriceValue : kGoldenTenPriceValue));
        const int bonus = GetCommonValueValueByTableID(normal ? kBronzeBonusValue : kGoldenBonusValue);
        bonus_->setByItemID(bonus);
        bonus_->setTag(bonus);
        const auto* item = TABLES::Item::find(bonus);
        setText("Word_3_0", item ? ToWordString(item->nameWord) : "");
    }

    // Takes the seconds left. With 5 left the caption shows the time, the price and the "once"
    // label; at 0 or below the time line is hidden and the free wording takes the place of price
    // and label.
    void setFreeCommonSummonCD(std::int64_t remaining)
    {
        const bool cooling = remaining > 0;
        setShown("Word_2", cooling);
        if (cooling)
            setText("Word_2", ConvertSecondToHHMMSS(remaining) + " " + ToWordString(Word::CountDown));
        if (cooling)
            setText("Word_4", priceOf(type_ == ESummonType::Normal ? kBronzeOnePriceValue : kGoldenOnePriceValue));
        else
            setWord("Word_4", Word::FreeAgain);
        setWord("Word_5", cooling ? Word::Once : Word::Free);
    }

    // Used for Normal alone, which is why the bronze price is fixed here. Word_2 is shown
    // explicitly because setFreeCommonSummonCD may have hidden it before.
    void setRunOutCommonSummonTime()
    {
        setShown("Word_2", true);
        setWord("Word_2", Word::NoneToday);
        setText("Word_4", priceOf(kBronzeOnePriceValue));
        setWord("Word_5", Word::Once);
    }

    void setLotteryHint(bool picture, bool text, const std::string& hint)
    {
        setShown("UI_030_015", picture);
        setShown("Word_8", text);
        setText("Word_8", hint);
    }

    // One ticket is enough to switch the whole price row: the crystal picture gives way to the
    // ticket picture, and the number becomes the tickets held instead of the crystal price.
    void setSecretTicketNumber(int tickets)
    {
        const bool ticket = tickets >= 1;
        second_.setShown("UI_036_001", !ticket);
        second_.setShown("UI_036_008", ticket);
        second_.setText("Word_6", ticket ? times(tickets) : priceOf(kSecretPriceValue));
        second_.setWord("Word_7", ticket ? Word::WithTicket : Word::Once);
    }

private:
    static std::string grid(int n) { return fmt::format("ItemGrid_{}", n); }

    void setVIPIconData()
    {
        int slot = 0;
        // The order of the table rows decides the places. The slot advances for each matching row,
        // even one that is then refused, so a bad row leaves its own place empty and does not
        // shift the others.
        for (const auto& entry : TABLES::HeroSummonBox::all())
            if (entry.kind == kShowcaseKind)
                setVIPFocusDataByItemID(slot++, entry.item);
    }

    void setVIPFocusDataByItemID(int slot, int itemId)
    {
        // Slot 0 is the focus hero and slots 1 to 5 are the cells, so slot 5 writes showcase_[4],
        // the last one. A sixth cell row would run past the array and is dropped here, as is an
        // unknown item.
        if (!TABLES::Item::find(itemId) || slot > kShowcaseCells)
            return;
        if (slot == 0) {
            if (!isHeroCardWithHero(itemId))
                return;
            const int heroId = TABLES::Item::find(itemId)->value;
            // A hero without a row in the star table is drawn with 0 stars.
            const auto* stars = TABLES::HeroStar::find(heroId);
            focus_->setHeadAndStepLvByHeroID(heroId, 1, stars ? stars->initialStar : 0);
            focus_->setTag(itemId);
            focus_->setVisible(true);
            second_.setWord("Word_3", TABLES::Hero::find(heroId)->nameWord);
            return;
        }
        showcase_[slot - 1]->setByItemID(itemId);
        showcase_[slot - 1]->setTag(itemId);
        second_.setShown(grid(slot), true);
    }

    Panel second_;
    ESummonType type_ = ESummonType::Normal;
    UIItemCom* bonus_ = nullptr;
    UIHeadCom* focus_ = nullptr;
    std::array<UIItemCom*, kShowcaseCells> showcase_{};
};

namespace uicontroler {

void requestHeroBox(EHeroBoxType kind)
{
    SEND_COMMAND(RequestHeroBox, kind);
}

int secretSummonVipLevel()
{
    const auto rows = TABLES::VIP::all();
    const auto first = std::ranges::find_if(rows, [](const auto& row) { return row.allowsVipSummon != 0; });
    // The index of the row is the level. If the first row that allows the draw is the fourth, the
    // result is 3; if none of four rows allows it, the result is also 3, the last row.
    return static_cast<int>(first == rows.end() ? rows.size() - 1 : first - rows.begin());
}

CUIHeroSummonBox::CUIHeroSummonBox()
{
    setRedPointMask(RedPoint::Bag);
}

// The type is stored before the base class opens the screen, because reloadUIData chooses layout,
// prices and hints by it.
bool CUIHeroSummonBox::openUI(ESummonType type)
{
    type_ = type;
    return Screen::openUI();
}

engine::Node* CUIHeroSummonBox::makeView()
{
    return engine::make<UIHeroSummonBox>(UIHeroSummonBox::Handlers{
        .one = [this] { touchOneSummonBtn(); },
        .ten = [this] { touchTenSummonBtn(); },
        .close = [this] { touchCloseBtn(); },
    });
}

// setInfo goes first so that updateFreeSummonCD can overwrite the plain price with the free
// wording. VIP returns early: it has no free draw, and so needs neither the hint nor the timer.
void CUIHeroSummonBox::reloadUIData()
{
    view()->setInfo(type_);
    updateFreeSummonCD();
    if (type_ == ESummonType::VIP) {
        takeChange(PlayerDataKind::Bag);
        return view()->setSecretTicketNumber(bagCount(kSecretTicketItem));
    }
    const Player& player = GameObjs::player();
    // The hint waits until the newbie guide is done. The flag turns true once the first paid
    // golden single draw has been made; before that the first-draw hint shows. Afterwards the text
    // counts down: with a guarantee every 10 draws and 3 counted so far, it says 7.
    if (type_ == ESummonType::Special && player.GetNewbieGuideStep() == kNewbieGuideDone) {
        if (!player.getHeroBoxLotteryIsFirstDiaLottery())
            view()->setLotteryHint(true, true, ToWordString(Word::FirstCrystalDraw));
        else
            view()->setLotteryHint(
                false, true,
                composeUIWord(Word::SureHeroIn, GetCommonValueValueByTableID(kDrawsPerGuaranteeValue) -
                                                    GameObjs::getCrystalLotteryCount()));
    } else {
        // Clears the hint explicitly, so that one set for a Special draw cannot remain when the
        // same view is filled for another type.
        view()->setLotteryHint(false, false, "");
    }
    // The name is the handle by which stopUIActions cancels this timer, so both places must spell
    // it alike.
    timers().every("updateFreeSummonCD", 1, [this] { updateFreeSummonCD(); });
}

// Only the VIP layout shows something from the bag. The tests stop at the first false one, so the
// bag change is not taken when the type is another or there is no view.
void CUIHeroSummonBox::setRefresh()
{
    if (type_ == ESummonType::VIP && view() && takeChange(PlayerDataKind::Bag))
        view()->setSecretTicketNumber(bagCount(kSecretTicketItem));
}

// Also called from recieveSummonResult when the popup may not be open, hence the check for a view.
void CUIHeroSummonBox::closeUI()
{
    if (view())
        view()->setVisible(false);
    stopUIActions();
    Screen::closeUI();
}

void CUIHeroSummonBox::stopUIActions()
{
    timers().cancel("updateFreeSummonCD");
}

// Without a view it only cancels the timer. With a hidden view it cancels the timer too, but still
// fills the captions this one last time. For Normal, having no free draws left today comes before
// the cool-down, so no time is shown that would lead to nothing.
void CUIHeroSummonBox::updateFreeSummonCD()
{
    if (!view())
        return stopUIActions();
    if (!view()->isVisible())
        stopUIActions();
    const Player& player = GameObjs::player();
    switch (type_) {
    case ESummonType::Normal:
        if (player.freeBronzeDraws() == 0)
            view()->setRunOutCommonSummonTime();
        else
            view()->setFreeCommonSummonCD(secondsUntil(player.bronzeBoxReadyTime()));
        break;
    case ESummonType::Special: view()->setFreeCommonSummonCD(secondsUntil(player.goldBoxReadyTime())); break;
    case ESummonType::VIP: break;
    }
}

// The cheapest way is tried first: a free draw or a ticket, then payment. Each branch returns
// after one request or one message, so a tap never sends two draws.
void CUIHeroSummonBox::touchOneSummonBtn()
{
    const Player& player = GameObjs::player();
    switch (type_) {
    case ESummonType::Normal:
        // Only a cool-down that ended before this second is over here; the summon screen also takes this second.
        if (player.freeBronzeDraws() > 0 && secondsUntil(player.bronzeBoxReadyTime()) < 0)
            return sendBox(EHeroBoxType::BronzeFreeOne);
        if (player.GetGameMoney() < static_cast<u32>(GetCommonValueValueByTableID(kBronzeOnePriceValue)))
            return showNotEnoughGameMoneyConfirmWindow();
        return sendBox(EHeroBoxType::BronzeOne);
    case ESummonType::Special:
        if (secondsUntil(player.goldBoxReadyTime()) < 0)
            return sendBox(EHeroBoxType::GoldenFreeOne);
        if (player.GetRealMoney() < static_cast<u32>(GetCommonValueValueByTableID(kGoldenOnePriceValue)))
            return showNotEnoughGemConfirmWindow();
        return sendBox(EHeroBoxType::GoldenOne);
    case ESummonType::VIP:
        // A ticket is tested before the VIP level, so a player who holds one can draw at any
        // level. Level and crystals matter only without a ticket, in that order.
        if (bagCount(kSecretTicketItem) >= 1)
            return sendBox(EHeroBoxType::SecretTicket);
        if (const int level = secretSummonVipLevel(); player.GetVipLv() < level)
            return showToast(composeUIWord(Word::VipFrom, level));
        if (player.GetRealMoney() < static_cast<u32>(GetCommonValueValueByTableID(kSecretPriceValue)))
            return showNotEnoughGemConfirmWindow();
        return sendBox(EHeroBoxType::SecretOne);
    }
}

// VIP has no branch because its layout has no button for ten draws. Free draws are not considered
// either: ten are always paid for.
void CUIHeroSummonBox::touchTenSummonBtn()
{
    const Player& player = GameObjs::player();
    if (type_ == ESummonType::Normal) {
        if (player.GetGameMoney() < static_cast<u32>(GetCommonValueValueByTableID(kBronzeTenPriceValue)))
            return showNotEnoughGameMoneyConfirmWindow();
        sendBox(EHeroBoxType::BronzeTen);
    } else if (type_ == ESummonType::Special) {
        if (player.GetRealMoney() < static_cast<u32>(GetCommonValueValueByTableID(kGoldenTenPriceValue)))
            return showNotEnoughGemConfirmWindow();
        sendBox(EHeroBoxType::GoldenTen);
    }
}

void CUIHeroSummonBox::sendBox(EHeroBoxType kind)
{
    requestHeroBox(kind);
}

void CUIHeroSummonBox::recieveSummonResult(MSG_HEROBOX_GTOC reply)
{
    const EHeroBoxType kind = reply.boxKind;
    // A refused draw or an unknown kind leaves the player, the popup and the ritual untouched. The
    // range test also matters later, since the ritual uses the kind as an index into a table.
    if (reply.result != 0 || kind < EHeroBoxType::BronzeFreeOne || kind > EHeroBoxType::SummonTicket)
        return;

    Player& player = GameObjs::player();
    // The guide step and the first-draw flag are read before the player is changed, so the tests
    // below judge the state in which the draw was made.
    const int step = player.GetNewbieGuideStep();
    const bool firstCrystalDrawMade = player.getHeroBoxLotteryIsFirstDiaLottery();
    player.HeroBoxLotteryResult(kind);
    if (kind == EHeroBoxType::BronzeFreeOne && step == kFreeNormalStep)
        BATCH_COMMAND(RequestSetSpecFlag, kFreeNormalStep, true);
    if (kind == EHeroBoxType::GoldenFreeOne && step == kFreeSpecialStep)
        BATCH_COMMAND(RequestSetSpecFlag, kFreeSpecialStep, true);
    // The first paid golden single draw only sets the flag, and later ones raise the counter.
    // Three such draws in a row set the flag and add 2. Free golden draws and ten-draws do not
    // touch either.
    if (kind == EHeroBoxType::GoldenOne) {
        if (firstCrystalDrawMade)
            GameObjs::increaseCrystalLotteryCount();
        else
            player.setHeroBoxLotteryIsFirstDiaLottery(true);
    }

    LootList entries = reply.items;
    if (kind == EHeroBoxType::GoldenTen) {
        // The first random number gets its own statement because C++ does not fix the order in
        // which function arguments are evaluated. With both calls in the argument list, the two
        // could swap.
        const int v = engine::random().below(9);
        shuffleTenGoldDraws(entries, v, engine::random().below(8));
    }

    DrawnCards cards{};
    for (std::size_t k = 0; k < entries.size(); ++k) {
        // The card is made before its own entry is added but after the earlier ones were. Moving
        // AddItem ahead of it would let the card be judged with the new hero already in the
        // player's hands.
        cards[k] = presentDraw(entries[k]);
        // The model is given the entry as received, and turns an owned hero's card into stones itself.
        if (entries[k].itemId == 0 || entries[k].count == 0)
            continue;
        player.AddItem(entries[k].itemId, entries[k].count);
        if (cards[k].isNewHero())
            CUIHeroList::getInstance()->updateHeroData(cards[k].heroId);
    }
    // The popup goes first, then the ritual opens with the finished cards. By now the items are
    // already the player's, so the ritual only shows them and leaving it early loses nothing.
    closeUI();
    CUIMagicBookSummon::getInstance()->openUI(kind, cards);
}

} // namespace uicontroler
