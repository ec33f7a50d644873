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

void CUIAlmostTrue::reloadUIData()
{
    if (!view())
        return;
    view()->setPage1Com(getChapterCnt());
    // The stack opens a kept book through here too, and every opening lets the guide's book lesson go on. The page
    // stays as it was left: a chapter's text that the back key closed is there again.
    view()->setOnActive();
}

} // namespace uicontroler
