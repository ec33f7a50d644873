/*
 * Turns table records into attribute lines, opens the keyboard and wires the newbie guide's
 * touches to handlers. Attribute code first builds lists of word, value and target; the texts for
 * equipment and battle buffs are then formatted from those lists. Guide code hands its targets to
 * the guide and subscribes to events named after the step, so posting, listening and removal must
 * agree on that name and its suffixes. These methods keep nothing of their own: what lasts lies in
 * the event bus, the guide and the running scene.
 */
#include "ui/common/UICommon.h"

#include "data/hero/LineupBuffs.h"
#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "data/text/Words.h"
#include "engine/input/Events.h"
#include "engine/scene/Director.h"
#include "session/GameObjs.h"
#include "ui/core/GuidePort.h"
#include "ui/core/SceneLayer.h"
#include "ui/core/ScreenRegistry.h"
#include "ui/resources/AudioManager.h"

#include <fmt/printf.h>

namespace uicommon {
namespace {

constexpr int kClanCount = 5; // target numbers above these name a major resist
constexpr int kUnchanged = 1000;
// The order must match the handlers array in registerNewBieEvent, which pairs the two by index.
constexpr std::array kGuideEventSuffixes{"Begin", "End", "Move", "Cancel"};

// The order in which attributes are shown, with each index from 0 to 26 listed once. An index
// serves both to read a bonus and, added to kFirstAttributeWord, to find its word.
constexpr int kListedAttributes[TABLES::kAttributeCount] = {0,  1,  2,  3,  4,  5,  13, 14, 8,  9,  6,  7,  10, 11,
                                                            12, 16, 15, 17, 19, 23, 18, 20, 21, 22, 24, 26, 25};

/// 0 for a property that is not listed.
int wordOfProperty(int property)
{
    // These are looked up first because 11, 12, 16 and 19 lie within the regular range and would
    // otherwise get a word. Property 5, which is regular, gives kFirstAttributeWord + 4.
    constexpr std::pair<int, int> kIrregular[] = {{11, 0},   {12, 0},   {16, 0},   {19, 0},
                                                  {24, 332}, {25, 333}, {26, 334}, {31, 331}};
    for (const auto& [number, word] : kIrregular)
        if (number == property)
            return word;
    return property >= 1 && property <= 23 ? TABLES::kFirstAttributeWord + property - 1 : 0;
}

// Gives one line for each listed property of each buff that has a record. A null skill gives an
// empty list, so callers can pass on the result of a failed lookup.
std::vector<Buff_Ability> abilitiesOf(const TABLES::TSkillDataType* skill, Buff_Ability::Source source, u16 levels)
{
    if (!skill)
        return {};
    Buff_Ability line{source};
    // One number holds either kind of target: 3 sets firstTarget to 3, while 7 sets secondTarget
    // to 2. The field not set here keeps its default.
    if (skill->targetRule <= kClanCount)
        line.firstTarget = skill->targetRule;
    else
        line.secondTarget = skill->targetRule - kClanCount;

    std::vector<Buff_Ability> lines;
    for (const auto& slot : skill->buffs) {
        const auto* buff = TABLES::BuffData::find(slot.id);
        if (!buff)
            continue;
        // The product is taken in 64 bits and narrowed only after the addition. A base of 100 with
        // 5 per level gives 115 at 3 levels.
        line.value = static_cast<i32>(buff->baseValue + i64{buff->valuePerLevel} * levels);
        // The same line is reused, so two listed properties of one buff share its value and the
        // skill's target and differ only in their word.
        for (const u8 property : buff->passiveProperties())
            if ((line.word = wordOfProperty(property)) != 0)
                lines.push_back(line);
    }
    return lines;
}

} // namespace

int UICommon::FrameFlagIDtoPicID(int id)
{
    const auto* frame = TABLES::Frameflag::find(static_cast<u8>(id));
    return frame ? frame->picture : 0;
}

// Counts descendants without the node itself: two children, one of which has a child of its own,
// give 3. The node must not be null.
int UICommon::getAllNodeCount(const engine::Node* node)
{
    int count = 0;
    for (const engine::Node* child : node->getChildren())
        count += 1 + getAllNodeCount(child);
    return count;
}

int UICommon::openUIWithUIIndex(int index)
{
    ScreenRegistry::instance().open(index);
    return 1;
}

void UICommon::openInput(UINormalInput::Callback entered, int maxLength, std::string_view placeholder,
                         engine::EditBox::InputMode mode)
{
    engine::Node* layer = SceneLayer::of(engine::director().runningScene());
    if (!layer)
        return;
    auto* input = dynamic_cast<UINormalInput*>(layer->getChildByTag(UINormalInput::kTag));
    // The first call in a scene creates the proxy, and later calls find it by its tag. It is a
    // child of the scene's layer, so the next scene gets a new one.
    if (!input) {
        input = UINormalInput::create({});
        input->setVisible(false);
        layer->addChild(input, 0, UINormalInput::kTag);
    }
    // The callback is replaced on every call, before the keyboard opens, or the shared proxy would
    // still report to the previous caller.
    input->setOnInputEvent(std::move(entered));
    input->open(maxLength, placeholder, mode);
}

std::string UICommon::getPlayerGIDFormatString(std::string_view pattern)
{
    return fmt::sprintf(pattern, GameObjs::player().GetGID());
}

std::string UICommon::NewBieTypeToListenerName(int displayId)
{
    return fmt::format("NewbieListener{}", displayId);
}

void UICommon::registerNewBieEvent(const std::string& name, GuideHandler onBegin, GuideHandler onEnd,
                                   GuideHandler onMove, GuideHandler onCancel)
{
    const std::array handlers{std::move(onBegin), std::move(onEnd), std::move(onMove), std::move(onCancel)};
    // An empty handler gets no subscription. With the name "NewbieListener12" the first handler
    // listens to "NewbieListener12Begin". The event's payload is ignored.
    for (std::size_t i = 0; i < handlers.size(); ++i)
        if (handlers[i])
            engine::events().subscribe(name + kGuideEventSuffixes[i],
                                       [handler = handlers[i]](const std::any&) { handler(); });
}

void UICommon::pointGuideAt(std::span<engine::Node* const> targets,
                            const std::function<void(engine::TouchPhase)>& touched)
{
    using enum engine::TouchPhase;
    // The guide posts its touches under the step it shows, whether or not that step still waits for its targets.
    const int step = uicontroler::guide().getNowNewbieGuideType();
    uicontroler::guide().setGuideObjects(targets);
    // The list of targets must not be empty, since its first entry is read here. The reference to
    // it is weak, so a touch posted after that node is gone does nothing.
    const auto relay = [touched, alive = engine::Weak(targets.front())](engine::TouchPhase phase) {
        return [=] {
            if (alive)
                touched(phase);
        };
    };
    // The order follows the parameters of registerNewBieEvent: begin, end, move, cancel.
    registerNewBieEvent(NewBieTypeToListenerName(step), relay(Began), relay(Ended), relay(Moved), relay(Cancelled));
}

void UICommon::relayGuideTouch(engine::Widget* button, engine::TouchPhase phase, GuideClick click)
{
    button->relayTouchEvent(phase);
    // Only a release can click, so a touch that is cancelled stays silent.
    if (click == GuideClick::Clicks && phase == engine::TouchPhase::Ended)
        AudioManager::getInstance()->playEffsound_ui_click();
}

void UICommon::pointGuideAtButton(int step, std::initializer_list<engine::Node*> targets, engine::Widget* button,
                                  GuideClick click)
{
    using enum engine::TouchPhase;
    // The subscription can outlive the button, so each handler holds it weakly and checks it
    // before use.
    const auto forward = [button = engine::Weak<engine::Widget>(button), click](engine::TouchPhase phase) {
        return [button, phase, click] {
            if (!button)
                return;
            // Began and Moved light the button, Ended and Cancelled put it out. This comes before
            // the relay, so the button's handler already finds the new state.
            button->setHighlighted(phase == Began || phase == Moved);
            relayGuideTouch(button, phase, click);
        };
    };
    // The step comes from the caller here, whereas pointGuideAt asks the guide for the current
    // one.
    uicontroler::guide().setGuideObjects({targets.begin(), targets.size()});
    registerNewBieEvent(NewBieTypeToListenerName(step), forward(Began), forward(Ended), forward(Moved),
                        forward(Cancelled));
}

// Takes the same name that was given to registerNewBieEvent, and drops every subscription to its
// four events, whoever made it.
void UICommon::unregisterNewBieEvent(const std::string& name)
{
    for (const char* suffix : kGuideEventSuffixes)
        engine::events().unsubscribeAll(name + suffix);
}

std::vector<Equip_Ability> UICommon::getEquipAbility(int itemId)
{
    const auto* item = TABLES::Item::find(itemId);
    if (!item)
        return {};
    // This record is optional: without it every magicValue is 0, and the item's own bonuses are
    // still listed.
    const auto* magic = TABLES::EquipMagic::find(itemId);
    std::vector<Equip_Ability> lines;
    for (const int attribute : kListedAttributes) {
        const Equip_Ability line{TABLES::kFirstAttributeWord + attribute, item->bonus.attribute(attribute),
                                 magic ? magic->growth.attribute(attribute) : 0};
        // One nonzero number is enough, so an attribute with a bonus of 0 and a growth of 3 is
        // kept.
        if (line.value != 0 || line.magicValue != 0)
            lines.push_back(line);
    }
    return lines;
}

std::string UICommon::getEquipInfo(int itemId)
{
    std::string text;
    for (const Equip_Ability& line : getEquipAbility(itemId))
        text += fmt::format("{} +{}\n", ToWordString(line.word), line.value);
    return text;
}

std::vector<Buff_Ability> UICommon::getBattleBuffAbility(int battleBuffId)
{
    const auto* buff = TABLES::BattleBuff::find(battleBuffId);
    if (!buff)
        return {};
    std::vector<Buff_Ability> lines;
    // Zero bonuses are left out. Unlike a skill's single target number, a battle buff has a
    // separate field for each condition, and the second is always shifted down by kClanCount.
    for (const int attribute : kListedAttributes)
        if (const int value = buff->bonus.attribute(attribute); value != 0)
            lines.push_back({.secondTarget = buff->secondCondition - kClanCount,
                             .firstTarget = buff->firstCondition,
                             .word = TABLES::kFirstAttributeWord + attribute,
                             .perMille = buff->mode == 1,
                             .value = value});
    return lines;
}

std::string UICommon::getBattleBuffInfo(int battleBuffId)
{
    std::string text;
    for (const Buff_Ability& line : getBattleBuffAbility(battleBuffId)) {
        // A per-mille value is a factor in which 1000 changes nothing: 1150 becomes 15 and prints
        // as "+ 15 %", 850 becomes -15 and prints as "- 15 %". The division drops fractions, so
        // 1005 shows as 0. Working in 64 bits keeps the subtraction and std::abs within range.
        const i64 change = line.perMille ? (i64{line.value} - kUnchanged) / 10 : line.value;
        // The sign is printed apart from the absolute value, so a negative number does not get
        // two. The pattern is chosen while running, hence fmt::runtime.
        text += fmt::format(fmt::runtime(line.perMille ? "{} {} {} %\n" : "{} {}{}\n"), ToWordString(line.word),
                            change < 0 ? '-' : '+', std::abs(change));
    }
    return text;
}

std::vector<Buff_Ability> UICommon::AuraInfoToBuffAbility(const AuraInfo& aura)
{
    const TABLES::TSkillDataType* record = aura.skill.record();
    // The linked variant in force lists its own buffs, or none when it has no record.
    if (record && record->linkedSkill != 0 && record->linkedSkill == aura.skill.currentSkillId())
        record = aura.skill.linkedRecord();
    return abilitiesOf(record, Buff_Ability::Source::AuraOrBattlefield, aura.skill.totalLevel());
}

std::vector<Buff_Ability> UICommon::friendBuffIDToToBuffAbility(int friendlyId)
{
    const auto* friendship = TABLES::Friendly::find(friendlyId);
    // Level 0 leaves the base values alone. An unknown friendship passes null on and gives an
    // empty list.
    return abilitiesOf(friendship ? TABLES::SkillData::find(friendship->skill) : nullptr,
                       Buff_Ability::Source::Friendship, 0);
}

} // namespace uicommon
