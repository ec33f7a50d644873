// The rows of the mail box: one goods mail with its item, or one friendship mail with its sender.
#pragma once

#include "data/time/GlobalTime.h"
#include "ui/screen/View.h"

#include <optional>

class UIItemComEX;

/// The text of the time left: days above a day, hours above an hour, minutes above a minute; none for the last minute,
/// which keeps the text it had.
std::optional<std::string> remainingTimeText(long long remaining);

/// What both kinds of row have: a delete time that counts down, and a button that takes one touch a second.
class MailRow {
public:
    virtual ~MailRow() = default;

    /// Seconds left until the mail is deleted.
    long long getDeleteTime() const;
    void setDeleteTime(long long remaining);
    float getComHeight() const { return height_; }
    virtual engine::Node* node() = 0;

protected:
    /// Whether a release of the receive button counts: a second of game time must have passed since the last one.
    bool acceptTouch();
    virtual engine::Text* remainingText() = 0;

    long long deleteTime_ = 0;
    float height_ = 0;

private:
    GlobalTime lastTouch_{};
};

/// A goods mail, built in code.
class UIMailCom final : public engine::Widget, public MailRow {
public:
    enum class MailComType { Item = 0, SummonScroll = 1, HeroCard = 2 };
    using Touched = std::function<void(int mailIndex, int itemId, MailComType type)>;

    /// Added to the list.
    explicit UIMailCom(engine::Node* list);

    void setInfo(const std::string& message, const std::string& itemName, int itemId, int count, long long deleteTime);
    void setMailType(MailComType type);
    void setTouchComEvent(Touched touched, int mailIndex);
    engine::Size getComSize() const { return {kWidth, height_}; }
    /// Removes the row and its item icon.
    void deleteCom();
    engine::Node* node() override { return this; }

    static constexpr float kWidth = 570;
    static constexpr float kHeight = 180;

private:
    engine::Text* remainingText() override { return remaining_; }
    void setTitleMessage(const std::string& message);

    UIItemComEX* icon_;
    engine::Button* button_;
    engine::ImageView* background_;
    engine::ImageView* messageFrame_;
    engine::Text* itemName_;
    engine::Text* message_;
    engine::Text* count_;
    engine::Text* remaining_;
    engine::Text* buttonLabel_;
    int itemId_ = 0;
    int mailIndex_ = 0;
    MailComType type_ = MailComType::Item;
    Touched touched_;
};

/// A friendship mail, from its own layout.
class UIFriendMailCom final : public View, public MailRow {
public:
    using Touched = std::function<void(int mailIndex)>;

    /// Added to the list.
    explicit UIFriendMailCom(engine::Node* list);

    void setInfo(const std::string& firstText, const std::string& secondText, int count, long long deleteTime);
    void setTouchComEvent(Touched touched, int mailIndex);
    engine::Node* node() override { return this; }

private:
    engine::Text* remainingText() override { return text("Word_3"); }

    int mailIndex_ = 0;
    Touched touched_;
};
