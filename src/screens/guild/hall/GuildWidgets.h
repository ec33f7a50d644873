// The rows and banners of the guild pages: a hall entry, a member, an applicant, and the guild's banner.
#pragma once

#include "data/player/GuildRecords.h"
#include "ui/screen/View.h"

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

/// A list of conditions that hangs `drop` points below the lower edge of the panel's frame `frame`, its label showing
/// the row `selected`; it is named "List_" and the frame's name.
CustomDropDownListBox::DropDownList* addConditionList(const Panel& panel, const std::string& frame,
                                                      const std::vector<std::string>& rows, engine::Size rowSize,
                                                      int selected, int z, float drop);

/// Puts a scroll view whose entries lay themselves out in place of the layout's one, with its size, place and
/// direction.
UITypesettingScrollView* replaceWithTypesetting(const Panel& panel, Panel::Part scrollView);
