/*
 * Draws the cells of the hero list, one kind for owned heroes and one for those still to be
 * gained, and works out which heroes a soul stone can bring. showHero fills a cell and can be
 * called again for another hero; it keeps the hero id in the node's tag, where touch reads it.
 * Touches on the background and on the summon button both go through touch, which calls the
 * handler given at construction. The cell for unowned heroes passes along its type as well, which
 * showHero derives from the stones held.
 */
#include "screens/hero/list/HeroListCells.h"

#include "data/hero/HeroGrowth.h"
#include "data/tables/Tables.h"
#include "data/text/Words.h"
#include "engine/actions/Actions.h"
#include "screens/hero/HeroRules.h"
#include "session/GameObjs.h"
#include "ui/resources/MyPicManager.h"
#include "ui/screen/Controls.h"
#include "ui/text/Fonts.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIHeadCom.h"

using namespace engine;

namespace {

enum class Word { ChooseAmong = 90, Level = 99, Summon = 302 };
enum Background { kPlain = 1, kTouched = 4 };

// Both ends belong to the range: source words 27015 and 27020 count as a shop, 27021 does not.
constexpr int kFirstShopSource = 27015;
constexpr int kLastShopSource = 27020;
constexpr WordId kShopLines[] = {125, 126};
constexpr WordId kOtherLines[] = {204, 207};
constexpr int kRowFrame = 50;       // Frame_050_N, N a Background
constexpr float kRightColumn = 189; // where the level and the summon button stand

// Reduces a slot's status to what its picture has to tell. An item that can be mixed counts as
// Ready, like a wearable one, as long as the level is enough; otherwise it has a status of its
// own. Missing leaves the switch and takes the last return.
EHC_EquipStatus listStatus(const EquipSlot& slot)
{
    using enum EHeroEquipStatus;
    switch (slot.status) {
    case Worn: return EHC_EquipStatus::Equipped;
    case Wearable: return EHC_EquipStatus::Ready;
    case LevelShort: return EHC_EquipStatus::HeldLevelShort;
    case Mixable: return slot.levelEnough ? EHC_EquipStatus::Ready : EHC_EquipStatus::MixableLevelShort;
    case Missing: break;
    }
    return EHC_EquipStatus::Missing;
}

// The default serves the two statuses where the level is short. Equipped does not arrive from
// setEquipStatus, which shows the item itself instead.
const char* slotPicture(EHC_EquipStatus status)
{
    switch (status) {
    case EHC_EquipStatus::Missing: return "UI_016_009_2.pkm";
    case EHC_EquipStatus::Ready: return "UI_016_004_2.pkm";
    default: return "UI_016_001_2.pkm";
    }
}

Text* makeText(Vec2 anchor, const char* font = kTextFont)
{
    return anchored(Text::create("", font, 20), anchor);
}

void show(const std::vector<Node*>& group, bool shown)
{
    for (Node* part : group)
        part->setVisible(shown);
}

} // namespace

// Gives the unowned heroes in table order, the hero asked about among them if it qualifies. How
// many stones are held plays no part, and the result is empty once all of them are owned.
std::vector<int> heroesOfSameStone(int heroId)
{
    std::vector<int> ids;
    for (const auto& hero : TABLES::Hero::all())
        if (hero.soulStoneItem == GetHeroSummonSoulStoneItemID(heroId) && IsThroughSoulStone(hero.id) &&
            !ownedHero(hero.id))
            ids.push_back(hero.id);
    return ids;
}

// A hero that does not come through stones fails whatever the count, and holding exactly the
// needed number passes. Ownership is not tested here, so callers that care ask ownedHero first.
bool hasStonesFor(int heroId)
{
    return IsThroughSoulStone(heroId) && GameObjs::getHeroSoulStone(heroId) >= GetHeroSummonNeedSoulStoneCount(heroId);
}

// The background takes the touches for the whole cell and lies at depth 1, beneath the other
// parts. The depths of the head, the name and the grade come from the derived cell.
HeroListCell::HeroListCell(std::function<void(int heroId)> tapped, Depths depths)
    : head_(UIHeadComEX::create(this, EUIHeadComScaleKind::Unbuilt, depths.head)),
      grade_(addText({250, 153}, {1, 0.5f}, depths.grade)), tapped_(std::move(tapped)),
      background_(addAt(this, makeNineSlice("Frame_050_1.pkm", 60, kBackground), {-6, -7}, 1)),
      clan_(addAt(this, makeImage({}, 0.7f), {44, 152}, 3)), name_(addText({60, 153}, {0, 0.5f}, depths.name, kBlack))
{
    setAnchorPoint({0, 0});
    setContentSize(kSize);
    background_->setAnchorPoint({0, 0});
    onTouchPhase(background_, [this](TouchPhase phase) { touch(phase); });
    head_->setScaleEX(0.75f);
    head_->setPosition({17, 18});

    ImageView* plate = addAt(this, anchored(makeImage("Frame_037_1.pkm"), {0, 0.5f}), {20, 154}, 2);
    plate->setScaleX(0.85f);
    plate->setScaleY(0.9f);
}

