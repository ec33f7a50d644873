// The arena's second tab: the computer challenges, a cell for each, built one a frame and then refreshed in place.

#include "data/tables/Tables.h"
#include "data/time/GameTime.h"
#include "screens/guild/arena/ArenaCells.h"
#include "screens/guild/arena/ArenaRules.h"
#include "screens/guild/arena/UIPVP.h"
#include "ui/widgets/UIHeadCom.h"

#include <fmt/format.h>

using namespace engine;

namespace {

enum class Word { Hourly = 44507, Pending = 44508, Level = 44515, NeedsLevel = 44551 };

constexpr int kRowFrame = 50; // the plate of a list row
constexpr int kHeadZOffset = 10;
// Pace of the first pass, which creates cells; updatePage2 asks for a much shorter interval, since
// its passes mostly reuse cells that exist.
constexpr float kFirstBuildInterval = 0.1f;

} // namespace

// ---- The tab

void UIPVP::setUpPage2()
{
    const Panel& page = pages_[1];
    page.loadPictures({"Frame_102_1", "Frame_102_2", "UI_000_070_1", "UI_000_095_1", "UI_000_097"});
    page.setCaptions({{"Word_4", Word::Hourly}, {"Word_5", Word::Pending}});
    challengeList_ = page.find<ScrollView>("ScrollView");
    challengeList_->setTouchEnabled(true);
    challengeList_->setBounceEnabled(false);
    challengeList_->setClippingEnabled(true);
    // The height comes from the row count and is kept in the member, because create_P2_List
    // measures each cell's position from it.
    challengeHeight_ = arena::listHeight(TABLES::NPCReward::count());
    challengeList_->setInnerContainerSize({challengeList_->getInnerContainerSize().width, challengeHeight_});
    // Both flags are set before the timer starts, so an updatePage2 that arrives during the first
    // pass neither restarts the cursor nor replaces the timer.
    page2Ready_ = true;
    challengeCursor_ = 0;
    buildingChallenges_ = true;
    timers().every("challenges", kFirstBuildInterval, [this] { create_P2_List(); });
}

// Rereads the values and starts a new pass over the cells from the first row. While a pass is
// running it is left to finish, and it uses the fresh values for the rows still ahead.
void UIPVP::updatePage2()
{
    readValues();
    if (page2Ready_ && !buildingChallenges_) {
        challengeCursor_ = 0;
        buildingChallenges_ = true;
        timers().every("challenges", 0.001f, [this] { create_P2_List(); });
    }
    // An unknown VIP level leaves the token and power texts as they were; the pass started above
    // still goes on.
    const auto* vip = TABLES::VIP::at(values_.vipLevel);
    if (!vip || !page2Ready_)
        return;
    pages_[1].setText("Word_29", fmt::format("{}/{}", values_.tokens, int{vip->maxPvpTokens}));
    pages_[1].setNumber("Word_1", values_.battlePower);
}

