// The view of the friendly-buff popup, and its rows.
#pragma once

#include "data/hero/LineupBuffs.h"
#include "ui/screen/View.h"

class UIHeadComEX;
struct Friendship;

using EBuffState = BuffMemberInfo::State;

/// One buff: its name, what it gives, and its members' heads.
class UIBuffInfoCom final : public View {
public:
    /// An unknown buff gives an empty row.
    static UIBuffInfoCom* create(int friendlyId);
    explicit UIBuffInfoCom(const Friendship* friendship);

    /// Members count from 1.
    void setMenberState(int number, EBuffState state);

private:
    struct Member {
        UIHeadComEX* head;
        engine::Widget* highlight;
    };

    void addMember(int heroId, int step);

    std::vector<Member> members_;
};

class UIBuffInfo final : public View {
public:
    enum class EPageState { Progress = 0, WithHeader = 1, Catalogue = 2 };

    explicit UIBuffInfo(const std::function<void()>& exit);

    void setPageState(EPageState state);
    void setBuffInfo(std::vector<BuffMemberInfo> buffs);

private:
    void createInfoComTimer();
    void append(engine::Node* row);

    engine::ScrollView* list_ = find<engine::ScrollView>("ScrollView");
    EPageState state_ = EPageState::Progress;
    std::vector<BuffMemberInfo> buffs_;
    std::size_t nextRow_ = 0;
    float filledHeight_ = 0;
};
