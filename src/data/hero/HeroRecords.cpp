/*
 * Converts heroes between their packed forms and fills in new ones. The conversions share one
 * field-by-field copy, and whatever the target has beyond the common fields keeps its default
 * unless it is set separately.
 */
#include "data/hero/HeroRecords.h"

#include "data/hero/HeroGrowth.h"
#include "data/tables/Tables.h"

namespace {

// The fields that every form of a hero has, whatever their order on the wire.
template <class From, class To>
void copyCommonFields(const From& from, To& to)
{
    to.heroId = static_cast<uint16_t>(from.heroId);
    to.level = from.level;
    to.star = from.star;
    to.step = from.step;
    to.wakeup = from.wakeup;
    to.strength = from.strength;
    to.intelligence = from.intelligence;
    to.agility = from.agility;
    to.skills = from.skills;
    to.equipStates = from.equipStates;
}

} // namespace

HeroBaseDataType BackingHeroBaseType::hero() const
{
    // Rune stones and minor resists stay zero, as a loan has none to give.
    HeroBaseDataType compact;
    copyCommonFields(*this, compact);
    return compact;
}

void BackingHeroBaseType::setHero(const HeroBaseDataType& hero)
{
    copyCommonFields(hero, *this);
}

HeroProtocolTypes HeroBaseDataType2HeroProtocolTypes(const HeroBaseDataType& compact)
{
    // Exp, battle points and crusade values keep their defaults, as the compact form lacks them.
    HeroProtocolTypes record;
    copyCommonFields(compact, record);
    record.runeStones = compact.runeStones;
    record.minorResists = compact.minorResists;
    return record;
}

void GetHeroInitData(uint16_t heroId, HeroProtocolTypes& record)
{
    const auto* hero = TABLES::Hero::find(heroId);
    const auto* stars = TABLES::HeroStar::find(heroId);
    if (!hero || !stars)
        return;

    record.heroId = heroId;
    record.exp = 0;
    record.level = 1;
    record.star = stars->initialStar;
    record.wakeup = 0;
    record.step = 1;
    record.assistFriends = 0;
    // Must follow the setting of the step, which CanAddSkill reads. Skills still closed at step 1
    // get level 0, and Hero::IncStepLvResult opens them later.
    for (size_t slot = 0; slot < record.skills.size(); ++slot) {
        record.skills[slot].id = hero->skills[slot];
        record.skills[slot].level = CanAddSkill(record.step, hero->skills[slot]) ? 1 : 0;
    }
}
