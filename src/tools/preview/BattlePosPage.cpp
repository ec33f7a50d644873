// The battle-position page: which records place the two sides, the background, and the grid over the scene.
#include "battleview/units/LineupSwitch.h"
#include "battleview/units/Role.h"
#include "data/tables/Tables.h"
#include "engine/base/Files.h"
#include "engine/base/UserDefaults.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Slider.h"
#include "tools/preview/BattlePosPreview.h"
#include "tools/preview/PreviewWidgets.h"

using namespace engine;
using namespace preview;

namespace {

constexpr int kGridZ = 1143;
constexpr int kSwitchZ = 2000; // in front of the units, behind the page in front
constexpr int kSpareSlots = 5;
constexpr std::array<int, kSpareSlots> kFixedHeroes{1, 2, 5, 7, 9}; // the first five slots of either side
constexpr int kDefaultRole = 7;
constexpr float kGridStep = 50;
constexpr Color kGridLine{255, 0, 0, 100};
constexpr Color kUnitPoint{0, 255, 255, 255};
constexpr Color kAnchorPoint{255, 0, 255, 255};
constexpr Color kGridText{0, 255, 0};
// These ids serve only the anchor points in drawGrid, when a field's number is 0; applyBattlePos
// looks up the field's own number.
constexpr std::uint8_t kTeamFallback = 1;
constexpr std::uint8_t kEnemyFallback = 6;
constexpr float kThumbnail = 0.15f;

// Each line of the page begins with a label at its left edge. At 20 points our face sets "tempField", "teamBattlePos"
// and "enemyBattlePos" wider than the room before their fields, so each field, and what follows it on its line,
// stands that much further right; the labels and the lines stay where they are.
constexpr Vec2 kTempField{100, 10};
constexpr Vec2 kGridBox{160, 6};
constexpr Vec2 kGridLabel{192, 8};
constexpr Vec2 kCursorText{295, 8};
constexpr Vec2 kTeamField{142, 48};
constexpr Vec2 kEnemyField{157, 88};
constexpr Vec2 kWidthText{215, 44}; // "silWidth: -6.000000" ends clear of its slider
constexpr Vec2 kSpeedText{215, 88};
constexpr Vec2 kWidthSlider{405, 48};
constexpr Vec2 kSpeedSlider{405, 88};
constexpr std::string_view kBackgroundFolder = "Scene";

Slider* slider(Node* page, Vec2 fromTop, int percent, int maximum)
{
    Slider* made = Slider::create();
    made->loadTrackTexture("sliderTrack.pkm", PictureSource::File);
    made->loadThumbTextures("sliderThumb.pkm", "sliderThumb.pkm", PictureSource::File);
    made->loadProgressTexture("sliderProgress.pkm", PictureSource::File);
    made->setMaxPercent(maximum);
    made->setPercent(percent);
    made->setScale(0.7f);
    return putAt(made, page, fromTop);
}

/// Whose role stands in slot n of a side, from 1: five fixed heroes, then what the stored keys say.
std::pair<int, GameConst::EActor> storedRole(std::string_view side, int n)
{
    // The keys count from 1 and start with the side, as in "TeamPos6" and "TeamPos6Type". Slot 1
    // is hero 1 and slot 5 hero 9, whatever is stored. From slot 6 on the stored id counts, with 0
    // read as role 7; a kind of 0 means a hero and any other number an Npc.
    const int id = userDefaults::get(fmt::format("{}Pos{}", side, n)).asInt();
    const int kind = userDefaults::get(fmt::format("{}Pos{}Type", side, n)).asInt();
    if (n <= kSpareSlots)
        return {kFixedHeroes[static_cast<std::size_t>(n - 1)], GameConst::EActor::Hero};
    return {id == 0 ? kDefaultRole : id, kind == 0 ? GameConst::EActor::Hero : GameConst::EActor::Npc};
}

} // namespace

