// The role page: nine rows, each putting a hero or a monster of the tables at one place of a side.
#include "battleview/units/Role.h"
#include "data/tables/Tables.h"
#include "engine/scene/Viewport.h"
#include "tools/preview/BattlePosPreview.h"
#include "tools/preview/PreviewWidgets.h"

#include <algorithm>

using namespace engine;
using namespace preview;
using GameConst::EActor;

namespace {

// The colour of a cell's text shows its state: dark red while nothing is chosen, green once a
// value is set. ID fields start in a slightly darker red.
constexpr Color kUnchosen{150, 0, 0};
constexpr Color kFreshField{110, 0, 0};
constexpr Color kChosen{0, 200, 0};
constexpr std::string_view kNoChoice = "N/A";
// Rows 0 to 3 are the team and the rows from 4 on are enemies. The row labels, placeOf and
// replaceUnit all split the rows here.
constexpr int kTeamRows = 4;
// Lies outside the places that real rows give, so a bad row matches none of them.
constexpr int kNoPlace = 255;
// A hero's row shows these five skills and then the one linked to the first, so it needs six skill
// buttons.
constexpr int kHeroSkills = 5;
constexpr float kColumnLabelSize = 18;
// At 18 points "enemy1" to "enemy5" are 64 wide, so the row names begin near the page's edge to end before the Type
// column at 70.
constexpr float kRowLabelX = 2;

float rowTop(int row)
{
    return 30.0f + 30.0f * static_cast<float>(row);
}

// Buttons start 5 points above the text of their row: row 2 has its text at 90 and its buttons at
// 85.
float buttonTop(int row)
{
    return 25.0f + 30.0f * static_cast<float>(row);
}

} // namespace

