// Gathering the model's changes into red-point events, and the hints over the town's mines.
#include "data/player/Player.h"
#include "data/rules/CommonValue.h"
#include "data/tables/Tables.h"
#include "data/time/GameTime.h"
#include "session/GameObjs.h"
#include "ui/core/SceneLayer.h"
#include "ui/core/UIControler.h"
#include "ui/core/UIGlobalManager.h"

#include <cmath>

namespace {

struct NamedEvent {
    ERedPointEvent event;
    std::string_view name;
};

// The table works in both directions: its names are subscribed to at the start and posted by the
// broadcast. An event without a row here would be flagged by `dispatchRedPointEvent` but not
// posted.
constexpr NamedEvent kEvents[] = {
    {ERedPointEvent::Player, "PlayerDataUpdate"}, {ERedPointEvent::Hero, "HeroDataUpdate"},
    {ERedPointEvent::Bag, "BagDataUpdate"},       {ERedPointEvent::CounterFlag, "CounterFlagDataUpdate"},
    {ERedPointEvent::Friend, "FriendDataUpdate"}, {ERedPointEvent::Action, "ActionDataUpdate"},
    {ERedPointEvent::Market, "MarketDataUpdate"},
};

// Relies on Player and Market being the lowest and highest events. The check keeps `flagOf` inside
// the eight flags: for event 0 the unsigned subtraction there would wrap to a huge index.
bool isKnown(ERedPointEvent event)
{
    return event >= ERedPointEvent::Player && event <= ERedPointEvent::Market;
}

std::size_t flagOf(ERedPointEvent event)
{
    return static_cast<std::size_t>(event) - 1;
}

constexpr float kHour = 3600;

struct Mine {
    float capacity; // the hints go by these, not by the capacities of the VIP level
    std::uint32_t rate;
    float period;

    // Output counts in whole periods, so a part period is rounded up: capacity 3000 at rate 700
    // takes 4.29, hence 5 periods, which is 18000 seconds with `kHour`. A mine with rate 0 is
    // never full, and testing the rate first keeps it out of the division.
    bool isFullAfter(std::int64_t seconds) const
    {
        return rate > 0 &&
               seconds >= static_cast<std::int64_t>(std::ceil(capacity / static_cast<float>(rate)) * period);
    }
};

} // namespace

void UIGlobalManager::initRedPointSystem()
{
    for (const NamedEvent& named : kEvents)
        redPointListeners_.push_back(engine::events().subscribe(
            named.name, [this, event = named.event](const std::any&) { handleRedPointEvent(event); }));
}

void UIGlobalManager::dispatchRedPointEvent(ERedPointEvent event)
{
    if (!isKnown(event))
        return;
    dirtyFlags_[flagOf(event)] = 1;
    uicontroler::UIControler::getInstance()->restartRedPointTimer();
}

void UIGlobalManager::broadcastRedPointEvents()
{
    // Taken first, so that an event which a refresh raises is kept for the next broadcast.
    const auto raised = std::exchange(dirtyFlags_, {});
    // Posting follows the table's order, not the order of raising, and an event raised several
    // times is posted once. Each post comes back through the listeners of `initRedPointSystem` to
    // `handleRedPointEvent`.
    for (const auto& [event, name] : kEvents)
        if (raised[flagOf(event)])
            engine::events().post(name);
}

void UIGlobalManager::handleRedPointEvent(ERedPointEvent event)
{
    if (isKnown(event))
        uicontroler::UIControler::getInstance()->refreshRedPoint(maskOf(event));
}

void UIGlobalManager::checkPlayerMagicMineData(TownLayer* town)
{
    const Player& player = GameObjs::player();
    if (!town || !CheckCommonValueCondition(&player, FeatureValue::MagicMines))
        return;
    const auto* vip = TABLES::VIP::find(player.GetVipLv());
    if (!vip)
        return;

    const Mine mines[] = {
        {100, vip->redCrystalMineRate, kHour},
        {3000, vip->moneyMineRate, kHour},
        {1, vip->smallCrystalMineRate, 4 * kHour},
        {1, vip->bigCrystalMineRate, 4 * kHour},
    };
    // A mine's position in the array is its EMagicMineType value, counted from 0, so the rows must
    // keep the order of the enum.
    for (int number = 0; const Mine& mine : mines) {
        const auto kind = static_cast<EMagicMineType>(number++);
        const std::int64_t working = GetLocalGameTimeT() - ConvertGlobalTimeToTimeT(player.mineTime(kind));
        town->setMagicMineHintVisible(kind, mine.isFullAfter(working));
    }
}
