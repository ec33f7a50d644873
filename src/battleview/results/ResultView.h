// What the victory screen and the arena's defeat screen share: the gains, the members' experience bars and the loot.
#pragma once

#include "ui/screen/View.h"

#include <fmt/format.h>

class UIHeadCom;
class UILvUpCom;

/// The two buttons of every result screen.
class ResultButtons : public View {
public:
    void setReplayEvent(std::function<void()> replay) { replay_ = std::move(replay); }
    void setNextEvent(std::function<void()> next) { next_ = std::move(next); }

protected:
    explicit ResultButtons(std::string_view layout);

    static void raise(std::function<void()> event);

    std::function<void()> replay_;
    std::function<void()> next_;
};

class ResultView : public ResultButtons {
public:
    /// The level that no member may pass here.
    void setFightTeamLv(int level) { levelLimit_ = level; }
    void setLevel(int level);
    void setGetExp(int exp) { setText("Frame/WordEXP", fmt::format("EXP+{}", exp)); }
    void setGetCoin(int coins) { setText("Frame/WordCoin", fmt::format("+{}", coins)); }
    void setReplayTouchEnable(bool enabled);

    /// An eighth member and a sixteenth item are ignored.
    void addOneHeadData(int heroId, int step, int stars, int level, float expNeeded, float exp, float expGained);
    void addOneItemData(int itemId, int count);

    void stopUIListener();
    void startUIListener();
    void checkNewbieGuideEquip();

protected:
    explicit ResultView(std::string_view layout);

    /// Plays an animation, and `then` once it has run its length.
    void playThen(std::string_view name, std::function<void()> then);
    void revealLoot();

private:
    /// The two cap marks look alike and stand in one place: the last level of the table, and the team's limit.
    enum class Cap { Table, HeroLimit };
    struct Member {
        Panel panel;
        UIHeadCom* head;
        UILvUpCom* levelUp;
        std::array<engine::Node*, 2> capMarks;
        int level;
        float expNeeded;
        float exp; // after the gain, less what the levels shown so far have used
        float percent;
        float targetPercent;
    };

    void showFinalLayout();
    void fillBars();
    static bool isCapped(const Member& member)
    {
        return member.capMarks[0]->isVisible() || member.capMarks[1]->isVisible();
    }
    bool showsCap(Member& member) const;
    static void levelUp(Member& member);

    std::vector<Member> members_;
    std::vector<engine::Widget*> itemSlots_;
    int levelLimit_ = 0;
    bool replayEnabled_ = true;
};
