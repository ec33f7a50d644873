/*
 * Turns an exp total into a VIP level by walking the level table from 0, and lays the benefits of
 * a level into a scroll area that grows with its text. No state is kept here between calls, but
 * layBenefits leaves its text node in the area and fills it again next time.
 */
#include "screens/shop/vip/VipLevels.h"

#include "data/tables/Tables.h"
#include "data/text/Words.h"
#include "engine/base/Log.h"
#include "engine/widgets/Widgets.h"
#include "ui/nodes/CommonUtility.h"
#include "ui/text/TextManager.h"

namespace vip {
namespace {

constexpr int kFirstBenefitWord = 699; // level L's benefits are word L × 2 + 699
constexpr float kTextMargin = 48;

} // namespace

std::optional<int> levelOf(std::int64_t exp)
{
    for (int level = 0;; ++level) {
        const auto* record = TABLES::VIP::find(level);
        if (!record) {
            engine::log("Data Error: vip id({}) is wrong!", level);
            return std::nullopt;
        }
        // With thresholds of 10, 50 and 100, an exp of 10 gives level 1, since a threshold must be
        // above the exp to hold it.
        if (record->expToLeave > exp || level >= kTopLevel)
            return level;
    }
}

std::string fillNumber(std::string format, int number)
{
    if (const auto at = format.find("%d"); at != std::string::npos)
        format.replace(at, 2, std::to_string(number));
    return format;
}

float progressPercent(std::int64_t exp, std::int64_t threshold)
{
    if (threshold == 0)
        return 0;
    // Multiplied first because the division drops fractions: 50 of 300 gives 5000 / 300 = 16,
    // where dividing first would give 0.
    return static_cast<float>(std::min<std::int64_t>(exp * 100 / threshold, 100));
}

void layBenefits(engine::Node* area, int level, engine::Vec2 titleAt, engine::Vec2 textAt, float width)
{
    auto* scroll = dynamic_cast<engine::ScrollView*>(area);
    auto* title = dynamic_cast<engine::Text*>(CommonUtility::GetChildByPath(area, "Word_1"));
    auto* marker = dynamic_cast<engine::Text*>(CommonUtility::GetChildByPath(area, "Word_2"));
    if (!scroll || !title || !marker)
        return;
    const engine::Size size = scroll->getContentSize();
    // Undoes the enlargement that a longer text may have left from an earlier call.
    scroll->setInnerContainerSize(size);
    title->setPosition(titleAt);
    title->setText(fmt::format("VIP{}", level));
    marker->setVisible(false);

    engine::Node* text = CommonUtility::GetChildByPath(area, "Benefits");
    if (!text) {
        text = engine::make<engine::Node>();
        text->setName("Benefits");
        scroll->addChild(text, 2, 0);
    }
    text->removeAllChildren();
    text->setPosition(textAt);
    // Level 1 reads word 701. The hidden marker supplies the colour, size and font.
    TextManager::setTextByRule1(text, ToWordString(level * 2 + kFirstBenefitWord), width, marker->getColor(),
                                marker->getFontSize(), marker->getFontName());
    const float height = text->getContentSize().height;
    // With a view 300 high and a text of 400, title and text move up by 148 and the inner area
    // becomes 448 high.
    if (height + kTextMargin > size.height) {
        const float rise = height + kTextMargin - size.height;
        title->setPosition({titleAt.x, titleAt.y + rise});
        text->setPosition({textAt.x, textAt.y + rise});
        scroll->setInnerContainerSize({size.width, height + kTextMargin});
    }
    scroll->jumpToTop();
}

} // namespace vip
