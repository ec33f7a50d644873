// Has the device call the player back when something will be ready, while the game is in the background.
#pragma once

#include "ui/core/Singleton.h"

#include <cstdint>
#include <string>

enum class EMagicMineType : std::int32_t;

class NotificationManager : public Singleton<NotificationManager> {
public:
    /// The numbers are the ids that the device knows them by.
    enum class ENotificationType {
        EnergyFull = 3000,
        GameMoneyMineFull = 3001,
        RedCrystalMineFull = 3002,
        SmallCrystalMineFull = 3003,
        BigCrystalMineFull = 3004,
        FriendBattleLastWarning = 3007,
        LongTimeNoSee = 3010,
    };

    void CheckNotification();
    void cancelAllNotification();

    /// The notification's text.
    static std::string sendNotification(ENotificationType type);
    /// Does nothing for a moment that has already come.
    void sendNotification(ENotificationType type, std::int64_t delaySeconds);
    void cancelNotification(ENotificationType type);

private:
    void CheckEnangyFullNotification();
    void CheckRedCrystalMineFullNotification();
    void CheckBigGameMoneyMineFullNotification();
    void CheckSmallCrystalMineFullNotification();
    void CheckBigCrystalMineFullNotification();
    void CheckFriendBattleLastWarningNotification();
    void CheckLongTimeNoSeeNotification();
    void checkMine(EMagicMineType mine, ENotificationType type);
};
