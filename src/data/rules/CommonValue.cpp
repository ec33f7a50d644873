#include "data/rules/CommonValue.h"

#include "data/player/Player.h"
#include "data/rules/StageRules.h"
#include "data/tables/Tables.h"

namespace {

// Only the last step of the named chapter counts: taking that of whatever chapter the progress stands in would meet
// every later chapter's requirement at the end of each chapter, only to fail it again at the next chapter's first win.
bool hasClearedChapter(const Player& player, int chapterId)
{
    const LevelType type = GetChapterLevelType(chapterId);
    const LevelProgress reached = player.levelInfo().getLevelProgress(type);
    return reached.chapterId > chapterId ||
           (reached.chapterId == chapterId && CheckBattleIsFinalStep(type, chapterId, reached.step));
}

} // namespace

int GetCommonValueValueByTableID(int id)
{
    const auto* record = TABLES::CommonValue::find(id);
    return record ? int{record->value} : 0;
}

CommonValueKind GetCommonValueTypeByTableID(int id)
{
    const auto* record = TABLES::CommonValue::find(id);
    return record ? static_cast<CommonValueKind>(record->condition) : CommonValueKind::Plain;
}

bool CheckCommonValueCondition(const Player* player, int id)
{
    const auto* record = TABLES::CommonValue::find(id);
    if (!record)
        return false;
    const int value = record->value;
    switch (static_cast<CommonValueKind>(record->condition)) {
    case CommonValueKind::PlayerLevel: return player->GetLv() >= value;
    case CommonValueKind::VipLevel: return player->GetVipLv() >= value;
    case CommonValueKind::Chapter: return hasClearedChapter(*player, value);
    // Empty seats count too.
    case CommonValueKind::SeatCount: return player->enrollHeroes().size() >= static_cast<uint32_t>(value);
    case CommonValueKind::Mission: return static_cast<int>(player->GetNormalMissionBonusCheck(value)) == 0;
    default: return true;
    }
}

bool CheckCommonValueWithLevelProgress(const Player* player, int chapterValueId, int stepValueId)
{
    if (GetCommonValueTypeByTableID(chapterValueId) != CommonValueKind::Chapter ||
        GetCommonValueTypeByTableID(stepValueId) != CommonValueKind::ChapterStep)
        return false;
    const int chapterId = GetCommonValueValueByTableID(chapterValueId);
    const int step = GetCommonValueValueByTableID(stepValueId);
    return player->levelInfo().getLevelProgress(GetChapterLevelType(chapterId)).hasReached(chapterId, step);
}
