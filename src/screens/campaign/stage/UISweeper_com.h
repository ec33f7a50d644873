// The rows of the sweep window. Each is as high as the room that it takes in the list.
#pragma once

#include "level/SweeperInfo.h"
#include "ui/screen/View.h"

using SweptItemTouched = std::function<void(int itemId, engine::TouchPhase phase)>;

/// What one sweep gave.
class UISweeper_com final : public View {
public:
    UISweeper_com(int number, const SweeperInfo& sweep, const SweptItemTouched& touched);

private:
    void makeRoomForSecondLine();
};

/// The extra rewards of the whole request.
class UISweeper_com1 final : public View {
public:
    UISweeper_com1(std::span<const GetItem> items, const SweptItemTouched& touched);
};
