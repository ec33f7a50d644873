// The friend battle page and the help hero page of the friend screen.
#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "data/time/GameTime.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "screens/social/friend/CUIFriend.h"
#include "screens/social/friend/FriendRows.h"
#include "screens/social/friend/FriendTexts.h"
#include "screens/social/friend/UIFriend.h"
#include "session/GameObjs.h"
#include "ui/common/Prompts.h"
#include "ui/dialogs/CUIMessageBox.h"
#include "ui/screen/Toast.h"
#include "ui/widgets/Pieces.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

enum class Word {
    TimePrefix = 255,
    Entries = 256,
    DayUnit = 258,
    HourUnit = 259,
    MinuteUnit = 260,
    GuardedLabel = 261,
    IncomeLabel = 262,
    GuardedPrefix = 263,
    EmptySlot = 264,
    Paid = 266,
    TooSoon = 267,
    NoEntries = 271,
    EnterAsk = 296,
};

constexpr const char* kHelperLayout = "GUI/UI_Friend/Page3_com.ExportJson";
// In seconds, so one hour; touchRejoinBtn holds a hero back until then.
constexpr i64 kLeastGuard = 3600;
constexpr float kHighlightFade = 1;

// Reuses two texts of PlayerRow for other contents: level carries the time left and login the
// entries left. The texts set in the constructor stand only until setBattleTime and
// setBattleMaxChallengeCount write over them.
class BattleRow final : public PlayerRow {
public:
    BattleRow()
        : PlayerRow({.frame = {299, 112}}, {.frame = 2, .head = 6, .name = 7, .level = 8, .login = 9}),
          highlight(addAt(this, anchored(makeNineSlice("Frame_025.pkm", 16, {283, 83}), {0, 0}), {0, -2}, 1)),
          enter(addButton("Enter", "FrameBtn_054.pkm", {494, 73}, 3)),
          energy(addAt(this, makeImage("UI_003_008.pkm", 0.7f), {481, 74}, 4)),
          tens(addAt(this, makeImage({}, 0.9f), {500, 64}, 5)), ones(addAt(this, makeImage({}, 0.9f), {514, 64}, 5))
    {
        highlight->setScale(2);
        level->setFontSize(24);
        level->setText("Time's up: 2:11:30");
        login->setText("Round:2/5");
    }

    engine::ImageView* highlight;
    engine::Button* enter;
    engine::ImageView* energy;
    engine::ImageView* tens;
    engine::ImageView* ones;
};

// Filled in order from stage to battle, so a battle that is not null means the other two are there
// as well. The pointers refer to table records and own nothing.
struct BattleRecords {
    const TABLES::TStageLayoutType* stage = nullptr;
    const TABLES::TStageDifficultyLayoutType* set = nullptr;
    const TABLES::TBattleDataType* battle = nullptr;
};

/// Each missing record is logged with its own words; the battle data's varies between callers.
BattleRecords recordsOf(int stageId, std::string_view battleName)
{
    // Follows the stage to the set of its first column, and that set to the battle of its first
    // step, stopping at the first record missing. An empty battleName silences only the last
    // message; the first two are logged for each caller.
    BattleRecords found;
    found.stage = TABLES::StageLayout::find(stageId);
    if (!found.stage) {
        engine::logLine(fmt::format("Data Error: stageLayout id({}) is wrong!", stageId));
        return found;
    }
    const int setId = found.stage->columns.front().stageSet;
    found.set = TABLES::StageDifficultyLayout::find(setId);
    if (!found.set) {
        engine::logLine(fmt::format("Data Error: stageDifficultyLayout id({}) is wrong!", setId));
        return found;
    }
    const int battleId = found.set->steps.front().battle;
    found.battle = TABLES::BattleData::find(battleId);
    if (!found.battle && !battleName.empty())
        engine::logLine(fmt::format("Data Error: {} id({}) is wrong!", battleName, battleId));
    return found;
}

i64 now()
{
    return GetLocalGameTimeT();
}

// The pictures count from 1 for the digit 0, so callers add 1: digit 0 is UI_010_001.pkm and digit
// 9 is UI_010_010.pkm.
std::string digitPicture(int digit)
{
    return fmt::format("UI_010_0{:02}.pkm", digit);
}

} // namespace

// ---- Friend battles

