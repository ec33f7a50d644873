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

enum Speaker { kNobody = 0, kPlayer = -1, kCounterpart = -2, kNarrator = -3 };
enum StoryWord { kNarratorName = 15052, kManName = 15053, kWomanName = 15054 };

constexpr const char* kPortrait = "UI_019_001_1";
constexpr engine::Color kPlainColors[] = {{199, 199, 199}, {128, 197, 227}};

std::optional<std::string> storyWord(int id)
{
    if (const auto* word = TABLES::StoryWord::find(id))
        return word->text.str();
    engine::logf("Data Error: storyWordData ID(%d) is wrong!", id);
    return std::nullopt;
}

} // namespace

UIBattleTalk* UIBattleTalk::createWithParam(int talkId, std::string playerName, std::uint8_t playerSex,
                                            std::function<void()> close)
{
    UIBattleTalk* view = engine::keepForFrame(new UIBattleTalk(std::move(playerName), playerSex != 0));
    view->setCloseEvent(std::move(close));
    return view->readTable(talkId) ? view : nullptr;
}

UIBattleTalk::UIBattleTalk(std::string playerName, bool male)
    : View("UI_StoryTalk/BattleTalk.ExportJson"), playerName_(std::move(playerName)), male_(male),
      backdrop_(addAt(root(), anchored(makeImage(kPlainPicture, 25), {0.1f, 0.1f}), {0, 0}, -1))
{
    root()->setPositionY(engine::viewport().cutOff());
    backdrop_->setScaleY(40);
    backdrop_->setColor(engine::kBlack);
    backdrop_->setOpacity(155);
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
    const std::optional<std::string> name = nameOf(*talk);
    const std::optional<std::string> line = lineOf(*talk);
    if (!name || !line)
        return false;

    setText("Word_1", *name);
    showPortrait(*talk);
    showLine(*talk, *line);
    if (talk->shakeCount != 0)
        root()->runAction(act::repeat(
            act::sequence({act::moveBy(0.035f, {5, 0}), act::moveBy(0.07f, {-10, 0}), act::moveBy(0.035f, {5, 0})}),
            talk->shakeCount + 1));
    return true;
}

std::optional<std::string> UIBattleTalk::nameOf(const Talk& talk) const
{
    if (talk.speaker == kNobody)
        return "";
    if (talk.speaker == kPlayer || talk.speaker == kCounterpart)
        return storyWord((talk.speaker == kPlayer) == male_ ? kManName : kWomanName);
    if (talk.nameText != 0)
        return storyWord(talk.nameText);
    if (talk.speaker == kNarrator)
        return storyWord(kNarratorName);
    if (const auto* hero = TABLES::Hero::find(talk.speaker))
        return ToWordString(hero->nameWord);
    engine::logf("Data Error: hero ID(%d) is wrong!", talk.speaker.get());
    return std::nullopt;
}

std::optional<std::string> UIBattleTalk::lineOf(const Talk& talk) const
{
    const std::optional<std::string> pattern = storyWord(talk.text + (talk.textBySex != 0 && !male_));
    if (!pattern)
        return std::nullopt;
    std::string line;
    for (const char letter : *pattern) {
        const std::optional<std::string> piece = letter == '%'   ? playerName_
                                                 : letter == '^' ? storyWord(male_ ? kWomanName : kManName)
                                                                 : std::string(1, letter);
        if (!piece)
            return std::nullopt;
        line += *piece;
    }
    return line;
}

void UIBattleTalk::showPortrait(const Talk& talk)
{
    auto* portrait = find<engine::ImageView>(kPortrait);
    portrait->setVisible(talk.speaker != kNobody);
    if (talk.speaker == kNobody || talk.showsPortrait != 1)
        return;

    std::string file = fmt::format("card/card{:03}.pkm", talk.speaker);
    if (talk.speaker == kNarrator)
        file = "card/c.pkm";
    else if (talk.speaker < 0)
        file = (talk.speaker == kPlayer) == male_ ? "card/a.pkm" : "card/b.pkm";
    if (!portrait->loadTexture(file, engine::PictureSource::File))
        return;
    scaleToWidth(portrait, 512 * portrait->getScale() * field::thousandths(talk.pose.scale));
    portrait->setScaleX(-portrait->getScaleX());
    portrait->setPosition(portrait->getPosition() + engine::Vec2(talk.pose.offsetX(), talk.pose.offsetY()));
}

void UIBattleTalk::showLine(const Talk& talk, const std::string& line)
{
    engine::Text* plain = text("Word_3");
    richLine_->removeAllChildren();
    plain->setText(talk.richText != 0 ? "" : line);
    plain->setFontSize(talk.fontSize);
    if (talk.textColour < std::size(kPlainColors))
        plain->setColor(kPlainColors[talk.textColour]);
    if (talk.richText == 0)
        return;

    const engine::Size area(std::trunc(plain->getTextAreaSize().width * plain->getScaleX()), field::kHeight);
    TextManager::setTextByRule2(richLine_, line, area,
                                talk.textColour == 0 ? engine::kWhite : engine::Color{121, 205, 179}, talk.fontSize,
                                kTextFont, {.red = {255, 0, 0}, .white = engine::kWhite});
}