// Lays out the page and ties its widgets to the handlers. The ones kept in members are read again
// later: the id fields by applyBattlePos and by every drawGrid that shows the grid, the list by
// loadBGList.
void BattlePosPreview::addBattlePosPage()
{
    battlePosPage = addPage("BattlePos", 0,
                            [this](Widget* sender, TouchPhase phase) { toggleBattlePosBtn_OnClick(sender, phase); });
    Node* page = battlePosPage;

    gridCheckBox = putAt(CheckBox::create(), page, kGridBox);
    gridCheckBox->setName("GridCheck");
    gridCheckBox->loadTextures({"check_box_normal.pkm", "check_box_normal_press.pkm", "check_box_active.pkm",
                                "check_box_normal_disable.pkm", "check_box_active_disable.pkm"},
                               PictureSource::File);
    gridCheckBox->addEventListener(
        [this](CheckBox* sender, bool selected) { toggleGridTextChkBox_OnChange(sender, selected); });
    label(page, kGridLabel, "toggleGrid");
    label(page, {0, 10}, "tempField");
    tempField = field(page, kTempField, "temp", 20, kLabelColour);
    tempField->setName("TempField");
    label(page, {0, 48}, "teamBattlePos");
    teamBattlePosField = field(page, kTeamField, "id", 20, kLabelColour);
    teamBattlePosField->setName("TeamBattlePos");
    label(page, {0, 88}, "enemyBattlePos");
    enemyBattlePosField = field(page, kEnemyField, "id", 20, kLabelColour);
    enemyBattlePosField->setName("EnemyBattlePos");
    button(page, {535, 0}, "button_n.pkm", "button_p.pkm", "Reload BattlePos",
           [this](Widget* sender, TouchPhase phase) { reloadBattlePosBtn_OnClick(sender, phase); })
        ->setName("ReloadBattlePos");

    bgSelector = list(page, {20, 134}, {600, 200}, true, false);
    bgSelector->setName("BgSelector");
    bgSelector->addSelectionListener([this](ListView* sender, ListView::Selection selection) {
        bgSelector_OnSelect(sender, static_cast<int>(selection));
    });
    // Comes after the list is made, as it adds its items to bgSelector.
    loadBGList();

    Slider* bandWidth = slider(page, kWidthSlider, 50, 1000);
    bandWidth->setName("BandWidth");
    // Two listeners serve this slider: one hears of its value, the other of the touch phases on
    // it.
    bandWidth->addEventListener([this](Slider* sender) { silBandWidth_OnEvent(sender); });
    bandWidth->addTouchEventListener([this](Widget* sender, TouchPhase phase) { silBandWidth_OnClick(sender, phase); });
    Slider* speed = slider(page, kSpeedSlider, 10, 200);
    speed->setName("Speed");
    speed->addEventListener([this](Slider* sender) { silSpeed_OnEvent(sender); });
    silWidthText = label(page, kWidthText, "silWidth");
    silWidthText->setName("SilWidth");
    silSpeedText = label(page, kSpeedText, "silSpeed");
    silSpeedText->setName("SilSpeed");
    cursorText = label(page, kCursorText, "");
    cursorText->setName("CursorText");

    addListener()->onMouseMoved = [this](Vec2 position) { battlePosPreview_OnMouseMove(position); };
}

void BattlePosPreview::reloadBattlePosBtn_OnClick(Widget*, TouchPhase phase)
{
    // A tap passes through several phases, and acting on Ended alone makes it one reload. Like the
    // grid box and the background list, the button does nothing while another page is current.
    if (phase != TouchPhase::Ended || currentPage != 0)
        return;
    // The table is released and then loaded again, so that changed records show up. Records found
    // before this must not be used after it; applyBattlePos and drawGrid both look theirs up anew
    // each time.
    TABLES::ReleaseTBattlePos();
    TABLES::TBattlePos();
    applyBattlePos();
}

