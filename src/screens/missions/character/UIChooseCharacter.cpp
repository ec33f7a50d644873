/*
 * Shows the two leader cards and reports the confirmed one. Each card has a resting and a chosen
 * panel, and the visibility of the chosen panel is itself the record of the choice, so no separate
 * field can disagree with it. Touching a card sets both cards anew; the confirm button and
 * getDisplaySex then read that visibility back.
 */
#include "screens/missions/character/UIChooseCharacter.h"

#include "ui/nodes/MyParticleSystem.h"

using namespace engine;
using opening::Sex;

namespace {

enum class Word { Confirm = 1, FemaleName = 951, MaleName = 952, Title = 953, Advice = 954 };

constexpr int kSparkles = 23;
constexpr float kHalfSizeCardWidth = 512;

void addCardPicture(Widget* holder, std::string_view name)
{
    auto* picture = ImageView::create(fmt::format("card/{}.pkm", name), PictureSource::File);
    picture->setAnchorPoint({0, 0});
    picture->setTextureRect({{0, 1}, picture->getPictureSize()});
    // A picture 512 wide is drawn at double size and so covers 1024; other widths are left at
    // their own scale.
    if (picture->getPictureSize().width == kHalfSizeCardWidth)
        picture->setScale(2);
    holder->setTouchEnabled(false);
    holder->addChild(picture);
}

} // namespace

UIChooseCharacter::UIChooseCharacter(Confirm confirm)
    : View("GUI/UI_ChooseCharacter/ChooseCharacter.ExportJson"), confirm_(std::move(confirm))
{
    loadPictures({"UI_000_049_1", "UI_000_090_1", "UI_000_090_2", "UI_055_001"});
    for (int corner = 1; corner <= 8; ++corner)
        image(fmt::format("UI_000_080_{}", corner));
    onTap(button("FrameBtn_051"), [this] { onTouchConfirmBtn(); });

    text("Word_1")->setFontName("Cambria.ttf");
    text("Word_2")->setFontName("Cambria.ttf");
    setCaptions({{"Word_3", Word::Title}, {"Word_4", Word::Advice}, {"Word_8", Word::Confirm}});
    initDisplay();
    root()->setTouchEnabled(true);
}

// Runs from the member initialisers, after the layout is loaded but before the constructor's body.
// A page name of Page_1 gives the panels Page_1_1 for resting and Page_1_2 for chosen.
UIChooseCharacter::Card UIChooseCharacter::makeCard(Sex sex, const char* page, const char* touchArea,
                                                    const char* picture)
{
    const Card card{panel(fmt::format("{}_1", page)), panel(fmt::format("{}_2", page)), find(touchArea),
                    MyParticleSystem::create(kSparkles)};
    card.chosen.loadPictures({"Frame_010_1", "Frame_010_2", "Frame_010_3"});
    card.chosen.find("PT_23")->addChild(card.sparkles);
    addCardPicture(card.resting.find(picture), picture);
    addCardPicture(card.chosen.find(picture), picture);
    onTouchPhase(card.touchArea, [this, sex](TouchPhase phase) {
        if (phase == TouchPhase::Began)
            onTouchCharacterFrame(sex);
    });
    return card;
}

void UIChooseCharacter::Card::setChosen(bool on) const
{
    resting.root()->setVisible(!on);
    chosen.root()->setVisible(on);
    // The chosen card stops taking touches, so touching it again does not restart its sparkles.
    touchArea->setTouchEnabled(!on);
    if (sparkles && on)
        sparkles->startSystem();
    else if (sparkles)
        sparkles->stopEmitting();
}

// The screen opens with the female card chosen, so there is a choice to confirm from the start.
void UIChooseCharacter::initDisplay()
{
    setCaptions({{"Word_1", Word::FemaleName}, {"Word_2", Word::MaleName}});
    onTouchCharacterFrame(Sex::Female);
}

// Answers Male whenever the female card is not chosen, and so never None, unlike the confirm
// button.
Sex UIChooseCharacter::getDisplaySex() const
{
    return female_.isChosen() ? Sex::Female : Sex::Male;
}

void UIChooseCharacter::onTouchCharacterFrame(Sex sex)
{
    // Both cards are set on each touch, which keeps exactly one chosen for Female or Male.
    female_.setChosen(sex == Sex::Female);
    male_.setChosen(sex == Sex::Male);
}

void UIChooseCharacter::onTouchConfirmBtn() const
{
    if (confirm_)
        confirm_({}, male_.isChosen() ? Sex::Male : female_.isChosen() ? Sex::Female : Sex::None);
}
