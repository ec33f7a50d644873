/*
 * Shows what one catalogue entry holds and costs, and turns the player's answer into a purchase or
 * a refusal. The screen keeps the entry's id and hands it to the view, whose readTable fills the
 * page from the catalogue entry and its pack. Month cards and crystal packs get a fixed table of
 * totals, other kinds a list of rows cloned from templates. Buying goes through CUIMarket, which
 * does the checks and sends the request. Refusing may light the market's red point or ask for
 * confirmation first, depending on the kind.
 */
#include "screens/shop/market/CUIMarketInfo.h"

#include "data/player/Player.h"
#include "data/rules/CommonValue.h"
#include "data/tables/Tables.h"
#include "engine/widgets/BitmapText.h"
#include "screens/shop/market/CUIMarket.h"
#include "screens/shop/market/MarketCatalog.h"
#include "screens/shop/vip/VipLevels.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/MissionRequests.h"
#include "ui/common/Prompts.h"
#include "ui/dialogs/CUIMessageBox.h"
#include "ui/nodes/MyParticleSystem.h"
#include "ui/resources/AudioManager.h"
#include "ui/screen/ScreenFit.h"
#include "ui/screen/View.h"
#include "ui/widgets/UIItemCom.h"

#include <array>

namespace {

enum class Word {
    Yes = 1,
    No = 2,
    Price = 41039,
    MonthCard = 41027,
    Crystals = 41029,
    VipPoints = 41030,
    Goddess = 41033,
    Odin = 41034,
    CrystalPackText = 41059,
    CrystalUnit = 41085,
    SpecialPrice = 41097,
    WeekGiftCancelText = 41113,
    WeekGiftCancelTitle = 41114,
    RaidBonus = 41117,
    GuildBuff = 41119,
    BossToken = 41120,
    Free = 158,
};

// In ScrollView_2 the odd words are the labels of the totals, in the order of the rows in
// setTotalNum; the even word after each takes its amount. A change in one order needs the same
// change in the other.
constexpr Caption kCaptions[] = {
    {"Word_3", Word::No},           {"Word_4", Word::Price},         {"ScrollView_2/Word_1", 41086},
    {"ScrollView_2/Word_3", 41087}, {"ScrollView_2/Word_5", 41088},  {"ScrollView_2/Word_7", 41090},
    {"ScrollView_2/Word_9", 41091}, {"ScrollView_2/Word_11", 41089}, {"ScrollView_2/Word_13", 41099},
};

constexpr int kWhiteHero = 42;
constexpr int kWhiteGiftCancelCourse = 43;
constexpr int kWhiteGiftCancelFlag = 822;
// An entry with this icon number leads on to the energy prompt once its refusal is confirmed.
constexpr int kEnergyGiftPlace = 62;
constexpr int kRaidBonusValue = 104;
constexpr int kGuildBuffValue = 103;
constexpr int kBossToken = 1435;
constexpr float kRowPitch = 46;
constexpr float kTotalsTop = 250;
constexpr float kTotalsPitch = 36;
constexpr float kOwnScale = 0; // a row picture that keeps the scale of the list's template
constexpr engine::Color kBonusColor{255, 197, 28};
// The frame's top and foot on the design screen; its top-left corner, with the bonus badge, is where a short screen
// stands the chat ticker's talk button.
constexpr float kFrameTop = 968;
constexpr float kFrameFoot = 208;

// Unscoped, so that the table's plain number can be compared and switched on without a cast. Only
// the kinds that this page treats in their own way are named.
enum Kind { kWeekGift = 1, kHeroGift = 3, kSummonGift = 4, kMonthCard = 5, kCrystalPack = 7 };

} // namespace

/// The detail of one entry: what it gives, the VIP level it leads to and its price.
class UIMarketInfo final : public View {
public:
    struct Handlers {
        std::function<void(int catalogId)> buy;
        std::function<void()> cancel;
    };
    /// One row of the contents list: a picture frame and its text.
    struct MarketItemDetail {
        // Neither pointer owns its node: both nodes are children of the list, and clearRows takes
        // them out.
        engine::ImageView* frame;
        engine::BitmapText* text;
    };

