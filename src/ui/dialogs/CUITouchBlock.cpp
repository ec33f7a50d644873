/*
 * Covers the screen with a touch-enabled sheet that starts out fully transparent and can darken
 * after a delay.
 */
#include "ui/dialogs/CUITouchBlock.h"

#include "engine/actions/Actions.h"
#include "ui/screen/Controls.h"
#include "ui/widgets/Pieces.h"

namespace uicontroler {

void CUITouchBlock::openBlock(bool fade)
{
    namespace act = engine::act;
    // Nothing is seen for the first two seconds; the next two bring the opacity to 150 of 255.
    if (showView() && fade)
        view()->runAction(act::sequence({act::delay(2), act::fadeTo(2, 150)}));
}

void CUITouchBlock::CloseBlock()
{
    if (!view())
        return;
    hideView();
    // Stops a fade that is waiting or running and resets the opacity, so the next opening starts
    // transparent again.
    view()->stopAllActions();
    view()->setOpacity(0);
}

engine::Node* CUITouchBlock::makeView()
{
    auto* sheet = engine::Layout::create({640, 1136});
    sheet->setTouchEnabled(true);
    setPicture(sheet, kPlainPicture);
    sheet->setCapInsets({{1, 1}, {15, 15}});
    // The plain picture is white: tinted, it darkens with the colour behind it.
    sheet->setColor(engine::kBlack);
    sheet->setBackgroundColor(engine::kBlack);
    sheet->setOpacity(0);
    return sheet;
}

} // namespace uicontroler
