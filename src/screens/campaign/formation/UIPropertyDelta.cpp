/*
 * Turns ability changes into coloured rows of text and moves the whole stack in and out. Each
 * added row is built, made transparent and stacked on those before it by its own height. Entering
 * brings the rows up from below to their places, and leaving carries them further up as they fade.
 * The rows stay in rows_ after leaving, until clearAllBuff empties both the vector and the
 * container.
 */
#include "screens/campaign/formation/UIPropertyDelta.h"

#include "engine/actions/Actions.h"
#include "ui/screen/Panel.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr Color kGainColor{0, 255, 0};
constexpr Color kLossColor{255, 0, 0};
constexpr float kBeat = 0.2f; // how long a row moves, and how long after its neighbour
constexpr float kLingering = 1.6f;
const Vec2 kRise(0, 100);

/// The mark of the resist or, for all resists, of the clan that the change concerns. Empty for a kind of change that
/// keeps the row's own mark.
std::string pictureOf(const Buff_Ability& change)
{
    // Kind 1, which no builder makes, is marked as an aura is.
    constexpr std::int32_t kFirstMarkedKind = 1, kLastMarkedKind = 2;
    const auto kind = static_cast<std::int32_t>(change.source);
    if (change.source == Buff_Ability::Source::Friendship)
        return "UI_043_012.pkm";
    if (kind < kFirstMarkedKind || kind > kLastMarkedKind)
        return {};
    // secondTarget wins when it is set: 3 gives UI_043_003.pkm. Only when it is 0 does firstTarget
    // choose the picture.
    if (change.secondTarget != 0)
        return fmt::format("UI_043_00{}.pkm", change.secondTarget);
    return fmt::format("UI_013_00{}.pkm", change.firstTarget);
}

// Per-mille values are factors around 1000: 1150 has a gain of 150 and reads "+ 15 %" when gained,
// "- 15 %" when lost. A factor of 900 reads the other way round, as losing a reduction is a rise.
// Whole division drops tenths of a percent.
std::string textOf(const Buff_Ability& change)
{
    constexpr std::int64_t kUnchanged = 1000;
    const std::int64_t gain = change.perMille ? change.value - kUnchanged : change.value;
    const char sign = (change.gained ? gain : -gain) > 0 ? '+' : '-';
    const std::string name = ToWordString(change.word);
    return change.perMille ? fmt::format("{} {} {} %", name, sign, std::abs(gain) / 10)
                           : fmt::format("{} {}{}\n", name, sign, std::abs(gain));
}

} // namespace

UIPropertyDelta::UIPropertyDelta()
{
    setAnchorPoint({0, 0});
    container_->setTouchEnabled(false);
    addChild(container_);
}

Widget* UIPropertyDelta::getPropertyComponent(const Buff_Ability& change)
{
    const Panel row = Panel::load("GUI/UI_Formation/Sort_2.ExportJson");
    Widget* root = row.root();
    root->setTouchEnabled(false);
    root->setAnchorPoint({0, 0});
    if (const std::string picture = pictureOf(change); !picture.empty())
        row.setPicture("UI_043_001_0", picture);

    Text* text = row.text("Word_0");
    text->setTextAreaSize({120, 0});
    text->setOutline(kBlack, 2);
    text->setColor(change.gained ? kGainColor : kLossColor);
    text->setText(textOf(change));

    const Size size = root->getContentSize();
    // Long text wraps within the fixed width and may outgrow the row. If it is 50 high in a row of
    // 30, the children rise by 20 and the row becomes 50, so typesetComponent leaves enough room
    // for it.
    if (const float excess = text->getContentSize().height - size.height; excess > 0) {
        for (Node* child : root->getChildren())
            child->setPositionY(child->getPositionY() + excess);
        root->setContentSize({size.width, size.height + excess});
    }
    return root;
}

void UIPropertyDelta::addBuff(const Buff_Ability& change)
{
    Widget* row = rows_.emplace_back(getPropertyComponent(change));
    row->setOpacity(0);
    container_->addChild(row);
    typesetComponent();
}

void UIPropertyDelta::clearAllBuff()
{
    rows_.clear();
    container_->removeAllChildren();
}

void UIPropertyDelta::typesetComponent()
{
    float y = 0;
    for (Widget* row : rows_) {
        row->setPosition({-20, y});
        y += row->getContentSize().height;
    }
}

void UIPropertyDelta::playEnterAnimation()
{
    // Puts the rows back in their places first, since an earlier exit has moved them up and the
    // places are read from here.
    typesetComponent();
    // The delay shrinks along the list: three rows wait 0.6, 0.4 and 0.2 seconds, so the top one
    // comes in first.
    for (auto turn = std::ssize(rows_); Widget * row : rows_) {
        const Vec2 place = row->getPosition();
        row->setPosition(place - kRise);
        row->setOpacity(0);
        row->runAction(
            act::sequence({act::delay(kBeat * turn--), act::spawn({act::moveTo(kBeat, place), act::fadeIn(kBeat)})}));
    }
}

// Can be started together with the entrance: a row's exit begins 1.4 seconds after it has arrived,
// however many rows there are, because both delays share the same turn. The move is relative, so
// it starts from wherever the row then rests.
void UIPropertyDelta::playExitAnimation()
{
    for (auto turn = std::ssize(rows_); Widget * row : rows_)
        row->runAction(act::sequence(
            {act::delay(kLingering + kBeat * turn--), act::spawn({act::moveBy(kBeat, kRise), act::fadeOut(kBeat)})}));
}
