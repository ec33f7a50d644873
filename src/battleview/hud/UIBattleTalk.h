// One line of dialogue in the opening battle: a dimmed screen, the speaker's portrait and name, and the text.
#pragma once

#include "ui/screen/View.h"
#include "ui/text/StoryCast.h"

namespace TABLES {
struct TBattleTalkType;
}

class UIBattleTalk final : public View {
public:
    /// Null, and logged, when a record that the line needs is missing.
    static UIBattleTalk* createWithParam(int talkId, std::string playerName, std::uint8_t playerSex,
                                         std::function<void()> close);

    bool readTable(int talkId);
    void setCloseEvent(std::function<void()> close) { onTap(backdrop_, std::move(close)); }

private:
    using Talk = TABLES::TBattleTalkType;

    UIBattleTalk(std::string playerName, bool male);

    std::optional<std::string> lineOf(const Talk& talk) const;
    void showPortrait(const Talk& talk);
    void showLine(const Talk& talk, const std::string& line);

    std::string playerName_;
    StoryCast cast_;
    engine::Widget* backdrop_;
    engine::Node* richLine_ = engine::make<engine::Node>();
};
