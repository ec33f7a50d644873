// The large bar over a boss fight.
#include "battle/units/NpcAI.h"
#include "battleview/hud/BossBloodBar.h"
#include "battleview/hud/BossCoinBar.h"
#include "battleview/units/HpBar.h"
#include "battleview/units/Role.h"
#include "data/tables/Tables.h"
#include "engine/scene/Viewport.h"
#include "level/LevelManager.h"

using namespace engine;

namespace {

// The values are those of the battle record; with another value no bar is shown.
enum class BarKind { WithCompanions = 1, Coins = 2, Alone = 3 };

constexpr float kBloodBarY = 900;
constexpr float kCoinBarY = 950;
constexpr int kShownBuffs = 10;

} // namespace

// A bossId of 0 stands for the boss named by the wave's layout.
void LevelManager::showBossBar(int bossId)
{
    const auto* battle = battleData();
    const auto* layout = waveLayout();
    if (!battle || !layout)
        return;
    const BarKind kind{battle->barKind};
    if (kind == BarKind::Coins)
        setCoinBar(*layout, battle->specialNpcs[0], battle->specialNpcs[1]);
    else if (kind == BarKind::Alone || kind == BarKind::WithCompanions)
        setBloodBar(kind == BarKind::WithCompanions, *layout, bossId != 0 ? bossId : int{layout->boss});
}

void LevelManager::setBloodBar(bool withCompanions, const TABLES::TNPCLayoutType& layout, int bossId)
{
    std::vector<int> companions;
    // Both ids are passed over, so that the layout's own boss does not turn up as a companion when
    // another boss is given the bar.
    for (const int npcId : layout.npcs)
        if (withCompanions && npcId != 0 && npcId != bossId && npcId != layout.boss)
            companions.push_back(npcId);
    // Pads with 0 or cuts, so that the two reads below are within range: one companion 11 gives 11
    // and 0, and three give the first two.
    companions.resize(2);

    using Type = BossBloodBar::BossBloodBarType;
    bloodBar_ = BossBloodBar::createWithParam(withCompanions ? Type::WithCompanions : Type::Single, bossId,
                                              companions[0], companions[1]);
    addBossBar(bloodBar_, kBloodBarY);
}

void LevelManager::setCoinBar(const TABLES::TNPCLayoutType& layout, int npcId1, int npcId2)
{
    // If both ids stand in the layout, the later seat wins. If neither does, the bar already shown
    // stays.
    int shownId = 0;
    for (const int npcId : layout.npcs)
        if (npcId != 0 && (npcId == npcId1 || npcId == npcId2))
            shownId = npcId;
    if (shownId == 0)
        return;
    coinBar_ = BossCoinBar::createWithParam(shownId, progress_.purse.gameMoney);
    addBossBar(coinBar_, kCoinBarY);
}

// Keeps one bar at a time. The height is remembered as well, since ShakingLayer works out the
// bar's place from it in each frame.
void LevelManager::addBossBar(Node* bar, float y)
{
    if (bossBar_)
        bossBar_->removeFromParent();
    bossBar_ = bar;
    if (!bar)
        return;
    bossBarY_ = y - viewport().cutOff();
    bar->setPosition({0, bossBarY_});
    layer_->addChild(bar, BattleZ::BossBar);
}

// Copies the state of the monsters' own small bars into the large one. The boss fills its life,
// buffs and rounds, while a companion fills just its row of rounds.
void LevelManager::UpdateBossBar()
{
    using Row = BossBloodBar::BloodBarSkillType;
    for (Role* view : team2_.views) {
        const auto* unit = unitAs<NpcAI>(view->getUnit());
        const HpBar* bar = view->getHpBar();
        if (!unit || !bar)
            continue;
        const int npcId = unit->npc().GetID();
        if (coinBar_ && coinBar_->getID() == npcId) {
            coinBar_->setBar1Percent(bar->getHpBarPercent());
            coinBar_->setBar2Percent(bar->getShieldBarPercent());
            // The coin monster ends the pass: the views after it are not looked at.
            return;
        }
        if (!bloodBar_)
            continue;

        const auto showRounds = [&](Row row) {
            bloodBar_->setSkill(row, unit->RoundsForSuper1(), unit->RoundsForSkill1(), unit->RoundsForSkill2());
        };
        if (npcId == bloodBar_->getBossID()) {
            bloodBar_->setBar1Percent(bar->getHpBarPercent());
            bloodBar_->setBar2Percent(bar->getASBarPercent());
            bloodBar_->setBuff(unit->GetShownBuffs(kShownBuffs));
            showRounds(Row::Boss);
        } else if (npcId == bloodBar_->getNpc1ID()) {
            showRounds(Row::FirstCompanion);
        } else if (npcId == bloodBar_->getNpc2ID()) {
            showRounds(Row::SecondCompanion);
        }
    }
}
