// The page on which the player picks a head picture, or the frame around it.
#pragma once

#include "ui/screen/View.h"

/// What a player may choose, laid out in a grid of three columns on which every group starts a new row.
struct HeadChoices {
    struct Owner {
        int icon;
        int framePicture;
        std::function<bool(int flag)> hasFlag;
        std::function<int(int heroId)> stepOfHero; // 0 when not owned
    };
    struct Cell {
        int choice; // an icon's number or a frame's id
        int icon;
        int framePicture;
        int slot = 0;
        int captionsAbove = 0;           // besides that of its own group
        std::optional<WordId> caption{}; // the first of a group has it
        bool smallCaption = false;
    };

    static HeadChoices icons(const Owner& owner);
    static HeadChoices frames(const Owner& owner);

    WordId title;
    std::vector<Cell> cells{};
};

/// Removes itself when a cell is chosen or it is closed.
class HeadPicker final : public View {
public:
    HeadPicker(HeadChoices choices, std::function<void(int choice)> chosen);

private:
    void setScrollViewHeight(int slots);
    void setHeroComPosition(engine::Node* cell, int slot) const;
    /// Places the next cell, with its group's caption when it is the first of its group.
    void addHeadComTimer();

    HeadChoices choices_;
    std::function<void(int choice)> chosen_;
    engine::ScrollView* scroll_;
    std::size_t next_ = 0;
};