    // Prepares everything that stays the same from entry to entry, then fills the page through
    // resetMarketInfo. That call has to come last, since it ends up in showHighlights, which needs
    // the lights and sparks made here.
    UIMarketInfo(int catalogId, const Handlers& handlers) : View("GUI/UI_ShopMall/Info_Daily.ExportJson")
    {
        blockTouches();
        setCaptions(kCaptions);
        setWord("Word_9", Word::SpecialPrice);
        loadPictures({"UI_000_049", "UI_000_048", "UI_000_047", "Frame_100", "Frame_101", "Frame_037_2", "UI_000_102_1",
                      "UI_000_102_2", "More/UI_030_011"});
        // The two templates are hidden for good and serve only to be cloned; Word_9 and More come
        // back when readTable finds a use for them.
        setShown({"ScrollView_1/ItemGrid", "ScrollView_1/Word", "Word_9", "More"}, false);
        onTap(button("FrameBtn_054_1"), handlers.cancel);
        // The buy function is copied, because the handlers are only a reference here. id_ is read
        // at the tap, so after a reset the same button buys the new entry.
        onTap(button("FrameBtn_054_2"), [this, buy = handlers.buy] { buy(id_); });
        bonus_->setColor(kBonusColor);
        for (int i = 1; i <= 5; ++i) {
            engine::ImageView* light = image(fmt::format("UI_001_015_{}", i));
            setPicture(light, "UI_001_015.pkm");
            light->setVisible(false);
            addSparks(light);
        }
        playAnimation("Animation0");
        uicommon::fitBelowTheTalkButton(root(), kFrameTop, kFrameFoot, "UI_000_049");
        resetMarketInfo(catalogId);
    }

    void resetMarketInfo(int catalogId)
    {
        id_ = catalogId;
        // The old rows go first, since readTable only adds rows; without this a second fill would
        // stand below the first.
        clearRows();
        readTable();
    }

private:
    void clearRows()
    {
        for (const MarketItemDetail& row : rows_) {
            // Both nodes leave the list before the vector is emptied, as the pointers in it are
            // the only record of which nodes are rows.
            row.frame->removeFromParent();
            row.text->removeFromParent();
        }
        rows_.clear();
    }

    void readTable()
    {
        const auto* entry = TABLES::SalesCatalog::find(id_);
        const auto* pack = entry ? TABLES::SalesPack::find(entry->pack) : nullptr;
        // An unknown entry, or one whose pack is unknown, leaves the captions and pictures as they
        // were, with the rows already cleared.
        if (!pack)
            return;
        setWord("Word_1", entry->nameWord);
        // The icon number is padded to three digits: 7 gives UI_030_007.pkm and 62 gives
        // UI_030_062.pkm.
        setPicture("ItemGrid", fmt::format("UI_030_{:03}.pkm", int{entry->icon}));
        const int level = setVip(pack->vipPoints);

        // These two kinds show sums of crystals in ScrollView_2; the others list their contents in
        // ScrollView_1. Only one of the two is visible at a time.
        const bool totals = entry->kind == kMonthCard || entry->kind == kCrystalPack;
        int total = 0;
        if (totals)
            total = setTotalNum(*pack, level);
        else
            getAllItemsDetail(*pack);
        setShown("ScrollView_2", totals);
        setShown("ScrollView_1", !totals);

        // A crystal pack's text needs the grand total, so it can be set only after setTotalNum has
        // run.
        if (entry->kind == kCrystalPack)
            setText("Word_2", composeUIWord(WordId(Word::CrystalPackText), total, int{pack->vipPoints}));
        else if (entry->kind == kMonthCard)
            setText("Word_2", composeUIWord(WordId(Word::MonthCard), int{pack->monthCardCrystals},
                                            int{pack->monthCardDays}, int{pack->monthCardVipPoints}));
        else
            setWord("Word_2", entry->descriptionWord);

        const bool special = market::hasStorePrice(*entry);
        const bool free = market::isFree(*entry);
        // There are three cases: a special price, free, or a price in crystals. If an entry were
        // both special and free, the special price would win. The crystal price with its picture
        // and caption shows only when neither applies.
        setWord("Word_9", special ? Word::SpecialPrice : Word::Free);
        showHighlights(special);
        setShown("Word_9", special || free);
        setShown({"Word_5", "UI_036_002", "Word_4", "Frame_037_2"}, !special && !free);
        setPicture("UI_036_002", "UI_036_001.pkm");
        setNumber("Word_5", entry->crystalPrice);

        if (entry->bonusPercent != 0) {
            bonus_->setText(fmt::format("{}%", int{entry->bonusPercent}));
            bonus_->setScale(0.9f);
        }
        // The bonus text lies inside More, so a percentage is seen only on entries with this
        // corner label, even though it is set for others too.
        setShown("More", entry->cornerLabel == 5);
    }

