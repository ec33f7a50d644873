// The achievements page: the one-time missions that are due, with their progress and a take button once complete.
#pragma once

#include "screens/missions/daily/MissionRows.h"
#include "ui/screen/View.h"

// Keeps the open achievements and the rows that show them in step, and draws progress, completion
// and reward slots from the callbacks in Handlers. Construction already reads the table, so the
// callbacks must be usable by then. After that, updateMissionInfo brings the rows up to date and
// setOnActive points the guide at the row its current step asks for.
class UINormalMission final : public View {
public:
    // done may be empty, and the page then lists nothing; the others are called without a test.
    struct Handlers {
        std::function<int(int mission)> progress;
        std::function<bool(int mission)> done;
        std::function<void(int mission, const std::vector<engine::Widget*>&, const std::vector<engine::Text*>&)>
            fillSlots;
        std::function<void(int mission)> take;
    };
    struct NormalMissionInfo {
        int id = 0;
        int progress = 0;
    };

    explicit UINormalMission(Handlers handlers);

    void readTable();
    void updateMissionInfo();
    void delCom(int mission);
    void swapCom(int a, int b);
    int getMissionIndex(int mission) const;
    bool isInMissionInfo(int mission) const { return getMissionIndex(mission) >= 0; }
    void scrollToSpecialMission(int mission);
    void setOnActive();

    const std::vector<NormalMissionInfo>& entries() const { return missions_.entries; }

private:
    void addRow();
    void setMissionBigIcon(int mission, engine::Widget* layout);
    void moveCompletedUp();
    void touchGetBonusBtn(int mission, engine::TouchPhase phase);
    static int targetOf(int mission);
    bool rowsComplete() const { return missions_.complete(); }

    Handlers handlers_;
    engine::ScrollView* list_ = nullptr;
    daily::MissionRows<NormalMissionInfo> missions_;
};
