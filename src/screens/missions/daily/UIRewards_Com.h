// A day of the log-in calendar: its reward, its VIP double, its number and whether it is past, today or to come.
#pragma once

#include "ui/screen/Panel.h"
#include "ui/widgets/UISpecialCom.h"

#include <array>

class UIHeadComEX;
class UIItemComEX;
class UISkillCom;

/// A day that gives an item: a component over the calendar's list, whose layout's copy lies in the list beside those
/// of the other days. It moves and shows with setPositionEX and setVisibleEX.
class UIRewards_Com : public UISpecialCom {
public:
    enum class EComStatus { Normal = 0, Today = 1, Double = 2 };
    using Touched = std::function<void(engine::TouchPhase phase, const engine::Widget& touched)>;

    /// The days lie over the list at this z offset.
    static constexpr int kZOffset = 5;

    static UIRewards_Com* create(engine::Node* list, const Touched& touched);

    /// The layout's copy, which holds the day's pictures and texts.
    engine::Widget* root() const { return cell_.root(); }

    virtual void setItem(int itemId);
    /// A past day stops shining by growing grey; there is nothing else to stop.
    void setShining(bool /*shining*/) {}
    void setColorful(EComStatus status);
    /// 0 for a day without a VIP double.
    void setVIPText(int vipLevel);
    virtual void setItemCount(int count);
    /// Grey marks a day that has been claimed.
    virtual void setGray(bool grey);
    void setDayCount(int day);

protected:
    /// Where the word "Day" and the day's digits stand, for one digit and for two; the units never move.
    struct DayPlaces {
        float word, tens, units;
        float wordWithTens;
    };

    UIRewards_Com(std::string_view layout, const DayPlaces& places, const Touched& touched);
    /// Builds the day over the list.
    virtual void myInit(engine::Node* list);
    /// Puts the component and its layout's copy over the list.
    void placeOver(engine::Node* list);

    /// The frame, the VIP double and the mark, which every day has.
    void setFrameGray(bool grey) const;

    Panel cell_;

private:
    DayPlaces places_;
    UIItemComEX* item_ = nullptr;
};

/// A day that gives a hero: the hero's head, name, type and four skills, four days wide.
class UIRewards_Com2 final : public UIRewards_Com {
public:
    static UIRewards_Com2* create(engine::Node* list, const Touched& touched);

    /// The card's hero as the card gives it.
    void setItem(int itemId) override;
    /// A card is one hero: it shows no count.
    void setItemCount(int /*count*/) override {}
    void setGray(bool grey) override;

private:
    explicit UIRewards_Com2(const Touched& touched);
    void myInit(engine::Node* list) override;

    /// Names the skill while a finger rests on its icon.
    static void touchSkillBtnEvent(engine::TouchPhase phase, WordId skillName, const engine::Widget& icon);

    UIHeadComEX* head_ = nullptr;
    std::array<UISkillCom*, 4> skills_{};
};