    /// The level that the pack's points lead to; the highest is 15.
    int setVip(int points)
    {
        const Player& player = GameObjs::player();
        // Added up in 64 bits, so that a large score plus the pack's points cannot overflow an
        // int.
        std::int64_t reached = std::int64_t{player.GetVipExp()} + points;
        int level = player.GetVipLv();
        const TABLES::TVIPType* record = TABLES::VIP::find(level);
        // The limits are running totals, as nothing is taken off when a level is passed. With
        // limits of 500 and 900 for levels 3 and 4, a level 3 player with 450 points who gets 100
        // reaches 550, moves to level 4 and sees 550/900.
        while (record && reached >= record->expToLeave) {
            if (level >= vip::kTopLevel) {
                // At the top level the score is cut to the limit, so the text reads as full and
                // the loop ends instead of looking for a further level.
                reached = record->expToLeave;
                break;
            }
            record = TABLES::VIP::find(++level);
        }
        // A level without a record leaves the VIP texts and the bar untouched, but its number is
        // still returned.
        if (!record)
            return level;
        setNumber("Word_6", level);
        setText("Word_7", fmt::format("{}/{}", reached, record->expToLeave.get()));
        setText("Word_8", fmt::format("+{}", points));
        find<engine::LoadingBar>("Bar_017_01")->setPercent(vip::progressPercent(reached, record->expToLeave));
        return level;
    }

    // Fills the table of totals and returns the grand total for the text of a crystal pack. The
    // level is the one that setVip found, so the bonus is that of the level reached with this
    // pack, not of the player's present one.
    int setTotalNum(const TABLES::TSalesPackType& pack, int level)
    {
        const auto* vip = TABLES::VIP::find(level);
        const int bonusPercent = vip ? vip->crystalBonusPercent : 0;
        const int crystals = pack.crystals;
        // Rounded to the nearest crystal, halves upward: 990 crystals at 15 percent make 148.5,
        // which becomes 149. Dividing by 100.0 keeps the fraction that an integer division would
        // drop.
        const int vipBonus = static_cast<int>(std::lround(crystals * bonusPercent / 100.0));
        const int firstPurchase = 0;
        // The card's whole run is counted at once: 100 crystals a day for 30 days add 3000.
        const int monthCard = pack.monthCardCrystals * pack.monthCardDays;
        const int total = crystals + vipBonus + monthCard + pack.bonusCrystals + firstPurchase;
        struct Row {
            int amount;
            Word unit;
        };
        // The card's daily VIP points are points, which the model grants with each day's claim, not crystals.
        const Row rows[] = {
            {crystals, Word::CrystalUnit},      {vipBonus, Word::CrystalUnit},
            {monthCard, Word::CrystalUnit},     {pack.bonusCrystals, Word::CrystalUnit},
            {firstPurchase, Word::CrystalUnit}, {pack.monthCardVipPoints, Word::VipPoints},
            {total, Word::CrystalUnit},
        };
        // The rows with an amount stand from the top, the grand total last.
        int shown = 0;
        for (int i = 0; i < static_cast<int>(std::size(rows)); ++i) {
            // Row i owns the words 2i+1 and 2i+2, so the third row, with i = 2, uses Word_5 and
            // Word_6.
            const std::string label = fmt::format("ScrollView_2/Word_{}", i * 2 + 1);
            const std::string value = fmt::format("ScrollView_2/Word_{}", i * 2 + 2);
            setShown({label, value}, rows[i].amount > 0);
            if (rows[i].amount <= 0)
                continue;
            setText(value, fmt::format("{} {}", rows[i].amount, ToWordString(rows[i].unit)));
            // shown counts only the visible rows, so a hidden one leaves no gap: the first three
            // visible rows stand at 250, 214 and 178, whichever they are.
            const float y = kTotalsTop - kTotalsPitch * static_cast<float>(shown++);
            find(label)->setPositionY(y);
            find(value)->setPositionY(y);
        }
        return total;
    }

