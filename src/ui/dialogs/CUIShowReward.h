// The popup that lists what the player has just been given.
#pragma once

#include "ui/screen/Screen.h"
#include "ui/widgets/UICustomFrame.h"

class UIShowReward final : public engine::Widget {
public:
    enum class Kind {
        HeroCard = 1, // a is the item and b the count, as for Item
        Item = 2,
        GameMoney = 3, // from here to RedCrystals, a is the amount
        Crystals = 4,
        Energy = 5,
        CrusadeMoney = 6,
        PvpMoney = 7,
        BlueCrystals = 8,
        TeamExp = 9,
        Unshown = 10,
        VipExp = 11,
        FriendMoney = 12,
        SweepTickets = 13,
        RedCrystals = 14,
        Word = 15,         // a is the word
        ComposedWord = 16, // and b its number
    };
    struct RewardDataBase {
        Kind kind;
        int a = 0;
        int b = 0;
    };

    explicit UIShowReward(std::function<void()> close);

    /// The first is at the top.
    void setRewardItem(std::vector<RewardDataBase> rewards);

private:
    void onCloseBtnTouchEvent();

    UICustomFrame* frame_ = UICustomFrame::create();
    engine::ScrollView* list_ = engine::ScrollView::create();
    std::function<void()> close_;
    std::vector<RewardDataBase> rewards_;
};

namespace uicontroler {

class CUIShowReward final : public Screen<CUIShowReward, UIShowReward, eUIName::ShowReward, TopLayerCUI> {
public:
    CUIShowReward() { settings().hidesWithItsView = false; }
    void open(std::vector<UIShowReward::RewardDataBase> rewards);
    /// Called once, at the next closing.
    void setCloseEvent(std::function<void()> closed) { closed_ = std::move(closed); }
    /// Also shows a level-up that was held back.
    void closeUI() override;

    bool isVisible() const { return view() && view()->isVisible(); }
    static bool isExit() { return existing() && existing()->isVisible(); }

private:
    engine::Node* makeView() override
    {
        return engine::make<UIShowReward>([this] { closeUI(); });
    }

    std::function<void()> closed_;
};

} // namespace uicontroler
