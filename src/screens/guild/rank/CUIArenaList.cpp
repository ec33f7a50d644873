/*
 * Keeps the caller's functions until makeView copies them into a view; createUI drops the old view
 * first, so the cells match the current arena count.
 */
#include "screens/guild/rank/CUIArenaList.h"

#include "screens/guild/rank/UIArenaList.h"

namespace uicontroler {

bool CUIArenaList::openUI(Sources sources)
{
    sources_ = std::move(sources);
    return Screen::openUI();
}

bool CUIArenaList::createUI()
{
    destroyUI();
    return showView();
}

engine::Node* CUIArenaList::makeView()
{
    return engine::make<UIArenaList>([this] { closeUI(); }, sources_);
}

void CUIArenaList::reloadUIData()
{
    if (view())
        view()->updateCom();
}

} // namespace uicontroler