void BattlePosPreview::applyBattlePos()
{
    // Replaces the roles of one side by those for the id in its field. The record is looked up
    // before anything is removed, so an id without one leaves the old roles standing and answers
    // false.
    const auto rebuild = [this](RoleList& side, TextField* field, std::string_view keys, bool team) {
        const std::uint16_t id = leadingNumber(field->getText());
        const auto* record = TABLES::BattlePos::find(static_cast<std::uint8_t>(id));
        if (!record)
            return false;
        // The roles leave the scene before the list is cleared, because the list is how they are
        // found here.
        for (Role* role : side)
            role->removeFromParent();
        side.clear();
        for (int slot = 0; slot < record->placeCount; ++slot) {
            // Slots count from 0 in the lineup but from 1 in the stored keys, hence the + 1.
            const auto [roleId, kind] = storedRole(keys, slot + 1);
            Role* role = Role::createWithRoleID(roleId, kind);
            // A role that cannot be made leaves its place empty. The later ones keep their own
            // places, since the slot is the loop's number and not the length of the list.
            if (!role)
                continue;
            if (team)
                addTeammate(role, id, ELineupPos{slot});
            else
                addEnemy(role, id, ELineupPos{slot});
            // The idle position is asked for only after the role has been added with its lineup id
            // and slot.
            role->setPosition(role->getIdlePos());
        }
        return true;
    };
    // The team goes first, and || stops at the first failure. An unknown team id leaves both sides
    // and the switches as they are; an unknown enemy id alone leaves the team rebuilt, but the
    // enemies and the switches untouched.
    if (!rebuild(teammates_, teamBattlePosField, "Team", true) ||
        !rebuild(enemies_, enemyBattlePosField, "Enemy", false))
        return;

    addSwitch(levelType_);
    // The switches are read after addSwitch, so that these are the current ones. Either may be
    // null and is then skipped.
    const std::pair<LineupSwitch*, TextField*> wheels[] = {{teamSwitch.get(), teamBattlePosField},
                                                           {enemySwitch.get(), enemyBattlePosField}};
    for (const auto& [wheel, field] : wheels) {
        if (!wheel)
            continue;
        setSwitchPosition(wheel == teamSwitch.get() ? ECamp::Player : ECamp::Enemy, leadingNumber(field->getText()));
        wheel->setDebugBones(true);
        wheel->setLocalZOrder(kSwitchZ);
    }
}

void BattlePosPreview::toggleGridTextChkBox_OnChange(CheckBox* sender, bool selected)
{
    if (currentPage != 0) {
        // The box has already changed its mark when this is called, so refusing the change means
        // putting the old mark back.
        sender->setSelected(!selected);
        return;
    }
    // Only the wish is stored. The next drawGrid shows or hides the lines, and drawGridText the
    // labels.
    isShowGrid = selected;
}

// Appends to `out` without clearing it. The background folder is not listed but counted through by
// file name, and there neither the pattern nor `withExtension` plays a part; any other folder is
// listed and filtered by the end of the name.
void BattlePosPreview::getFolderFileList(std::string_view folder, std::string_view pattern, bool withExtension,
                                         std::vector<std::string>& out)
{
    if (folder == kBackgroundFolder) {
        // Counts up from "bg001.pkm" and ends at the first number without a file: with 1, 2 and 4
        // present, only the first two are found.
        for (int n = 1;; ++n) {
            std::string name = fmt::format("bg{:03d}.pkm", n);
            if (!files::exists(name))
                return;
            out.push_back(std::move(name));
        }
    }
    // Only a star in front is understood: "*.png" keeps the names that end in ".png", and a
    // pattern without one is itself the ending.
    const std::string_view suffix = pattern.starts_with('*') ? pattern.substr(1) : pattern;
    for (std::string& name : files::list(folder)) {
        if (!name.ends_with(suffix))
            continue;
        // The ending that matched is cut off, so "a.png" becomes "a" for the pattern "*.png".
        if (!withExtension)
            name.resize(name.size() - suffix.size());
        out.push_back(std::move(name));
    }
}

void BattlePosPreview::loadBGList()
{
    getFolderFileList(kBackgroundFolder, "*.png", true, bgFileList);
    for (const std::string& name : bgFileList) {
        // Stopping here, rather than skipping the picture, keeps item n of the list on file n of
        // bgFileList, which bgSelector_OnSelect relies on. Files after the failed one stay in
        // bgFileList but get no item.
        if (!TextureCache::instance().load(name))
            break;
        ImageView* image = ImageView::create(name, PictureSource::File);
        image->setTouchEnabled(true);
        image->setScale(kThumbnail);
        // The content size does not include the scale, so it is applied here, with 10 added for a
        // margin of 5 on each side. A picture of 640 by 1136 gets a box of 106 by 180.4.
        const Size shown{image->getContentSize().width * kThumbnail + 10,
                         image->getContentSize().height * kThumbnail + 10};
        Layout* box = Layout::create(shown);
        image->setPosition(shown.centre());
        box->addChild(image);
        bgSelector->addItem(box);
    }
}

