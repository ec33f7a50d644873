// Drawing heroes and items from the summon boxes and the wheels.
#include "data/player/PlayerInfoMgr.h"
#include "data/rules/CommonValue.h"
#include "session/frames/HeroFrames.h"
#include "session/frames/PlayerFrames.h"
#include "standin/core/Area.h"

namespace standin {
namespace {

// The draws that the guide teaches give these heroes, so that a new player meets two at once; the gold book's is one
// of the rarer heroes that it features.
constexpr struct {
    int step;
    EHeroBoxType box;
    u16 card;
} kGuidedDraws[] = {{642, EHeroBoxType::BronzeFreeOne, 871}, {643, EHeroBoxType::GoldenFreeOne, 906}};

constexpr int kDrawsPerGuaranteeValue = 78;
constexpr int kFreeDrawMission = 12;

struct Pool {
    std::vector<ItemProtocolTypes> items;
    std::vector<u16> cards;
    int heroOdds; // in a hundred
};

// Bronze books give experience and pieces, rarely a hero; gold and VIP books more often.
const Pool kBronze{{{1076, 2}, {1077, 1}, {1080, 1}, {131, 1}, {141, 1}, {675, 3}}, {871, 872, 873, 876, 877}, 8};
const Pool kGolden{
    {{1077, 2}, {1078, 1}, {1081, 1}, {1088, 1}, {676, 5}, {681, 5}}, {873, 874, 875, 877, 878, 906}, 30};
const Pool kSecret{{{1078, 2}, {1079, 1}, {1089, 1}, {706, 5}, {712, 5}}, {906, 907, 912, 915}, 40};

SavedEach<int> crystalDraws("summon.crystalDraws");

ItemProtocolTypes pick(const Pool& pool, bool hero)
{
    if (hero || static_cast<int>(engine::random().below(100)) < pool.heroOdds)
        return {pool.cards[engine::random().below(static_cast<int>(pool.cards.size()))], 1};
    return pool.items[engine::random().below(static_cast<int>(pool.items.size()))];
}

const Pool& poolOf(EHeroBoxType box)
{
    using enum EHeroBoxType;
    switch (box) {
    case GoldenFreeOne:
    case GoldenOne:
    case GoldenTen: return kGolden;
    case SecretTicket:
    case SecretOne:
    case SummonTicket: return kSecret;
    default: return kBronze;
    }
}

int drawsOf(EHeroBoxType box)
{
    using enum EHeroBoxType;
    switch (box) {
    case BronzeTen:
    case GoldenTen: return 10;
    case SecretTicket:
    case SecretOne: return 6;
    default: return 1;
    }
}

/// The sector of a wheel and what it holds: ids 1-10 the hero wheel, 201-210 the gem wheel, 401-410 the coin wheel.
void turnWheel(MSG_HEROBOX_GTOC& reply)
{
    const int first = reply.boxKind == EHeroBoxType::TurnHero     ? 0
                      : reply.boxKind == EHeroBoxType::CrystalBox ? 200
                                                                  : 400;
    const int sector = 1 + engine::random().below(10);
    reply.wheelSector = sector;
    if (const auto* row = TABLES::TurntableHero::find(first + sector))
        reply.items[0] = {row->prize.item, row->prize.count};
}

void draw(Account& account, MSG_HEROBOX_GTOC& reply)
{
    Player& player = account.player();
    const EHeroBoxType box = reply.boxKind;
    const int step = player.GetNewbieGuideStep();
    for (const auto& guided : kGuidedDraws)
        if (guided.box == box && guided.step == step)
            return void(reply.items[0] = {guided.card, 1});

    bool sureHero = box == EHeroBoxType::BronzeTen || box == EHeroBoxType::GoldenTen ||
                    box == EHeroBoxType::SecretOne || box == EHeroBoxType::SecretTicket;
    if (box == EHeroBoxType::GoldenOne && player.getHeroBoxLotteryIsFirstDiaLottery()) {
        int& draws = crystalDraws[account.id()];
        draws = (draws + 1) % std::max(1, GetCommonValueValueByTableID(kDrawsPerGuaranteeValue));
        sureHero = draws == 0;
    } else if (box == EHeroBoxType::GoldenOne) {
        sureHero = true; // the first crystal draw always gives a hero
    }
    const int draws = drawsOf(box);
    const int heroAt = engine::random().below(draws);
    for (int k = 0; k < draws; ++k)
        reply.items[static_cast<std::size_t>(k)] = pick(poolOf(box), sureHero && k == heroAt);
}

MSG_HEROBOX_GTOC openBox(Account& account, const HeroBoxRequest& request)
{
    Player& player = account.player();
    MSG_HEROBOX_GTOC reply{.boxKind = request.boxKind};
    const HeroBoxResult checked = player.HeroBoxLotteryCheck(request.boxKind);
    if (checked != HeroBoxResult::Ok) {
        reply.result = code(checked);
        return reply;
    }
    const EHeroBoxType box = request.boxKind;
    if (box >= EHeroBoxType::TurnHero)
        turnWheel(reply);
    else
        draw(account, reply);

    // After the guide the free draws turn the wheel, which counts them as a daily mission.
    if ((box == EHeroBoxType::BronzeFreeOne || box == EHeroBoxType::GoldenFreeOne) &&
        player.GetNewbieGuideStep() == kNewbieGuideDone)
        player.countDailyMission(kFreeDrawMission);
    const bool firstCrystalDrawMade = player.getHeroBoxLotteryIsFirstDiaLottery();
    player.HeroBoxLotteryResult(box);
    if (box == EHeroBoxType::GoldenOne && !firstCrystalDrawMade)
        player.setHeroBoxLotteryIsFirstDiaLottery(true);
    for (const ItemProtocolTypes& entry : reply.items)
        if (entry.itemId != 0 && entry.count != 0)
            player.AddItem(entry.itemId, entry.count);
    return reply;
}

PlayerOtherDataReply otherData(Account& account, const PlayerOtherDataRequest&)
{
    return {.crystalLotteryCount = static_cast<u8>(crystalDraws[account.id()])};
}

const Area area = Area().answer(openBox).answer(otherData);

} // namespace
} // namespace standin
