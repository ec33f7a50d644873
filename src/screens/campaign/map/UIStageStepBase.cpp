/*
 * Binds one step number to its widgets in the map's layout: the constructor finds the image, makes
 * the grey twin and wires the tap. Subclasses then switch these shared widgets, and both images
 * stay untouchable until a look enables them.
 */
#include "screens/campaign/map/UIStageStepBase.h"

#include "engine/actions/Actions.h"

#include <fmt/format.h>

using namespace engine;

UIStageStepBase::UIStageStepBase(Panel map, int step, std::string_view picture, Touched touched)
    : map_(map), step_(step), touched_(std::move(touched)), bright_(map.find<ImageView>(fmt::format("Step_{}", step))),
      road_(map.findIfPresent(fmt::format("UI_009_055_{}", step)))
{
    setPicture(bright_, picture);
    bright_->setVisible(false);
    gray_ = twinOf(bright_);
    onTouchStepEvent(bright_);
    bright_->setPlaysReleaseSound(true);
    showRoad(false);
}

void UIStageStepBase::onTouchStepEvent(Widget* widget) const
{
    // Captures copies rather than this, so the handler does not read the object when it runs.
    onTap(widget, [touched = touched_, step = step_] {
        if (touched)
            touched(step);
    });
    widget->setTouchEnabled(false);
}

ImageView* UIStageStepBase::twinOf(ImageView* original) const
{
    ImageView* twin = cloneOf(original);
    twin->setName(original->getName() + "_Gray");
    setActive(twin, false);
    map_.root()->addChild(twin, original->getLocalZOrder());
    return twin;
}

void UIStageStepBase::setActive(Widget* widget, bool active)
{
    widget->setVisible(active);
    widget->setTouchEnabled(active);
}

void UIStageStepBase::showRoad(bool shown)
{
    if (!road_)
        return;
    // A fade still running would go on changing the opacity set next.
    road_->stopAllActions();
    road_->setOpacity(255);
    road_->setVisible(shown);
}

void UIStageStepBase::fadeInRoad()
{
    if (!road_)
        return;
    showRoad(true);
    road_->setOpacity(0);
    road_->runAction(act::fadeIn(0.7f));
}
