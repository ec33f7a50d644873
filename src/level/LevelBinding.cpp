/*
 * Lets the battle's views reach the running level without knowing it: an implementation of
 * LevelPort passes their calls on to the level, the opening and the buff code. registerLevel binds
 * it and sets the hook through which screens load a battle backdrop.
 */
#include "level/LevelBinding.h"

#include "battle/units/NpcAI.h"
#include "battleview/LevelPort.h"
#include "battleview/units/LineupSwitch.h"
#include "battleview/units/Role.h"
#include "level/BattleSceneManager.h"
#include "level/BuffMode.h"
#include "level/LevelManager.h"
#include "level/opening/DemoManager.h"
#include "ui/core/ScreenRegistry.h"

namespace {

class RunningLevel final : public LevelPort {
    // Looked up at each call, so the port itself keeps no pointer to a level.
    static LevelManager& level() { return *LevelManager::getInstance(); }

    int getBattlePosID(ECamp camp) const override { return level().getBattlePosID(camp); }
    CustomSpAnim* wheelOf(ECamp camp) const override { return level().wheelOf(camp); }
    CustomSpAnim* openingWheel() const override
    {
        // Null as long as no opening exists, which callers must allow for.
        return DemoManager::existing() ? DemoManager::existing()->wheel() : nullptr;
    }
    float getWheelPosY() const override { return level().getWheelPosY(); }

    void beginUnitBuff(int buffId, Role& unit) override
    {
        BuffMode::executeBeginBuffMode(BuffMode::OnUnit, buffId, &unit);
    }
    void endUnitBuff(int buffId, Role& unit) override { BuffMode::executeEndBuffMode(BuffMode::OnUnit, buffId, &unit); }

    void recordDroppedItem(const BattleUnitProtocol& dropper, int itemId) override
    {
        // Only an Npc has a kind to file the item under; what another actor drops is not recorded.
        if (const auto* npc = dynamic_cast<const Npc*>(dropper.actor))
            level().drops().collect(npc->GetNpcKind(), static_cast<std::uint16_t>(itemId));
    }
    void UpdateDropItemCount() override { level().UpdateDropItemCount(); }
    void setGameMoneyCount(int gained) override { level().setGameMoneyCount(gained); }
    void setRealMoneyCount(int gained) override { level().setRealMoneyCount(gained); }
    void setCrystalBlueCount(int gained) override { level().setCrystalBlueCount(gained); }
};

} // namespace

void registerLevel()
{
    // Static because its address is handed out and has to outlive this call.
    static RunningLevel port;
    LevelPort::bind(&port);
    ScreenRegistry::instance().hooks().loadBattleBackground = [](engine::Node* parent, int sceneId) {
        BattleSceneManager::getInstance()->loadSpineByID(parent, sceneId);
    };
}
