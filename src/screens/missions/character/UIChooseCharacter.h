// The two leader cards that a new player chooses between.
#pragma once

#include "screens/missions/character/Opening.h"
#include "ui/screen/View.h"

class MyParticleSystem;

class UIChooseCharacter final : public View {
public:
    /// The confirm button hands on the chosen card, with a name that the screen does not ask for and leaves empty.
    using Confirm = std::function<void(const std::string& name, opening::Sex sex)>;

    explicit UIChooseCharacter(Confirm confirm);

    void initDisplay();
    opening::Sex getDisplaySex() const;

private:
    struct Card {
        Panel resting;
        Panel chosen;
        engine::Widget* touchArea;
        MyParticleSystem* sparkles;

        bool isChosen() const { return chosen.root()->isVisible(); }
        void setChosen(bool on) const;
    };

    Card makeCard(opening::Sex sex, const char* page, const char* touchArea, const char* picture);
    void onTouchCharacterFrame(opening::Sex sex);
    void onTouchConfirmBtn() const;

    Confirm confirm_;
    Card female_ = makeCard(opening::Sex::Female, "Page_1", "FemaleTouchArea", "b");
    Card male_ = makeCard(opening::Sex::Male, "Page_2", "MaleTouchArea", "a");
};