void UIFriend::cleanupBattleVec()
{
    // Only the records go. The rows stay until the next addBattle, and until then setBattleTime
    // returns false for a row without a record, which keeps updateBattleIcon from reading past the
    // empty vector.
    battles_.clear();
}

void UIFriend::addBattle(std::span<const FriendBattleMsgType> records, int count)
{
    // The count is brought between 0 and the size of the span first, since first() must not be
    // asked for more than there is. Battles share friendLimit_ with the friend list.
    for (const FriendBattleMsgType& record : records.first(std::min<std::size_t>(records.size(), std::max(count, 0)))) {
        if (record.stageLayoutId == 0 || record.ownerId <= 0 || static_cast<int>(battles_.size()) >= friendLimit_)
            continue;
        // Checked before storing, so that a row is not made for a battle the tables do not know.
        // The empty name leaves a missing battle record unlogged at this point.
        if (!recordsOf(record.stageLayoutId, "").battle)
            continue;
        battles_.push_back(record);
    }
    // Surplus rows go as a removal does, so that a list left with no battle clears the battle hint.
    const bool rowsRemoved = battleRows_.row(static_cast<int>(battles_.size())) != nullptr;
    // The test for a surplus row stands before this call because fill changes the rows. With 3
    // rows and no battles left, row 0 exists, so the mark is cleared afterwards.
    battleRows_.fill(static_cast<int>(battles_.size()));
    if (rowsRemoved && battles_.empty() && handlers_.hint)
        handlers_.hint(0, false);
}

engine::Node* UIFriend::makeBattleRowNode(int)
{
    return engine::make<BattleRow>();
}

void UIFriend::setBattleData(engine::Node* node, int index)
{
    auto* row = dynamic_cast<BattleRow*>(node);
    if (!row || index >= static_cast<int>(battles_.size()))
        return;
    const FriendBattleMsgType& battle = battles_[static_cast<std::size_t>(index)];
    const BattleRecords records = recordsOf(battle.stageLayoutId, "battle");
    if (!records.battle) {
        // Dropped after this frame's build, so that the list is not changed under the builder.
        queueTask(this, [this, owner = battle.ownerId] { delBattle(owner); });
        return;
    }
    // A row may be filled again while its endless fade is running; left alone, that action would
    // go on changing the opacity set below.
    row->highlight->stopAllActions();
    // A value of 1 here makes the frame pulse, one second out and one second in; otherwise it is
    // fully transparent.
    if (records.battle->specialNpcs[1] == 1) {
        row->highlight->setOpacity(255);
        row->highlight->runAction(engine::act::forever(
            engine::act::sequence({engine::act::fadeOut(kHighlightFade), engine::act::fadeIn(kHighlightFade)})));
    } else {
        row->highlight->setOpacity(0);
    }
    const i64 owner = battle.ownerId;
    onTap(row->enter, [this, owner] { touchBattleBtn(owner); });
    const int cost = records.battle->energyCost;
    // Always two digits: a cost of 25 shows pictures 003 and 006, and a cost of 8 shows a leading
    // zero with 001 and 009.
    setPicture(row->tens, digitPicture(cost / 10 + 1));
    setPicture(row->ones, digitPicture(cost % 10 + 1));
    const TABLES::BattleWave boss = records.battle->bossWave();
    // If the layout or the NPC is missing, the head is left as it is and the rest of the row is
    // still filled.
    if (const auto* layout = TABLES::NPCLayout::find(boss.npcLayout)) {
        const int npcId = layout->boss;
        if (const auto* npc = TABLES::NPC::find(npcId))
            row->head->setHeadAndStepLvByID(EHeadComType::Npc, npcId, npc->step, npc->star);
    }
    row->showName(battle.ownerName.view());
    // Both fetch the row again by index, because updateBattleIcon calls them in the same way to
    // keep the texts current.
    setBattleTime(index);
    setBattleMaxChallengeCount(index);
}

// True means the battle is over and should be removed; a missing row or record gives false, so
// nothing is removed for it. Zero seconds left already counts as over, unlike the buff countdown,
// which still shows then.
bool UIFriend::setBattleTime(int index)
{
    auto* row = dynamic_cast<BattleRow*>(battleRows_.row(index));
    if (!row || index >= static_cast<int>(battles_.size()))
        return false;
    const i64 left = battles_[static_cast<std::size_t>(index)].endTime - now();
    const std::string prefix = wordOr(Word::TimePrefix, "Time's up :");
    row->level->setText(prefix + " " + clockText(left));
    return left <= 0;
}

