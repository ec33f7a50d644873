// The ranking menu's page: one row for each entry, built one a frame.
#pragma once

#include "ui/screen/View.h"

// Entry i belongs to row i: addIcon appends to entries_, and the timer's setIcon appends the
// matching row, so neither vector may be reordered alone.
class UIRankMainUI final : public View {
public:
    struct IconData {
        std::string picture;
        std::string name;
        std::function<void()> action;
    };

    UIRankMainUI();

    void addIcon(IconData entry);

private:
    struct Icon {
        engine::ImageView* background;
        engine::ImageView* nameFrame;
        engine::ImageView* icon;
        engine::Button* go;
        engine::Text* name;
        engine::Text* caption;
    };

    void setIcon();
    void setIconData(int i);
    void touchGoBtn(int row);

    std::vector<IconData> entries_;
    std::vector<Icon> rows_;
    // The next entry to be given a row; the timer ends when it reaches the number of entries.
    int filled_ = 0;
    engine::ScrollView* list_;
};