    /// A row with a picture in its frame.
    void setMarketInfo(const std::string& text, std::string_view picture, float scale)
    {
        const MarketItemDetail row = addDetail(text);
        setPicture(row.frame, picture);
        // Skipped for kOwnScale, since setting a scale of 0 would make the picture vanish.
        if (scale != kOwnScale)
            row.frame->setScale(scale);
    }

    /// A row with an item's cell in its frame.
    void setMarketInfo(const std::string& text, int itemId)
    {
        const MarketItemDetail row = addDetail(text);
        UIItemCom* cell = UIItemCom::create();
        cell->setByItemID(itemId);
        cell->setPosition({7, 0});
        cell->setScale(0.95f);
        // As a child of the frame, the cell moves with it in layRows and leaves with it in
        // clearRows.
        row.frame->addChild(cell);
    }

    /// The frame and the text of a new row, cloned from the list's templates. A layout without them still shows its
    /// rows: a bare frame, and the text in the look of the totals' first caption, which is in the market's font.
    MarketItemDetail addDetail(const std::string& text)
    {
        const int number = static_cast<int>(rows_.size());
        engine::ImageView* frame = engine::cloneOf(frameTemplate_);
        if (!frame)
            frame = engine::make<engine::ImageView>();
        // The template was hidden by the constructor, and its clone may carry that over.
        frame->setVisible(true);
        frame->setName(fmt::format("icon{}", number));
        list_->addChild(frame, 2, 0);
        engine::BitmapText* word = engine::cloneOf(template_ ? template_ : totalsCaption_);
        word->setText(text);
        word->setVisible(true);
        // Anchored at the left edge and half the height, so texts of different lengths all begin
        // at the same x.
        word->setAnchorPoint({0, 0.5f});
        word->setName(fmt::format("detail{}", number));
        list_->addChild(word, 2, 0);
        // Returned by value: a reference into rows_ would dangle once a later row makes the vector
        // grow. The nodes themselves do not move.
        return rows_.emplace_back(MarketItemDetail{frame, word});
    }

