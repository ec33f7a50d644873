// UIStoryTalk: turning a story record into cards, texts and a script of animations.

#include "screens/missions/story/UIStoryTalk.h"

#include "battleview/skeleton/CustomSpAnim.h"
#include "data/tables/Tables.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Viewport.h"
#include "ui/dialogs/CUIMessageBox.h"
#include "ui/nodes/MyParticleSystem.h"
#include "ui/text/Fonts.h"
#include "ui/text/TextManager.h"
#include "ui/widgets/Pieces.h"

#include <cmath>

using engine::Vec2;

namespace {

namespace act = engine::act;

// How a card comes or goes: the first is put in the lead-in, the second in the closing group.
enum Entrance { kFadesIn = 1, kFadesOut = 2 };
enum Soul { kSoulPasses = 1, kSoulStays = 2, kSoulGlows = 3 };
// Indexes into soulParticles_.
enum SoulParticle { kBurst, kSparks, kGlow };
// Values above the last leave the cards' tint and order as they were.
enum Lit { kBoth, kLeft, kRight, kNeither };

constexpr WordId kOkWord = 1;
constexpr int kFirstOpenSpeaker = -11; // down to -17
constexpr int kOpenSpeakers = 7;

constexpr float kCardWidth = 512;
constexpr float kShakeStep = 0.035f;
// Indexed by the record's textColour.
constexpr engine::Color kTextColors[] = {{199, 199, 199}, {128, 197, 227}};
constexpr engine::Color kDimmed{153, 153, 153};

constexpr Vec2 kOptionPlaces[] = {{325, 726}, {325, 651}};
// Height of a reply button at scale 1; stageOptions() stretches it from there.
constexpr float kOptionHeight = 67;
constexpr float kOptionPadding = 30;

// Runs on the view but changes `node`, so it can stand in a sequence with cues for other nodes and
// stops together with the view's own actions.
engine::Action* fade(engine::Node* node, float from, float to)
{
    return act::tween(1, [=](float done) { node->setOpacity(static_cast<std::uint8_t>(std::lerp(from, to, done))); });
}

std::optional<std::string> textOf(int id)
{
    if (const auto* word = TABLES::StoryWord::find(id))
        return word->text.str();
    engine::logf("Data Error: storyWord id(%d) is wrong!", id);
    return std::nullopt;
}

} // namespace

// Takes back what the last step may have left halfway. The cards' pictures, the name and the text
// are not touched, so a step that sets none of them keeps what was there.
void UIStoryTalk::clearStage()
{
    script_ = {};
    setShown({box_, soul_.root()}, false);
    // A soul that passed has been faded to 0.
    soul_.root()->setOpacity(255);
    for (const Side* side : {&left_, &right_}) {
        // A shake stopped halfway leaves the card off its place, so the position is put back right
        // after.
        side->card->stopAllActions();
        side->card->setPosition(side->rest);
        side->light->setAnimFreeze(true);
        side->light->setVisible(false);
    }
}

// Some changes are made at once, others are recorded in script_ for play() to run. A missing
// record ends the staging early, and play() then does not run the script.
bool UIStoryTalk::stage(const Story& story)
{
    // The record holds a percentage: 60 becomes 153.
    find("UI_000_049")->setOpacity(static_cast<std::uint8_t>(story.maskOpacity * 255 / 100));
    stageCard(left_, story.left);
    stageCard(right_, story.right);
    if (!stageName(story.speaker, story.nameText))
        return false;
    stageSoul(story.soulEffect);
    stageLight(left_, story.left.light);
    stageLight(right_, story.right.light);
    highlight(story.lit);
    if (!stageText(story) || !stageMessage(story.messageText))
        return false;
    if (story.options.front().labelText != 0)
        return stageOptions(story);

    // Fading out belongs to the closing group, so that it waits for the shakes and the soul. A
    // step with replies has returned above and does not fade its cards.
    for (const auto& [side, card] : {std::pair{&left_, &story.left}, {&right_, &story.right}})
        if (card->speaker != kNobody && card->entrance == kFadesOut)
            script_.closing.push_back([picture = side->card] { return fade(picture, 255, 0); });
    return true;
}

// Records an instant effect for the body of the step. It happens after the entrances, or after the
// message box is answered, not during staging.
void UIStoryTalk::cue(std::function<void()> effect)
{
    script_.parallel.push_back([effect = std::move(effect)] { return act::call(effect); });
}

// Maps -11 to slot 0, -13 to slot 2 and -17 to slot 6. Other numbers, such as 5 or -18, are
// speakers themselves and come back unchanged.
int UIStoryTalk::resolve(int speaker) const
{
    const int slot = kFirstOpenSpeaker - speaker;
    return slot >= 0 && slot < kOpenSpeakers ? replacementHero_(slot) : speaker;
}

