/*
 * Turns the passing of time into the game's regular work. The constructor starts one timer for
 * each row of a table, and each timer calls a method of this node, which passes the work on to the
 * session, the player's model or the UI manager. Scene changes use the node as well: their delayed
 * steps run here and end in `sceneTransitionFadeEnd`.
 */
#include "ui/core/UINotificationNode.h"

#include "data/player/Player.h"
#include "data/time/GameTime.h"
#include "session/GameLogic.h"
#include "session/GameObjs.h"
#include "session/NetMessage.h"
#include "ui/core/SceneLayer.h"
#include "ui/core/ScreenRegistry.h"
#include "ui/core/UIGlobalManager.h"
#include "ui/resources/AudioManager.h"

#include <algorithm>

namespace {

struct Beat {
    const char* name;
    float seconds;
    // The methods named in the table must be public, because it stands outside the class.
    void (UINotificationNode::*run)(float);
};

constexpr Beat kBeats[] = {
    {"frame", 0, &UINotificationNode::gameUpdate},
    {"half second", 0.5f, &UINotificationNode::gameUpdatePerHalfSecond},
    {"second", 1, &UINotificationNode::gameUpdatePerSecond},
    {"ten seconds", 10, &UINotificationNode::gameUpdateTenSecond},
    {"thirty seconds", 30, &UINotificationNode::gameUpdateThirtySecond},
    {"minute", 60, &UINotificationNode::gameUpdatePerMinute},
    {"five minutes", 300, &UINotificationNode::gameUpdatePerFiveMinute},
};

/// A chest that opens for its key.
constexpr std::pair<int, int> kSummonItemPairs[] = {{SummonItem::MoneyBox, SummonItem::MoneyBoxKey},
                                                    {SummonItem::CrystalBox, SummonItem::CrystalBoxKey}};

// Any one source is enough. Bronze needs both a draw left and its time reached, while gold needs
// only its time. A chest counts only with the key of its own pair: a money box and a crystal key
// give false.
bool canSummonForFree(const Player& player)
{
    const auto isReached = [](const GlobalTime& time) { return GetLocalGameTimeT() >= ConvertGlobalTimeToTimeT(time); };
    const auto holds = [&](int item) { return player.GetItemCount(item) > 0; };
    return (player.freeBronzeDraws() > 0 && isReached(player.bronzeBoxReadyTime())) ||
           isReached(player.goldBoxReadyTime()) || holds(SummonItem::SecretTicket) ||
           std::ranges::any_of(kSummonItemPairs, [&](auto pair) { return holds(pair.first) && holds(pair.second); });
}

} // namespace

UINotificationNode::UINotificationNode()
{
    // The session's time-outs and the player's clocks count the seconds that pass, whatever speed a fight runs at.
    for (const Beat& beat : kBeats)
        timers().start(beat.name, {.interval = beat.seconds, .realTime = true},
                       [this, run = beat.run](float seconds) { (this->*run)(seconds); });
    addChild(AudioManager::getInstance());
}

UINotificationNode::~UINotificationNode()
{
    // `existing` can give null when the manager has gone first, and then there is nobody to tell.
    if (UIGlobalManager* registry = UIGlobalManager::existing())
        registry->unRegister(eUIName::None, this, eUIGlobalNodeType::Global);
}

void UINotificationNode::gameUpdate(float seconds)
{
    // Messages are handled first, so the one queued UI task of this frame sees the model as they
    // left it.
    NetMessage::Instance().NetMessageProcess();
    GameLogic::Instance().advanceStateClock(static_cast<int>(seconds * 1000));
    UIGlobalManager::getInstance()->runTasklets();
}

void UINotificationNode::gameUpdatePerSecond(float seconds)
{
    GameObjs::GetPlayerInfoMgr().gameUpdatePerSecond(seconds);
    GameLogic::Instance().CheckInitLoginReconnect();
    GameLogic::Instance().CheckGameState();
    ScreenRegistry::instance().hooks().showSummonMark(canSummonForFree(GameObjs::player()));
}

void UINotificationNode::gameUpdatePerMinute(float)
{
    // Outside the town `running` may give null, which `checkPlayerMagicMineData` accepts and
    // returns from.
    if (GameLogic::Instance().isLoggedIn())
        UIGlobalManager::getInstance()->checkPlayerMagicMineData(TownLayer::running());
}

void UINotificationNode::sceneTransitionFadeEnd()
{
    // The global layer must be back on the running scene before the events page is opened over it.
    UIGlobalManager::getInstance()->completeChangeScene();
    UIGlobalManager::getInstance()->openUIwhenChangeSceneCompleted();
}