Text* HeroListCell::addText(Vec2 position, Vec2 anchor, int z, Color color)
{
    Text* text = addAt(this, makeText(anchor), position, z);
    text->setColor(color);
    return text;
}

// The hero has to be in the table. A cell filled again loses its touched background, and clan 0
// hides the clan picture rather than loading one.
void HeroListCell::showHero(int heroId)
{
    const auto* record = TABLES::Hero::find(heroId);
    setTag(heroId);
    setChangeBackground(false);
    name_->setText(ToWordString(record->nameWord));
    clan_->setVisible(record->clan > 0);
    if (record->clan > 0)
        setPicture(clan_, clanPicture(record->clan));
}

// A move changes nothing. The end of a touch sets the touched frame and calls the handler with the
// tag; the remaining phases set the plain frame. The touched frame then stays until another touch
// or the next showHero.
void HeroListCell::touch(TouchPhase phase)
{
    if (phase != TouchPhase::Moved)
        setChangeBackground(phase == TouchPhase::Ended);
    if (phase == TouchPhase::Ended)
        tapped_(getTag());
}

void HeroListCell::setChangeBackground(bool touched)
{
    manager::MyPicManager::loadFrameWithStatus(background_, kRowFrame, touched ? kTouched : kPlain);
}

UIHeroListComEX::UIHeroListComEX(std::function<void(int heroId)> tapped)
    : HeroListCell(std::move(tapped), {.head = 6, .name = 12, .grade = 13}),
      level_(addText({kRightColumn, 110}, {0.5f, 0.5f}, 14, {255, 255, 0})),
      redPoint_(addAt(this, makeImage("UI_000_045.pkm"), {265, 182}, 4))
{
    setContentSize(kBackground);
    // Three slots to a row: i = 4 gives x = 127 + 43 * 1 = 170 and y = 19. The frame and the item
    // share one place, and setEquipStatus shows one of the two.
    for (int i = 0; Slot & slot : slots_) {
        const Vec2 place(127 + 43 * (i % 3), i < 3 ? 56 : 19);
        slot = {addAt(this, anchored(makeImage(), {0, 0}), place, 5),
                UIItemComEX::create(this, EUIItemScaleKind::Unbuilt, 7)};
        slot.item->setScaleEX(0.28f);
        slot.item->setPosition(place);
        ++i;
    }
    ImageView* levelBox = addAt(this, makeNineSlice("Frame_010.pkm", 0, {50, 28}), {kRightColumn, 109}, 2);
    levelBox->setCapInsets({{11, 4}, {1, 1}});
    levelBox->setScaleX(2.7f);
    levelBox->setColor({77, 58, 30});
}

// For owned heroes only, since the hero's own data is read through the pointer that ownedHero
// returns.
void UIHeroListComEX::showHero(int heroId)
{
    HeroListCell::showHero(heroId);
    const Hero& hero = *ownedHero(heroId);
    head_->setHeadAndStepLvByHeroID(heroId, hero.GetStepLv(), hero.GetStarLv());
    showStepGrade(grade_, hero.GetStepLv(), Ground::Light);
    level_->setText(ToWordString(Word::Level) + std::to_string(hero.GetLv()));
    redPoint_->setVisible(canImprove(hero));

    const std::vector<EquipSlot> equipment = getHeroEquipStatus(hero);
    // Slots beyond the end of the equipment list are filled from a default EquipSlot, so that they
    // show nothing left over from the previous hero.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const EquipSlot slot = i < equipment.size() ? equipment[i] : EquipSlot{};
        setEquipStatus(static_cast<int>(i), listStatus(slot), slot.itemId);
    }
}

// at() throws for a slot outside the array. The item id matters only when the status is Equipped.
void UIHeroListComEX::setEquipStatus(int slot, EHC_EquipStatus status, int itemId)
{
    const Slot& shown = slots_.at(static_cast<std::size_t>(slot));
    const bool equipped = status == EHC_EquipStatus::Equipped;
    shown.frame->setVisible(!equipped);
    shown.item->setVisibleEX(equipped);
    if (equipped)
        shown.item->setByItemID(itemId);
    else
        setPicture(shown.frame, slotPicture(status));
}

