/*
 * Ties a long press on a widget to the one shared item tip: holding opens it and letting go closes
 * it. The item is looked up at the moment the press is held, not when the handler is set, so a
 * prize or cell that is refilled later shows its present item.
 */
#include "screens/hero/summon/PrizeTip.h"

#include "ui/dialogs/CUIItemInfomation.h"
#include "ui/screen/Controls.h"

namespace summon {

void showTipOnLongPress(engine::Widget* prize, std::function<int()> itemOf, float raise)
{
    onLongPress(prize, {.held =
                            [prize, itemOf = std::move(itemOf), raise] {
                                const int itemId = itemOf();
                                if (itemId == 0)
                                    return;
                                // With a box 80 high and a raise of 0.5, the tip opens 40 above
                                // the prize's world position.
                                const float above = prize->getWorldBox().size.height * raise;
                                // Without the second text.
                                uicontroler::CUIItemInfomation::getInstance()->openUI(
                                    itemId, prize->getWorldPosition() + engine::Vec2(0, above), true);
                            },
                        .released = [] { uicontroler::CUIItemInfomation::getInstance()->closeUI(); }});
}

void showTipOnLongPress(engine::Widget* cell, const engine::Node* layout)
{
    onLongPress(cell, {.held =
                           [cell, layout] {
                               // Tag 0 stands for an empty cell.
                               if (cell->getTag() == 0)
                                   return;
                               engine::Vec2 at = layout->worldToLocal(cell->getWorldPosition());
                               // A cell that lies left of the layout's origin, say at -30, gets
                               // its tip at 0.
                               at.x = std::max(at.x, 0.0f);
                               at.y += cell->getWorldBox().size.height / 2;
                               uicontroler::CUIItemInfomation::getInstance()->openUI(cell->getTag(), at, true);
                           },
                       .released = [] { uicontroler::CUIItemInfomation::getInstance()->closeUI(); }});
}

} // namespace summon
