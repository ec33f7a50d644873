/*
 * Tells the HUD a unit's HP and SP, with the leader's SP split over two bars and a member's shown
 * on one.
 */
#include "level/Vitals.h"

#include "battle/BattleTypes.h"
#include "battleview/hud/UIGamePlay.h"

#include <algorithm>

void showLeaderSp(UIGamePlay& hud, int sp, bool atOnce)
{
    // If kSuperSp were 1000, 1300 SP would show as 1000 and 300, and 700 as 700 and 0.
    hud.updateLeaderNowSKP(0, std::min(sp, kSuperSp), atOnce);
    hud.updateLeaderNowSKP(1, std::max(sp - kSuperSp, 0), atOnce);
}

void showLeaderVitals(UIGamePlay& hud, const Vitals& vitals, bool atOnce)
{
    hud.updateLeaderMaxHP(vitals.maxHp, atOnce);
    hud.updateLeaderNowHP(vitals.hp, atOnce);
    // vitals.maxSp is not read for the leader; the constants give both bars their size.
    hud.updateLeaderMaxSKP(0, kSuperSp, atOnce);
    hud.updateLeaderMaxSKP(1, kLeaderSuperSp - kSuperSp, atOnce);
    showLeaderSp(hud, vitals.sp, atOnce);
}

void showMemberVitals(UIGamePlay& hud, int member, const Vitals& vitals, bool atOnce)
{
    hud.updateMemberMaxHP(member, vitals.maxHp, atOnce);
    hud.updateMemberNowHP(member, vitals.hp, atOnce);
    hud.updateMemberMaxSKP(member, vitals.maxSp, atOnce);
    hud.updateMemberNowSKP(member, vitals.sp, atOnce);
}