// The player's own buff and each friend's running buff add the same amount: with the own one and
// two friends' active, the bonus is three times perBuff. Friends count only once they are in
// friendInfos_, so the result changes as the friend list is filled or cut.
int UIFriend::getFriendBuffBonusCount() const
{
    const int perBuff = uicontroler::friendBattleBonusPerBuff();
    int bonus = uicontroler::buffActive(GameObjs::player().payData().addBattleBufferEnd) ? perBuff : 0;
    for (const FriendInfoType& info : friendInfos_)
        if (uicontroler::buffActive(info.addBattleBufferEnd))
            bonus += perBuff;
    return bonus;
}

void UIFriend::setBattleMaxChallengeCount(int index)
{
    auto* row = dynamic_cast<BattleRow*>(battleRows_.row(index));
    if (!row || index >= static_cast<int>(battles_.size()))
        return;
    const FriendBattleMsgType& battle = battles_[static_cast<std::size_t>(index)];
    // The level comes from the battle's record, not from the player. The allowance can shrink when
    // a buff ends, so the rest is held at 0: 7 used of 5 shows 0/5.
    const int allowance = uicontroler::friendBattleAllowance(battle.vipLevel, getFriendBuffBonusCount());
    const int left = std::max(0, allowance - battle.entriesUsed);
    const std::string word = wordOr(Word::Entries, "");
    row->login->setText(word.empty() ? fmt::format("Entries : {}/{}", left, allowance)
                                     : fmt::format("{} {}/{}", word, left, allowance));
}

void UIFriend::updateBattleIcon()
{
    const i64 time = now();
    // Rows are built bit by bit, so a friend in the vector may have no row yet and is passed over
    // until it does.
    for (std::size_t i = 0; i < friendInfos_.size(); ++i)
        if (auto* row = friendRows_.row(static_cast<int>(i)))
            if (auto* buff = row->getChildByName("Buff"))
                buff->setVisible(friendInfos_[i].addBattleBufferEnd >= time);
    setBufferTime();
    // What ran out is gathered first, and removed after the walk over the rows.
    std::vector<i64> over;
    for (int index = 0; index < battleRows_.filled(); ++index) {
        // Written on each pass, since a buff that runs out changes the allowance of all battles.
        setBattleMaxChallengeCount(index);
        if (setBattleTime(index))
            over.push_back(battles_[static_cast<std::size_t>(index)].ownerId);
    }
    // Each removal shifts the indices behind it, so the entries are found by owner and not by the
    // index seen in the loop.
    for (const i64 owner : over)
        delBattle(owner);
}

void UIFriend::delBattle(i64 ownerId)
{
    const auto found =
        std::ranges::find_if(battles_, [ownerId](const auto& battle) { return battle.ownerId == ownerId; });
    if (found != battles_.end())
        delBattleByIndex(static_cast<int>(found - battles_.begin()));
}

void UIFriend::delBattleByIndex(int index)
{
    if (index < 0 || index >= static_cast<int>(battles_.size()))
        return;
    // Ends the endless fade before its row is removed; the row may also not exist yet, and then
    // just the record goes.
    if (auto* row = dynamic_cast<BattleRow*>(battleRows_.row(index)))
        row->highlight->stopAllActions();
    battles_.erase(battles_.begin() + index);
    battleRows_.remove(index);
    // The battle mark stays on while at least one battle remains.
    if (battles_.empty() && handlers_.hint)
        handlers_.hint(0, false);
}