void BattlePosPreview::addRolePage()
{
    rolePage = addPage("Role", 110, [this](Widget* sender, TouchPhase phase) { toggleRoleBtn_OnClick(sender, phase); });
    Node* page = rolePage;

    button(page, {535, 310}, "button_n.pkm", "button_p.pkm", "Reload HNSBE", [this](Widget* sender, TouchPhase phase) {
        reloadHNSBE_OnClick(sender, phase);
    })->setName("ReloadHNSBE");
    button(page, {430, 310}, "button_n.pkm", "button_p.pkm", "StepForward",
           [this](Widget* sender, TouchPhase phase) { stepForward(sender, phase); });
    constexpr std::pair<std::string_view, float> kColumns[] = {
        {"Type", 70}, {"ID", 115}, {"Anim", 190}, {"Skill", 265}, {"buff", 545}};
    for (const auto& [title, x] : kColumns)
        label(page, {x, 6}, title, kColumnLabelSize);
    for (int row = 0; row < kRoleRows; ++row)
        label(page, {kRowLabelX, rowTop(row)},
              row < kTeamRows ? fmt::format("team{}", row + 1) : fmt::format("enemy{}", row - kTeamRows + 1),
              kColumnLabelSize);

    // One pop-up list serves the Type, ID, Anim and buff columns. The size and position given here
    // are provisional, as openList sets both each time.
    rolePageSelector = list(page, {10, 290}, {620, 70}, false, true);
    rolePageSelector->setName("RolePageSelector");
    rolePageSelector->addSelectionListener([this](ListView* sender, ListView::Selection selection) {
        comboSelector_OnSelect(sender, static_cast<int>(selection));
    });

    const auto touchable = [](Text* text) {
        text->setTouchEnabled(true);
        return text;
    };
    for (int row = 0; row < kRoleRows; ++row) {
        roleTypeTexts[row] = touchable(label(page, {70, rowTop(row)}, kNoChoice, 16, kUnchosen));
        roleTypeTexts[row]->setName(fmt::format("RoleType{}", row + 1));
        // The row is captured by value because the handler runs long after the loop has ended.
        roleTypeTexts[row]->addTouchEventListener(
            [this, row](Widget* sender, TouchPhase phase) { typeField_OnClick(sender, phase, row); });
    }
    for (int row = 0; row < kRoleRows; ++row) {
        TextField* id = field(page, {115, rowTop(row)}, kNoChoice, 16, kFreshField);
        id->setName(fmt::format("RoleId{}", row + 1));
        id->setInsertFilter(filterIDInsert);
        id->addTouchEventListener(
            [this, row](Widget* sender, TouchPhase phase) { idField_OnClick(sender, phase, row); });
        id->addEventListener([this](TextField* sender, TextField::Event event) {
            idFieldField_OnChange(sender, static_cast<int>(event));
        });
        roleIdFields[row] = id;
    }
    for (int row = 0; row < kRoleRows; ++row) {
        roleAnimTexts[row] = touchable(label(page, {190, rowTop(row)}, kNoChoice, 16, kUnchosen));
        roleAnimTexts[row]->setName(fmt::format("RoleAnim{}", row + 1));
        roleAnimTexts[row]->addTouchEventListener(
            [this, row](Widget* sender, TouchPhase phase) { animField_OnClick(sender, phase, row); });
    }
    for (int row = 0; row < kRoleRows; ++row) {
        playAnimBtns[row] =
            button(page, {165, buttonTop(row)}, "arrow_n.pkm", "arrow_p.pkm", "",
                   [this, row](Widget* sender, TouchPhase phase) { playAnimBtn_OnClick(sender, phase, row); });
        playAnimBtns[row]->setName(fmt::format("PlayAnim{}", row + 1));
        playAnimBtns[row]->setVisible(false);
    }
    // Columns are 45 apart, so the sixth starts at 490, left of the buff buttons at 545. The
    // buttons stay hidden and untitled until an id is chosen.
    for (int k = 0; k < kSkillButtons; ++k)
        for (int row = 0; row < kRoleRows; ++row) {
            Button* skill = button(
                page, {265.0f + 45.0f * static_cast<float>(k), buttonTop(row)}, "mid_button_n.pkm", "mid_button_p.pkm",
                "", [this, row](Widget* sender, TouchPhase phase) { playSkillBtn_OnClick(sender, phase, row); });
            skill->setName(fmt::format("Skill{}_{}", row + 1, k + 1));
            skill->setVisible(false);
            playSkillBtns[row][k] = skill;
        }
    // playBuffBtn_OnClick tells the three buttons apart by these titles, so a title changed here
    // must be changed there too.
    constexpr std::pair<std::string_view, float> kBuffButtons[] = {{"+", 545}, {"-", 570}, {"C", 595}};
    constexpr std::string_view kBuffNames[] = {"Add", "Remove", "Clear"};
    for (std::size_t b = 0; b < std::size(kBuffButtons); ++b)
        for (int row = 0; row < kRoleRows; ++row) {
            Button* buff =
                button(page, {kBuffButtons[b].second, buttonTop(row)}, "mini_button_n.pkm", "mini_button_p.pkm",
                       kBuffButtons[b].first,
                       [this, row](Widget* sender, TouchPhase phase) { playBuffBtn_OnClick(sender, phase, row); });
            buff->setName(fmt::format("Buff{}{}", row + 1, kBuffNames[b]));
            buff->setTitleFontSize(26);
            buff->setVisible(false);
            buffBtns[row][b] = buff;
        }

    Listener* listener = addListener();
    listener->onKeyReleased = [this](Key key) { idField_OnKeyRelease(key); };
    listener->onMouseButton = [this](MouseButton button, bool down, Vec2) {
        if (!down)
            battlePosPreview_OnMouseUp(button);
    };
}

// ---- The pop-up list

