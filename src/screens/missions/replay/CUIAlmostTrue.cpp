#include "screens/missions/replay/CUIAlmostTrue.h"

#include "data/tables/Tables.h"
#include "screens/missions/replay/UIAlmostTrue.h"

namespace uicontroler {

int CUIAlmostTrue::getChapterCnt()
{
    int count = 0;
    while (TABLES::AMT::find(count + 1))
        ++count;
    return count;
}

engine::Node* CUIAlmostTrue::makeView()
{
    return engine::make<UIAlmostTrue>([this] { touchCloseBtnEvent(); });
}

bool CUIAlmostTrue::createUI()
{
    if (!showView())
        return false;
    view()->setPage1Com(getChapterCnt());
    view()->setType(almosttrue::kChapterList);
    view()->setOnActive();
    return true;
}

void CUIAlmostTrue::reloadUIData()
{
    if (view())
        view()->setPage1Com(getChapterCnt());
}

} // namespace uicontroler
