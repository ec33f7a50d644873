// A hero's card and name over the whole screen; a tap anywhere calls back.
#pragma once

#include "ui/screen/View.h"

#include <fmt/format.h>

class UIHeroCard final : public View {
public:
    UIHeroCard(int heroId, std::function<void()> tapped);
    static UIHeroCard* create(int heroId, std::function<void()> tapped = {})
    {
        return engine::make<UIHeroCard>(heroId, std::move(tapped));
    }

    // Shared with the loading tip, which shows cards in the same frame.
    static Panel loadFrame();
    static std::string pictureFile(int number) { return fmt::format("card/card{:03}.pkm", number); }
    /// A card picture from its file, at the card's width.
    static void showPicture(engine::ImageView& image, std::string_view file);

    /// An unknown hero leaves the card as it is.
    void resetHeroID(int heroId);
    void setCardPic(int number) { showPicture(*picture_, pictureFile(number)); }
    void setCardNameOpen(bool shown) { setShown("Word", shown); }
    /// Of the frame behind the card, cut to 0-255.
    void setBackGroundOpacity(int opacity);
    /// With an empty callback, touches outside the card pass through.
    void setTouchEvent(std::function<void()> tapped);

private:
    engine::ImageView* picture_ = engine::ImageView::create();
    engine::Widget* touchLayer_ = engine::Widget::create();
};