void UIStoryTalk::loadCard(Side& side, int speaker, const TABLES::CardPose& pose, CardFor use)
{
    // Without a picture the card keeps its old scale and place.
    if (!side.card->loadTexture(cast_.cardOf(speaker), engine::PictureSource::File))
        return;
    const engine::Size size = side.card->getContentSize();
    side.card->setTextureRect({{0, 1}, size});
    if (size.width > 0) {
        // An answer's card is scaled in whole thousandths.
        const float thousandths = kCardWidth * pose.scale / size.width;
        side.card->setScale((use == CardFor::Answer ? std::trunc(thousandths) : thousandths) / 1000);
    }
    // Mirrors the picture. It relies on the scale being set anew above; on its own, a second load
    // would turn the picture back.
    side.card->setScaleX(-side.card->getScaleX());
    const float shift = use == CardFor::Answer ? 0 : engine::viewport().cutOff();
    // Kept for clearStage(), which returns the card here.
    side.rest = kCardBase + Vec2(pose.offsetX(), pose.offsetY() + shift);
    side.card->setPosition(side.rest);
}

void UIStoryTalk::stageCard(Side& side, const TABLES::StoryCard& card)
{
    engine::ImageView* picture = side.card;
    if (card.speaker == kNobody)
        return picture->setVisible(false);
    // Without a load the card keeps the picture and the place that it had, but enters and shakes all the same.
    if (card.load == 1)
        loadCard(side, resolve(card.speaker), card.pose, CardFor::Step);

    if (card.entrance == kFadesIn) {
        // Hidden at once, so that the text does not stand there during the entrance; stageText()
        // records the cue that brings it back.
        setShown({line_, pagedLine_}, false);
        // At its turn: a card that was shown drops out only when its own entrance begins.
        script_.leadIn.push_back([picture] {
            return act::sequence({act::call([picture] { picture->setOpacity(0); }),
                                  act::call([picture] { picture->setVisible(true); }), fade(picture, 0, 255)});
        });
    }
    // With an entrance this shows the card as well, so that a touch that cuts the entrances short shows every card.
    cue([picture] {
        picture->setOpacity(255);
        picture->setVisible(true);
    });

    if (card.shake == 0 || card.shakeRepeats == 0)
        return;
    // Shake 1 goes sideways, any other value up and down.
    const Vec2 half = card.shake == 1 ? Vec2(5, 0) : Vec2(0, 5);
    // One round moves by 5, -10 and 5, so the card ends where it began. The shake runs on the card
    // itself, and the delay holds the script for as long: 4 rounds take 0.42 seconds. Without it,
    // a fade out would begin during the shake.
    script_.parallel.push_back([picture, half, times = int{card.shakeRepeats}] {
        const auto shake = [=] {
            picture->runAction(
                act::repeat(act::sequence({act::moveBy(kShakeStep, half), act::moveBy(kShakeStep, half * -2.0f),
                                           act::moveBy(kShakeStep, half)}),
                            times));
        };
        return act::sequence({act::call(shake), act::delay(3 * kShakeStep * times)});
    });
}

// The name is replaced at once, but a hidden one appears only with the body of the step.
bool UIStoryTalk::stageName(int speaker, int nameText)
{
    if (speaker == kNobody) {
        name_->setVisible(false);
        return true;
    }
    const std::optional<std::string> name = cast_.nameOf(resolve(speaker), nameText);
    if (!name)
        return false;
    name_->setText(*name);
    cue([this] { name_->setVisible(true); });
    return true;
}

// A soul that passes appears, glows after 1 second, starts to fade at 3.5 and is gone at 4.5, when
// the glow stops. One that stays is left until clearStage() hides it. The third kind has the glow
// alone, and other values show nothing.
void UIStoryTalk::stageSoul(int kind)
{
    if (kind == kSoulGlows)
        cue([this] {
            soul_.root()->setVisible(true);
            soulParticles_[kGlow]->startSystem();
        });
    if (kind != kSoulPasses && kind != kSoulStays)
        return;

    const auto appear = [this] {
        soul_.root()->setVisible(true);
        soul_.playAnimation("Appear");
        soulParticles_[kBurst]->startSystem();
        soulParticles_[kSparks]->startSystem();
    };
    const auto glow = [this] {
        soulParticles_[kBurst]->stopEmitting();
        soulParticles_[kSparks]->stopEmitting();
        soulParticles_[kGlow]->startSystem();
    };
    script_.parallel.push_back([=, this] {
        std::vector steps{act::call(appear), act::delay(1), act::call(glow)};
        if (kind == kSoulPasses)
            steps.insert(steps.end(), {act::delay(2.5f), fade(soul_.root(), 255, 0),
                                       act::call([this] { soulParticles_[kGlow]->stopEmitting(); })});
        return act::sequence(steps);
    });
}

