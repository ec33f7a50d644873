// A panel that compares the damage done by every member of both sides.
#pragma once

#include "ui/screen/View.h"

enum class EUIFightCountMemberType { Own = 0, Enemy = 1 };

class UIFightCount final : public View {
public:
    UIFightCount();
    static UIFightCount* create() { return engine::make<UIFightCount>(); }

    /// A side's eighth is ignored.
    void addMemberData(EUIFightCountMemberType type, int heroId, int step, int stars, int damage);
    void playStartAction();

    void setCloseEvent(std::function<void()> close) { close_ = std::move(close); }
    void onCloseBtn() const;

private:
    Panel row(std::size_t side, std::size_t index) const;
    void countAttackBar();

    std::array<std::vector<int>, 2> damages_;
    std::function<void()> close_;
};
