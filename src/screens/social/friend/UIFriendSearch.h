// The search popup: the player's own id, a field for another's, and the suggested players with invite buttons.
#pragma once

#include "engine/widgets/EditBox.h"
#include "session/frames/FriendFrames.h"
#include "ui/screen/RowList.h"
#include "ui/screen/View.h"

#include <vector>

class UIFriendSearch final : public View, public engine::EditBoxDelegate {
public:
    struct Handlers {
        i64 ownId = 0;
        std::function<void()> close;
        std::function<void(i64 playerId)> search;
        std::function<void()> suggest;
        std::function<void(i64 playerId)> invite;
    };

    explicit UIFriendSearch(Handlers handlers);

    /// Points the guide at what its step needs; `complete` once every row is built.
    void setOnActive(bool complete);
    void cleanupVec();
    void addSuggester(const std::vector<FriendInfoType>& records);
    void addSuggesterOnTop(const FriendInfoType& record);
    void delSuggester(i64 playerId);
    const std::vector<FriendInfoType>& suggestionsShown() const { return shown_; }

    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;

private:
    void touchSearchBtn();
    void touchInvitetBtn(i64 playerId);

    Handlers handlers_;
    std::vector<FriendInfoType> shown_;
    RowList rows_;
    engine::EditBox* field_;
};