void UIFriend::touchBattleBtn(i64 ownerId)
{
    // Looked up afresh by owner, because the battle may have gone since the row was filled. The
    // checks then run in order: table records, energy, entries, and last the question to the
    // player.
    const auto found =
        std::ranges::find_if(battles_, [ownerId](const auto& battle) { return battle.ownerId == ownerId; });
    if (found == battles_.end())
        return;
    const BattleRecords records = recordsOf(found->stageLayoutId, "battleData");
    if (!records.battle)
        return;
    // Exactly enough energy passes: 10 against a cost of 10 goes on, 9 opens the purchase window
    // and ends the tap.
    if (GameObjs::player().GetPower() < records.battle->energyCost) {
        checkAndShowBuyEnergyConfirmWindow();
        return;
    }
    // A missing VIP record is only logged; the entry check below still decides.
    if (!TABLES::VIP::find(found->vipLevel))
        engine::logLine(fmt::format("Data Error: vip id({}) is wrong!", found->vipLevel));
    const int allowance = uicontroler::friendBattleAllowance(found->vipLevel, getFriendBuffBonusCount());
    // With an allowance of 5, 4 used goes on to the question and 5 used is turned away.
    if (found->entriesUsed >= allowance) {
        showFriendMessage(Word::NoEntries, "You don't have any entries left today");
        return;
    }
    cuimessage::CUIMessageBox::getInstance()->show(wordOr(Word::EnterAsk, "Are you sure to enter this battle ?"),
                                                   [this, ownerId](bool yes) { enterBattle(yes, ownerId); });
}

void UIFriend::enterBattle(bool yes, i64 ownerId)
{
    if (!yes)
        return;
    // Works on a copy, because the handler may change battles_ during the loop. If the battle ran
    // out while the question was open, no entry matches and nothing starts.
    for (const FriendBattleMsgType& battle : std::vector(battles_))
        if (battle.ownerId == ownerId)
            handlers_.enterBattle(ownerId, battle.stageLayoutId);
}

// ---- Help heroes

float UIFriend::helperPitch()
{
    // The layout is loaded just to measure its height, so the row distance follows the design;
    // without a root the common 160 is used.
    const Panel icon = Panel::load(kHelperLayout);
    return icon.root() ? icon.root()->getContentSize().height : kPitch;
}

engine::Node* UIFriend::makeMercenaryIcon(int slot)
{
    Panel icon = Panel::load(kHelperLayout);
    icon.setPicture("Frame_050", "Frame_050_1.pkm");
    icon.loadPictures({"Frame_037_1", "UI_036_002", "UI_000_056"});
    for (const auto& [label, word] :
         {std::pair{"Word_1", Word::IncomeLabel}, {"Word_4", Word::GuardedLabel}, {"Word_5", Word::EmptySlot}})
        if (TABLES::UIWord::find(static_cast<int>(word)))
            icon.setWord(label, word);
    icon.setPicture("FrameBtn_055", "FrameBtn_055.pkm");
    icon.onTap("UI_000_056", [this, slot] { touchDispatchBtn(slot); });
    icon.onTap("FrameBtn_055", [this, slot] { touchRejoinBtn(slot); });
    // The money picture and the income follow the label, whatever its length.
    engine::Node* label = icon.find<engine::Node>("Word_1");
    engine::Node* coin = icon.find<engine::Node>("UI_036_002");
    // Right edge of the label, whatever its anchor: at x 100, 80 wide and anchored at 0.5, it ends
    // at 140. This must come after the words are set, since they determine the width.
    const float labelEnd = label->getPosition().x + label->getContentSize().width * (1 - label->getAnchorPoint().x);
    // A coin 30 wide with anchor 0.5 goes to 140 + 16 + 15 = 171, and the income then to 171 + 15
    // + 18 = 204. The coin is placed first because the income is measured from it.
    coin->setPosition({labelEnd + 16 + coin->getContentSize().width * coin->getAnchorPoint().x, coin->getPosition().y});
    engine::Node* income = icon.find<engine::Node>("Word_2");
    income->setPosition({coin->getPosition().x + coin->getContentSize().width * (1 - coin->getAnchorPoint().x) + 18,
                         income->getPosition().y});
    return icon.root();
}

// The panel has no root while the slot's row is not built, which is what callers test for.
Panel UIFriend::helperIcon(int slot) const
{
    return Panel(dynamic_cast<engine::Widget*>(helperRows_.row(slot)));
}

// The two groups exclude each other, so one call is enough to switch a slot either way.
void UIFriend::changeMercenaryIconType(int slot, EMercenaryIconType kind)
{
    const Panel icon = helperIcon(slot);
    if (!icon.root())
        return;
    icon.setShown({"Frame_037_1", "FrameBtn_055", "HeadGrid", "Word_1", "Word_2", "Word_3", "Word_4", "UI_036_002"},
                  kind == Occupied);
    icon.setShown({"Word_5", "UI_000_056"}, kind == Empty);
}