void BattlePosPreview::openList(const std::vector<std::string>& values, std::string_view picture, float entryHeight,
                                float width, const Node& anchor, std::optional<float> left,
                                const std::function<void(Widget*, TouchPhase)>& handler)
{
    // Nothing here empties the list, so the click handlers call closeList before they open it
    // again.
    for (const std::string& value : values)
        addEntry(rolePageSelector, picture, value, ITEM_COLOR, handler);
    const float visible = viewport().visibleSize().height;
    float height = entryHeight * static_cast<float>(values.size());
    // A long list is cut to the visible height: 100 entries of 22 points would need 2200. The
    // remaining entries are reached by scrolling.
    if (height > visible)
        height = std::floor(visible);
    const Vec2 corner = anchor.getPosition(); // anchored at its top-left corner
    rolePageSelector->setVisible(true);
    rolePageSelector->setContentSize({width, height});
    rolePageSelector->setAnchorPoint({0, 1});
    // The list opens at the anchor's right edge unless the caller gives a left edge. Its top is
    // raised to at least its own height so that its bottom never falls below 0: with the anchor at
    // y 100 and a height of 300, the top goes to 300.
    rolePageSelector->setPosition(
        {left.value_or(corner.x + anchor.getContentSize().width), std::max(std::floor(corner.y), height)});
    rolePageSelector->arrange();
}

// Both sides count their places from 0, so rows 2 and 6 both give place 2. A place means nothing
// without the side, which sideOf supplies.
ELineupPos BattlePosPreview::placeOf(int row)
{
    if (row < 0 || row >= kRoleRows)
        return ELineupPos{kNoPlace};
    return ELineupPos{row < kTeamRows ? row : row - kTeamRows};
}

// Gathers the units of the row's side that stand at its place. The result is empty for a row out
// of range or a vacant place, so callers can loop over it without a check. The plain pointers do
// not keep the units alive.
std::vector<Role*> BattlePosPreview::unitsOf(int row)
{
    std::vector<Role*> units;
    if (row < 0 || row >= kRoleRows)
        return units;
    for (Role* role : sideOf(row))
        if (role->getOrganizePos() == placeOf(row))
            units.push_back(role);
    return units;
}

// ---- The Type column

void BattlePosPreview::typeField_OnClick(Widget*, TouchPhase phase, int row)
{
    if (phase != TouchPhase::Ended || currentPage != 1)
        return;
    closeList(rolePageSelector, true);
    loadTypeList();
    // The entry handlers are not told the row, so it is remembered here for the moment an entry is
    // picked.
    curRoleRow = row;
    openList(typeNameList, "button_p.pkm", 40, 103, *roleTypeTexts[row], {},
             [this](Widget* sender, TouchPhase touch) { typeFieldSelector_OnClick(sender, touch); });
}

void BattlePosPreview::loadTypeList()
{
    // getRoleType compares the label with these exact words; a name changed here alone would read
    // as no type.
    typeNameList = {"HERO", "NPC"};
}

void BattlePosPreview::typeFieldSelector_OnClick(Widget*, TouchPhase phase)
{
    if (phase != TouchPhase::Ended || curRoleRow < 0)
        return;
    const int index = rolePageSelector->getSelectedIndex();
    if (index >= 0 && index < std::ssize(typeNameList)) {
        const std::string& name = typeNameList[static_cast<std::size_t>(index)];
        // Picking the type already shown keeps the row as it is. A different type clears the id,
        // since heroes and NPCs are looked up in separate tables, and with it the columns that
        // depend on the id.
        if (roleTypeTexts[curRoleRow]->getText() != name) {
            roleTypeTexts[curRoleRow]->setText(name);
            roleTypeTexts[curRoleRow]->setColor(kChosen);
            roleIdFields[curRoleRow]->setText("");
            roleIdFields[curRoleRow]->setColor(kUnchosen);
            resetRow(curRoleRow);
        }
    }
    closeList(rolePageSelector, false);
}

/// The row's animation, skill and buff columns go back to nothing chosen.
void BattlePosPreview::resetRow(int row)
{
    // The type and the id are left alone. Skill buttons are only hidden and keep their old titles
    // until the next id overwrites them.
    roleAnimTexts[row]->setText(kNoChoice);
    roleAnimTexts[row]->setColor(kUnchosen);
    playAnimBtns[row]->setVisible(false);
    for (Button* skill : playSkillBtns[row])
        skill->setVisible(false);
    for (Button* buff : buffBtns[row])
        buff->setVisible(false);
}

// ---- The ID column

