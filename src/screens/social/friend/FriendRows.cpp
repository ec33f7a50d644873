/*
 * Builds a player's row from parts placed by the caller's Places and Layers, then fills it from a
 * friend record. The name is kept in full beside the shown text, so that it can be fitted again
 * whenever the plate changes. Pages extend the row through the same helpers that build its own
 * parts.
 */
#include "screens/social/friend/FriendRows.h"

#include "data/time/GameTime.h"
#include "screens/social/friend/FriendTexts.h"
#include "ui/common/UICommon.h"
#include "ui/text/TextFitting.h"
#include "ui/widgets/Pieces.h"

namespace {

// Anchored at its lower left corner, the background reaches from -6 to 571 across and from -6 to
// 166 up, a little beyond the row's origin.
constexpr engine::Vec2 kBackgroundPlace{-6, -6};
constexpr engine::Size kBackgroundSize{577, 172};
constexpr float kBackgroundBorder = 60;
/// Between the end of a name and the right edge of its plate.
constexpr float kNameMargin = 12;

} // namespace

// These overloads stand in for default arguments, which compilers reject here: the member defaults
// of a nested struct cannot be used until the enclosing class is complete.
PlayerRow::PlayerRow() : PlayerRow(Places{}) {}

PlayerRow::PlayerRow(const Places& places) : PlayerRow(places, Layers{}) {}

// The parts are made in the order in which the header declares the members, whatever the order
// written here; keep the two alike.
PlayerRow::PlayerRow(const Places& places, const Layers& layers)
    : background(addAt(this, anchored(makeNineSlice("Frame_050_1.pkm", kBackgroundBorder, kBackgroundSize), {0, 0}),
                       kBackgroundPlace, 0)),
      frame(addPicture("Frame", "Frame_037_1.pkm", places.frame, layers.frame)),
      head(UIHeadComEX::create(this, EUIHeadComScaleKind::Unbuilt, layers.head)),
      name(addText("Name", kRowName, places.name, layers.name)),
      level(addText("Level", kRowSmall, places.level, layers.level)),
      login(addText("LastLogin", kRowSmall, places.login, layers.login))
{
    head->setScaleEX(places.headScale);
    head->setPositionEX(places.head);
}

void PlayerRow::showPlayer(const FriendInfoType& player)
{
    head->setHeadAndStepLv(player.headIcon, uicommon::UICommon::FrameFlagIDtoPicID(player.headFrame), 0);
    showName(player.name.view());
    level->setText(levelText(player.level));
    // A log-in time ahead of the local clock gives a negative span, which lastLoginText treats as
    // zero.
    login->setText(lastLoginText(GetLocalGameTimeT() - player.lastLogin));
}

void PlayerRow::showName(std::string_view text)
{
    // Stored uncut, because fitName could not bring back letters from a name already shortened.
    fullName_ = text;
    fitName();
}

void PlayerRow::fitName()
{
    // The plate is centred on its position, so half its scaled width leads to its right edge. A
    // plate 500 wide at scale 1 and x 298 ends at 548; a name starting at 170 then has 548 - 170 -
    // 12 = 366 of room.
    const float plateRight = frame->getPositionX() + frame->getContentSize().width * frame->getScaleX() / 2;
    const float room = plateRight - name->getPositionX() - kNameMargin;
    const TextRuler ruler(*name);
    if (ruler.widthOf(fullName_) <= room)
        name->setText(fullName_);
    else
        autoCutOffWord(name, fullName_, room - ruler.widthOf("..."));
}

engine::Text* PlayerRow::addText(const char* textName, const RowTextLook& look, engine::Vec2 place, int z)
{
    engine::Text* text = engine::Text::create({}, look.font, look.size);
    text->setColor(look.colour);
    text->setName(textName);
    text->setHorizontalAlignment(engine::TextAlign::Left);
    text->setVerticalAlignment(look.verticalAlign);
    // The look's anchor decides what the place means: with the default it is the middle of the
    // text's left edge, so longer texts grow to the right.
    return addAt(this, anchored(text, look.anchor), place, z);
}

engine::Button* PlayerRow::addButton(const char* buttonName, std::string_view picture, engine::Vec2 place, int z,
                                     float scale)
{
    engine::Button* button = engine::Button::create();
    setPicture(button, picture);
    button->setName(buttonName);
    button->setScale(scale);
    button->setTouchEnabled(true);
    return addAt(this, button, place, z);
}

engine::Button* PlayerRow::addButton(const char* buttonName, std::string_view picture, engine::Vec2 place, int z,
                                     engine::Size size)
{
    // The scale is left at its default of 1, so the size given is not scaled again.
    engine::Button* button = addButton(buttonName, picture, place, z);
    button->setScale9Enabled(true);
    button->setContentSize(size);
    return button;
}

engine::ImageView* PlayerRow::addPicture(const char* pictureName, std::string_view picture, engine::Vec2 place, int z)
{
    engine::ImageView* image = makeImage(picture);
    image->setName(pictureName);
    return addAt(this, image, place, z);
}
