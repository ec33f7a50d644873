#include "ui/dialogs/CUITouchBlock.h"

#include "engine/actions/Actions.h"

namespace uicontroler {

void CUITouchBlock::openBlock(bool fade)
{
    namespace act = engine::act;
    if (showView() && fade)
        view()->runAction(act::sequence({act::delay(2), act::fadeTo(2, 150)}));
}

void CUITouchBlock::CloseBlock()
{
    if (!view())
        return;
    hideView();
    view()->stopAllActions();
    view()->setOpacity(0);
}

engine::Node* CUITouchBlock::makeView()
{
    auto* sheet = engine::Layout::create({640, 1136});
    sheet->setTouchEnabled(true);
    sheet->setBackgroundColor(engine::kBlack);
    sheet->setOpacity(0);
    return sheet;
}

} // namespace uicontroler