// Handles one challenge per timer call and moves the cursor on. With 3 challenges, calls one to
// three fill the rows, and the fourth cancels the timer and clears the flag, which lets
// updatePage2 start another pass.
void UIPVP::create_P2_List()
{
    const auto challenges = TABLES::NPCReward::all();
    if (challengeCursor_ >= std::ssize(challenges)) {
        timers().cancel("challenges");
        buildingChallenges_ = false;
        return;
    }
    const TABLES::TNPCRewardType& challenge = challenges[challengeCursor_];
    // The challenge id serves as the tag, so later passes find the same cell and the tap handler
    // is attached once, at creation.
    auto* cell = dynamic_cast<UIPVP_Page2_Com*>(challengeList_->getChildByTag(challenge.id));
    if (!cell) {
        cell = UIPVP_Page2_Com::create();
        cell->setTag(challenge.id);
        challengeList_->addChild(cell);
        onTap(cell, [this, id = challenge.id.get()] { onGotoPVE(id); });
    }

    using State = UIPVP_Page2_Com::ECOMState;
    if (values_.playerLevel < challenge.levelNeeded) {
        cell->setState(State::Locked);
        cell->setTouchEnabled(false);
    } else {
        // Ids start at 1 while the handler takes an index from 0, so id 1 asks for index 0. An end
        // time equal to now already counts as ready.
        const std::int64_t end = handlers_.npcLimitTime(challenge.id - 1);
        const std::int64_t now = ConvertGlobalTimeToTimeT(handlers_.now());
        const bool cooling = end > now;
        if (cooling) {
            const std::int64_t left = end - now;
            cell->setState(State::CoolingDown);
            // 3725 seconds left become 1 hour, 2 minutes and 5 seconds.
            cell->setTime(static_cast<int>(left / kSecondsPerHour), static_cast<int>(left % kSecondsPerHour / 60),
                          static_cast<int>(left % 60));
        } else {
            cell->setState(State::Ready);
        }
        cell->setTouchEnabled(!cooling);
    }
    cell->setHead(challenge.headPicture, 0, 0);
    cell->setPlayerName(ToWordString(challenge.nameWord));
    // The rate is a multiplier, so 1.25 leaves a bonus share of 0.25.
    const float bonus = handlers_.bonusRate() - 1.0f;
    cell->setJewelandBattle(challenge.crystals, challenge.arenaMoney, arena::withBonus(challenge.arenaMoney, bonus));
    cell->setLevel(challenge.levelNeeded);
    cell->setPosition({arena::kCellX, arena::cellY(challengeHeight_, challengeCursor_)});
    ++challengeCursor_;
}

// ---- The cell

UIPVP_Page2_Com::UIPVP_Page2_Com() : View("GUI/UI_PVP/Page2_com.ExportJson")
{
    root()->setLocalZOrder(-1);
    manager::MyPicManager::loadFrameWithStatus(find<ImageView>("Frame_038"), kRowFrame, 1);
    states_[0].loadPictures({"Frame_037_1", "UI_036_001", "UI_000_063"});
    states_[1].loadPictures({"Frame_037_1", "UI_036_001", "UI_000_063", "UI_000_091"});
    states_[2].loadPictures({"UI_000_091"});
    for (int i = 0; i < 2; ++i)
        heads_[i] = UIHeadComEX::create(states_[i].find("HeadGrid"), EUIHeadComScaleKind::Normal, kHeadZOffset);
}

// The state's value is the index into states_, and exactly one panel stays visible. A value
// outside the array changes nothing.
void UIPVP_Page2_Com::setState(ECOMState state)
{
    const int shown = static_cast<int>(state);
    if (shown < 0 || shown >= std::ssize(states_))
        return;
    for (int i = 0; i < std::ssize(states_); ++i)
        states_[i].root()->setVisible(i == shown);
}

void UIPVP_Page2_Com::setPlayerName(std::string_view name)
{
    states_[0].setText("Word_1", name);
    states_[1].setText("Word_1", name);
}

// Fills all three panels whichever is visible, so it may run before or after setState. The third
// panel shows the level as a requirement.
void UIPVP_Page2_Com::setLevel(int level)
{
    const std::string line = ToWordString(Word::Level) + to_string(level);
    states_[0].setText("Word_2", line);
    states_[1].setText("Word_2", line);
    states_[2].setText("Word", composeUIWord(Word::NeedsLevel, level));
}

void UIPVP_Page2_Com::setJewelandBattle(int crystals, int pvpMoney, int bonus)
{
    for (int i = 0; i < 2; ++i) {
        states_[i].setNumber("Word_3", crystals);
        states_[i].setNumber("Word_4", pvpMoney);
        states_[i].setText("Word_6", fmt::format("(+{})", bonus));
    }
}

// Joins the parts into seconds again for the clock text, which the second panel alone carries: 1,
// 2 and 5 give 3725.
void UIPVP_Page2_Com::setTime(int hours, int minutes, int seconds)
{
    const std::int64_t left = std::int64_t{hours} * kSecondsPerHour + minutes * kSecondsPerMinute + seconds;
    states_[1].setText("Word_5", clockText(left, ClockHours::Plain) + " ");
}

// The head widget takes step before stars, the reverse of this method's order. The third panel has
// no head.
void UIPVP_Page2_Com::setHead(int picture, int stars, int step)
{
    for (UIHeadComEX* head : heads_)
        head->setHeadAndStepLv(picture, step, stars);
}
