// The role page's animation, skill and buff columns, played on the unit at a row's place.
#include "battleview/skeleton/CustomSpAnim.h"
#include "battleview/units/BuffLooks.h"
#include "battleview/units/Role.h"
#include "data/tables/Tables.h"
#include "engine/actions/Actions.h"
#include "tools/preview/BattlePosPreview.h"
#include "tools/preview/PreviewWidgets.h"

using namespace engine;
using namespace preview;
using GameConst::EActor;

namespace {

// Marks the action of a running animation preview, so that another click can find it on the unit.
constexpr int kAnimPreviewTag = 16;
constexpr Color kChosen{0, 200, 0};
constexpr int kTeamRows = 4;

} // namespace

void BattlePosPreview::animField_OnClick(Widget*, TouchPhase phase, int row)
{
    if (phase != TouchPhase::Ended || currentPage != 1)
        return;
    closeList(rolePageSelector, true);
    const EActor kind = getRoleType(row);
    if (kind == EActor::None)
        return;
    const int id = getRoleID(row);
    if (id == 0)
        return;
    loadAnimList(kind, id);
    curRoleRow = row;
    // Anchored to the ID field, so the list opens at that field's right edge, beside the Anim
    // column.
    openList(animNameList, "button_p.pkm", 40, 103, *roleIdFields[row], {},
             [this](Widget* sender, TouchPhase touch) { animFieldSelector_OnClick(sender, touch); });
}

// Collects the animation names from the skeleton itself, by building a node with the record's
// skeleton and skin. The node is used for this query and is not added to the scene. If the record
// or the node cannot be had, the list stays empty.
void BattlePosPreview::loadAnimList(EActor kind, int id)
{
    animNameList.clear();
    std::string skeleton, skin;
    if (const auto* hero = kind == EActor::Hero ? TABLES::Hero::find(id) : nullptr) {
        skeleton = hero->skeleton.str();
        skin = hero->skin.str();
    } else if (const auto* npc = kind == EActor::Npc ? TABLES::NPC::find(id) : nullptr) {
        skeleton = npc->skeleton.str();
        skin = npc->skin.str();
    } else {
        return;
    }
    CustomSpAnim* node =
        CustomSpAnim::createWithFile(skeleton + ".json", skeleton + ".atlas", 1, CustomSpAnim::EReplacement::Empty);
    if (!node)
        return;
    // Without a usable skin name the node keeps the skin it was created with.
    if (!skin.empty() && !TABLES::EmptyStrField(skin))
        node->setSkin(skin);
    node->getAllAnimation(animNameList);
}

void BattlePosPreview::animFieldSelector_OnClick(Widget*, TouchPhase phase)
{
    if (phase != TouchPhase::Ended || curRoleRow < 0)
        return;
    const int index = rolePageSelector->getSelectedIndex();
    if (index >= 0 && index < std::ssize(animNameList)) {
        roleAnimTexts[curRoleRow]->setText(animNameList[static_cast<std::size_t>(index)]);
        roleAnimTexts[curRoleRow]->setColor(kChosen);
    }
    closeList(rolePageSelector, false);
    playAnimBtns[curRoleRow]->setVisible(true);
}

void BattlePosPreview::playAnimBtn_OnClick(Widget*, TouchPhase phase, int row)
{
    if (phase != TouchPhase::Ended || currentPage != 1)
        return;
    // A copy, because the action uses the name later, when the label may already show another
    // choice.
    const std::string name = roleAnimTexts[row]->getText();
    for (Role* unit : unitsOf(row)) {
        // While a preview is still running on the unit, further clicks are ignored, so two
        // sequences never compete for its body track.
        if (unit->getActionByTag(kAnimPreviewTag))
            return;
        const CustomSpAnim* skeleton = unit->getSpineAnim(Role::ERoleSpine::Active);
        // Without a skeleton the wait is 0 and the idle animation follows at once.
        const float seconds = skeleton ? skeleton->getDuration(name) : 0;
        // Held weakly because the unit owns the action: a strong handle in the callbacks would
        // make the two keep each other alive. Each callback tests it before use.
        const Weak<Role> held = unit;
        // Plays the animation once, waits for its duration and returns to the looping idle. For
        // one of 1.5 seconds, idle starts 1.5 seconds after the preview.
        unit->runAction(act::sequence({act::call([held, name] {
                                           if (held)
                                               held->playAnim(Role::BodyTrack, name, false);
                                       }),
                                       act::delay(seconds), act::call([held] {
                                           if (held)
                                               held->playAnim(Role::BodyTrack, Role::ANIM_IDLE, true);
                                       })})
                            ->withTag(kAnimPreviewTag));
    }
}

