// Building the units of both teams, and putting their views on the field.
#include "battle/BattleManager.h"
#include "battle/units/DummyAI.h"
#include "battle/units/HeroAI.h"
#include "battle/units/NpcAI.h"
#include "battleview/Field.h"
#include "battleview/units/LineupSwitch.h"
#include "battleview/units/Role.h"
#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "level/LevelManager.h"
#include "level/opening/DemoManager.h"
#include "session/GameObjs.h"
#include "ui/core/SceneLayer.h"

#include <algorithm>

using namespace engine;

namespace {

// Added to the x of a fighter's idle place: with a shift of -130 a hero whose place is at 300
// starts at 170, and with 200 an enemy at 500 starts at 700.
constexpr float kTeam1EntryShift = -130;
constexpr float kTeam2EntryShift = 200;
constexpr TABLES::ItemKind kDoubledKind{3};

Vec2 pointOf(const TABLES::BattlePlace& place)
{
    return {static_cast<float>(place.x), static_cast<float>(place.y)};
}

// The clamp keeps `first` within the array: a count of -1 gives no seats, and one above
// kEnrollSeatCount gives them all. The span only points into `seats`, which must outlive it.
std::span<Hero* const> seatsInUse(const EnrollSeats& seats, int count)
{
    return std::span(seats).first(static_cast<std::size_t>(std::clamp(count, 0, kEnrollSeatCount)));
}

void giveSpBar(Hero& hero, int seat, std::uint32_t sp)
{
    // The maximum is set first because the next line caps the current value by it. Seat 0 is the
    // leader's and has a bar length of its own.
    hero.SetMaxSp(seat == 0 ? kLeaderSuperSp : kSuperSp);
    hero.SetNowSp(std::min(sp, hero.GetMaxSp()));
}

Role* makeView(const Actor& actor, int roleId, ECamp camp, ELineupPos seat)
{
    Role* view = Role::createWithRoleID(roleId, actor.GetActorType());
    if (!view)
        return nullptr;
    view->setCamp(camp);
    view->setHp(static_cast<int>(actor.GetNowHp()), static_cast<int>(actor.GetMaxHp()));
    view->showHpBar(true, true, instanceof <Npc>(&actor), false, false);
    view->setAtkSpeed(static_cast<int>(actor.GetAtkSpeed()));
    view->setOrganizePos(seat);
    view->doRest();
    return view;
}

Role* makeHeroView(const Hero* hero, ECamp camp, ELineupPos seat)
{
    if (!hero)
        return nullptr;
    // Both tests are needed: a hero in super form without a form id is still drawn under its own
    // id, never under 0.
    const bool transformed = hero->GetSuperFormMode() && hero->GetSuperFormID() != 0;
    return makeView(*hero, transformed ? hero->GetSuperFormID() : hero->GetID(), camp, seat);
}

/// A placeholder for a seat without a view.
std::unique_ptr<BattleUnitProtocol> makeUnit(Role* view, Actor* actor)
{
    // A dead hero or a failed view also ends up here, with or without an actor. The seat keeps a
    // unit, so those after it do not move up.
    if (!view)
        return DummyAI::CreateDummyAI();
    std::unique_ptr<BattleUnitProtocol> unit;
    if (instanceof <Npc>(actor))
        unit = NpcAI::CreateNpcAIWithData(view, actor);
    else
        unit = HeroAI::CreateHeroAIWithData(view, actor);
    // The view gets a bare pointer while the caller owns the unit. Handing the unique_ptr on to
    // BattleManager does not move the unit, but the view must not use it once it is destroyed.
    view->setUnit(unit.get());
    return unit;
}

void loadDrops(Npc& npc, const DropItemInfo::Items& items)
{
    const bool doubleDrops = GameObjs::player().battleBeginByte() != 0;
    for (const std::uint16_t itemId : items) {
        npc.PushDropItemID(itemId);
        // The item has already been added once, so an id that the table does not know still drops,
        // but is not doubled. If only the second of two items is of the doubled kind, the list
        // becomes first, second, second.
        if (const auto* item = TABLES::Item::find(itemId); doubleDrops && item && item->kind == kDoubledKind)
            npc.PushDropItemID(itemId);
    }
}

/// Where a seat stands while member `start` is in front.
ELineupPos slotOf(ELineupPos seat, int start, int seatCount)
{
    if (seat == ELineupPos::Leader)
        return seat;
    const int members = seatCount - 1;
    // Turns the members round by `start`, leaving the leader out. With 7 seats there are 6
    // members; at start 2, seat 3 gives (3 - 1 - 2 + 6) % 6 + 1 = 1, the front, and seat 1 gives
    // 5. Adding `members` keeps the dividend from going negative for a start of up to `members`.
    return ELineupPos{(static_cast<int>(seat) - 1 - start + members) % members + 1};
}

/// Beside its place, ready to walk in.
void putBeside(Node& layer, Role& view, float shift)
{
    // A view may be placed more than once in a fight, and is added to the layer just the first
    // time. Its idle place must be set before this call, as the position is measured from it.
    if (!view.getParent())
        layer.addChild(&view);
    view.setPosition(view.getIdlePos() + Vec2(shift, 0));
    view.updateRoleZOrder();
}

} // namespace

