// The ranking board's view: a strip of tabs, a drop-down for each, the header lines, and a pool of rows.
#pragma once

#include "screens/guild/arena/ArenaTeamCard.h"
#include "screens/guild/rank/CUIRank.h"
#include "ui/screen/View.h"

// The view holds only pointers and references to these, so their names are enough here; UIRank_com
// is defined further down.
class MyParticleSystem;
class UIDownList;
class UIHeadCom;
class UIGuildMark;
class UIRank_com;

// Keeps what is chosen (tab, arena list, sub-type) and takes all its data through the handlers. A
// choice sends a request and clears the header; updatePageInfo and updateCom, called from outside,
// then read the header and the rows back through the same handlers.
class UIRank final : public View {
public:
    // Size of the row pool and so the longest list the board shows; a larger count is cut to it.
    static constexpr int kMostRows = 100;
    static constexpr float kRowHeight = 145;

    /// 0 the arena, then the guild battle points, the guild point race, the solo point race and the guild raid.
    enum RankType { Arena = 0, GuildBattlePoints = 1, GuildPointRace = 2, SoloPointRace = 3, GuildRaid = 4, None = 5 };
    enum class InfoType { Arena = 0, Contest = 1 };

    // The view's only way to data and requests. Each n is a position counted from 1, not an index.
    // updatePageInfo calls yourRank, bestRank, power and contestInfo directly, so they must be set
    // before it runs.
    struct Handlers {
        std::function<std::string(eRANK_LIST_TYPE, int n)> rankingName;
        std::function<int(eRANK_LIST_TYPE, int n)> rankingLevel, rankingBattlePt, rankingHeadIcon, rankingHeadFrame;
        // No value hides the lineup card.
        std::function<std::optional<PVPProtocolType>(eRANK_LIST_TYPE, int n)> pvpData;
        std::function<int(eRANK_LIST_TYPE)> arenaDataSize, yourRank, bestRank, power;
        std::function<void(eRANK_LIST_TYPE)> sendOpen;
        std::function<void(eRANK_LIST_TYPE, int arenaId)> sendRankList;
        std::function<int()> guildId;
        std::function<GuildContestData(EContestKind, eGuildContestSubType)> contestInfo;
        std::function<int(EContestKind, eGuildContestSubType)> contestSize;
        std::function<std::optional<GuildContestGuildView>(EContestKind, int n)> guildRow;
        std::function<std::optional<GuildContestPlayerView>(EContestKind, int n)> personRow;
        std::function<void(EContestKind, eGuildContestSubType)> sendActivity;
        // The contest's kind and sub-type as plain numbers, in that order.
        std::function<bool(int kind, int sub)> isGetReward, isEnableReward;
        std::function<void()> rewardButton, infoButton;
    };

    explicit UIRank(Handlers handlers);
    ~UIRank() override;

    void updatePageInfo();
    // Starts the fill again from the first row, dropping one still under way.
    void updateCom() { starSetRankCom(); }
    // Only stores the id; sendPageRequest uses it the next time it runs.
    void setPVPAndATKArenaID(int arenaId) { arenaId_ = arenaId; }
    // Ends both the building of the pool and the filling. Rows already built stay, and
    // updateCreateRankCom resumes where the pool stopped.
    void stopAllSchedule();
    void updateCreateRankCom();
    void sendPageRequest();
    void closeAllDownList();

    eGuildContestSubType chosenSubType() const { return subTypeOf(tab_); }
    /// None on the arena's tab.
    std::optional<EContestKind> currentContest() const;
    // Does nothing for the current tab or for a value outside the five tabs.
    void setButtonDown(RankType tab);
    /// Whether the guild event of that id opens its contest's tab.
    static bool checkActivityOpen(int id);

private:
    void standBetweenTheBars();
    struct Tab {
        engine::Button* button = nullptr;
        engine::Text* title = nullptr;
        engine::Node* marker = nullptr;
    };
    // A tab's drop-down with the frame and label that show its choice. values[i] is what item i of
    // the list stands for.
    struct DownList {
        UIDownList* list = nullptr;
        engine::Text* label = nullptr;
        engine::Node* frame = nullptr;
        std::vector<eGuildContestSubType> values;
    };

    void initTitleButton();
    void initDownList();
    void touchDownListItemLeft(int index);
    void updateHintBtn();
    void setInfoType(InfoType type);
    void setPageInfo(int a, int b, int c);
    eGuildContestSubType subTypeOf(RankType tab) const;

    void creatRankCom();
    void starSetRankCom();
    void setRankCom();
    void fillRow(UIRank_com& row, int position);
    void hideNowRankCom();
    void stopComSchedule();
    void openPVPTeamData(int position, bool show, engine::Vec2 start);

    Handlers handlers_;
    std::array<Tab, 5> tabs_{};
    std::array<DownList, 5> downLists_{};
    engine::Button* rewardButton_;
    engine::Button* infoButton_;
    MyParticleSystem* glow_ = nullptr;
    engine::ScrollView* tabStrip_;
    engine::ScrollView* rows_;
    // None until the constructor's last step. It equals the size of the arrays, so it must be
    // tested before tab_ is used as an index.
    RankType tab_ = None;
    eRANK_LIST_TYPE list_ = eRANK_LIST_TYPE::First;
    int arenaId_ = 0;
    // The choice is kept for each tab, so going back to a tab asks for the list last seen there.
    // The arena's and the solo race's slots are never rewritten; the arena's choice lives in
    // list_.
    std::array<eGuildContestSubType, 5> subTypes_{eGuildContestSubType::Guilds, eGuildContestSubType::Guilds,
                                                  eGuildContestSubType::Guilds, eGuildContestSubType::Players,
                                                  eGuildContestSubType::Guilds};
    ArenaTeamCard teamCard_;
    // Children of rows_, added one at a time. Row i shows position i + 1, and the pool may still
    // be shorter than shown_.
    std::vector<UIRank_com*> pool_;
    // Index of the pool row that the next tick of the fill handles.
    int fillPosition_ = 0;
    // Rows with data in the latest fill, at most kMostRows.
    int shown_ = 0;
    // Starts at the inner height and falls by kRowHeight before each row is placed.
    float nextRowY_ = 0;
};

/// One row of the board: a player with his head, or a guild with its emblem.
class UIRank_com final : public View {
public:
    enum class RankComType { Person = 0, Guild = 1 };
    using Hold = std::function<void(int position, bool show, engine::Vec2 start)>;

    // The callback hears of a touch held on the row with show true, and of its end or of a drag
    // with false.
    explicit UIRank_com(Hold hold);

    void setComType(RankComType type);
    void setRankCom(int position, int headIcon, int headFrame);
    void setGuildCom(int position, const GuildEmblem& emblem);
    void setRank(int rank);
    void setName(std::string_view name);
    void setLv(WordId word, int value);
    void setData(WordId word, int value);
    void setIsMe(bool me);
    void setResetCom();

private:
    void touchHeadCom(engine::TouchPhase phase, engine::Vec2 at);

    Hold hold_;
    UIHeadCom* head_;
    // Null if the emblem could not be created; each use tests for that.
    UIGuildMark* mark_ = nullptr;
    // Must agree with what the constructor leaves visible, the head and not the emblem, since
    // setComType skips a type that is already set.
    RankComType type_ = RankComType::Person;
    // Counted from 1 once filled, 0 after a reset; handed back through hold_ to tell which row was
    // touched.
    int position_ = 0;
    engine::Vec2 touchStart_;
};