void BattlePosPreview::idField_OnClick(Widget* sender, TouchPhase phase, int row)
{
    if (phase != TouchPhase::Ended || currentPage != 1 || !sender)
        return;
    auto* field = static_cast<TextField*>(sender);
    // The field is emptied before the type is checked, so a click clears it even in a row without
    // a type, where no list opens.
    field->setText("");
    field->setColor(kUnchosen);
    closeList(rolePageSelector, true);
    const EActor kind = getRoleType(row);
    if (kind == EActor::None)
        return;
    loadIDList(kind);
    curRoleRow = row;
    std::vector<std::string> values;
    for (std::uint16_t id : roleIdList)
        values.push_back(fmt::format("{}", id));
    // The -1 tells idFieldSelector_OnClick to take the id from the list's selection rather than
    // from the call.
    openList(values, "item_button_p.pkm", 22, 44, *roleIdFields[row], {},
             [this](Widget* entry, TouchPhase touch) { idFieldSelector_OnClick(entry, touch, -1); });
}

void BattlePosPreview::loadIDList(EActor kind)
{
    // The ids keep the order of the table. The pop-up is filled from this list in the same order,
    // so a selected index can be used here directly. For a kind other than hero or NPC the list
    // stays empty.
    roleIdList.clear();
    if (kind == EActor::Hero)
        for (const auto& record : TABLES::Hero::all())
            roleIdList.push_back(record.id);
    else if (kind == EActor::Npc)
        for (const auto& record : TABLES::NPC::all())
            roleIdList.push_back(record.id);
}

// Applies an id to the current row, coming either from a picked entry (id -1) or from the keypad's
// Enter (the number typed). It rewrites the field, shows the skill and buff buttons and swaps the
// unit on the field. An unknown id, a missing first skill of a hero or an unknown battle position
// ends it early and leaves the list as it was.
void BattlePosPreview::idFieldSelector_OnClick(Widget*, TouchPhase phase, int id)
{
    if (phase != TouchPhase::Ended || curRoleRow < 0 || curRoleRow >= kRoleRows)
        return;
    const int row = curRoleRow;
    const bool forced = id != -1;
    std::uint16_t value = 0;
    if (forced) {
        value = static_cast<std::uint16_t>(id);
    } else {
        const int index = rolePageSelector->getSelectedIndex();
        if (index < 0 || index >= std::ssize(roleIdList))
            return;
        value = roleIdList[static_cast<std::size_t>(index)];
    }
    const std::string text = fmt::format("{}", value);
    // A typed id usually equals the field's text already, so without the forced case Enter would
    // do nothing. Picking the entry that is already shown only closes the list.
    if (forced || roleIdFields[row]->getText() != text) {
        roleIdFields[row]->setText(text);
        roleIdFields[row]->setColor(kChosen);
        // Hides the buttons of the former id first: a hero shows six skills and an NPC four, so
        // the last two would otherwise remain after a change from one to the other.
        resetRow(row);
        const EActor kind = getRoleType(row);
        // Reads back the text just written and gives 0 unless the table of the row's type has that
        // id. Past this check the kind is a hero or an NPC and the find calls below return a
        // record.
        const int rid = getRoleID(row);
        if (rid == 0)
            return;

        std::vector<int> skills;
        bool linkedMissing = false;
        if (kind == EActor::Hero) {
            const auto* hero = TABLES::Hero::find(rid);
            for (int k = 0; k < kHeroSkills; ++k)
                skills.push_back(hero->skills[static_cast<std::size_t>(k)]);
            // The linked skill comes from the record of the hero's first skill. Without that
            // record the sixth button shows 0, and the method stops before the buff buttons and
            // the unit.
            const auto* first = TABLES::SkillData::find(hero->skills[0]);
            skills.push_back(first ? int(first->linkedSkill) : 0);
            linkedMissing = !first;
        } else {
            const auto* npc = TABLES::NPC::find(rid);
            skills = {npc->normalAttack, npc->skills[0].id, npc->skills[1].id, npc->skills[2].id};
        }
        for (std::size_t k = 0; k < skills.size(); ++k) {
            // The title is where the skill id is kept: playSkillBtn_OnClick reads the number back
            // from it.
            playSkillBtns[row][k]->setTitleText(fmt::format("{}", skills[k]));
            playSkillBtns[row][k]->setVisible(true);
        }
        if (linkedMissing)
            return;
        for (Button* buff : buffBtns[row])
            buff->setVisible(true);
        if (!replaceUnit(row, kind, rid))
            return;
    }
    closeList(rolePageSelector, false);
}