int LevelManager::getBattlePosID(ECamp camp) const
{
    // The opening battle has formations of its own and ignores those chosen for the teams.
    if (SceneLayer::tagOf(director().runningScene()) == SceneTag::OpeningBattle)
        return camp == ECamp::Player ? DemoManager::kPlayerBattlePos : DemoManager::kEnemyBattlePos;
    return camp == ECamp::Player ? GetTeam1Position() : GetTeam2Position();
}

LineupSwitch* LevelManager::wheelOf(ECamp camp) const
{
    return camp == ECamp::Player ? team1_.wheel : team2_.wheel;
}

// Heroes

void LevelManager::enrollTeam1()
{
    const Player& player = GameObjs::player();
    for (int seat = 0; Hero * hero : seatsInUse(player.enrollHeroes(), player.GetMaxEnrollHeroCounts())) {
        AddTeam1Member(hero);
        // A crusade carries health and sp over from the fight before, with health capped at the
        // hero's maximum. Arena and raid start with full health and an empty bar. In a PVE level
        // neither is touched here.
        if (hero && type_ == BattleLevelType::Crusade) {
            hero->SetNowHp(std::min(hero->GetMaxHp(), hero->GetFarWarMaxHPWithRtPassive2()));
            giveSpBar(*hero, seat, hero->getFarWarMP());
        } else if (hero && type_ != BattleLevelType::PVE) {
            hero->SetNowHp(hero->GetMaxHp());
            giveSpBar(*hero, seat, 0);
        }
        ++seat;
    }
    createTeam1Roles(false);
}

void LevelManager::createTeam1Roles(bool livingOnly)
{
    BattleManager& fight = *BattleManager::GetInstance();
    for (int seat = 0; Actor * member : team1_.members) {
        // With `livingOnly` the dead get no view and a placeholder unit, but `seat` still counts
        // them, so the living keep their seats.
        const bool fights = member && (!livingOnly || member->GetNowHp() > 0);
        Role* view = makeHeroView(fights ? static_cast<Hero*>(member) : nullptr, ECamp::Player, ELineupPos{seat++});
        if (view) {
            view->onHpChange = toLevel(&LevelManager::onTeam1HpChange);
            view->onSpChange = toLevel(&LevelManager::onTeam1SpChange);
            team1_.views.emplace_back(view);
        }
        fight.AddTeamPlayer1Member(makeUnit(view, member));
    }
    fight.SetTeam1Actors(team1_.members);
}

void LevelManager::createEnemyHeroes()
{
    const Player& player = GameObjs::player();
    // Waves count from 1 and the enrolled teams from 0, so wave 1 takes team 0.
    const auto heroes = seatsInUse(player.enrollEnemyHeroes(progress_.wave - 1), player.GetMaxEnrollEnemyHeroCounts());
    const bool fresh = type_ == BattleLevelType::PVP;
    for (int seat = 0; Hero * hero : heroes) {
        AddTeam2Member(hero);
        if (hero) {
            // Outside PVP the health is left as it stands; InitMercenarySystem is what loads the
            // kept values into the enemies.
            if (fresh)
                hero->SetNowHp(hero->GetMaxHp());
            giveSpBar(*hero, seat, fresh ? 0 : hero->getFarWarMP());
        }
        Role* view = makeHeroView(hero, ECamp::Enemy, ELineupPos{seat++});
        if (view)
            team2_.views.emplace_back(view);
        BattleManager::GetInstance()->AddTeamPlayer2Member(makeUnit(view, hero));
    }
}

// Monsters

Npc* LevelManager::CreateNpcByNpcID(int npcId, ENpcKind kind)
{
    // `npcs_` owns the monster and the result is only borrowed: it is good until ClearTeam2. It
    // can be null, and callers check for that.
    return npcs_.emplace_back(Npc::CreateNpc(npcId, kind)).get();
}

void LevelManager::ClearTeam2()
{
    // The members go first, since they may point to monsters that the next line frees.
    team2_.members.clear();
    npcs_.clear();
}