    // Adds a row for each thing the pack holds and skips amounts of 0. The order of the tests is
    // the order on the page, from the top down.
    void getAllItemsDetail(const TABLES::TSalesPackType& pack)
    {
        const auto times = [](WordId word, int amount) { return fmt::format("{}*{}", ToWordString(word), amount); };
        if (pack.vipPoints != 0)
            setMarketInfo(times(WordId(Word::VipPoints), pack.vipPoints), "UI_053_009.pkm", 0.6f);
        if (pack.crystals != 0)
            setMarketInfo(times(WordId(Word::Crystals), pack.crystals), "UI_036_001.pkm", 0.8f);
        if (pack.monthCardCrystals != 0)
            setMarketInfo(composeUIWord(WordId(Word::MonthCard), int{pack.monthCardCrystals}, int{pack.monthCardDays}),
                          "UI_036_001.pkm", kOwnScale);
        if (pack.bonusCrystals != 0)
            setMarketInfo(times(WordId(Word::Crystals), pack.bonusCrystals), "UI_036_001.pkm", kOwnScale);
        if (pack.goddessPercent != 0)
            setMarketInfo(composeUIWord(WordId(Word::Goddess), int{pack.goddessPercent}, int{pack.goddessDays}),
                          "UI_000_063.pkm", 0.8f);
        if (pack.odinPercent != 0)
            setMarketInfo(composeUIWord(WordId(Word::Odin), int{pack.odinPercent}, int{pack.odinDays}),
                          "UI_000_062.pkm", 0.8f);
        // The text needs a figure from the common values, so the row is left out when the table
        // lacks it; the guild buff below follows the same rule.
        if (pack.addedBattleHours != 0 && TABLES::CommonValue::find(kRaidBonusValue))
            setMarketInfo(composeUIWord(WordId(Word::RaidBonus), GetCommonValueValueByTableID(kRaidBonusValue),
                                        int{pack.addedBattleHours}),
                          "UI_000_161.pkm", 0.8f);
        if (pack.guildBuffHours != 0 && TABLES::CommonValue::find(kGuildBuffValue))
            setMarketInfo(composeUIWord(WordId(Word::GuildBuff), GetCommonValueValueByTableID(kGuildBuffValue),
                                        int{pack.guildBuffHours}),
                          "UI_059_006_3.pkm", kOwnScale);
        if (pack.holdsBossToken != 0)
            setMarketInfo(ToWordString(Word::BossToken), kBossToken);
        for (const auto& slot : pack.items) {
            // An item number of 0 marks an empty slot, and a number that the item table lacks is
            // passed over as well.
            if (const auto* item = TABLES::Item::find(slot.item); item && slot.item != 0)
                setMarketInfo(fmt::format("{}*{}", ToWordString(item->nameWord), int{slot.count}), slot.item);
        }
        // Comes after the last row, because each position depends on the height that all the rows
        // need together.
        layRows();
    }

    // Stacks the rows downward from the top of the inner container, which is never lower than the
    // visible list, so a short list hangs from the top. Eight rows need 8 * 46 = 368: in a list
    // 300 high the container grows to 368, and the first frame stands at 368 - 46 + 23 = 345.
    void layRows()
    {
        float height = list_->getContentSize().height;
        const auto count = static_cast<float>(rows_.size());
        if (count * kRowPitch > height)
            height = count * kRowPitch;
        list_->setInnerContainerSize({list_->getContentSize().width, height});
        for (std::size_t j = 0; j < rows_.size(); ++j) {
            const float top = height - kRowPitch * static_cast<float>(j + 1);
            rows_[j].frame->setPosition({30, top + 23});
            rows_[j].text->setPosition({64, top + 22});
        }
        // The view is reused for other entries, so a list that was scrolled down has to go back to
        // its first row.
        list_->jumpToTop();
    }

    void addSparks(engine::Node* light)
    {
        // The sparks become children of the light, so the middle is reckoned from the light's own
        // corner.
        const engine::Vec2 middle{light->getContentSize().width / 2, light->getContentSize().height / 2};
        for (const int number : {1, 2}) {
            MyParticleSystem* sparks = MyParticleSystem::create(number);
            // A particle effect that cannot be made is left out, and the light works without it;
            // sparks_ therefore holds no null.
            if (!sparks)
                continue;
            sparks->setName(fmt::format("PT_0{}", number));
            sparks->setPosition(middle);
            if (number == 2)
                sparks->setDuration(-1);
            // Quiet until showHighlights starts them, as the entry may have no special price.
            sparks->stopEmitting();
            light->addChild(sparks);
            sparks_.push_back(sparks);
        }
    }

    // Switches the lights, their sparks and the Appear animation together. It runs at each fill,
    // so going from a special entry to an ordinary one also stops what was running.
    void showHighlights(bool shown)
    {
        for (int i = 1; i <= 5; ++i)
            setShown(fmt::format("UI_001_015_{}", i), shown);
        for (MyParticleSystem* sparks : sparks_) {
            if (shown)
                sparks->startSystem();
            else
                sparks->stopEmitting();
        }
        // The layout may have no such animation; the lights and sparks then do without it.
        if (engine::LayoutAnimation* appear = animation("Appear")) {
            if (shown)
                appear->play();
            else
                appear->stop();
        }
    }