void UIFriend::setMercenaryInfo(const MercenaryDataType& record, int slot)
{
    // The slots come from setVipLv, so a record that arrives before its slot exists is dropped.
    if (slot < 0 || slot >= static_cast<int>(helpers_.size()))
        return;
    // Stored before the row is looked for, so a row built later shows the new record. The old one
    // is kept because its coins are needed for the message below.
    const MercenaryDataType old = std::exchange(helpers_[static_cast<std::size_t>(slot)], record);
    if (!helperIcon(slot).root())
        return;
    if (record.heroId != 0) {
        showMercenary(slot);
        return;
    }
    // A record without a hero means the slot was emptied, and the coins of the record it replaces
    // are announced as the earnings.
    if (old.coins > 0) {
        const std::string word = messageWordOr(Word::Paid, "");
        showToast(word.empty() ? fmt::format("From Guarding: {} $", old.coins)
                               : fmt::format("{} {} $", word, old.coins));
    }
    changeMercenaryIconType(slot, Empty);
}

// The slot must lie within helpers_ and its row must exist; both callers see to that.
void UIFriend::showMercenary(int slot)
{
    const Panel icon = helperIcon(slot);
    const MercenaryDataType& record = helpers_[static_cast<std::size_t>(slot)];
    icon.setNumber("Word_2", record.coins);
    icon.setText("Word_3", guardedTimeText(record.placedTime));
    auto* grid = icon.find<engine::Node>("HeadGrid");
    // The grid keeps its children between calls, so without this each refresh would put another
    // head on top of the last.
    grid->removeAllChildren();
    UIHeadCom* head = UIHeadCom::create();
    head->setHeadAndStepLvByHeroID(record.heroId, record.step, record.star);
    head->setPropertyByHeroID(record.heroId);
    grid->addChild(head);
    changeMercenaryIconType(slot, Occupied);
}

std::string UIFriend::guardedTimeText(const GlobalTime& since) const
{
    // A placing time ahead of the clock counts as 0. For 93784 seconds the parts are 1 day, 26 %
    // 24 = 2 hours and 1563 % 60 = 3 minutes; the 4 seconds left over are dropped.
    const i64 seconds = std::max<i64>(0, now() - ConvertGlobalTimeToTimeT(since));
    // Words from the table get a space added where asked, while the fallbacks bring their own; the
    // last unit ends the text and takes none.
    const auto part = [](Word word, std::string_view fallback, bool spaced) {
        const std::string text = wordOr(word, "");
        return text.empty() ? std::string(fallback) : spaced ? text + " " : text;
    };
    return fmt::format("{}{}{}{}{}{}{}", part(Word::GuardedPrefix, "Guarded for : ", true), seconds / 86400,
                       part(Word::DayUnit, "D ", true), seconds / 3600 % 24, part(Word::HourUnit, "H ", true),
                       seconds / 60 % 60, part(Word::MinuteUnit, "M", false));
}

void UIFriend::updateMercenayIcon()
{
    // Bound by rows and records alike, as the rows may still be building.
    for (int slot = 0; slot < helperRows_.filled() && slot < static_cast<int>(helpers_.size()); ++slot) {
        const MercenaryDataType& record = helpers_[static_cast<std::size_t>(slot)];
        if (record.heroId == 0)
            continue;
        const Panel icon = helperIcon(slot);
        // Replaces the stored coins that showMercenary wrote with the income worked out from the
        // placing time.
        if (handlers_.income)
            icon.setNumber("Word_2", handlers_.income(record.placedTime, record.heroId));
        icon.setText("Word_3", guardedTimeText(record.placedTime));
    }
}

void UIFriend::touchDispatchBtn(int slot)
{
    handlers_.dispatch(slot, true);
}

void UIFriend::touchRejoinBtn(int slot)
{
    if (slot >= static_cast<int>(helpers_.size()))
        return;
    const i64 guarded = now() - ConvertGlobalTimeToTimeT(helpers_[static_cast<std::size_t>(slot)].placedTime);
    // In whole seconds this means 3600 or more: 3599 shows the message, 3600 sends the request.
    // The false tells the handler to take the hero back instead of sending one.
    if (guarded > kLeastGuard - 1)
        handlers_.dispatch(slot, false);
    else
        showFriendMessage(Word::TooSoon, "Keep the camp below the minimum time of 1 hour");
}
