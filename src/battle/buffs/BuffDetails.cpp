// A buff's numbers for the screens, which is all that the fight needs of the player model.
#include "battle/buffs/BuffManager.h"
#include "data/hero/Hero.h"
#include "data/player/PlayerInfoMgr.h"

void BuffManager::QueryTblDefBuffDetails(int heroId, int buffId, int level, int& value, int& duration)
{
    PlayerInfoMgr* model = PlayerInfoMgr::current();
    queryActor_ = model ? model->GetHero(static_cast<std::uint32_t>(heroId)) : nullptr;
    if (TblDefBuff buff; buff.initWithData(buffId, nullptr, nullptr, level, {}, 0, 0)) {
        value = buff.value;
        duration = buff.charges;
    }
    queryActor_ = nullptr;
}
