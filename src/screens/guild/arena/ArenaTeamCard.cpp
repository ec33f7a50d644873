/*
 * Loads a card layout once, hides it, and then fills and shows it on demand. The order is build,
 * fill, show: until build has run, fill and show do nothing. The same card is refilled for each
 * player, so its texts and heads hold the last player given to fill.
 */
#include "screens/guild/arena/ArenaTeamCard.h"

#include "ui/common/UICommon.h"
#include "ui/widgets/UIHeadCom.h"

namespace {

enum class Word { Level = 44515, BestRank = 44522, TeamCaption = 44524, RankCaption = 44525, Power = 44549 };

} // namespace

void ArenaTeamCard::build(engine::Node* parent, engine::Vec2 place, int z)
{
    // The loaded root is the mark of a built card, so callers may call build before each use
    // without adding a second card.
    if (isBuilt())
        return;
    card_ = Panel::load("GUI/UI_PVP/PVPPersonalInfo.ExportJson");
    // The card appears while a finger is still down, so its root takes no touches itself.
    card_.root()->setTouchEnabled(false);
    card_.root()->setPosition(place);
    card_.root()->setVisible(false);
    parent->addChild(card_.root(), z);
    card_.loadPictures({"Frame_105", "UI_000_090", "UI_000_095", "Frame_010_1", "Frame_010_2", "UI_000_096"});
    card_.setCaptions({{"Word_6", Word::TeamCaption}, {"Word_7", Word::RankCaption}});
    for (int grid = 0; grid < std::ssize(heads_); ++grid) {
        heads_[grid] = UIHeadCom::create();
        // The grids count from 1 and the heads from 0: heads_[0] goes into HeadGrid_1.
        card_.find("HeadGrid_" + std::to_string(grid + 1))->addChild(heads_[grid]);
    }
}

void ArenaTeamCard::show(bool shown) const
{
    if (isBuilt())
        card_.root()->setVisible(shown);
}

void ArenaTeamCard::fill(const PVPProtocolType& player, int teamPower) const
{
    if (!isBuilt())
        return;
    card_.setText("Word_1", player.name.view());
    card_.setText("Word_2", ToWordString(Word::Level) + to_string(player.level.get()));
    card_.setText("Word_3", ToWordString(Word::Power) + to_string(teamPower));
    card_.setText("Word_4", ToWordString(Word::BestRank) + to_string(player.bestRank.get()));
    card_.setNumber("Word_5", player.rank);
    card_.setText("Word_8", "");
    heads_[0]->setHeadAndStepLv(player.headIcon, uicommon::UICommon::FrameFlagIDtoPicID(player.headFrame), 0);
    for (int seat = 0; seat < kArenaSeatCount; ++seat) {
        const ArenaHeroEntry& hero = player.heroes[seat];
        // Seat 0 goes to heads_[1], because heads_[0] is the player's own; heads_ must stay one
        // longer than the number of seats.
        heads_[seat + 1]->setHeadAndStepLvByHeroID(hero.heroId, hero.step, hero.star);
    }
}

int ArenaTeamCard::teamPoints(const PVPProtocolType& player)
{
    int sum = 0;
    for (const ArenaHeroEntry& hero : player.heroes)
        sum += hero.battlePt;
    return sum;
}
