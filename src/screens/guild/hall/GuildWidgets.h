// The rows and banners of the guild pages: a hall entry, a member, an applicant, and the guild's banner.
#pragma once

#include "data/player/GuildRecords.h"
#include "ui/screen/View.h"

#include <array>

class UIGuildMark;
class UIHeadComEX;

/// One activity of the guild hall; a locked one shows its lock and has no way in.
class UIGuild_MainCom final : public View {
public:
    UIGuild_MainCom();

    void setName(std::string_view name);
    void setPicture(std::string_view picture);
    void setLock(bool locked);
    void setAction(std::function<void()> action) { action_ = std::move(action); }

private:
    void onGoNextEvent();

    std::function<void()> action_;
};

/// A member of the guild: head, name, level, contribution and class badge.
class UIGuild_MemberCom final : public View {
public:
    UIGuild_MemberCom();

    void setName(std::string_view name);
    void setLevel(int level);
    void setContribution(int contribution);
    void setHead(int head, int step, int framePicture);
    void setMemberType(eGUILD_CLASS_TYPE memberClass);
    void setPlayerId(i64 playerId) { playerId_ = playerId; }
    i64 playerId() const { return playerId_; }

private:
    UIHeadComEX* head_;
    i64 playerId_ = 0;
};

/// A player who asked to join, with the buttons that let them in or turn them away.
class UIGuild_SelectMemberCom final : public View {
public:
    using Answer = std::function<void(i64 playerId, bool accept)>;

    UIGuild_SelectMemberCom();

    void setName(std::string_view name);
    void setLevel(int level);
    void setHead(int head, int step, int framePicture);
    void setPlayerId(i64 playerId) { playerId_ = playerId; }
    i64 playerId() const { return playerId_; }
    void setAnswer(Answer answer) { answer_ = std::move(answer); }

private:
    void onConfirmButtonEvent() const { answer(true); }
    void onRefuseButtonEvent() const { answer(false); }
    void answer(bool accept) const;

    UIHeadComEX* head_;
    i64 playerId_ = 0;
    Answer answer_;
};

/// The guild's name, level and emblem over its pages.
class UIGuild_BannerCom final : public View {
public:
    UIGuild_BannerCom();

    void setName(std::string_view name);
    void setLevel(int level);
    void setHouseScore(int score);
    /// The frame last, so that the background follows it.
    void setFlag(int background, int frame, int symbol);

private:
    UIGuildMark* mark_;
    std::function<void()> pressed_; // of the hidden button, which nothing sets
};

class UITypesettingScrollView;

namespace CustomDropDownListBox {
class DropDownList;
}

/// The five lists that choose what a guild asks of those who join: the hours from and to, the level, the activity and
/// the way in. Each hangs `drop` points below the lower edge of its frame and is named "List_" and the frame's name.
/// A search offers "Any" first in the last three, which asks nothing; a guild's own conditions name one each.
class GuildConditionLists {
public:
    enum class Offers { Any, OnlyConditions };

    GuildConditionLists(const Panel& panel, const std::array<const char*, 5>& frames, Offers offers, float drop);

    GuildConditions chosen() const;
    /// Whether the lists take touches: a list stays open over the next page otherwise.
    void switchListener(bool on) const;

private:
    std::array<CustomDropDownListBox::DropDownList*, 5> lists_{};
    int firstCondition_ = 0; // the value of each list's first row but the hours'
};

/// Puts a scroll view whose entries lay themselves out in place of the layout's one, with its size, place and
/// direction.
UITypesettingScrollView* replaceWithTypesetting(const Panel& panel, Panel::Part scrollView);
