/*
 * Fills a panel with the player's invitation code and three texts stacked under it. The view binds
 * its buttons once, when it is built, and the controller's setData writes the words each time the
 * data is loaded. The order in setData matters: setCodeVisible places the first text, and each
 * later text is placed from the one above it.
 */
#include "screens/social/community/CUICommunity.h"

#include "data/player/Player.h"
#include "data/rules/CommonValue.h"
#include "data/text/PlayerCode.h"
#include "session/GameObjs.h"

namespace {

enum class Word {
    Title = 52614,
    InnerTitle = 52615,
    Code = 52616,
    Content1 = 52617,
    Content2 = 52618,
    Content3 = 52619
};

/// Whether the invitation code is offered: its condition is of the player-level kind.
constexpr int kCodeValue = 513;

// The first text moves up by 54 when the code's line is hidden.
constexpr engine::Vec2 kContentWithCode{102, 696};
constexpr engine::Vec2 kContentWithoutCode{102, 750};
constexpr float kContentGap = 20;

} // namespace

std::string invitationCode(std::int64_t playerId)
{
    return ToWordString(Word::Code) + Hex_10_36(playerId);
}

UICommunity::UICommunity(Handlers handlers) : View("GUI/UI_GameSet/Info_5.ExportJson")
{
    blockTouches();
    loadPictures({"Frame_100", "Frame_101"});
    setPicture("Frame_010", "Frame_010.pkm");
    onTap(button("Button_038"), std::move(handlers.close));
    onTap("UI_040_041_1", std::move(handlers.facebook));
    onTap("UI_040_041_2", std::move(handlers.line));
    onTap("UI_040_041_3", std::move(handlers.twitter));
}

void UICommunity::setCodeVisible(bool visible)
{
    setShown({"Word_3", "Frame_010"}, visible);
    find("Word_4")->setPosition(visible ? kContentWithCode : kContentWithoutCode);
}

void UICommunity::placeBelow(const char* path, const char* above, const std::string& text)
{
    setText(path, text);
    // The upper text must already have its words and its place. If it stands at 696 and is 60
    // high, this one goes to 696 - 60 - 20 = 616.
    const engine::Node* upper = find(above);
    find(path)->setPosition(upper->getPosition() - engine::Vec2{0, upper->getContentSize().height + kContentGap});
}

namespace uicontroler {

engine::Node* CUICommunity::makeView()
{
    return engine::make<UICommunity>(UICommunity::Handlers{
        .facebook = [this] { onTouchFacebook(); },
        .line = [this] { onTouchLine(); },
        .twitter = [this] { onTouchTwitter(); },
        .close = [this] { onTouchClose(); },
    });
}

void CUICommunity::setData()
{
    // Without a view there is nothing to fill, so a reload while the panel is closed does nothing.
    UICommunity* panel = view();
    if (!panel)
        return;
    panel->setCodeVisible(GetCommonValueTypeByTableID(kCodeValue) == CommonValueKind::PlayerLevel);
    panel->setTitle(ToWordString(Word::Title));
    panel->setInnerTitle(ToWordString(Word::InnerTitle));
    panel->setCode(invitationCode(GameObjs::player().GetGID()));
    // One word a text, each below the one before.
    panel->setContent1(ToWordString(Word::Content1));
    panel->setContent2(ToWordString(Word::Content2));
    panel->setContent3(ToWordString(Word::Content3));
}

} // namespace uicontroler
