/*
 * Builds a boss's bar from one of two layouts and keeps its skill counters and buffs up to date.
 * The factory checks the kind and the boss's record, then the constructor fills in the name, sets
 * the bars full and puts touchable icons into the skill slots. After that, new values come in
 * through the setters. Touching an icon opens the one tooltip that the icons share.
 */
#include "battleview/hud/BossBloodBar.h"

#include "battle/buffs/TblDefBuff.h"
#include "data/tables/Tables.h"
#include "ui/widgets/Pieces.h"

namespace {

// Each owner has three slots in a row: the boss 4 to 6, its companions 1 to 3 and 7 to 9.
constexpr int kFirstSlots[] = {4, 1, 7}; // of the boss and its two companions
constexpr int kBuffSlots = 10;
constexpr float kOutlineWidth = 2;

struct BuffNumber {
    int value;
    engine::Color color;
};

BuffNumber numberOf(const TblDefBuff& buff)
{
    using enum BuffTimeMode;
    constexpr BuffTimeMode kInSeconds[] = {Every1s, Every3s, Every5s, Every7s, AtEnd};
    // 12500 shows as 12 and 150000 as 99, while 999 gives 0, which setBuff hides.
    if (std::ranges::count(kInSeconds, buff.timeMode) > 0)
        return {std::min(buff.charges / 1000, 99), {223, 103, 255}};
    return {buff.timeMode == Permanent ? 0 : buff.charges, {255, 219, 60}};
}

} // namespace

BossBloodBar* BossBloodBar::createWithParam(BossBloodBarType type, int bossId, int npc1Id, int npc2Id)
{
    const bool known = type == BossBloodBarType::Single || type == BossBloodBarType::WithCompanions;
    // The constructor reads the boss's record without a test, so an unknown id has to stop here.
    if (!known || !TABLES::NPC::find(bossId))
        return nullptr;
    return engine::keepForFrame(new BossBloodBar(type, {bossId, npc1Id, npc2Id}));
}

BossBloodBar::BossBloodBar(BossBloodBarType type, std::array<int, 3> npcIds)
    : View(type == BossBloodBarType::Single ? "GUI/BossBar/BossBloodBar_2.ExportJson"
                                            : "GUI/BossBar/BossBloodBar.ExportJson"),
      type_(type), npcIds_(npcIds), tip_(load("GUI/UI_Shared/FrameInfo_3.ExportJson", this))
{
    const auto* boss = TABLES::NPC::find(getBossID());
    const bool single = type == BossBloodBarType::Single;
    // On the larger bar Word_1 is a companion's counter, so the name goes into another text.
    setWord(single ? "Word_1" : "Word", boss->nameWord);
    if (single)
        setPicture("UI_000_092_2", fmt::format("UI_000_092_{}.pkm", boss->majorResist));
    for (const char* bar : {"Bar_014_00", "Bar_014_01", "Bar_016_00", "Bar_016_01"})
        find<engine::LoadingBar>(bar)->setPercent(100);

    // Hung by the middle of its top edge, so a longer description extends it downwards.
    hidden(anchored(tip_.root(), {0.5f, 1}))->setPosition({307.5f, 50});
    tip_.loadPictures({"Frame_105"});
    engine::Text* tipWords = tip_.text("Word");
    tipWords->setHorizontalAlignment(engine::TextAlign::Centre);
    tipWords->setVerticalAlignment(engine::VerticalAlign::Centre);
    tipWords->setTextAreaSize({280, 0});
    setSkillIcon();
}

void BossBloodBar::setSkillIcon()
{
    // The companions' ids are 0 on the single boss's bar. A missing record ends the building, the slots after it
    // keeping the layout's look.
    for (int owner = 0; owner < (type_ == BossBloodBarType::Single ? 1 : 3); ++owner)
        if (owner == 0 || npcIds_[owner] != 0)
            if (!setSkillIcon(npcIds_[owner], kFirstSlots[owner]))
                return;
}

