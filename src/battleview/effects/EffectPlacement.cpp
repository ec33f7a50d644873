// Effect: those that stay where they are put, one at a time or by the dozen.

#include "battleview/effects/Effect.h"
#include "battleview/effects/Placement.h"
#include "battleview/units/Role.h"
#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"

using namespace engine;
using namespace placement;
using TABLES::TEffectDataType;

namespace {

constexpr float kLongestSpawnSeconds = 20;
constexpr float kFixedSpawnInterval = 0.3f;
constexpr int kDefaultLongestInterval = 200;

/// What a record's `numbers` mean for copies over an area, and for a fan. Times are in milliseconds.
enum AreaNumber { Width, Height, DepthByHeight, FixedInterval, LongestInterval, OtherCamp };
// These name the same slots as AreaNumber: the first number is a width to
// behRectSpawnInterval_spawn but a count of waves to behBigHorn. Which reading holds depends only
// on the function that is called.
enum FanNumber { Waves, WavePause, ShotsPerWave, ShotPause, SpreadDegrees };

bool isPlaceable(int id)
{
    const auto* record = TABLES::EffectData::find(id);
    return record && !record->placementOff;
}

// Relies on the order of the placement values: whatever is declared from CampPoint1 to Unmoved
// counts as standing on the layer, including any value added between them later.
bool liesOnLayer(int kind)
{
    return kind >= CampPoint1 && kind <= Unmoved;
}

// Only x is mirrored: an offset of 30, 10 becomes -30, 10. Fractions are cut off first.
Vec2 offsetOf(const TEffectDataType& record, bool mirrored)
{
    const Vec2 offset(static_cast<int>(record.offsetX), static_cast<int>(record.offsetY));
    return {mirrored ? -offset.x : offset.x, offset.y};
}

/// An unknown z mode leaves the effect out.
void addToLayer(Effect* effect, Node* layer, int zMode, float groundY)
{
    if (!layer)
        return;
    // With automatic depth left on, the next update would overwrite the fixed depths given below.
    effect->setAutoZ(false);
    switch (zMode) {
    // A unit at y 400 has depth 736. Asking for 399 gives 737, just in front of it, and 401 gives
    // 735, just behind.
    case InFrontOfUnit: return layer->addChild(effect, field::depthAt(groundY - 1));
    case BehindUnit: return layer->addChild(effect, field::depthAt(groundY + 1));
    case OnTheGround: return layer->addChild(effect, 2);
    case InFrontOfAll: return layer->addChild(effect, field::kFrontDepth);
    // Reads the effect's position, so callers have to set that before they come here.
    case ByOwnHeight: return layer->addChild(effect, field::depthAt(effect->getPositionY()));
    }
}

// With true, getBonePosition answers relative to the unit, which suits an effect that becomes its
// child; with false, it gives the place on the layer. An empty result tells the caller to leave
// the position alone.
std::optional<Vec2> pointNear(const Role& anchor, const TEffectDataType& record, const TABLES::TBattlePosType& camp)
{
    switch (record.placement) {
    case OnUnit: return Vec2(0);
    case OnBone: return anchor.getBonePosition(record.bone, true);
    case AtFeet: return anchor.getRolePosition();
    case AtBone: return anchor.getBonePosition(record.bone, false);
    case AtIdlePos: return anchor.getIdlePos();
    default: return fixedPoint(record.placement, camp);
    }
}

// If several places name the cell, the last one counts; if none does, the result is 0, 0.
Vec2 pointOfCell(ECampGrid cell, const TABLES::TBattlePosType& formation)
{
    Vec2 point(0);
    for (const TABLES::BattlePlace& place : formation.places)
        if (place.cell == static_cast<int>(cell))
            point = field::pointOf(place);
    return point;
}

float nextSpawnInterval(const TEffectDataType& record)
{
    if (record.numbers[FixedInterval] != 0)
        return kFixedSpawnInterval;
    const int longest = record.numbers[LongestInterval];
    // The draw runs from 0 to one below the limit: 0 to 199 ms by default, 0 to 49 for a limit of
    // 50. A draw of 0 puts two copies at the same moment.
    const int drawn = engine::random().below(longest ? longest : kDefaultLongestInterval);
    // Below 1 ms there is only 0, with which time would never pass.
    return field::thousandths(longest == 1 ? 1 : drawn);
}

} // namespace

// ---- At one point.

