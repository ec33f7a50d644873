/*
 * Guards the entrances to the hero trial and the time hole, works out which of their chapters are
 * open, and passes a chosen chapter on to the level chooser. The views hold no rules of their own
 * for this: they receive callbacks and ask the controllers. For the time hole, getOpenStageCount
 * refills openChapters_ and getStageLayoutIDByIndex reads from it, so the count has to be asked
 * for before the chapters are fetched by index.
 */
#include "screens/campaign/special/CUISpecialChapters.h"

#include "data/player/Player.h"
#include "data/rules/CommonValue.h"
#include "data/rules/StageRules.h"
#include "data/tables/Tables.h"
#include "data/time/GameTime.h"
#include "data/time/GlobalTime.h"
#include "screens/campaign/special/CUIChooseLv.h"
#include "screens/campaign/special/SpecialStages.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/BattleRequests.h"
#include "session/requests/PlayerRequests.h"
#include "ui/screen/Toast.h"

namespace uicontroler {
namespace {

enum class Word { OpensAtLevel = 64, GuildOnly = 55046 };

// Both ends belong to the range that is searched for open chapters; a time hole chapter numbered
// outside it would not be listed.
constexpr int kFirstTimeHoleChapter = 101;
constexpr int kLastTimeHoleChapter = 120;
constexpr int kGuildMembersOnly = 1;

/// Opens the family's page, or says at which level it opens.
bool openWhenReached(int value, const std::function<bool()>& open)
{
    // The same id serves twice: it names the condition to check, and it is the key to the level
    // shown in the refusal.
    if (CheckCommonValueCondition(&GameObjs::player(), value))
        return open();
    showToast(composeUIWord(Word::OpensAtLevel, GetCommonValueValueByTableID(value)));
    return false;
}

} // namespace

// The hero trial

bool CUIHeroTrial::openUI()
{
    // Sent ahead of the level check, so the request goes out even when the opening is refused.
    SEND_COMMAND(RequestServerTime);
    return openWhenReached(FeatureValue::HeroTrial, [this] { return FundLayerCUI::openUI(); });
}

engine::Node* CUIHeroTrial::makeView()
{
    // isChapterOpen is static and can be passed as it is, while the tap handler needs this
    // controller.
    return UIHeroTrial::create(
        {.enter = [this](int chapter, LevelType type) { touchEnterDiffBtn(chapter, type); }, .isOpen = isChapterOpen});
}

void CUIHeroTrial::beforeBuilding()
{
    // createUI calls this just when no view exists yet, so showing a page again sends no new
    // request.
    SEND_COMMAND(RequsetGetTodayMostPower);
}

// A chapter without a record counts as closed; the null test has to stay first, as the weekdays
// are read from the record.
bool CUIHeroTrial::isChapterOpen(int chapterId, LevelType type)
{
    const auto* chapter = TABLES::StageLayout::find(chapterId);
    return chapter && CheckChapterWeekDay(chapter->weekdays) &&
           CheckCanPlayChapterLevelType(&GameObjs::player(), type, chapterId);
}

void CUIHeroTrial::touchEnterDiffBtn(int chapterId, LevelType type)
{
    CUIChooseLv::getInstance()->openUI(UIChooseLv::UIType::HeroTrial, type, chapterId);
}

void CUIHeroTrial::updateTodayMostPower()
{
    if (view())
        view()->updateTodayMostPower();
}

// The time hole

bool CUITimeHole::openUI()
{
    return openWhenReached(FeatureValue::TimeHole, [this] { return FundLayerCUI::openUI(); });
}

engine::Node* CUITimeHole::makeView()
{
    return UITimeHole::create({.enter = [this](int chapter, LevelType type) { touchEnterDiffBtn(chapter, type); },
                               .isOpen = isChapterOpen,
                               .openCount = [this] { return getOpenStageCount(); },
                               .chapterAt = [this](int index) { return getStageLayoutIDByIndex(index); },
                               .weekday = getServerWeekDay});
}

// Despite returning a number, this rebuilds the list each time. If only chapters 101 and 103 are
// open, it returns 2 and index 1 then stands for 103.
int CUITimeHole::getOpenStageCount()
{
    openChapters_.clear();
    for (int chapter = kFirstTimeHoleChapter; chapter <= kLastTimeHoleChapter; ++chapter) {
        const auto* record = TABLES::StageLayout::find(chapter);
        // Numbers in the range without a record are passed over, so the table may have gaps.
        if (!record)
            continue;
        const LevelType type = GetLevelTypeByChapterID(chapter);
        if (CheckChapterWeekDay(record->weekdays) && CheckCanPlayChapterLevelType(&GameObjs::player(), type, chapter))
            openChapters_.push_back(chapter);
    }
    return static_cast<int>(openChapters_.size());
}

// Gives -1 outside the list. An index holds just until the next count, after which it may stand
// for another chapter.
int CUITimeHole::getStageLayoutIDByIndex(int index) const
{
    return index >= 0 && index < std::ssize(openChapters_) ? openChapters_[index] : -1;
}

std::uint8_t CUITimeHole::getServerWeekDay()
{
    return GetServerGlobalTime().weekday;
}

// The first step that has a battle decides for the whole chapter, and later steps are not looked
// at. A chapter without levels, without battles or with a missing battle record is refused.
bool CUITimeHole::checkGuildStageLimit(int chapterId)
{
    const auto* levels = special::levelsOf(chapterId);
    if (!levels)
        return false;
    for (int step = 1; step <= levels->stepCount; ++step) {
        if (const int battleId = special::battleOf(chapterId, step); battleId != 0) {
            const auto* battle = TABLES::BattleData::find(battleId);
            return battle &&
                   (battle->entryLimit != kGuildMembersOnly || GameObjs::player().guildPlayerData().guildId != 0);
        }
    }
    return false;
}

void CUITimeHole::touchEnterDiffBtn(int chapterId, LevelType type)
{
    // Checked again at the tap, because the weekday may have changed since the page was laid out.
    if (!isChapterOpen(chapterId, type))
        return showToast(std::string("The Stage Not Open!"));
    if (!checkGuildStageLimit(chapterId))
        return showToast(Word::GuildOnly);
    CUIChooseLv::getInstance()->openUI(UIChooseLv::UIType::TimeHole, type, chapterId);
}

} // namespace uicontroler