    int id_ = 0;
    std::vector<MarketItemDetail> rows_;
    std::vector<MyParticleSystem*> sparks_;
    // The lookups run after the base class has been given the layout and before the constructor's
    // body, which already uses some of these nodes.
    engine::ScrollView* list_ = find<engine::ScrollView>("ScrollView_1");
    // Null when the layout lacks them, which hiding them at the start reports.
    engine::BitmapText* template_ = findIfPresent<engine::BitmapText>("ScrollView_1/Word");
    engine::ImageView* frameTemplate_ = findIfPresent<engine::ImageView>("ScrollView_1/ItemGrid");
    engine::BitmapText* totalsCaption_ = find<engine::BitmapText>("ScrollView_2/Word_1");
    engine::BitmapText* bonus_ = find<engine::BitmapText>("More/Word_1");
};

namespace uicontroler {

CUIMarketInfo::CUIMarketInfo()
{
    settings().infoBarKind = 1;
    settings().tickerPosition = 4;
    settings().enter = UIAnimation::None;
    settings().exit = UIAnimation::None;
    settings().maskOpacity = 150;
}

bool CUIMarketInfo::openUI(int catalogId)
{
    // Stored before the opening, because makeView and reloadUIData both take the entry from here.
    catalogId_ = catalogId;
    return TopLayerCUI::openUI();
}

bool CUIMarketInfo::createUI()
{
    AudioManager::getInstance()->playEffsound_hero_sum();
    return Screen::createUI();
}

engine::Node* CUIMarketInfo::makeView()
{
    return engine::make<UIMarketInfo>(catalogId_, UIMarketInfo::Handlers{
                                                      .buy = [this](int id) { onTouchBuyBtn(id); },
                                                      .cancel = [this] { onTouchCancelBtn(); },
                                                  });
}

void CUIMarketInfo::reloadUIData()
{
    // A new view has already filled itself in its constructor; filling it again does not double
    // the rows, since the reset clears them first.
    view()->resetMarketInfo(catalogId_);
}

void CUIMarketInfo::onTouchBuyBtn(int catalogId)
{
    // The page closes whatever comes of the purchase; a refusal is told by CUIMarket's own
    // message.
    CUIMarket::getInstance()->buyShopItem(catalogId);
    closeUI();
}

// Refusing a hero or summon gift lights the market's red point and closes the page. A weekly gift
// asks first, and other kinds just close.
void CUIMarketInfo::onTouchCancelBtn()
{
    const auto* entry = TABLES::SalesCatalog::find(catalogId_);
    if (!entry)
        return;
    switch (entry->kind) {
    case kHeroGift:
        CUIMarket::getInstance()->setRedPt(true);
        if (entry->giftHero == kWhiteHero && !GameObjs::player().GetGameFlag(kWhiteGiftCancelFlag))
            BATCH_COMMAND(RequestLogCourse, kWhiteGiftCancelCourse);
        break;
    case kSummonGift: CUIMarket::getInstance()->setRedPt(true); break;
    case kWeekGift: {
        auto* box = cuimessage::CUIMessageBox::getInstance();
        box->show(ToWordString(Word::WeekGiftCancelTitle),
                  composeUIWord(WordId(Word::WeekGiftCancelText), ToWordString(entry->nameWord)),
                  [this](bool yes) { cancelConfirm(yes); });
        box->setBtnTypeAndWord(UIMessageBox::EBtnType::TwoButtons, ToWordString(Word::Yes), ToWordString(Word::No));
        // Returns instead of breaking, so the page is not closed here; cancelConfirm decides that
        // from the answer.
        return;
    }
    default: break;
    }
    closeUI();
}

// Takes the answer to the weekly gift's question. Yes gives the gift up and closes the page; no
// opens the page again for the same entry.
void CUIMarketInfo::cancelConfirm(bool yes)
{
    const auto* entry = TABLES::SalesCatalog::find(catalogId_);
    if (!entry)
        return;
    if (!yes) {
        openUI(catalogId_);
        return;
    }
    closeUI();
    if (entry->icon == kEnergyGiftPlace)
        showBuyEnergyConfirmWindow();
}

} // namespace uicontroler
