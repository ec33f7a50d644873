/*
 * Joins a stand-alone controller to the stack's list on opening and takes it off on destruction;
 * hiding only switches the visibility of its views.
 */
#include "ui/core/StandaloneCUI.h"

#include "ui/core/UIControler.h"

namespace uicontroler {

StandaloneCUI::~StandaloneCUI()
{
    // getInstance() here could bring the stack back during shutdown.
    if (UIControler* controler = UIControler::existing())
        controler->removeStandaloneCUI(this);
}

bool StandaloneCUI::openUI()
{
    return UIControler::getInstance()->addStandaloneCUI(this);
}

void StandaloneCUI::hideUI(bool hide)
{
    for (engine::Node* node : getUINodes())
        node->setVisible(!hide);
}

} // namespace uicontroler