void Effect::handleAttackFx(int id, int, Role* attacker, Role* target)
{
    // The effect sits at the target but is turned like the attacker.
    if (isPlaceable(id))
        behSinglePoint(id, nullptr, target, attacker);
}

void Effect::handleHitFx(int id, EHitSourceType, int, Role* target)
{
    if (isPlaceable(id))
        behSinglePoint(id, nullptr, target, target);
}

void Effect::handleRoleBuffFx(int id, Effect* effect, Role* unit)
{
    if (isPlaceable(id))
        behSinglePoint(id, effect, unit, unit);
}

void Effect::handleSceneBuffFx(int id, Effect* effect, Node* parent, ECamp camp, ECampGrid cell)
{
    if (isPlaceable(id))
        behCampSinglePoint(id, effect, parent, camp, cell);
}

void Effect::behSinglePoint(int id, Effect* effect, Role* anchor, Role* flipSource)
{
    const auto* record = TABLES::EffectData::find(id);
    const auto* formation = anchor ? formationOf(anchor->getCamp()) : nullptr;
    if (!record || !formation || !flipSource)
        return;
    if (!effect)
        effect = createWithEffectID(id);
    const bool onLayer = liesOnLayer(record->placement);
    // On the layer, the side decides which way the offset goes, so a unit from None upwards gets
    // nothing there. An effect that was passed in is then left unplaced.
    if (!effect || (onLayer && anchor->getCamp() >= ECamp::None))
        return;

    // For the player's units an offset of 30 to the right becomes 30 to the left, but only on the
    // layer. A child of the unit keeps the offset as the record has it.
    if (const auto point = pointNear(*anchor, *record, *formation))
        effect->setPosition(*point + offsetOf(*record, onLayer && anchor->getCamp() == ECamp::Player));
    // Placements up to OnUnitUnmoved make the effect a child of the unit, which then carries it
    // along. Every z mode but InFrontOfUnit puts it behind.
    if (record->placement <= OnUnitUnmoved) {
        anchor->addChild(effect, record->zMode == InFrontOfUnit ? Role::EffectInFrontZ : Role::EffectBehindZ);
    } else if (onLayer) {
        // Depth comes from the ground under the unit and not from the effect's own height;
        // otherwise an effect at a raised bone would sort as if it stood further back.
        const Vec2 ground = record->placement == AtIdlePos ? anchor->getIdlePos() : anchor->getRolePosition();
        addToLayer(effect, anchor->getParent(), record->zMode, ground.y);
    }
    faceLike(flipSource, effect);
}

void Effect::behCampSinglePoint(int id, Effect* effect, Node* parent, ECamp camp, ECampGrid cell)
{
    const auto* record = TABLES::EffectData::find(id);
    const auto* formation = camp != ECamp::None ? formationOf(camp) : nullptr;
    if (!record || !formation || !parent)
        return;
    if (!effect)
        effect = createWithEffectID(id);
    // Only a cell is known here, not a unit, so placements on a unit or at a bone have nothing to
    // refer to.
    if (!effect || record->placement <= OnUnitUnmoved || record->placement == AtBone)
        return;

    const Vec2 ground = pointOfCell(cell, *formation);
    // AtFeet means the cell's own place. Other placements take their point from the formation, but
    // the cell still decides the depth through ground.
    if (const auto point = record->placement == AtFeet ? ground : fixedPoint(record->placement, *formation))
        effect->setPosition(*point + offsetOf(*record, camp == ECamp::Player));
    CommonUtility::igonreParentXFlip(effect);
    // Unmirrored things face left, so the player's side has to be turned. Negating the scale keeps
    // its size.
    if (camp == ECamp::Player)
        effect->setScaleX(-effect->getScaleX());
    addToLayer(effect, parent, record->zMode, ground.y);
}

// ---- Over an area.

