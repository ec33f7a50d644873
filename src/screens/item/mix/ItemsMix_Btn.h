// The trail of items from the one that the player wants down to the material in hand.
#pragma once

#include "ui/screen/View.h"

class UIItemCom;

/// A screen that keeps such a trail.
class ItemMixBtnProtocol {
public:
    const std::vector<int>& getHintItemsIDs() const { return chain_; }
    /// -1 for an empty trail.
    int getTopHintItemID() const { return chain_.empty() ? -1 : chain_.back(); }
    void setHintItemsIDs(std::vector<int> chain) { chain_ = std::move(chain); }

protected:
    ~ItemMixBtnProtocol() = default;

    /// The trail as far as its last entry of this item.
    std::vector<int> chainUpTo(int itemId) const
    {
        return {chain_.begin(), std::find(chain_.rbegin(), chain_.rend(), itemId).base()};
    }

    std::vector<int> chain_;
};

/// Shows the first five entries.
class ItemsMix_Btn final : public View {
public:
    static constexpr int kTag = 31;

    ItemsMix_Btn(const ItemMixBtnProtocol& owner, const std::function<void(int itemId)>& tapped);

    void updateCom();
    /// Fades the last entry in.
    void playAnimaion();

private:
    const ItemMixBtnProtocol& owner_;
    std::array<UIItemCom*, 5> cells_{};
};

/// From nothing, over a fifth of a second.
void fadeInRecipePart(engine::Node* node);
