/*
 * Shows one item with its bonuses, description and number owned, above a single button that
 * dresses a hero, makes the item, looks for it or leads to the hero trial. openUI() stores the
 * item and the type and forgets the slot and the status getter of the last opening, so these have
 * to be given after it. Each update asks the getter, if there is one, for the present status,
 * settles type_ from it, and then fills the view. A tap comes back to onTouchAction(), which
 * chooses by the same type_ that set the caption.
 */
#include "screens/item/detail/CUIItemDetail.h"

#include "data/player/Player.h"
#include "data/rules/CommonValue.h"
#include "data/tables/Tables.h"
#include "screens/campaign/special/CUISpecialChapters.h"
#include "screens/hero/HeroRules.h"
#include "screens/hero/detail/CUIHeroInfo.h"
#include "screens/item/Recipes.h"
#include "screens/item/mix/CUIItemSearch.h"
#include "screens/item/mix/CUIItemsMix.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/HeroRequests.h"
#include "ui/common/UICommon.h"
#include "ui/core/GuidePort.h"
#include "ui/screen/Toast.h"

using uicontroler::EUIItemDetilType;

namespace {

enum class Word {
    Dress = 339,
    Make = 348,
    Owned = 349,
    Find = 350,
    LevelNeeded = 352,
    ForStars = 382,
    TrialOpensAt = 383
};

constexpr engine::Color kLevelShortLabel{240, 240, 240};
constexpr int kDressGuideSteps[] = {19, 31, 33, 35, 37, 39};

std::string bonusesOf(const TABLES::TItemType& item)
{
    std::string text;
    // Attributes at zero or below are left out, so an item without bonuses gives an empty text.
    for (int attribute = 0; attribute < TABLES::kAttributeCount; ++attribute)
        if (const int value = item.bonus.attribute(attribute); value > 0)
            text += fmt::format("{} + {}  ", ToWordString(TABLES::kFirstAttributeWord + attribute), value);
    return text;
}

} // namespace

class UIItemDetail final : public View {
public:
    UIItemDetail(std::function<void()> action, std::function<void()> back)
        : View("GUI/UI_HeroList/ItemsDetail.ExportJson"),
          cell_(UIItemComEX::create(root(), EUIItemScaleKind::Unbuilt, 1))
    {
        root()->setTouchEnabled(true);
        cell_->setScaleEX(0.7f);
        cell_->setPosition({92, 708});
        loadPictures({"Frame_101", "Frame_100", "FrameBtn_052", "UI_000_049", "Button_038"});
        swallowTouches(image("Frame_100"));
        onTap(image("UI_000_049"), back);
        image("UI_000_049")->setPlaysReleaseSound(true);
        // The first tap handler took a copy of the function; moving it is possible only here, at
        // its last use.
        onTap(button("Button_038"), std::move(back));
        onTap(action_, std::move(action));
        auto* scroll = find<engine::ScrollView>("ScrollView");
        scroll->setClippingEnabled(true);
        scroll->setTouchEnabled(true);
        find("ScrollView/Word_1")->setAnchorPoint({0, 1});

        // The caption has to be set before its width is read, since the number is placed 5 beyond
        // its end.
        setWord("Word_2", Word::Owned);
        const engine::Text* label = text("Word_2");
        find("Word_4")->setPosition(label->getPosition() + engine::Vec2(label->getContentSize().width + 5, 0));
    }

    void readTable(const TABLES::TItemType& item, int held)
    {
        cell_->setByItemID(item.id);
        setWord("Word_1", item.nameWord);
        setNumber("Word_4", held);

        auto* scroll = find<engine::ScrollView>("ScrollView");
        engine::Text* bonuses = text("ScrollView/Word_1");
        engine::Text* description = text("ScrollView/Word_2");
        bonuses->setText(bonusesOf(item));
        description->setText(ToWordString(item.descriptionWord));
        // The texts stand from the foot of a list that they do not fill.
        const float height = bonuses->getContentSize().height + description->getContentSize().height + 25;
        // Both texts must be set before this, as the height comes from their sizes. Bonuses 40
        // high and a description 60 high give 125, with the bonuses at y 115 and the description
        // at 75.
        scroll->setInnerContainerSize({scroll->getContentSize().width, height});
        bonuses->setPositionY(height - 10);
        description->setPositionY(height - 10 - bonuses->getContentSize().height);
    }

    void setType(EUIItemDetilType type, const TABLES::TItemType& item)
    {
        using enum EUIItemDetilType;
        // An item whose hero lacks the level keeps the Dress caption, but dimmed and on an
        // unavailable button.
        const bool dresses = type == Wearable || type == LevelShort;
        setText("Word_5", type == StarItem ? ToWordString(Word::ForStars)
                                           : ToWordString(Word::LevelNeeded) + std::to_string(item.level));
        // A Plain item reads Make when its recipe names a material and Find otherwise; StarItem
        // falls through to Find as well.
        setWord("Word_3", dresses                                                        ? Word::Dress
                          : type == Mixable || (type == Plain && namesAnyMaterial(item)) ? Word::Make
                                                                                         : Word::Find);
        text("Word_3")->setColor(type == LevelShort ? kLevelShortLabel : engine::kWhite);
        setAvailable(action_, type != LevelShort);
        action_->setPlaysReleaseSound(type != Wearable); // the reply has a sound of its own
    }

