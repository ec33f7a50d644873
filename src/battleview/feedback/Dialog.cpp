/*
 * Builds a bubble from a layout, hangs it on a unit and plays its motion until it is gone. A call
 * to bubble gets a numbered bubble from the manager, then places, scales and attaches it before
 * show starts the motion. The layout carries the fades and pops while the bubble node carries the
 * position, so update can shift the node without disturbing them.
 */
#include "battleview/feedback/Dialog.h"

#include "battleview/Field.h"
#include "battleview/feedback/ProcedureEffect.h"
#include "battleview/units/Role.h"
#include "data/tables/Tables.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "ui/resources/LayoutCache.h"
#include "ui/screen/Panel.h"

#include <algorithm>

using namespace engine;

namespace {

// A Hero bubble, kind 0, loads GamePlayTalk_3, and a Roar, kind 3, loads GamePlayTalk_4.
constexpr int kLayoutNumbers[] = {3, 1, 2, 4}; // by kind
constexpr float kLayoutScale = 0.4f;
constexpr float kFontSize = 32;
constexpr float kTextWidth = 280;

} // namespace

Dialog* Dialog::createWithParam(EBubbleKind kind, std::string_view text, float seconds)
{
    auto* dialog = make<Dialog>();
    return dialog->initWithParam(kind, text, seconds) ? dialog : nullptr;
}

bool Dialog::initWithParam(EBubbleKind kind, std::string_view text, float seconds)
{
    // A negative kind becomes a huge unsigned index, so the one comparison below refuses both ends
    // of the range.
    const auto index = static_cast<std::size_t>(kind);
    if (index >= std::size(kLayoutNumbers))
        return false;
    LayoutRoot* root = LayoutCache::getInstance()->getLayoutByName(
        fmt::format("GamePlayTalk/GamePlayTalk_{}.ExportJson", kLayoutNumbers[index]));
    if (!root)
        return false;
    const Panel panel(root);
    layout_ = root;
    layout_->setAnchorPoint({0.5f, 0.5f});
    layout_->setCascadeOpacity(true);
    addChild(layout_);

    // The layout's own text serves as a model: it stays hidden and lends the new line its font,
    // colour and position.
    Text* model = panel.text("Word");
    model->setVisible(false);
    Text* line = Text::create(text, model->getFontName(), kFontSize);
    line->setColor(model->getColor());
    line->setTextAreaSize({kTextWidth, 0});
    line->setHorizontalAlignment(TextAlign::Centre);
    line->setVerticalAlignment(VerticalAlign::Centre);
    layout_->addChild(line, 1);

    // Only a text taller than the model stretches the bubble. With 60 for the model and 100 for
    // the text, the picture grows by 40 and the line moves up by 20.
    const float extra = std::max(line->getContentSize().height - model->getContentSize().height, 0.0f);
    line->setPosition(model->getPosition() + Vec2(0, extra / 2));
    Widget* picture = panel.find("Pic");
    picture->setContentSize({picture->getContentSize().width, picture->getContentSize().height + extra});

    bubbleKind_ = kind;
    duration_ = seconds;
    scheduleUpdate();
    return true;
}

void Dialog::setBasePosition(Vec2 position)
{
    basePosition_ = position;
    setPosition(position);
}

void Dialog::show()
{
    Action* motion = nullptr;
    if (bubbleKind_ == EBubbleKind::Hero || bubbleKind_ == EBubbleKind::Monster) {
        layout_->setOpacity(0);
        layout_->setScale(kLayoutScale);
        // The fades take 0.7 s of the duration, so a bubble of 3 s holds for 2.3 s.
        motion = act::sequence({act::fadeIn(0.2f), act::delay(duration_ - 0.7f), act::fadeOut(0.5f)});
    } else {
        layout_->setScale(0.2f);
        // Starts 20 low, so that the moveBy below ends at the origin.
        layout_->setPosition({0, -20});
        layout_->runAction(act::scaleTo(0.125f, kLayoutScale));
        motion = act::sequence({
            act::easeElasticOut(act::moveBy(0.5f, {0, 20}), 0.28f),
            act::delay(duration_ - 0.65f),
            act::spawn({act::scaleTo(0.15f, 0.7f), act::fadeOut(0.15f)}),
        });
    }
    layout_->runAction(motion);
    // The bubble goes as its motion ends: after its time, or after the motion's own steps when the time is shorter.
    runAction(act::sequence({act::delay(motion->duration()), act::removeSelf()}));
}

void Dialog::update(float)
{
    const auto* unit = dynamic_cast<const Role*>(getParent());
    if (!unit)
        return;
    const float halfWidth = layout_->getContentSize().width * kLayoutScale * kScale * unit->getScale() / 2;
    const float room = field::kWidth - unit->getPositionX();
    // The shift counts from the base position, so repeating it each frame does not add up. With a
    // half width of 136 and 100 left to the edge, the bubble sits 36 to the left of its base.
    if (room < halfWidth)
        setPosition(basePosition_ - Vec2(halfWidth - room, 0));
}

Dialog* DialogManager::createDialog(EBubbleKind kind, std::string_view text, float seconds)
{
    Dialog* dialog = Dialog::createWithParam(kind, text, seconds);
    if (dialog)
        dialog->setIndex(++count_);
    return dialog;
}

void ProcedureEffect::bubble(Role* unit, EBubbleKind kind, std::string_view text, float seconds, Vec2 offset)
{
    // The tag is free again once the bubble has removed itself; a text that comes earlier is
    // dropped, not queued.
    if (!unit || unit->getChildByTag(Role::BubbleTag))
        return;
    Dialog* dialog = DialogManager::getInstance()->createDialog(kind, text, seconds);
    if (!dialog)
        return;
    const Node* bar = unit->getChildByTag(Role::BarTag);
    dialog->setBasePosition(Vec2(0, bar ? bar->getPositionY() : unit->getRoleHeight()) + offset);
    dialog->setScale(Dialog::kScale);
    unit->addChild(dialog, Role::BubbleZ, Role::BubbleTag);
    CommonUtility::igonreParentXFlip(dialog);
    dialog->show();
}

void ProcedureEffect::bubbleWithStoryWord(Role* unit, EBubbleKind kind, int wordId, float seconds, Vec2 offset)
{
    if (const auto* word = TABLES::StoryWord::find(wordId))
        bubble(unit, kind, word->text.str(), seconds, offset);
    else
        logf("Data Error: uiWord ID(%d) is wrong!", wordId);
}