void LevelManager::createNpcRoles()
{
    for (const auto& npc : npcs_) {
        Role* view = npc ? makeView(*npc, npc->GetID(), ECamp::Enemy, ELineupPos::None) : nullptr;
        if (view) {
            // Drops are taken just for a monster that has a view, so one without a view leaves
            // them for the next of its kind.
            loadDrops(*npc, drops_.takeNext(npc->GetNpcKind()));
            if (type_ == BattleLevelType::Raid && npc->GetNpcKind() == ENpcKind::Boss)
                view->setIsShowHpBar(false);
            team2_.views.emplace_back(view);
        }
        BattleManager::GetInstance()->AddTeamPlayer2Member(makeUnit(view, npc.get()));
    }
}

bool LevelManager::createRaidNpcs(const TABLES::TNPCLayoutType& layout)
{
    for (const int npcId : layout.npcs) {
        // An empty entry gets no member, so the monsters close up and take the first places of the
        // formation.
        if (npcId == 0)
            continue;
        if (npcId != layout.boss) {
            AddTeam2Member(CreateNpcByNpcID(npcId, ENpcKind::Normal));
            continue;
        }
        const auto* record = TABLES::NPC::find(npcId);
        if (!record) {
            logf("Data Error : Npc ID(%d) is wrong ! ", npcId);
            return false;
        }
        const std::int64_t hp = GameObjs::getSelectGuildBossData().hp;
        // Earlier raiders may have brought the boss into a later form, so it is created below from
        // `raid.bossId` and not from `npcId`. The table's full health is needed here, which is why
        // a boss without a record ends the setup.
        progress_.raid = RaidPhases::startingAt(progress_.raid.recordId, npcId, hp, record->maxHp);
        Npc* boss = CreateNpcByNpcID(progress_.raid.bossId, ENpcKind::Boss);
        // The guild's health is a 64-bit number and the monster's a 32-bit one, so it is clamped
        // before the cast; a plain cast would wrap round.
        if (boss)
            boss->SetNowHp(static_cast<std::uint32_t>(std::clamp<std::int64_t>(hp, 0, UINT32_MAX)));
        AddTeam2Member(boss);
    }
    createNpcRoles();
    return true;
}

void LevelManager::transformRaidBoss()
{
    const Npc* first = raidBoss();
    // Kept because `advance` replaces `bossId`, and the loop below has to find the monster by the
    // id it had before.
    const int oldId = progress_.raid.bossId;
    progress_.raid.advance(first ? first->GetMaxHp() : 0);
    for (const auto& npc : npcs_)
        if (npc && npc->GetNpcKind() == ENpcKind::Boss && npc->GetID() == oldId)
            npc->Transform(progress_.raid.bossId);
}

Npc* LevelManager::raidBoss() const
{
    // Health is not tested, so a boss that has just fallen is still found; SendRaidResult relies
    // on this to report what is left.
    const auto boss =
        std::ranges::find_if(npcs_, [](const auto& npc) { return npc && npc->GetNpcKind() == ENpcKind::Boss; });
    return boss != npcs_.end() ? boss->get() : nullptr;
}

Role* LevelManager::bossView() const
{
    const Npc* boss = raidBoss();
    const auto view = std::ranges::find(team2_.views, boss, [](const Role* role) { return npcOf(*role); });
    // Without the test of `boss`, a null would match the first view that has no monster, since
    // npcOf gives null for it.
    return boss && view != team2_.views.end() ? view->get() : nullptr;
}

Npc* LevelManager::npcOf(const Role& view)
{
    const auto* unit = unitAs<NpcAI>(view.getUnit());
    return unit ? &unit->npc() : nullptr;
}

// Mercenaries

void LevelManager::InitMercenarySystem()
{
    const Player& player = GameObjs::player();
    mercenaries_.assign(player.enrollMercenaryHeroes().begin(), player.enrollMercenaryHeroes().end());
    // Reinforce uses the entries without a null test, so the gaps have to go here.
    std::erase(mercenaries_, nullptr);
    // Counts the mercenaries called so far as well as pointing to the next one; SendCrusadeResult
    // passes it on as the number of helpers spent.
    nextMercenary_ = 0;
    for (int wave = 0; wave < kEnemyWaveCount; ++wave)
        for (Hero* hero : player.enrollEnemyHeroes(wave))
            if (hero)
                hero->SetNowHp(hero->getFarWarHP());
}

int LevelManager::mercenariesLeft() const
{
    return static_cast<int>(mercenaries_.size() - nextMercenary_);
}