void Effect::behRectSpawnInterval(int id, float seconds, Role* unit, ECamp camp)
{
    const auto* record = TABLES::EffectData::find(id);
    // A span of more than 20 seconds is refused outright, not cut to 20.
    if (!record || !unit || !unit->getParent() || seconds > kLongestSpawnSeconds)
        return;
    if (record->numbers[FixedInterval] == 0)
        engine::random().seed(static_cast<std::uint32_t>(engine::clock::seconds()));
    if (seconds <= 0)
        return;

    std::vector<Action*> steps;
    // The whole schedule is drawn up in advance. The last step is always the delay just added, so
    // time moves on by that much: 1 second at the fixed 0.3 gives four copies, at 0, 0.3, 0.6 and
    // 0.9. A step added after the delay would break this count.
    for (float time = 0; time < seconds; time += steps.back()->duration()) {
        steps.push_back(act::call([=] { behRectSpawnInterval_spawn(id, unit, camp); }));
        steps.push_back(act::delay(nextSpawnInterval(*record)));
    }
    // The calls hold a plain pointer to the unit, which works because the unit itself runs them.
    unit->runAction(act::sequence(steps));
}

void Effect::behRectSpawnInterval_spawn(int id, Role* unit, ECamp camp)
{
    const auto* record = TABLES::EffectData::find(id);
    if (!record || !unit || !unit->getParent())
        return;
    // Every camp other than Player turns into Player here.
    if (record->numbers[OtherCamp] != 0)
        camp = camp == ECamp::Player ? ECamp::Enemy : ECamp::Player;
    const auto* formation = formationOf(camp);
    Effect* effect = formation ? createWithEffectID(id) : nullptr;
    if (!effect)
        return;

    const auto middle = campPoint(record->placement, *formation);
    const Vec2 centre = middle ? *middle + offsetOf(*record, camp == ECamp::Enemy) : Vec2(0);
    // A span of 200 around 320 gives whole numbers from 220 to 419.
    const auto within = [](float mid, int span) {
        return std::trunc(mid - static_cast<float>(span) / 2 + static_cast<float>(engine::random().below(span)));
    };
    const float x = within(centre.x, record->numbers[Width]);
    const float y = within(centre.y, record->numbers[Height]);
    effect->setPosition({x, y});
    // Draws 5 to 10 tenths, times 1.1: the copies measure between 0.55 and 1.1 of their usual
    // size.
    effect->setScale(static_cast<float>(engine::random().below(6) + 5) / 10 * 1.1f);
    unit->getParent()->addChild(effect, record->numbers[DepthByHeight] != 0 ? field::depthAt(y) : field::kFrontDepth);
    // Has to follow setScale, which would undo the mirroring.
    faceLike(unit, effect);
}

// ---- In a fan.

void Effect::behBigHorn(int id, Role* unit, ECamp camp)
{
    const auto* record = TABLES::EffectData::find(id);
    const auto* formation = formationOf(camp);
    if (!record || !formation || !unit || record->numbers[Waves] == 0)
        return;

    // Taken once, so every shot starts where the bone was when the fan began, even if the unit has
    // moved since.
    const Vec2 origin = unit->getBonePosition(record->bone, false);
    const int shots = std::max<int>(record->numbers[ShotsPerWave], 1);
    const float spread = toRadians(record->numbers[SpreadDegrees]) * (unit->facesRight() ? -1.0f : 1.0f);
    // Half the fan is taken off so that the first wave is centred on the aim. Five shots 10
    // degrees apart start at -20 and end at 20; the sixth, which opens the second wave, goes on at
    // 30.
    float angle = field::angleFromAhead(*campPoint(CampPoint2, *formation) - origin, unit->facesRight()) -
                  spread * static_cast<float>(shots - 1) / 2;

    // Each wave sweeps on from where the one before ended.
    std::vector<Action*> steps;
    for (int shot = 0; shot < shots * record->numbers[Waves]; ++shot, angle += spread) {
        // A remainder of 0 marks the first shot of a wave. With five shots to a wave, shot 5 waits
        // for the wave pause and shots 1 to 4 for the shot pause.
        if (shot > 0)
            steps.push_back(act::delay(field::thousandths(record->numbers[shot % shots ? ShotPause : WavePause])));
        // The angle is copied now, so each shot keeps its own direction while the loop moves on.
        steps.push_back(act::call([=] { bheBigHorn_spawn(id, unit, origin, angle); }));
    }
    unit->runAction(act::sequence(steps));
}

void Effect::bheBigHorn_spawn(int id, Role* unit, Vec2 point, float radians)
{
    Effect* effect = unit && unit->getParent() ? createWithEffectID(id) : nullptr;
    if (!effect)
        return;
    faceLike(unit, effect);
    effect->setPosition(point);
    // The angle counts counter-clockwise, the node's rotation the other way.
    effect->setRotation(-toDegrees(radians));
    unit->getParent()->addChild(effect, field::kFrontDepth);
}
