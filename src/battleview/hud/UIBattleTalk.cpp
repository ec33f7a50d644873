/*
 * Builds a dialogue view from one talk record: a dark backdrop that closes it on a tap, a name
 * plate, a portrait and a line of text. The constructor prepares the layout, then readTable()
 * looks up the record and fills it in. The text goes either into the layout's plain label or into
 * richLine_, which sits at the same place.
 */
#include "battleview/hud/UIBattleTalk.h"

#include "battleview/Field.h"
#include "data/tables/Tables.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Viewport.h"
#include "ui/text/Fonts.h"
#include "ui/text/TextManager.h"
#include "ui/widgets/Pieces.h"

namespace {

constexpr const char* kPortrait = "UI_019_001_1";
constexpr engine::Color kPlainColors[] = {{199, 199, 199}, {128, 197, 227}};

} // namespace

UIBattleTalk* UIBattleTalk::createWithParam(int talkId, std::string playerName, std::uint8_t playerSex,
                                            std::function<void()> close)
{
    UIBattleTalk* view = engine::keepForFrame(new UIBattleTalk(std::move(playerName), playerSex != 0));
    view->setCloseEvent(std::move(close));
    // A caller gets a view only if its name and line were both found, so it has to check for null.
    return view->readTable(talkId) ? view : nullptr;
}

UIBattleTalk::UIBattleTalk(std::string playerName, bool male)
    : View("UI_StoryTalk/BattleTalk.ExportJson"), playerName_(std::move(playerName)), cast_(male),
      backdrop_(addAt(root(), anchored(makeImage(kPlainPicture, 25), {0.1f, 0.1f}), {0, 0}))
{
    root()->setPositionY(engine::viewport().cutOff());
    backdrop_->setScaleY(40);
    backdrop_->setColor(engine::kBlack);
    backdrop_->setOpacity(155);
    richLine_->setName("richLine");
    addAt(root(), richLine_, find("Word_3")->getPosition(), 8);
    loadPictures({"UI_018_003"});
    setPicture("Frame_070_0", "Frame_070.pkm");
    setPicture("UI_000_049_2_0", kPlainPicture);
}

bool UIBattleTalk::readTable(int talkId)
{
    namespace act = engine::act;
    const Talk* talk = TABLES::BattleTalk::find(talkId);
    if (!talk) {
        engine::logf("Data Error: battleTalk ID(%d) is wrong!", talkId);
        return false;
    }
    // Both lookups come before the first change to the view, so a missing word leaves the layout
    // untouched.
    const std::optional<std::string> name = cast_.nameOf(talk->speaker, talk->nameText);
    const std::optional<std::string> line = lineOf(*talk);
    if (!name || !line)
        return false;

    if (talk->speaker != kNobody) // nobody leaves the plate as the layout has it
        setText("Word_1", *name);
    showPortrait(*talk);
    showLine(*talk, *line);
    // One round moves 5 right, 10 left and 5 right, so the view ends where it began after 0.14 s.
    // The count is of extra rounds: a shakeCount of 2 plays three.
    if (talk->shakeCount != 0)
        root()->runAction(act::repeat(
            act::sequence({act::moveBy(0.035f, {5, 0}), act::moveBy(0.07f, {-10, 0}), act::moveBy(0.035f, {5, 0})}),
            talk->shakeCount + 1));
    return true;
}

std::optional<std::string> UIBattleTalk::lineOf(const Talk& talk) const
{
    // When the text depends on sex, the line for a player who is not male has the next id: 500
    // becomes 501.
    const std::optional<std::string> line = StoryCast::storyWord(talk.text + (talk.textBySex != 0 && !cast_.isMale()));
    return line ? cast_.withNames(*line, playerName_) : std::nullopt;
}

void UIBattleTalk::showPortrait(const Talk& talk)
{
    auto* portrait = find<engine::ImageView>(kPortrait);
    portrait->setVisible(talk.speaker != kNobody);
    // For a speaker whose showsPortrait is not 1, the portrait stays visible as the layout has it.
    if (talk.speaker == kNobody || talk.showsPortrait != 1)
        return;

    if (!portrait->loadTexture(cast_.cardOf(talk.speaker), engine::PictureSource::File))
        return;
    // The cards' top row is not part of the picture.
    portrait->setTextureRect({{0, 1}, portrait->getPictureSize()});
    // Scale and position build on the values already there, so this expects a fresh layout;
    // running it again would add the offset twice.
    scaleToWidth(portrait, 512 * portrait->getScale() * field::thousandths(talk.pose.scale));
    // A negative X scale mirrors the card left to right.
    portrait->setScaleX(-portrait->getScaleX());
    portrait->setPosition(portrait->getPosition() + engine::Vec2(talk.pose.offsetX(), talk.pose.offsetY()));
}

void UIBattleTalk::showLine(const Talk& talk, const std::string& line)
{
    engine::Text* plain = text("Word_3");
    richLine_->removeAllChildren();
    // A rich line empties the plain label but still uses its width and scale below to set the area
    // for wrapping.
    plain->setText(talk.richText != 0 ? "" : line);
    plain->setFontSize(talk.fontSize);
    // A colour number past the table keeps the layout's colour.
    if (talk.textColour < std::size(kPlainColors))
        plain->setColor(kPlainColors[talk.textColour]);
    if (talk.richText == 0)
        return;

    const engine::Size area(std::trunc(plain->getTextAreaSize().width * plain->getScaleX()), field::kHeight);
    TextManager::setTextByRule2(
        richLine_, line, area, talk.textColour == 0 ? engine::kWhite : engine::Color{121, 205, 179}, talk.fontSize,
        kTextFont, {.red = {255, 0, 0}, .white = engine::kWhite},
        {.hidesUnknownLetters = true, .skipsOpeningBreak = true, .breaksAfterAnOpeningSpace = true});
}