// The handler reads type_ when the tap comes, so it reports the type from the latest showHero.
// Parts that appear together are gathered in ready_, collecting_ and elsewhere_, which showHero
// shows or hides as groups; a new part has to join the right one.
UIHeroListComEX2::UIHeroListComEX2(std::function<void(EType type, int heroId)> tapped)
    : HeroListCell([this, tapped = std::move(tapped)](int heroId) { tapped(type_, heroId); },
                   {.head = 5, .name = 11, .grade = 12}),
      glow_(addAt(this, hidden(makeNineSlice("Frame_025.pkm", 19, {135, 80})), {141, 100}, 4)),
      summonLabel_(addTo(ready_, makeText({0.5f, 0.5f}, kDisplayFont), {kRightColumn, 71}, 13)),
      progress_(addTo(collecting_, make<LoadingBar>(), {190, 54}, 9)),
      stones_(addTo(collecting_, makeText({1.5f, 0.5f}), {249, 86}, 14)),
      sourceIcon_(addTo(elsewhere_, makeImage({}, 0.6f), {141, 86}, 10)),
      sourceLines_{addTo(elsewhere_, makeText({0, 0.5f}), {157, 85}, 15),
                   addTo(elsewhere_, makeText({0, 0.5f}), {123, 51}, 16)}
{
    glow_->setScaleX(2.14f);
    glow_->setScaleY(2.77f);
    Button* summon = addTo(ready_, Button::create(), {kRightColumn, 70}, 6);
    setPicture(summon, "FrameBtn_055.pkm");
    onTouchPhase(summon, [this](TouchPhase phase) { touch(phase); });

    addTo(collecting_, makeImage("UI_000_008.pkm", 0.6f), {143, 85}, 7);
    ImageView* track = addTo(collecting_, makeImage("Bar_018_00.pkm"), {190, 54}, 8);
    setPicture(progress_, "Bar_018_01.pkm");
    track->setColor({15, 99, 12});
    progress_->setColor({0, 255, 25});
    // The track and the bar stand at the same place, the bar one depth higher, so they need the
    // same scale for the filled part to lie over the track.
    for (Node* bar : std::initializer_list<Node*>{track, progress_}) {
        bar->setScaleX(0.55f);
        bar->setScaleY(2);
    }
}

void UIHeroListComEX2::showHero(int heroId)
{
    HeroListCell::showHero(heroId);
    head_->setHeadAndStepLvByHeroID(heroId, 1, 0);
    showStepGrade(grade_, 1, Ground::Dark);

    // Counts this hero too while it is unowned, so 1 means that there is nothing to choose.
    const int choices = static_cast<int>(heroesOfSameStone(heroId).size());
    // The way of gaining the hero is tested first, because hasStonesFor is false for such a hero
    // too and would make it Collecting. The type follows the stones and not the list's groups: a
    // hero listed as unsummonable because another of its stone is owned still gets the summon
    // button.
    if (!IsThroughSoulStone(heroId))
        type_ = EType::Elsewhere;
    else if (!hasStonesFor(heroId))
        type_ = EType::Collecting;
    else
        type_ = choices < 2 ? EType::Summon : EType::Choose;
    show(ready_, type_ == EType::Summon || type_ == EType::Choose);
    show(collecting_, type_ == EType::Collecting);
    show(elsewhere_, type_ == EType::Elsewhere);
    summonLabel_->setText(type_ == EType::Summon ? ToWordString(Word::Summon)
                                                 : composeUIWord(Word::ChooseAmong, choices));

    const int held = GameObjs::getHeroSoulStone(heroId);
    // Kept at 1 or more, so that a need of 0 does not divide by zero. 15 of 20 stones fill 75
    // percent; 30 of 20 would give 150 and are capped at 100, while the text still reads 30/20.
    const int needed = std::max(GetHeroSummonNeedSoulStoneCount(heroId), 1);
    progress_->setPercent(std::min(100.0f * held / needed, 100.0f));
    stones_->setText(fmt::format("{}/{}", held, needed));

    const auto* source = TABLES::ItemFrom::find(GetHeroSummonSoulStoneItemID(heroId));
    // A stone without a source record counts as not sold in a shop and gets the other icon and
    // lines.
    const bool inShop = source && source->sourceWord >= kFirstShopSource && source->sourceWord <= kLastShopSource;
    setPicture(sourceIcon_, inShop ? "UI_016_012.pkm" : "UI_016_010.pkm");
    for (const int line : {0, 1})
        sourceLines_[line]->setText(ToWordString((inShop ? kShopLines : kOtherLines)[line]));
}

// Running actions are stopped first, so that repeated calls do not pile up. The opacity starts at
// 0 because the cycle opens with a fade-in of one second, followed by a fade-out of the same
// length.
void UIHeroListComEX2::PlayAnimation(bool glowing)
{
    glow_->stopAllActions();
    glow_->setVisible(glowing);
    glow_->setOpacity(0);
    if (glowing)
        glow_->runAction(act::forever(act::sequence({act::fadeIn(1), act::fadeOut(1)})));
}