void LevelManager::Reinforce()
{
    BattleManager& fight = *BattleManager::GetInstance();
    while (mercenariesLeft() > 0 && fight.IsMercenaryVacancy()) {
        // The index moves on even if no view can be made, so the loop ends. That mercenary is
        // passed over and the vacancy goes to the next.
        Hero* hero = mercenaries_[nextMercenary_++];
        hero->SetNowHp(hero->GetMaxHp());
        hero->SetNowSp(0);
        if (Role* view = makeHeroView(hero, ECamp::Player, ELineupPos::None)) {
            mercenaryViews_.emplace_back(view);
            fight.AddMercenaryMember(makeUnit(view, hero));
        }
    }
    // Runs after the units have joined the fight, because it reads each one's cell to find the
    // place.
    setMercenaryPosition();
}

void LevelManager::setMercenaryPosition()
{
    const auto* formation = TABLES::BattlePos::find(team1_.battlePos);
    if (!formation)
        return;
    for (Role* view : mercenaryViews_) {
        const auto cell = static_cast<u8>(view->getUnit()->cell);
        const auto place = std::ranges::find(formation->places, cell, &TABLES::BattlePlace::cell);
        // A view that is already on the layer stays where it is, so a further call places
        // newcomers only.
        if (view->getParent() || place == formation->places.end())
            continue;
        // Unlike the team at the fight's start, a mercenary comes in where it is to stand.
        view->setIdlePos(pointOf(*place));
        putBeside(*layer_, *view, 0);
        view->doBattle();
        view->performEnterScene();
    }
}

// Places

void LevelManager::SetTeam1Position()
{
    placeHeroes(team1_, kTeam1EntryShift);
}

void LevelManager::SetTeam2Position()
{
    if (isHeroFight())
        placeHeroes(team2_, kTeam2EntryShift);
    else
        placeNpcs();
}

void LevelManager::placeHeroes(const Team& team, float shift)
{
    if (!TABLES::BattlePos::find(team.battlePos))
        return;
    const auto seatCount = static_cast<int>(team.members.size());
    for (Role* view : team.views) {
        view->setIdlePos(team.battlePos, slotOf(view->getOrganizePos(), team.startingMember, seatCount));
        putBeside(*layer_, *view, shift);
        // A unit without a cell is a reserve: it is placed too, but rests and does not fight.
        if (view->getUnit()->cell != ECampGrid::None)
            view->doBattle();
        else
            view->doRest();
    }
}

void LevelManager::placeNpcs()
{
    const auto* formation = TABLES::BattlePos::find(team2_.battlePos);
    if (!formation)
        return;
    const bool raid = type_ == BattleLevelType::Raid;
    for (Role* view : team2_.views) {
        // The seat is the monster's index among the members, not among the views, as a member
        // without a view still holds its place. A monster with a view must therefore be among the
        // members.
        const auto place = std::ranges::find(team2_.members, npcOf(*view)) - team2_.members.begin();
        view->setIdlePos(team2_.battlePos, static_cast<ELineupPos>(place));
        view->setIdlePos(pointOf(formation->places[static_cast<std::size_t>(place)]));
        putBeside(*layer_, *view, raid ? 0 : kTeam2EntryShift);
        view->doBattle();
    }
    // A raid that starts in a later phase shows its boss at once.
    if (Role* boss = bossView(); boss && raid && progress_.raid.phase == 1)
        boss->setVisible(false); // until its entrance
}

void LevelManager::setSwitchPosition(ECamp camp, int battlePosId)
{
    const auto* formation = TABLES::BattlePos::find(battlePosId);
    if (LineupSwitch* wheel = wheelOf(camp); wheel && formation)
        wheel->setPosition(
            {static_cast<float>(formation->switchWheel.x), static_cast<float>(formation->switchWheel.y)});
}

// The reserves line up off screen as a mirror image of the members, to march past behind them.
void LevelManager::setRestIdlePos()
{
    constexpr int kMirroredSlots = 7; // 4, 5 and 6 take the places 3, 2 and 1
    const auto* formation = TABLES::BattlePos::find(team1_.battlePos);
    if (!formation)
        return;
    for (Role* view : team1_.views) {
        const ELineupPos slot = view->getLineupPos();
        if (slot < ELineupPos::Reserve1 || slot > ELineupPos::Reserve3)
            continue;
        Vec2 point = pointOf(formation->places[static_cast<std::size_t>(kMirroredSlots - static_cast<int>(slot))]);
        // A place at x = 200 becomes -200 for the player's side, beyond the left edge; for the
        // enemy's it moves one field width to the right.
        point.x = view->getCamp() == ECamp::Player ? -point.x : point.x + field::kWidth;
        view->setIdlePos(point);
        view->setPosition(point);
    }
}
