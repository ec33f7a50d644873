// The view of the guild's exploration: two pages of team cards, built one a frame, whose progress moves every frame.
#pragma once

#include "session/frames/GuildRaidFrames.h"
#include "ui/screen/View.h"

#include <array>
#include <vector>

namespace engine {
class ScrollView;
}

class UIGuild_Explore final : public View {
public:
    enum class EGuildExplorePageIndex { None = -1, Teams = 0, Finished = 1 };

    struct Handlers {
        std::function<void(int slot)> createTeam;
        std::function<void(const GuildExploreData&)> joinTeam;
        std::function<void()> completed;
        std::function<void(const GuildExploreData&)> getReward;
        std::function<void()> info;
    };

    /// Card heights by state: free, exploring, finished.
    static int cardHeight(GuildExploreData::State state);
    /// The number a card shows: slot + 1, or slot - 99 for an extra slot.
    static int shownNumber(int slot);
    /// Whole days left to collect a finished team's reward.
    static int daysLeft(std::int64_t endTime, std::int64_t now);
    /// 0 to 100; a point without a time counts as done.
    static float progress(std::int64_t endTime, std::int64_t now, int minutes);

    UIGuild_Explore(i64 playerId, Handlers handlers);
    ~UIGuild_Explore() override;

    void startUpdate();
    void openPageByIndex(EGuildExplorePageIndex page);
    EGuildExplorePageIndex currentPage() const { return page_; }
    void clearVecByIndex(EGuildExplorePageIndex page);
    void addIcon(EGuildExplorePageIndex page, const std::vector<GuildExploreData>& records);
    /// 0 or 1 while that page still has cards to build, -1 when both are done.
    int isAddIconCompleted() const;
    int cardCount(EGuildExplorePageIndex page) const;
    engine::Widget* card(EGuildExplorePageIndex page, int index) const;

    void update(float dt) override;

private:
    struct Page {
        engine::Button* button = nullptr;
        engine::Text* caption = nullptr;
        engine::ScrollView* list = nullptr;
        std::vector<GuildExploreData> records;
        std::vector<Panel> cards;
        int built = 0;
    };

    Page& page(EGuildExplorePageIndex index) { return pages_[static_cast<std::size_t>(index)]; }
    const Page& page(EGuildExplorePageIndex index) const { return pages_[static_cast<std::size_t>(index)]; }
    void setIcon();
    void setData(EGuildExplorePageIndex page, int index);
    void deleteIcon(EGuildExplorePageIndex page, int index);
    void modifyIcon();
    void addLine();
    void touchHeadCom(engine::TouchPhase phase, const std::string& name);

    i64 playerId_;
    Handlers handlers_;
    std::array<Page, 2> pages_{};
    EGuildExplorePageIndex page_ = EGuildExplorePageIndex::Teams;
    engine::Button* info_ = nullptr;
    engine::Widget* marker_ = nullptr;
    Panel tip_;
    Panel header_;
    bool building_ = false;
};
