/*
 * Keeps the chosen level of a special chapter and turns the view's buttons into actions on it.
 * openUI clears the level; setData picks a starting one if there is none and fills the view
 * according to its type. The events resolve chapter and level to a battle again at each tap.
 * Fighting and sweeping first store the selection in GameObjs, from where the battle check takes
 * it.
 */
#include "screens/campaign/special/CUIChooseLv.h"

#include "data/player/Player.h"
#include "data/rules/StageRules.h"
#include "data/tables/Tables.h"
#include "screens/campaign/formation/CUIFormation.h"
#include "screens/campaign/special/CUIInfo.h"
#include "screens/campaign/special/CUISelectLv.h"
#include "screens/campaign/special/CUIStar_Info.h"
#include "screens/campaign/special/SpecialStages.h"
#include "screens/campaign/stage/CUISweeper.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/BattleRequests.h"
#include "ui/common/Prompts.h"
#include "ui/screen/Toast.h"

#include <algorithm>

namespace uicontroler {
namespace {

enum class Word { NoPlaysLeft = 44550 };

constexpr int kSweepTicketItem = 1098;
constexpr int kMostSweeps = 10;

int playerLevel()
{
    return GameObjs::player().GetLv();
}

} // namespace

bool CUIChooseLv::openUI(UIChooseLv::UIType type, LevelType levelType, int chapterId)
{
    type_ = type;
    levelType_ = levelType;
    chapterId_ = chapterId;
    // Zero means that no level is chosen; setData then picks the starting one.
    level_ = 0;
    return Screen::openUI();
}

engine::Node* CUIChooseLv::makeView()
{
    return UIChooseLv::createWithParam({
        .selectLv = [this] { selectLvEvent(); },
        .sweep = [this] { sweepEvent(); },
        .sweepTenTimes = [this] { sweepTenTimeEvent(); },
        .battle = [this] { battleEvent(); },
        .showInfo = [this] { showInfoEvent(); },
        .showRule = [this] { showRuleEvent(); },
    });
}

bool CUIChooseLv::createUI()
{
    setShowInfoBar(true);
    // An existing view is kept without a refresh; reloadUIData is what refills it.
    if (view())
        return true;
    if (!showView())
        return false;
    setData();
    return true;
}

void CUIChooseLv::reloadUIData()
{
    if (!view())
        createUI();
    else
        setData();
}

void CUIChooseLv::chooseStartingLevel()
{
    const int count = special::levelCount(chapterId_);
    // With progress 3 of 8 levels this gives 4; with progress 8 it stays at 8. If level 4 asks for
    // more than the player has, the step below goes back to 3.
    int index = std::min(special::progressStep(levelType_) + 1, count);
    // Without a record level_ stays 0, so the next setData tries again.
    const auto* battle = special::battleRecordOf(chapterId_, index);
    if (!battle)
        return;
    // Even the first level may ask for more than the player has; the battle check then says no.
    if (battle->levelNeeded != 0 && battle->levelNeeded > playerLevel() && index > 1)
        --index;
    level_ = index;
}

void CUIChooseLv::setData()
{
    if (level_ == 0)
        chooseStartingLevel();
    const int battleId = special::battleOf(chapterId_, level_);
    const auto* battle = battleId != 0 ? TABLES::BattleData::find(battleId) : nullptr;
    if (!battle || !view())
        return;
    const std::string picture = special::levelPicture(level_, special::levelCount(chapterId_));
    const auto* story = TABLES::StoryWord::find(battle->storyText);
    const std::string text = story ? story->text.str() : std::string();
    const bool isNext = level_ == special::progressStep(levelType_) + 1;
    const Player& player = GameObjs::player();

    if (type_ == UIChooseLv::UIType::HeroTrial) {
        // Only the low 16 bits of the chapter id are used to look up the result.
        const auto* best = player.levelInfo().getLevelResult(levelType_, chapterId_ & 0xFFFF, level_);
        view()->setDataForHeroTrial(battleId, isNext, level_, picture, best ? best->stars : 0,
                                    player.GetItemCount(kSweepTicketItem), sweepCount(), text);
    } else if (type_ == UIChooseLv::UIType::TimeHole) {
        const int counter = player.GetGameCounter(battle->playCounter);
        // A negative counter is shown as no plays left. Subtracting it would give more than the
        // daily number: 3 - (-1) is 4.
        const int remaining = counter < 0 ? 0 : battle->playsPerDay - counter;
        view()->setDataForTimeHole(battleId, isNext, level_, picture, remaining, battle->playsPerDay, text);
    }
}

int CUIChooseLv::sweepCount() const
{
    Player& player = GameObjs::player();
    int count = std::min(static_cast<int>(player.GetItemCount(kSweepTicketItem)), kMostSweeps);
    // 25 tickets are capped to 10; 45 energy at a cost of 6 then allows 7. Testing for a positive
    // cost also prevents a division by zero.
    if (const auto* battle = special::battleRecordOf(chapterId_, level_); battle && battle->energyCost > 0)
        count = std::min(count, static_cast<int>(player.GetPower()) / battle->energyCost);
    return count;
}

bool CUIChooseLv::selectCurrent()
{
    const int battleId = special::battleOf(chapterId_, level_);
    if (battleId == 0 || !TABLES::BattleData::find(battleId))
        return false;
    // Replaces the shared selection that battleEvent reads back right after this call, so it must
    // be stored before the entry check.
    GameObjs::setSelectBattleData({levelType_, chapterId_, level_, battleId, 0});
    return true;
}

void CUIChooseLv::battleEvent()
{
    if (!selectCurrent())
        return;
    switch (CheckCanIntoBattle(&GameObjs::player(), GameObjs::getSelectBattleData())) {
    case BattleEntry::Ok: CUIFormation::getInstance()->openUI(); break;
    case BattleEntry::NoPlaysLeft: showToast(Word::NoPlaysLeft); break;
    case BattleEntry::EnergyShort: checkAndShowBuyEnergyConfirmWindow(); break;
    default: break;
    }
}

void CUIChooseLv::sweep(int count)
{
    if (!selectCurrent())
        return;
    // By now selectCurrent has confirmed that the battle's record exists. The sweeper is opened
    // with the same count as the request.
    SEND_COMMAND(RequestBattlePlayCount, levelType_, chapterId_, level_, count);
    CUISweeper::getInstance()->openUI(count);
}

void CUIChooseLv::selectLvEvent()
{
    const int count = special::levelCount(chapterId_);
    int highest = std::min(special::progressStep(levelType_) + 1, count);
    const auto* battle = special::battleRecordOf(chapterId_, highest);
    if (!battle)
        return;
    // Unlike chooseStartingLevel, this also steps down from level 1, so the highest level passed
    // on can be 0.
    if (battle->levelNeeded > playerLevel())
        --highest;
    CUISelectLv* list = CUISelectLv::getInstance();
    list->openUI(levelType_, chapterId_, count, highest, level_);
    // The choice only replaces level_; the view shows it once setData runs again.
    list->setLevelChosen([this](int level) { selectBattleLvEvent(level); });
}

void CUIChooseLv::showInfoEvent()
{
    const int battleId = special::battleOf(chapterId_, level_);
    if (battleId != 0 && TABLES::BattleData::find(battleId))
        CUIInfo::getInstance()->openUI(battleId);
}

void CUIChooseLv::showRuleEvent()
{
    const int battleId = special::battleOf(chapterId_, level_);
    if (battleId != 0 && TABLES::BattleData::find(battleId))
        CUIStar_Info::getInstance()->openUI(battleId);
}

} // namespace uicontroler