void BattlePosPreview::playSkillBtn_OnClick(Widget* sender, TouchPhase phase, int row)
{
    if (phase != TouchPhase::Ended || !sender || currentPage != 1)
        return;
    // The title holds the skill id that idFieldSelector_OnClick wrote there.
    const int skill = leadingNumber(static_cast<Button*>(sender)->getTitleText());
    ViewList targets;
    // A team row aims at the first enemy alone, an enemy row at all teammates. With the other side
    // empty, the attack is still performed with no targets.
    if (row < kTeamRows) {
        if (!enemies_.empty())
            targets.push_back(enemies_.front().get());
    } else {
        for (Role* teammate : teammates_)
            targets.push_back(teammate);
    }
    for (Role* unit : unitsOf(row))
        unit->performAttack(skill, targets, true);
}

// Fills the list completely or leaves it empty, as the first skill's record is checked before any
// id is added. A hero gives six ids, an NPC its normal attack, three skills and the linked one.
void BattlePosPreview::loadSkillList(EActor kind, int id)
{
    skillIdList.clear();
    if (kind == EActor::Hero) {
        const auto* hero = TABLES::Hero::find(id);
        const auto* first = hero ? TABLES::SkillData::find(hero->skills[0]) : nullptr;
        if (!first)
            return;
        for (std::size_t k = 0; k < 5; ++k)
            skillIdList.push_back(hero->skills[k]);
        skillIdList.push_back(first->linkedSkill);
    } else if (kind == EActor::Npc) {
        const auto* npc = TABLES::NPC::find(id);
        const auto* first = npc ? TABLES::SkillData::find(npc->normalAttack) : nullptr;
        if (!first)
            return;
        skillIdList = {npc->normalAttack, npc->skills[0].id, npc->skills[1].id, npc->skills[2].id};
        skillIdList.push_back(first->linkedSkill);
    }
}

// Keeps the table's order, which the "+" list shares, so that buffSelector_OnClick can use the
// selected index here.
void BattlePosPreview::loadBuffList()
{
    buffIdList.clear();
    for (const auto& record : TABLES::BuffData::all())
        buffIdList.push_back(record.id);
}

void BattlePosPreview::playBuffBtn_OnClick(Widget* sender, TouchPhase phase, int row)
{
    if (phase != TouchPhase::Ended || currentPage != 1)
        return;
    closeList(rolePageSelector, true);
    loadBuffList();
    // Set before the title is examined because "C" calls buffSelector_OnClick directly, and that
    // works on this row.
    curRoleRow = row;
    if (!sender)
        return;
    const std::string title(static_cast<Button*>(sender)->getTitleText());
    std::vector<std::string> values;
    std::function<void(Widget*, TouchPhase)> handler;
    if (title == "+") {
        for (std::uint16_t id : buffIdList)
            values.push_back(fmt::format("{}", id));
        handler = [this](Widget* entry, TouchPhase touch) { buffSelector_OnClick(entry, touch, BuffChange::Add, 0); };
    } else if (title == "-") {
        std::vector<int> shown;
        // Lists what the units at the place carry now. A buff carried twice appears twice.
        for (Role* unit : unitsOf(row))
            for (RoleBuff* buff : unit->getBuffs())
                shown.push_back(buff->getBuffID());
        for (int id : shown) {
            values.push_back(fmt::format("{}", id));
        }
        // Each entry removes the id it shows, so the handler reads it from its own title.
        handler = [this](Widget* entry, TouchPhase touch) {
            if (auto* button = dynamic_cast<Button*>(entry))
                buffSelector_OnClick(entry, touch, BuffChange::Remove, leadingNumber(button->getTitleText()));
        };
    } else if (title == "C") {
        // Clearing needs no choice, so it skips the list and acts at once.
        buffSelector_OnClick(nullptr, TouchPhase::Ended, BuffChange::Clear, 0);
        return;
    }
    // With no buffs to remove, no empty list is opened.
    if (values.empty())
        return;
    // All three buttons open the list beside "+", to its left. The 44 is the list's width: with
    // "+" at 545 it spans 501 to 545 and covers none of the buff buttons.
    openList(values, "item_button_p.pkm", 22, 44, *buffBtns[row][0], buffBtns[row][0]->getPosition().x - 44, handler);
}

// Applies one change to each unit at the current row's place. Add ignores the id passed in and
// takes it from the selection, Remove uses the id passed in, and Clear uses none.
void BattlePosPreview::buffSelector_OnClick(Widget*, TouchPhase phase, BuffChange kind, int buffId)
{
    if (phase != TouchPhase::Ended)
        return;
    if (kind == BuffChange::Add) {
        const int index = rolePageSelector->getSelectedIndex();
        if (index < 0 || index >= std::ssize(buffIdList))
            return;
        buffId = buffIdList[static_cast<std::size_t>(index)];
    }
    for (Role* unit : unitsOf(curRoleRow)) {
        if (kind == BuffChange::Add) {
            unit->PerformAddBuff(buffId);
        } else if (kind == BuffChange::Remove) {
            unit->PerformRemoveBuff(buffId);
        } else {
            // Walks a copy, since removing a buff can change the unit's own list, and goes from
            // the last buff to the first.
            const auto buffs = unit->getBuffs();
            for (auto buff = buffs.rbegin(); buff != buffs.rend(); ++buff)
                unit->PerformRemoveBuff((*buff)->getBuffID());
        }
    }
    closeList(rolePageSelector, false);
}
