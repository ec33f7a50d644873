// One of the formation's two rows of hero heads. A long one scrolls round without end.
#pragma once

#include "engine/widgets/Widgets.h"
#include "screens/campaign/formation/FormationTypes.h"

class UIHeadComEX;

/// A head with the tick of a seated hero and the name of a borrowed one's owner.
struct HeroCell {
    UIHeadComEX* head = nullptr;
    engine::ImageView* tick = nullptr;
    engine::Text* name = nullptr;

    void addTick(float scale, engine::Vec2 offset);
    void addName(engine::Vec2 offset);
    void setName(std::string_view owner) const;
    void setTicked(bool ticked) const;
    void shake() const;
};

/// The seam of a long page is hidden by further cells that repeat its first heroes.
class HeroPage {
public:
    struct Source {
        std::function<int()> count;
        std::function<UIFormationHeroData(int index)> data;
    };
    struct Look {
        bool ticked = false;
        bool masked = false;
    };
    /// Both take a hero's index, whichever of its cells is meant.
    struct Owner {
        std::function<Look(int index)> lookOf;
        std::function<void(int index, const UIHeadComEX& head, engine::TouchPhase phase)> touched;
        /// False while the page's owner takes no touches, when a long page no longer comes round.
        std::function<bool()> reacts;
    };

    HeroPage(engine::ScrollView* list, EHeroPageType type, Source source, Owner owner);
    HeroPage(const HeroPage&) = delete;
    HeroPage& operator=(const HeroPage&) = delete;

    engine::ScrollView* list() const { return list_; }
    int count() const { return count_; }
    UIFormationHeroData heroData(int index) const { return source_.data(index); }
    bool hasCell(int index) const { return index < filled_; }

    /// Hides the cells and asks for the number of heroes again.
    void restart();
    /// Asks for the number of heroes again and fills the cells afresh, those still needed staying in sight meanwhile.
    void refill();
    /// False when every hero has its cell.
    bool fillNextCell();
    void addMirrorCells();
    /// Asks the owner again how each cell looks.
    void refresh();
    void shake(int index);

private:
    bool isCircular() const;
    void initScrollView();
    void setHeroData(const UIFormationHeroData& data);
    HeroCell makeCell(int place);
    void dress(int place);
    void onScroll(engine::ScrollView::Event event);

    engine::ScrollView* list_;
    EHeroPageType type_;
    Source source_;
    Owner owner_;
    std::vector<HeroCell> cells_;
    int count_ = 0;
    int filled_ = 0;
    float lastScrollX_ = 0;
};
