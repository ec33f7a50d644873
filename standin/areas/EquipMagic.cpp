// Equip magic, and putting on and composing rune stones.
#include "data/hero/Hero.h"
#include "session/frames/ItemFrames.h"
#include "standin/core/Area.h"

#include <set>

namespace standin {
namespace {

/// The client's list, each item once.
bool namesEachItemOnce(const Material& materials)
{
    // Entries with item id 0 are empty places and may repeat: 5, 0, 0, 7 passes, while 5, 0, 5
    // does not.
    std::set<int> seen;
    for (const auto& entry : materials.entries)
        if (entry.itemId != 0 && !seen.insert(entry.itemId).second)
            return false;
    return true;
}

// A list that names an item twice is refused as short of material before the hero sees it. The
// reply repeats the request's hero, slot and materials whatever the result.
EquipMagicReply feed(Account& account, const EquipMagicRequest& request)
{
    Hero* hero = account.hero(request.heroId);
    EquipMagicResult result = EquipMagicResult::NoHero;
    if (hero)
        result = namesEachItemOnce(request.materials) ? hero->incEquipMagicCheck(request.materials, request.slot)
                                                      : EquipMagicResult::MaterialShort;
    // Ok can only come from the hero's own check, so the pointer is known to be set here.
    if (result == EquipMagicResult::Ok)
        result = hero->incEquipMagicResult(request.materials, request.slot);
    return {.result = code(result), .heroId = request.heroId, .slot = request.slot, .materials = request.materials};
}

EquipMagicWithDiamondReply buyRest(Account& account, const EquipMagicWithDiamondRequest& request)
{
    Hero* hero = account.hero(request.heroId);
    // A missing hero becomes a result of its own, which also keeps the next step from using a null
    // pointer.
    EquipMagicResult result = hero ? hero->incEquipMagicWithDiamondCheck(request.slot) : EquipMagicResult::NoHero;
    if (result == EquipMagicResult::Ok)
        result = hero->incEquipMagicWithDiamondResult(request.slot);
    return {.result = code(result), .heroId = request.heroId, .slot = request.slot};
}

SetHeroRuneStoneDataReply setStones(Account& account, const SetHeroRuneStoneDataRequest& request)
{
    Player::RuneStones stones{};
    // The copy does not check lengths, so the request must not hold more stones than RuneStones
    // has places.
    std::ranges::copy(request.stones, stones.begin());
    RuneStoneResult result = account.player().runeStoneSetCheck(account.hero(request.heroId), stones);
    if (result == RuneStoneResult::Ok)
        result = account.player().runeStoneSetResult(request.heroId, stones);
    // The stones are sent back as requested even when they were refused; the result tells the two
    // cases apart.
    return {.heroId = request.heroId, .stones = request.stones, .result = code(result)};
}

ComposeRuneStoneReply compose(Account& account, const ComposeRuneStoneRequest& request)
{
    // Looked up before the check because the reply names the target stone in either case. The
    // check takes the stone to be used up, the step after it the stone to be made.
    const u16 target = account.player().getMixTargetRuneStone(request.stoneId);
    RuneStoneResult result = account.player().runeStoneMixCheck(request.stoneId);
    if (result == RuneStoneResult::Ok)
        result = account.player().runeStoneMixResult(target);
    return {.stoneId = target, .result = code(result)};
}

/// Dresses a hero's slot with the piece that its step takes, and feeds it that much experience.
void dress(Command& command)
{
    Account& account = command.account();
    const i64 heroId = command.number();
    const i64 slot = command.number();
    const i64 exp = command.numberOr(0);
    Hero* hero = account.hero(static_cast<int>(heroId));
    if (!hero)
        Command::fail("there is no hero {}", heroId);
    // Changes made here are not sent to the client, so a hero that it already holds would differ
    // from the server's.
    if (account.isOnline())
        Command::fail("a hero that the client holds can only be changed before it logs in");
    const int itemId = hero->equipItemId(static_cast<int>(slot));
    // Item id 0 means that the slot takes no piece at this step; a state other than 0 means that
    // one is already on.
    if (itemId == 0 || hero->GetOriginEquipState(static_cast<int>(slot)) != 0)
        Command::fail("slot {} of hero {} takes nothing or is dressed", slot, heroId);
    account.player().AddItem(itemId, 1);
    // Ok is passed in directly, so the tests above are the only ones made before the piece goes
    // on.
    hero->DressEquipResult(eHEROEQUIPITEM_RESULT::Ok, static_cast<int>(slot), itemId);
    // Without a third argument this feeds 0.
    hero->incEquipEXP(static_cast<int>(slot), static_cast<u32>(exp));
}

const Area area = Area().answer(feed).answer(buyRest).answer(setStones).answer(compose).control(
    "dress", "HERO SLOT [EXP]: puts on the slot's piece with that much equip magic", dress);

} // namespace
} // namespace standin
