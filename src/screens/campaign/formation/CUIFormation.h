// The formation screen, on which every battle is prepared: the rules of the seats, borrowed heroes and the start.
#pragma once

#include "data/hero/HeroRecords.h"
#include "data/player/PlayerTypes.h"
#include "screens/campaign/formation/FormationTypes.h"
#include "session/GameState.h"
#include "ui/resources/AccountFile.h"
#include "ui/screen/Screen.h"

#include <span>

class UIFormation;
namespace TABLES {
struct TBattleDataType;
}

namespace uicontroler {

/// Store the battle with `GameObjs::setSelectBattleData`, then call `openUI`.
class CUIFormation final : public Screen<CUIFormation, UIFormation, eUIName::Formation, FullMiddleLayerCUI> {
public:
    CUIFormation() { settings().showSecondButtonBar = false; }

    bool openUI();
    void closeUI() override;
    void notifyCloseUI() override;
    void destroyUI() override;
    void reloadUIData() override;
    void playEnterUIAction() override;

    /// The ring of seats with a defence lineup on it, for the arena to show. It takes over the player's seats.
    engine::Node* GetDefenseCircleNode(std::span<Hero* const> heroes);

    // ---- For the replies.

    /// The battle may begin: the heroes march off, and then the scene changes.
    void checkCompleteAnimationAndChangeScene();
    /// The lineup was not accepted, so the player may go on with it.
    void onLineupRefused();
    void updateFriendsHero();
    /// Whether the player's paid call for crusade help is open.
    void setCrusadeState(bool asking);
    void setCrusadeAskHeroCount(int count, bool reload);
    /// So many of the heroes called for have come.
    void addCrusadeAskHero(int count);

private:
    /// A hero that is about to sit down, and on what terms.
    struct Candidate {
        Hero* hero = nullptr;
        std::int64_t ownerId = 0;
        eHeroUsedType use = eHeroUsedType::Own;
    };
    struct Allowance {
        int limit = 0;
        int placed = 0;

        bool usedUp() const { return placed >= limit; }
        void giveBack() { placed = std::max(placed - 1, 0); }
    };
    struct DeltaDisplay {
        bool exit = false;
        bool preview = false;
        bool animate = false;
    };

    static const TABLES::TBattleDataType* selectedBattle();
    static bool isCrusade();

    // Setting up (CUIFormation.cpp).
    engine::Node* makeView() override;
    void setBattleDataInfo();
    void chooseFormationType(const TABLES::TBattleDataType& battle);
    void HeroOrderTranslate();
    void loadHelpHeroes();
    Hero* ownHeroAt(int position) const;
    int onGetMyHeroCount() const;
    int onGetFriendHeroCount();
    UIFormationHeroData onGetMyHeroData(int position) const;
    UIFormationHeroData onGetFriendHeroData(int position) const;
    void onOpenBuffInfo();
    void onExitPage() { closeUI(); }

    // The seats (CUIFormationSeats.cpp).
    bool onHeroBecomeTeamMember(EHeroPageType page, int index, int seat);
    int heroIdOnPage(EHeroPageType page, int index) const;
    bool mayBorrow(const BackingHeroBaseType& help) const;
    Candidate candidateFor(EHeroPageType page, int index, const TABLES::TBattleDataType& battle) const;
    void onRemoveTeamMember(int seat);
    void onTeamMemberChange(int a, int b);
    void onPreSwapTeamMember(int a, int b);
    void setReloadTeamMemberState(bool reloading) { reloading_ = reloading; }
    void updateTeamStateAndData();
    void updateAuraState();
    void showPropDelta(const EnrollSeats& before, const EnrollSeats& after, DeltaDisplay display);
    static void clearLineupBoosts();
    static int lineupBattlePoints();

    void seatOwnHero(int heroId, int seat);
    void InsertDefenseCircleNode(std::span<Hero* const> heroes);
    void getOrganizeTeamData(const TABLES::TBattleDataType& battle);
    void setOrganizeTeamData();
    void writeOrganizeTeamData(int gameType, engine::ValueList heroIds);
    void saveOrganizeTeamDataFile() const { savedLineups_.save(); }
    void saveLineupOnce();

    // The start, and help in a crusade (CUIFormationStart.cpp).
    void onStartFight();
    void onConfirmBattle();
    void startCrusadeFloor();
    void readyLineup();
    void checkCompleteAnimationAndChangeSceneTimer();
    void askNewCrusadeHeroWithMoney();
    void askNewCrusadeHeroWithDiamond();
    void sendAskNewCrusadeHeroWithMoney(int count);
    void sendAskNewCrusadeHeroWithDiamond(int count);
    void stopAskingForHelp() const;

    AccountFile savedLineups_{"_OrganizeTeamData.dat"};
    std::vector<int> ownOrder_; // indices into the player's heroes, strongest first
    std::vector<BackingHeroBaseType> helpHeroes_;
    Allowance friends_;
    Allowance duplicates_;
    GameConst::GameStage battleStage_ = GameConst::GameStage::CampaignBattle;

    bool askingForHelp_ = false;
    int awaitedHelpers_ = 0;
    std::int64_t lastPaidRequest_ = 0;

    bool needsSetUp_ = false;
    bool lineupUnsaved_ = false;
    bool reloading_ = false; // the seats are filling by themselves, which shows no property lists
};

} // namespace uicontroler
