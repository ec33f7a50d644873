// The rows of the experience items, the fed hero's head, level and bar, and the press that repeats.
#pragma once

#include "ui/screen/View.h"

class UIHeadComEX;
class UIItemComEX;
class UILvUpCom;

class UIHeroExpLvUp final : public View {
public:
    static constexpr int kFirstItem = 1076;
    static constexpr int kItemCount = 4;
    using Counts = std::array<int, kItemCount>;

    struct Handlers {
        std::function<void()> close;
        /// One use: false when refused.
        std::function<bool(int itemId)> use;
    };

    explicit UIHeroExpLvUp(Handlers handlers);

    void setData(int heroId, int step, int star, int level, int exp, const Counts& counts);

private:
    void addRow(int row);
    void touchUseBtn(engine::TouchPhase phase, int itemId);
    void useItem(float seconds);
    /// Refused with the bar full: the hero can take no more.
    void useOnce(int itemId);
    void playFlourish(int clip);

    Handlers handlers_;
    engine::LoadingBar* bar_;
    UIHeadComEX* head_ = nullptr;
    UILvUpCom* flourish_ = nullptr;
    std::array<UIItemComEX*, kItemCount> items_{};
    std::array<engine::Button*, kItemCount> buttons_{};
    int shownHeroId_ = 0;
    int shownLevel_ = 0;
    int heldItemId_ = 0;
    float heldTime_ = 0;
};