void BattlePosPreview::bgSelector_OnSelect(ListView* sender, int selection)
{
    if (selection != static_cast<int>(ListView::Selection::Ended) || !sender || currentPage != 0)
        return;
    const int index = sender->getSelectedIndex();
    // The index can be out of range, for instance negative, and there may be no background sprite
    // yet; either way the picture stays.
    if (index < 0 || index >= std::ssize(bgFileList) || !bgSprite)
        return;
    const std::string& name = bgFileList[static_cast<std::size_t>(index)];
    // The file is handed to the sprite only once its texture has loaded, so a picture that fails
    // leaves the old background in place.
    if (TextureCache::instance().load(name))
        bgSprite->setFile(name);
}

/// The id fields are read when they are needed; a change alone moves nothing.
void BattlePosPreview::battlePosField_OnChange(TextField*, int) {}

void BattlePosPreview::drawGridText()
{
    // The labels are made at the first draw and then kept, hidden at first: 22 for the rows from
    // 50 to 1100 and 12 for the columns from 50 to 600. The row and column labels go into the
    // running scene, the cursor's text into this node.
    if (gridColTexts.empty()) {
        Node* scene = director().runningScene();
        const auto add = [scene](Vec2 at, Vec2 anchor, float value) {
            Text* text = Text::create(fmt::format("{}", static_cast<int>(value)), kFont, 16);
            text->setColor(kGridText);
            text->setAnchorPoint(anchor);
            text->setPosition(at);
            text->setVisible(false);
            if (scene)
                scene->addChild(text, kGridZ);
            return text;
        };
        for (float y = kGridStep; y <= 1100; y += kGridStep)
            gridRowTexts.emplace_back(add({0, y}, {0, 1}, y));
        for (float x = kGridStep; x <= 600; x += kGridStep)
            gridColTexts.emplace_back(add({x, 0}, {0, 0}, x));
        gridCursorText = Text::create("", kFont, 20);
        gridCursorText->setAnchorPoint({0, 1});
        gridCursorText->setVisible(false);
        addChild(gridCursorText, kGridZ);
    }
    // This runs at each draw, so the labels are touched only when the wish differs from what is
    // shown.
    if (isShowGrid == isGridTextShown)
        return;
    isGridTextShown = isShowGrid;
    for (auto* labels : {&gridRowTexts, &gridColTexts})
        for (Text* text : *labels)
            text->setVisible(isShowGrid);
    gridCursorText->setVisible(isShowGrid);
}

void BattlePosPreview::drawGrid(Renderer& renderer, const Transform& world)
{
    // Has to come before the return below: when the grid has just been switched off, this call is
    // what hides the labels.
    drawGridText();
    if (!isShowGrid)
        return;
    // The bounds and the step are those of the loops in drawGridText, so that each line has its
    // label; change them together. Steps of 50 are exact in a float, so the lines at 1100 and 600
    // are drawn too.
    for (float y = kGridStep; y <= 1100; y += kGridStep)
        renderer.drawLine(world, {0, y}, {640, y}, 1, kGridLine);
    for (float x = kGridStep; x <= 600; x += kGridStep)
        renderer.drawLine(world, {x, 0}, {x, 1136}, 1, kGridLine);

    // These points follow the units wherever they stand now, while the anchor points below come
    // from the table. A gap between the two shows a unit that is away from its anchor.
    for (const RoleList* side : {&teammates_, &enemies_})
        for (const Role* role : *side)
            renderer.drawPoint(world, role->getPosition(), 4, kUnitPoint);

    const std::pair<TextField*, std::uint8_t> sides[] = {{teamBattlePosField, kTeamFallback},
                                                         {enemyBattlePosField, kEnemyFallback}};
    for (const auto& [field, fallback] : sides) {
        // The field is read at each draw, so the anchors follow a typed id at once, before any
        // reload moves the units. The number 0 shows record 1 for the team and record 6 for the
        // enemy; an id without a record draws no anchors.
        const std::uint16_t id = leadingNumber(field->getText());
        if (const auto* record = TABLES::BattlePos::find(id == 0 ? fallback : static_cast<std::uint8_t>(id)))
            for (const auto& anchor : record->anchors)
                renderer.drawPoint(world, {static_cast<float>(anchor.x), static_cast<float>(anchor.y)}, 4,
                                   kAnchorPoint);
    }
}
