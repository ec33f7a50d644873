// The view of the arena reward's detail.
#pragma once

#include "ui/screen/View.h"

class UIPVPRewardDetail final : public View {
public:
    explicit UIPVPRewardDetail(std::function<void()> exit);

    /// The bonuses are fractions: 0.1 is ten percent.
    void setInfomation(std::uint32_t base, float pack, float vip);
};