    void setOnActive()
    {
        // Only while the guide waits for one of the dressing steps. The touches it receives are
        // relayed to the real button, which would otherwise neither light up nor act.
        if (std::ranges::count(kDressGuideSteps, uicontroler::guide().getWaitForSetNewbieGuideType()) > 0)
            uicommon::UICommon::pointGuideAt(std::array<engine::Node*, 2>{action_, find("Word_3")},
                                             [this](engine::TouchPhase phase) {
                                                 // A move leaves the highlight as it is; the first
                                                 // touch lights the button and any other phase puts
                                                 // it out.
                                                 if (phase != engine::TouchPhase::Moved)
                                                     action_->setHighlighted(phase == engine::TouchPhase::Began);
                                                 action_->relayTouchEvent(phase);
                                             });
    }

private:
    UIItemComEX* cell_;
    engine::Button* action_ = button("FrameBtn_052");
};

namespace uicontroler {

bool CUIItemDetail::openUI(int itemId, EUIItemDetilType type)
{
    itemId_ = itemId;
    type_ = type;
    slot_ = kNoSlot;
    // A getter left from another slot would answer for that slot.
    status_ = {};
    // An unknown item does not open the popup: updateAlldata() uses the table's entry without a
    // null check.
    return TABLES::Item::find(itemId) && Screen::openUI();
}

EUIItemDetilType CUIItemDetail::typeOfStatus(EHeroEquipStatus status)
{
    using enum EUIItemDetilType;
    // Indexed by the status itself, so the entries must follow the order of the statuses before
    // Worn: status 3 gives Wearable. Worn and anything after it give Plain.
    constexpr EUIItemDetilType kTypeOfStatus[] = {Plain, Mixable, LevelShort, Wearable};
    return status < EHeroEquipStatus::Worn ? kTypeOfStatus[static_cast<int>(status)] : Plain;
}

int CUIItemDetail::getItemCount() const
{
    return GameObjs::player().GetItemCount(itemId_);
}

namespace {

/// Synthesis shows a recipe from its first entry, so only such an item is made; any other is searched for.
bool makesFromItsFirstEntry(int itemId)
{
    const auto* item = TABLES::Item::find(itemId);
    return item && hasRecipe(*item);
}

} // namespace

bool CUIItemDetail::isCanMix(int itemId)
{
    const auto* item = TABLES::Item::find(itemId);
    return item && namesAnyMaterial(*item);
}

engine::Node* CUIItemDetail::makeView()
{
    return engine::make<UIItemDetail>([this] { onTouchAction(); }, [this] { closeUI(); });
}

void CUIItemDetail::updateAlldata()
{
    // The status may have changed since the opening: once the getter's answer moves from 2 to 3,
    // LevelShort becomes Wearable and the button comes alive. From Worn on, the type stays as it
    // was. StarItem never follows the getter, because its button has nothing to do with a slot.
    if (status_ && type_ != EUIItemDetilType::StarItem)
        if (const EHeroEquipStatus status = status_(itemId_); status < EHeroEquipStatus::Worn)
            type_ = typeOfStatus(status);
    const TABLES::TItemType& item = *TABLES::Item::find(itemId_);
    view()->readTable(item, getItemCount());
    view()->setType(type_, item);
}

void CUIItemDetail::reloadUIData()
{
    // The type is settled first, then the guide is pointed at the button that results from it.
    updateAlldata();
    view()->setOnActive();
}

void CUIItemDetail::setRefresh()
{
    // Taken on a line of its own: inside the condition, a player change would cut the test short
    // and leave the hero change untaken. The view is tested last, so both are taken even when
    // there is none.
    const bool heroChanged = takeChange(PlayerDataKind::Hero);
    if ((takeChange(PlayerDataKind::Player) || heroChanged) && view())
        updateAlldata();
}

void CUIItemDetail::onTouchAction()
{
    // The order matters: the two tests in the middle exclude StarItem, so only that type reaches
    // the hero trial. If the trial is not open to this player yet, a message tells the value that
    // opens it, and without a table entry nothing happens.
    if (type_ == EUIItemDetilType::Wearable)
        onToucDressUp();
    else if (type_ != EUIItemDetilType::StarItem && makesFromItsFirstEntry(itemId_))
        CUIItemsMix::getInstance()->openUI(itemId_, CUIItemsMix::EMixUIType::FromItemDetail);
    else if (type_ != EUIItemDetilType::StarItem)
        CUIItemSearch::getInstance()->openUI(itemId_, EUIFROMType::Plain);
    else if (CheckCommonValueCondition(&GameObjs::player(), FeatureValue::HeroTrial))
        uicontroler::CUIHeroTrial::getInstance()->openUI();
    else if (const auto* opening = TABLES::CommonValue::find(FeatureValue::HeroTrial))
        showToast(composeUIWord(Word::TrialOpensAt, opening->value));
}

void CUIItemDetail::onToucDressUp()
{
    CUIHeroInfo* page = CUIHeroInfo::getInstance();
    // The hero is the one on the hero page, at the step which that page shows. If the player does
    // not own the hero, or the step has no table entry, nothing is sent.
    const Hero* hero = ownedHero(page->getHeroID());
    const auto* step =
        hero ? TABLES::HeroStep::find(TABLES::THeroStepType::idOf(hero->GetID(), page->getHeroStep(hero->GetID())))
             : nullptr;
    if (!step)
        return;
    // Without a slot, the first of the step's slots that takes the item.
    const auto& slots = step->equipment;
    const auto takes = std::ranges::find_if(slots, [this](u16 id) { return id == itemId_; });
    // An item named by the third entry gives slot 2, and one that no entry names gives the number
    // of slots. DressEquipCheck() has to accept the slot before a request goes out.
    const int slot = slot_ != kNoSlot ? slot_ : static_cast<int>(takes - slots.begin());
    if (hero->DressEquipCheck(slot) != eHEROEQUIPITEM_RESULT::Ok)
        return;
    // The page is told of the item only after the check has passed, and before the request is
    // sent.
    page->setLastEquipID(itemId_);
    SEND_COMMAND(RequestHeroEquipItem, itemId_, slot, page->getHeroID());
}

} // namespace uicontroler
