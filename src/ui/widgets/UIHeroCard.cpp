/*
 * Puts a hero's card picture into a shared layout and lays a transparent touch layer over it.
 * Construction fills in the hero first and then connects the callback, and both can be replaced
 * later. Frame loading and picture display are static, so they work without a card object.
 */
#include "ui/widgets/UIHeroCard.h"

#include "data/tables/Tables.h"
#include "engine/base/Log.h"
#include "ui/widgets/Pieces.h"

#include <algorithm>

namespace {

constexpr const char* kLayout = "GUI/UI_Card/Card.ExportJson";
constexpr const char* kBackground[] = {"UI_000_049_1", "UI_000_049_2", "UI_000_049_3", "UI_000_049_4", "UI_000_049_5"};
constexpr float kPictureWidth = 1024;
constexpr float kLongestTap = 50;

} // namespace

UIHeroCard::UIHeroCard(int heroId, std::function<void()> tapped) : View(kLayout)
{
    // The layout goes below the other children, and the touch layer at 100 goes above them.
    root()->setLocalZOrder(-1);
    blockTouches(); // the card takes what falls on it; its touch layer, over the whole screen, reports the taps
    find("ScrollView/Card")->addChild(anchored(picture_, {0, 0}));
    for (const char* piece : kBackground)
        setPicture(piece, kPlainPicture);
    touchLayer_->setName("TouchLayer");
    touchLayer_->setContentSize({640, 1136});
    addChild(anchored(touchLayer_, {0, 0}), 100);

    resetHeroID(heroId);
    setTouchEvent(std::move(tapped));
}

Panel UIHeroCard::loadFrame()
{
    const Panel frame = load(kLayout);
    for (const char* piece : kBackground)
        frame.image(piece)->setOpacity(255);
    return frame;
}

void UIHeroCard::showPicture(engine::ImageView& image, std::string_view file)
{
    // On a failed load the region and the scale stay as they were.
    if (!image.loadTexture(file, engine::PictureSource::File))
        return;
    // The cards' top row is not part of the picture.
    image.setTextureRect({{0, 1}, image.getPictureSize()});
    // The scale depends on the content size, so it is worked out after the region is set. A
    // picture 512 wide gets scale 2.
    scaleToWidth(&image, kPictureWidth);
}

void UIHeroCard::resetHeroID(int heroId)
{
    const auto* hero = TABLES::Hero::find(heroId);
    if (!hero)
        return engine::logf("[TABLE ERROR]:  Item ID(%d) error !", heroId);
    setWord("Word", hero->nameWord);
    setCardPic(hero->cardPicture);
}

void UIHeroCard::setBackGroundOpacity(int opacity)
{
    // The clamp has to come before the cast: 300 becomes 255, where the cast alone would wrap it
    // to 44.
    for (const char* piece : kBackground)
        find(piece)->setOpacity(static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)));
}

void UIHeroCard::setTouchEvent(std::function<void()> tapped)
{
    // Must be read before the move below, after which the state of the callback is unspecified.
    const bool enabled = tapped != nullptr;
    onTap(touchLayer_, [layer = touchLayer_, tapped = std::move(tapped)] {
        if (CommonUtility::checkTwoPosCanClick(layer->getTouchBeganPosition(), layer->getTouchEndPosition(),
                                               kLongestTap))
            tapped();
    });
    // With an empty callback the layer is switched off, so the handler above is not run by touch
    // and does not call an empty function.
    touchLayer_->setTouchEnabled(enabled);
}
