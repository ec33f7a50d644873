/*
 * Shows how an hourly reward adds up: the constructor sets the fixed captions and the exit button,
 * and setInfomation then fills in the base amount, the two bonus percentages and the total.
 */
#include "screens/guild/arena/UIPVPRewardDetail.h"

#include <fmt/format.h>

namespace {

enum class Word {
    Title = 44554,
    BaseCaption = 44555,
    PerHour = 44509,
    PackCaption = 44558,
    VipCaption = 44559,
    TotalCaption = 44560
};

/// The percent of a fraction, cut toward zero in single precision.
std::string percent(float fraction)
{
    return fmt::format("+{}%", static_cast<int>(fraction * 100.0f));
}

} // namespace

UIPVPRewardDetail::UIPVPRewardDetail(std::function<void()> exit) : View("GUI/UI_PVP/PVP_Info.ExportJson")
{
    blockTouches();
    loadPictures({"UI_000_049", "Frame_100", "Frame_101", "UI_000_070"});
    setCaptions({{"Word_1", Word::Title}, {"Word_8", Word::TotalCaption}, {"Word_2", Word::BaseCaption}});
    onTap(button("Button_038"), std::move(exit));
}

void UIPVPRewardDetail::setInfomation(std::uint32_t base, float pack, float vip)
{
    setText("Word_5", percent(pack));
    setText("Word_7", percent(vip));
    setWord("Word_4", Word::PackCaption);
    setWord("Word_6", Word::VipCaption);
    const std::string perHour = ToWordString(Word::PerHour);
    setText("Word_3", to_string(base) + perHour);
    // The two bonuses are added together, not compounded: a base of 100 with 0.5 and 0.25 gives
    // 175. The cast below drops any fraction of the total.
    const float total = static_cast<float>(base) * (pack + 1.0f + vip);
    setText("Word_9", to_string(static_cast<std::int64_t>(total)) + perHour);
}
