// The daily missions page: four bonus boxes, the day's missions with their progress, and the count to 05:00.
#pragma once

#include "screens/missions/daily/MissionRows.h"
#include "ui/screen/View.h"

class UIDailyMission final : public View {
public:
    struct Handlers {
        std::function<int()> teamLevel;
        std::function<int()> vipLevel;
        std::function<int(int mission)> counter;
        std::function<bool(int mission)> taken;
        std::function<void(int mission, const std::vector<engine::Widget*>&, const std::vector<engine::Text*>&)>
            fillSlots;
        std::function<void(int mission)> go;
        std::function<void(int mission)> take;
    };
    struct MissionInfo {
        int id = 0;
        int progress = 0;
        int target = 0;
        bool locked = false;
        bool taken = false;
    };

    explicit UIDailyMission(Handlers handlers);

    void readTable();
    void updateMissionInfo();
    /// The model has changed. The first change after 05:00 is the server's reset, so the page is built once more.
    void noteModelChanged();
    void delCom(int mission);
    void swapCom(int a, int b);
    int getMissionIndex(int mission) const;
    bool isInMissionInfo(int mission) const { return getMissionIndex(mission) >= 0; }
    /// Rebuilds the page for a new game day.
    void dayReset();
    /// The count to the next 05:00; `secondOfDay` is the server's time of day.
    void setResetTime(int secondOfDay);

    const std::vector<MissionInfo>& entries() const { return missions_.entries; }

private:
    struct Box {
        int progress = 0;
        int target = 0;
    };
    bool isLocked(int mission) const;
    void addRow();
    /// A row's lock, count, button and plate, as built and as each refresh sets them again.
    void refreshRow(std::size_t index, bool building);
    void moveCompletedUp();
    void setBoxColour(int box, engine::Color colour);
    bool rowsComplete() const { return missions_.complete(); }

    Handlers handlers_;
    engine::ScrollView* list_ = nullptr;
    std::array<Box, 4> boxes_{};
    std::array<engine::Node*, 4> amounts_{};
    daily::MissionRows<MissionInfo> missions_;
    bool wasBeforeReset_ = false;
    bool clockSeen_ = false;
    bool awaitsServerReset_ = false;
};
