/*
 * Holds the table of the town's buildings and decides for each whether it is unlocked and what a
 * tap on it does. A building with a shop follows the shop rules and opens the shared shop screen,
 * while the others depend on a common value and open a screen of their own. A tap on a locked
 * building leads to a short message where there is one to give. The table is built on the first
 * call and lasts until the program ends, so callers may keep references to its rows.
 */
#include "shell/town/Buildings.h"

#include "data/player/Player.h"
#include "data/rules/CommonValue.h"
#include "data/tables/Tables.h"
#include "screens/campaign/crusade/CUICrusade.h"
#include "screens/campaign/map/CUIStagePage.h"
#include "screens/campaign/special/CUISpecialChapters.h"
#include "screens/guild/arena/CUIPVP.h"
#include "screens/guild/hall/CUIGuild_Main.h"
#include "screens/guild/hall/CUIGuild_MainUI_2.h"
#include "screens/guild/rank/CUIRank.h"
#include "screens/hero/summon/CUIHeroSummon.h"
#include "screens/item/magic/CUIEquipMagic1.h"
#include "screens/shop/shops/CUIShopSystem.h"
#include "screens/social/mail/CUIMail.h"
#include "session/GameObjs.h"
#include "ui/screen/Toast.h"

namespace {

enum class Word { OpensAtLevel = 64, PeakShopLocked = 771, GuildsClosed = 54279 };

// Zero stands for no condition, so the mailbox, the battle gate and the summon hall are open from
// the start.
bool holds(int value)
{
    return value == 0 || CheckCommonValueCondition(&GameObjs::player(), value);
}

// A guildId of 0 means the player is in no guild, and such a player gets a different screen from a
// member.
bool openGuild()
{
    if (GameObjs::player().guildFullData().guildId != 0)
        return uicontroler::CUIGuild_Main::getInstance()->openUI();
    return uicontroler::CUIGuild_MainUI_2::getInstance()->openUI();
}

} // namespace

// The rows must keep the order of Building, because planOf uses the enum's value as an index:
// Building::Guild is 9 and its row is the tenth. Rows with a shop have no openScreen, so they must
// be entered through enter().
std::span<const BuildingPlan> buildingPlans()
{
    using enum BuildingPlan::Plate;
    using Shop = eSHOP_TYPE_ENUM;
    // clang-format off
    static const BuildingPlan kPlans[] = {
        {"enchanting", 1, {542, 1406}, {150, 250}, {"gold_mining_3_bl"}, 36, ShowsLock, FeatureValue::EquipMagic, {},
         [] { return uicontroler::CUIEquipMagic1::getInstance()->openUI(); }},
        {"mailBox", 1, {75, 520}, {120, 180}, {"mailbox_1_bl"}, 44, Stays, 0, {},
         [] { return uicontroler::CUIMail::getInstance()->openUI(); }},
        {"battle", 2, {295, 395}, {150, 330}, {"gate_bl"}, 45, Stays, 0, {},
         [] { return uicontroler::CUIStagePage::getInstance()->openUI(); }},
        {"spring", 2, {495, 505}, {140, 250}, {"book_bl", "body_bl", "circle_bl"}, 43, Stays, 0, {},
         [] { return uicontroler::CUIHeroSummon::getInstance()->openUI(); }},
        {"merchant1", 2, {210, 700}, {170, 170}, {"store001_bl"}, 42, ShowsLock, 0, Shop::Peak},
        {"trials", 3, {290, 1265}, {140, 175}, {"hero_trial_bl"}, 37, ShowsLock, FeatureValue::HeroTrial, {},
         [] { return uicontroler::CUIHeroTrial::getInstance()->openUI(); }},
        {"merchant2", 3, {290, 1670}, {170, 130}, {"store002_bl"}, 33, Hides, 0, Shop::Gnome},
        {"merchant3", 4, {560, 1600}, {160, 180}, {"store003_bl"}, 34, Hides, 0, Shop::Black},
        {"crusade", 4, {110, 1590}, {120, 220}, {"expedition_bl"}, 35, ShowsLock, FeatureValue::Crusade, {},
         [] { return uicontroler::CUICrusade::getInstance()->openUI(); }},
        {"guild", 4, {290, 2000}, {220, 255}, {"guild_bl"}, 31, ShowsLock, FeatureValue::Guild, {}, openGuild},
        {"ranking", 4, {450, 1790}, {100, 185}, {"ranking_bl"}, 32, Stays, FeatureValue::Arena, {},
         [] { return uicontroler::CUIRank::getInstance()->openUI(); }},
        {"arena", 5, {575, 840}, {130, 150}, {"arena_bl"}, 40, ShowsLock, FeatureValue::Arena, {},
         [] { return uicontroler::CUIPVP::getInstance()->openUI(); }},
        {"portal", 5, {50, 810}, {100, 210}, {"time_cave_bl"}, 41, ShowsLock, FeatureValue::TimeHole, {},
         [] { return uicontroler::CUITimeHole::getInstance()->openUI(); }},
        {"mining", 5, {125, 1060}, {100, 170}, {"mining_1_bl"}, 50, Hides, 0, Shop::SoulStone},
    };
    // clang-format on
    return kPlans;
}

bool BuildingPlan::isUnlocked() const
{
    // A shop's conditionValue is not looked at; the shop rules alone decide.
    if (shop)
        return CheckShopIsOpen(&GameObjs::player(), *shop);
    // The guild hall needs two things, the common value and the guilds being open, which is why
    // enter() has a separate message for it.
    return holds(conditionValue) && (conditionValue != FeatureValue::Guild || GameObjs::getIsGuildOpen());
}

bool BuildingPlan::enter() const
{
    if (isUnlocked()) {
        if (!shop)
            return openScreen();
        return uicontroler::CUIShopSystem::getInstance()->openUI(*shop);
    } else if (shop == eSHOP_TYPE_ENUM::Peak) {
        // Has to be asked before the common value. Shops have the value 0, which always holds, so
        // the peak shop would otherwise give no message, as the other locked shops do.
        showToast(wordOr(Word::PeakShopLocked, "Unlocks at first chapter clear"));
    } else if (!holds(conditionValue)) {
        showToast(composeUIWord(Word::OpensAtLevel, GetCommonValueValueByTableID(conditionValue)));
    } else if (!shop) {
        // Reached only by the guild hall: its level is met, so what keeps it locked is that guilds
        // are not open.
        showToast(Word::GuildsClosed);
    }
    return false;
}
