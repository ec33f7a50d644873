// The view of the guild raid's rules: a text, then a row for each guild reward and each personal reward.
#pragma once

#include "ui/screen/View.h"

#include <vector>

class UITypesettingScrollView;

class UIGuildBossRule final : public View {
public:
    struct ItemDataInfo {
        std::uint16_t itemId = 0;
        std::uint16_t count = 0;
    };

    explicit UIGuildBossRule(std::function<void()> exit);

private:
    engine::Widget* getRuleCom(const std::string& title, const std::string& text);
    engine::Widget* getRuleRewardCom(const std::string& title, const std::vector<ItemDataInfo>& items);

    UITypesettingScrollView* rows_ = nullptr;
};