bool BossBloodBar::setSkillIcon(int npcId, int firstSlot)
{
    const auto* npc = TABLES::NPC::find(npcId);
    if (!npc)
        return false;
    for (int i = 0; i < 3; ++i) {
        const auto* skill = TABLES::SkillData::find(npc->skills[i].id);
        if (!skill)
            return false;
        engine::Widget* slot = find(fmt::format("ItemGrid_{}", firstSlot + i));
        // The normal attack is hidden but keeps its slot: as the boss's second skill it leaves 4
        // and 6 showing, with a gap at 5.
        const bool shown = npc->skills[i].id != npc->normalAttack;
        setShown({slot, find(fmt::format("Word_{}", firstSlot + i))}, shown);
        if (!shown)
            continue;
        setPicture(addAt(slot, makeImage({}, 1.1f), {57.5f, 57.5f}), manager::EPicType::SkillIcon, skill->icon);
        // Added after the icon, so it lies on top, and it is the frame that takes the touches.
        engine::Widget* frame = addAt(slot, makeImage("UI_011_001.pkm"), {57.5f, 57.5f});
        onTouchPhase(frame, [this, frame, word = WordId(skill->summaryWord)](engine::TouchPhase phase) {
            touchSkillIcon(*frame, phase, word);
        });
    }
    return true;
}

void BossBloodBar::setSkill(BloodBarSkillType owner, int super, int first, int second)
{
    // Owners count from 1, rows from 0. The single bar has one row, so a companion's rounds are
    // ignored there.
    const int row = static_cast<int>(owner) - 1;
    const int rows = type_ == BossBloodBarType::Single ? 1 : 3;
    if (row < 0 || row >= rows)
        return;
    int slot = kFirstSlots[row];
    for (const int rounds : {super, first, second}) {
        engine::Text* counter = text(fmt::format("Word_{}", slot++));
        counter->setText(std::to_string(rounds));
        counter->setOutline(engine::kBlack, kOutlineWidth);
    }
}

void BossBloodBar::setBuff(const std::vector<TblDefBuff*>& buffs)
{
    // Runs through all ten slots, so those past the end of the list are hidden and an empty list
    // hides the whole row. An eleventh buff is not shown.
    for (int i = 0; i < kBuffSlots && type_ == BossBloodBarType::Single; ++i) {
        const auto* record = i < std::ssize(buffs) ? TABLES::BuffData::find(buffs[i]->id) : nullptr;
        const BuffNumber number = record ? numberOf(*buffs[i]) : BuffNumber{};
        engine::Widget* icon = find(fmt::format("UI_056_001_{}", i + 1));
        engine::Text* label = text(fmt::format("Word_1_{}", i + 1));

        icon->setVisible(record && record->icon >= 1);
        if (icon->isVisible())
            setPicture(icon, fmt::format("UI_056_{:03}.pkm", record->icon));
        // A permanent buff has the number 0 and so shows its icon alone.
        label->setVisible(number.value >= 1);
        label->setText(std::to_string(number.value));
        label->setColor(number.color);
        label->setOutline(engine::kBlack, kOutlineWidth);
    }
}

void BossBloodBar::touchSkillIcon(const engine::Widget& icon, engine::TouchPhase phase, WordId description)
{
    constexpr float kPadding = 23;
    if (phase != engine::TouchPhase::Began) {
        // The tip stays open while the finger moves within the icon; leaving it, or another phase,
        // closes it.
        if (phase != engine::TouchPhase::Moved || !icon.hitTest(icon.getTouchMovePosition()))
            tip_.root()->setVisible(false);
        return;
    }
    engine::Text* words = tip_.text("Word");
    engine::Widget* frame = tip_.find("Frame_105");
    // Set before measuring, because the wrapped height decides the size: 74 of text and 23 at each
    // end make 120.
    words->setText(ToWordString(description));
    const engine::Size size(frame->getContentSize().width, words->getContentSize().height + 2 * kPadding);
    tip_.root()->setContentSize(size);
    frame->setContentSize(size);
    frame->setPosition(size.centre());
    words->setPositionY(size.height - kPadding);
    tip_.root()->setVisible(true);
}
