// What one sweep, the instant repeat of a cleared stage, has brought.
#pragma once

#include <vector>

struct GetItem {
    int itemId = 0;
    int count = 0;
};

struct SweeperInfo {
    int sweepCount = 0;
    std::vector<GetItem> loot;
    std::vector<GetItem> extraItems; ///< The same in each record, but granted once.
    int playerExp = 0;
    int gameMoney = 0;
};