void UIStoryTalk::stageLight(const Side& side, int number)
{
    if (number != 1 && number != 2)
        return;
    side.light->setToSetupPose();
    // Undoes the freeze from clearStage(), without which the light would stand still.
    side.light->setAnimFreeze(false);
    cue([light = side.light, number] {
        light->setVisible(true);
        light->setAnimation(0, number == 1 ? "light_1" : "light_2", true);
    });
}

// Acts on the cards directly and not through the script, so the tint changes even while an
// entrance is still running. The right card comes in front only when it alone is lit.
void UIStoryTalk::highlight(int lit)
{
    if (lit > kNeither)
        return;
    left_.card->runAction(act::tintTo(0.01f, lit == kBoth || lit == kLeft ? engine::kWhite : kDimmed));
    right_.card->runAction(act::tintTo(0.01f, lit == kBoth || lit == kRight ? engine::kWhite : kDimmed));
    left_.card->setLocalZOrder(lit == kRight ? 2 : 3);
    right_.card->setLocalZOrder(lit == kRight ? 3 : 2);
}

std::optional<std::string> UIStoryTalk::lineOf(int text) const
{
    const std::optional<std::string> line = textOf(text);
    const std::optional<std::string> ownName = cast_.nameOf(kOwnLeader);
    // Both are needed: a missing name for the player's own leader fails the line, even one that
    // does not mention it.
    return line && ownName ? cast_.withNames(*line, *ownName) : std::nullopt;
}

bool UIStoryTalk::stageText(const Story& story)
{
    const auto showPaged = [this](bool paged) {
        cue([this, paged] {
            pagedLine_->setVisible(paged);
            line_->setVisible(!paged);
        });
    };
    // A step without text hides the name and shows the paged line with whatever it still holds. An
    // overflow is kept for a later step that has a text.
    if (story.text == 0) {
        cue([this] { name_->setVisible(false); });
        showPaged(true);
        return true;
    }
    // An overflow replaces this step's text, which is then not looked up, and is emptied as it is
    // taken. Otherwise a text that differs by sex has its female form under the next id: 500 for a
    // male player, 501 for a female one.
    const std::optional<std::string> line = overflow_.empty()
                                                ? lineOf(story.text + (story.textBySex == 1 && !cast_.isMale()))
                                                : std::exchange(overflow_, {});
    if (!line)
        return false;

    if (story.paged == 1) {
        pagedLine_->removeAllChildren();
        pagedLine_->setPosition(line_->getPosition());
        // What is returned here is kept for the next step with a text.
        overflow_ = TextManager::setTextByRule2(pagedLine_, *line, line_->getContentSize(),
                                                kTextColors[story.textColour != 0], story.fontSize, kTextFont);
    } else {
        line_->setText(*line);
        line_->setFontSize(story.fontSize);
        // A colour outside the table leaves the line as it was, while a paged text takes the
        // second colour for anything but 0.
        if (story.textColour < std::size(kTextColors))
            line_->setColor(kTextColors[story.textColour]);
    }
    showPaged(story.paged == 1);
    return true;
}

// Only fills the box; play() shows it after the entrances.
bool UIStoryTalk::stageMessage(int text)
{
    if (text == 0)
        return true;
    const std::optional<std::string> message = textOf(text);
    if (!message)
        return false;
    box_->setContent(*message);
    box_->setBtnTypeAndWord(UIMessageBox::EBtnType::OneButton, ToWordString(kOkWord), {});
    return true;
}

// Both labels must be found before a button is moved. The buttons appear with the body of the
// step.
bool UIStoryTalk::stageOptions(const Story& story)
{
    const std::array labels{text("Word_1"), text("Word_2")};
    for (const int i : {0, 1}) {
        const std::optional<std::string> label = textOf(story.options[i].labelText);
        if (!label)
            return false;
        labels[i]->setText(*label);
    }

    // Both buttons grow to hold the taller label, and the first makes room for the second.
    const float height =
        std::max(labels[0]->getContentSize().height, labels[1]->getContentSize().height) + kOptionPadding;
    for (const int i : {0, 1}) {
        engine::Widget* choice = find(fmt::format("UI_018_012_{}", i + 1));
        // If the taller label measures 104, the height is 134 and the scale 2. The first button
        // then rises by 67, from 726 to 793, and the second stays at 651.
        choice->setScaleY(height / kOptionHeight);
        choice->setPosition(kOptionPlaces[i] + Vec2(0, i == 0 ? height - kOptionHeight : 0));
        // The label is raised by half of the height it leaves free, which centres the shorter one
        // as well.
        labels[i]->setPosition(choice->getPosition() + Vec2(0, (height - labels[i]->getContentSize().height) / 2));
    }
    cue([this] { showOptions(true); });
    return true;
}
