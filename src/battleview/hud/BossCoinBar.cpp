/*
 * Sets three bars full, loads two pictures into the layout and shows the count it was given.
 */
#include "battleview/hud/BossCoinBar.h"

BossCoinBar::BossCoinBar(int npcId, int count) : View("GUI/BossBar/BossCoinBar.ExportJson"), npcId_(npcId)
{
    for (const char* bar : {"Bar_015_00_1", "Bar_015_01", "Bar_015_02"})
        find<engine::LoadingBar>(bar)->setPercent(100);
    loadPictures({"UI_036_002", "Frame_010"});
    setCountWord(count);
}