// Swaps the unit at the row's place for a new one. It returns false only when the side's battle
// position is not in the table; a place without a unit counts as done and stays vacant.
bool BattlePosPreview::replaceUnit(int row, EActor kind, int id)
{
    const bool team = row < kTeamRows;
    RoleList& side = sideOf(row);
    const ELineupPos place = placeOf(row);
    const auto old = std::ranges::find_if(side, [place](const Role* role) { return role->getOrganizePos() == place; });
    if (old == side.end())
        return true;
    const std::uint16_t battlePos = leadingNumber((team ? teamBattlePosField : enemyBattlePosField)->getText());
    // Checked before anything is removed, so an unknown battle position leaves the old unit
    // standing.
    if (!TABLES::BattlePos::find(static_cast<std::uint8_t>(battlePos)))
        return false;
    (*old)->removeFromParent();
    // Erasing invalidates the iterator, so the unit has to be taken from its parent before this.
    side.erase(old);
    Role* role = Role::createWithRoleID(id, kind);
    // The old unit is already gone here, so a failed creation leaves the place vacant.
    if (!role)
        return true;
    if (team)
        addTeammate(role, battlePos, place);
    else
        addEnemy(role, battlePos, place);
    role->setPosition(role->getIdlePos());
    return true;
}

// Judges the inserted piece as a whole: "12" passes, "12a" fails, and an empty piece passes.
bool BattlePosPreview::filterIDInsert(std::string_view, std::string_view inserted)
{
    return std::ranges::all_of(inserted, [](char c) { return c >= '0' && c <= '9'; });
}

void BattlePosPreview::idFieldField_OnChange(TextField* sender, int event)
{
    // Only insertions count. Typing a digit marks the field as set and closes the pop-up, since
    // the id is then being entered by hand; the unit changes only on the keypad's Enter.
    if (event != static_cast<int>(TextField::Event::Inserted) || !sender)
        return;
    sender->setColor(kChosen);
    closeList(rolePageSelector, false);
}

void BattlePosPreview::idField_OnKeyRelease(Key key)
{
    if (currentPage != 1 || curRoleRow < 0 || curRoleRow >= kRoleRows)
        return;
    TextField* field = roleIdFields[curRoleRow];
    // Acts on the row remembered by the last click that set one. An empty field gives 0: the field
    // then shows "0", the row's other columns are reset and no unit is replaced.
    if (key == Key::KeypadEnter)
        idFieldSelector_OnClick(nullptr, TouchPhase::Ended, leadingNumber(field->getText()));
    else if (key == Key::Backspace && field->getText().empty())
        field->setColor(kUnchosen);
}

// The label's text is what holds the row's type, so the initial "N/A" or a row out of range gives
// None.
EActor BattlePosPreview::getRoleType(int row) const
{
    if (row < 0 || row >= kRoleRows)
        return EActor::None;
    const std::string& text = roleTypeTexts[row]->getText();
    return text == "HERO" ? EActor::Hero : text == "NPC" ? EActor::Npc : EActor::None;
}

// 0 stands for no usable id: no type chosen, an empty field, or a number that the table of the
// row's type lacks. The same number can be valid for a hero and unknown for an NPC.
int BattlePosPreview::getRoleID(int row) const
{
    const EActor kind = getRoleType(row);
    if (kind == EActor::None)
        return 0;
    const std::uint16_t value = leadingNumber(roleIdFields[row]->getText());
    const bool known =
        kind == EActor::Hero ? TABLES::Hero::find(value) != nullptr : TABLES::NPC::find(value) != nullptr;
    return known ? value : 0;
}

/// The entries carry their own handlers; the list itself acts on nothing.
void BattlePosPreview::comboSelector_OnSelect(ListView*, int) {}
