// What a message says, the system's own messages, the rows of the window, their numbering and their text links.
#include "screens/social/chat/CUIChat.h"

#include "data/player/Player.h"
#include "data/rules/CommonValue.h"
#include "data/tables/Tables.h"
#include "screens/shop/market/CUIMarket.h"
#include "screens/social/chat/ChatWords.h"
#include "screens/social/friend/CUIFriend.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/ChatRequests.h"
#include "session/requests/CrusadeRequests.h"
#include "ui/dialogs/CUIMessageBox.h"
#include "ui/screen/Toast.h"

#include <fmt/format.h>

namespace uicontroler {
namespace {

// Composes what a message says, adds it to its page as a row, and answers taps on its links.
// rowTask sends each kind to the function that draws it, and links are saved just before the row
// is added, so that both share one water number. The view returns the rows used, and
// increaseWaterNo counts them and drops links and eggs that have fallen too far behind.
// onTouchLink later finds a link by its id on the current page. Player names and guild texts enter
// a composed word last, through a placeholder.
constexpr int kFarWarEnergyCost = 22;
// Only the low 16 bits of Param1 name the sector: 0x00020005 leads to record 5.
constexpr int kTurntableIdMask = 0xFFFF;

// The guild notices whose second number is a word, and the one where it is a number.
constexpr int kGuildNoticeWithWord1 = 54398;
// For these the second number is itself the id of a word and goes through ToWordString. Without
// that the notice would show the bare id.
constexpr int kGuildNoticeWithWord2 = 60986;
constexpr int kGuildNoticeWithNumber = 54296;

// The crystal-spending tiers from the top, each with the record that holds its rate.
constexpr std::pair<int, int> kConsumGemTiers[] = {{2015, 2026}, {2014, 2024}, {2013, 2022},
                                                   {2012, 2020}, {2011, 2018}, {2010, 2016}};

/// Stands for a player's own text while a word is composed, so that markers in that text stay as they are.
constexpr std::string_view kPlayerText = "\x01";

std::string withPlayerText(std::string composed, std::string_view text)
{
    // The search goes on behind the inserted text. A placeholder character inside a player's text
    // is therefore not replaced again, and the loop ends even when the text contains one. "\x01
    // won" with "AB" becomes "AB won".
    for (std::size_t at = composed.find(kPlayerText); at != std::string::npos;
         at = composed.find(kPlayerText, at + text.size()))
        composed.replace(at, kPlayerText.size(), text);
    return composed;
}

std::string timeText(std::uint32_t seconds)
{
    const GlobalTime time = ConvertTimeTToGlobalTime(seconds);
    return fmt::format("{:02}:{:02}", time.hour, time.minute);
}

bool inBattleStage()
{
    const GameConst::GameStage stage = GameLogic::Instance().GetGameStage();
    // Relies on the order of the enumeration: every stage from ArenaBattle to RaidBattle counts as
    // a battle, including any value placed between them.
    return stage >= GameConst::GameStage::ArenaBattle && stage <= GameConst::GameStage::RaidBattle;
}

int rateOf(int rateRecord)
{
    const auto* record = TABLES::Event::find(rateRecord);
    // A missing record counts as a rate of 0, which also makes the bonus 0.
    return record ? static_cast<int>(record->value) : 0;
}

} // namespace

// ---- Texts by kind

void CUIChat::composeText(Record& record) const
{
    // Copied out first, because the content is replaced as a whole at the end and the numbers
    // would be gone by then.
    const ChatContentParams params = record.content.params();
    // The first number is the id of the word to compose. The kinds handled below read it, and the
    // others leave the function with their content untouched.
    const int word = params.ContentParamsNum[0];
    const std::string name = record.TalkerName.str();
    std::string text = record.content.ContentText.str();
    switch (record.ChatType) {
    case EChatType::StageNotice: {
        // The second number is the stage set; its first battle names the stage.
        text.clear();
        const auto* stages = TABLES::StageDifficultyLayout::find(params.ContentParamsNum[1]);
        // When either record is missing the text stays empty, so the raw content is never shown in
        // its place.
        if (const auto* battle = stages ? TABLES::BattleData::find(stages->steps.front().battle) : nullptr)
            text = withPlayerText(composeUIWord(word, kPlayerText, ToWordString(battle->nameWord)), name);
        break;
    }
    case EChatType::CrusadeHelp: text = withPlayerText(composeUIWord(word, kPlayerText), name); break;
    case EChatType::WheelWin: {
        text.clear();
        const auto* sector = TABLES::TurntableHero::find(static_cast<int>(record.Param1 & kTurntableIdMask));
        const auto* item = sector ? TABLES::Item::find(sector->prize.item) : nullptr;
        // A hero card names its hero. Any other item shows an amount, its value times the count of
        // the prize: a value of 50 with a count of 3 shows 150.
        if (item && item->kind == TABLES::ItemKind::HeroCard) {
            if (const auto* hero = TABLES::Hero::find(item->value))
                text = withPlayerText(composeUIWord(word, kPlayerText, ToWordString(hero->nameWord)), name);
        } else if (item) {
            text = withPlayerText(composeUIWord(word, kPlayerText, item->value * sector->prize.count), name);
        }
        // Set last, since the winner's name was needed for the text above.
        record.TalkerName = ToWordString(ChatWord::SystemName);
        break;
    }
    case EChatType::GuildNotice: {
        // The guild speaks in the system's name, whatever the notice.
        record.TalkerName = ToWordString(ChatWord::SystemName);
        const std::string guildText = params.ContentParamsStr[0].str();
        if (word == kGuildNoticeWithWord1 || word == kGuildNoticeWithWord2)
            text =
                withPlayerText(composeUIWord(word, kPlayerText, ToWordString(params.ContentParamsNum[1])), guildText);
        else if (word == kGuildNoticeWithNumber)
            text = withPlayerText(composeUIWord(word, kPlayerText, params.ContentParamsNum[1]), guildText);
        else
            return; // its text as it came
        break;
    }
    default: return;
    }
    // A fresh content, so nothing of the numbers is left beside the new text. Composing the same
    // record a second time would no longer find its word id.
    ChatContentUnion content;
    content.ContentText = text;
    record.content = content;
}

// ---- The system's own messages

void CUIChat::createSystemMessage(EChatSystemMessageType type, std::vector<int> numbers)
{
    // Takes the way of a received message through receiveMessage, so the system's rows get no path
    // of their own. The sender id 0 marks the system.
    Record record;
    record.ChatType = EChatType::System;
    record.SenderID = 0;
    record.MessageTime = static_cast<std::uint32_t>(GetLocalGameTimeT());
    record.TalkerName = ToWordString(ChatWord::SystemName);
    bool toTicker = true;
    std::string text;
    switch (type) {
    case EChatSystemMessageType::ChannelEntered: text = composeUIWord(ChatWord::ChannelEntered, channel_); break;
    case EChatSystemMessageType::ChatOffline: text = ToWordString(ChatWord::ChatOffline); break;
    case EChatSystemMessageType::ConsumGemEvent:
        // The word has five places. With fewer numbers no message is made, which also keeps the
        // reads below inside the vector.
        if (numbers.size() < 5)
            return;
        text = composeUIWord(ChatWord::ConsumGemProgress, numbers[0], numbers[1], numbers[2], numbers[3], numbers[4]);
        toTicker = false;
        break;
    default: return;
    }
    record.content.ContentText = text;
    receiveMessage(record, toTicker);
}

// Finds the tier that the spent crystals have reached and reports five figures: spent, rate,
// bonus, what is missing to the next tier, and the next tier's rate.
void CUIChat::createChatDay8ConsumGemEventMessage(int)
{
    const int spent = GameObjs::player().activityData().day7CostCrystals;
    // A tier's value is its lower bound and its amount the upper one, both inclusive. They are
    // compared as unsigned numbers, like the spent sum.
    const auto lower = [](const TABLES::Event::Record* tier) { return static_cast<std::uint32_t>(tier->value); };
    const auto upper = [](const TABLES::Event::Record* tier) { return static_cast<std::uint32_t>(tier->amount); };
    const auto spentUnsigned = static_cast<std::uint32_t>(spent);
    int rate = 0, remaining = 0, nextRate = 0;
    const auto* top = TABLES::Event::find(kConsumGemTiers[0].first);
    // The top tier has no upper bound and nothing above it, so remaining and nextRate stay 0.
    if (top && spentUnsigned >= lower(top)) {
        rate = rateOf(kConsumGemTiers[0].second);
    } else {
        // Starts at 1 because the loop reads the tier above as i - 1. With tier 2013 the rate
        // comes from record 2022, the missing crystals from tier 2014 and the next rate from
        // record 2024. When no tier fits, everything but the spent sum stays 0.
        for (std::size_t i = 1; i < std::size(kConsumGemTiers); ++i) {
            const auto* tier = TABLES::Event::find(kConsumGemTiers[i].first);
            if (!tier || spentUnsigned < lower(tier) || spentUnsigned > upper(tier))
                continue;
            rate = rateOf(kConsumGemTiers[i].second);
            if (const auto* above = TABLES::Event::find(kConsumGemTiers[i - 1].first))
                remaining = static_cast<int>(lower(above)) - spent;
            nextRate = rateOf(kConsumGemTiers[i - 1].second); // the rate's own record, with or without its tier's
            break;
        }
    }
    // A 32-bit product, rounded in single precision and then cut toward zero.
    const auto product = static_cast<std::int32_t>(static_cast<std::uint32_t>(rate) * spentUnsigned);
    // The rate is a percentage, and adding 0.5 before the cut rounds a positive bonus to the
    // nearest whole number. A rate of 15 on 1010 crystals gives 15150, then 151.5 + 0.5, so 152.
    const int bonus = static_cast<int>(static_cast<float>(product) / 100.0f + 0.5f);
    createSystemMessage(EChatSystemMessageType::ConsumGemEvent, {spent, rate, bonus, remaining, nextRate});
}

// ---- Rows

void CUIChat::rowTask(int page, const Record& record)
{
    if (!view() || page < 0 || page > 2)
        return;
    UIChat::EUIChatColorType colour = UIChat::EUIChatColorType::White;
    switch (record.ChatType) {
    case EChatType::WheelWin:
    // These kinds and the eggs go to page 0 and guild notices to page 1, whatever page was asked
    // for. The functions called also count their own rows, so the count below must not run for
    // them.
    case EChatType::System: return addSystemMessage(record);
    case EChatType::Egg: return addEgg(record);
    case EChatType::GuildNotice: return addGuildSystemMessage(record);
    case EChatType::StageNotice: colour = UIChat::EUIChatColorType::Blue; break;
    case EChatType::CrusadeHelp: colour = UIChat::EUIChatColorType::Red; break;
    default: break;
    }
    const std::string name = record.TalkerName.str();
    UIChat::Sender sender{
        .isMe = record.SenderID == GameObjs::player().GetGID(),
        .name = name,
        .idText = ToWordString(ChatWord::IdPrefix) + std::to_string(record.SenderID),
        .headIcon = record.SenderHeadIcon,
        .headFrame = record.SenderHeadFrame,
    };
    // The player's own name gets no link; nameLink is left as it is.
    if (!sender.isMe)
        sender.nameLink = saveLink(page, EUIChatTextLinkType::Player, record.SenderID, name);
    // A second link on the text itself, only for the two kinds that lead somewhere. Both links are
    // saved before the row is added and so carry its number.
    int contentLink = 0;
    if (record.ChatType == EChatType::StageNotice)
        contentLink = saveLink(page, EUIChatTextLinkType::Friend, record.SenderID, name);
    else if (record.ChatType == EChatType::CrusadeHelp)
        contentLink = saveLink(page, EUIChatTextLinkType::CrusadeHelp, record.SenderID, name);
    const std::string time = timeText(record.MessageTime);
    const int rows =
        record.isSticker
            ? view()->addStickerMessage(page, colour, sender, record.content.params().ContentParamsNum[0], time)
            : view()->addMessage(page, colour, sender, record.content.ContentText.view(), contentLink, time);
    // Last, because the view first has to say how many rows the message took.
    increaseWaterNo(page, rows);
}

void CUIChat::addSystemMessage(const Record& record)
{
    // rowTask has already sorted the kinds, but the function is public and can be called with any
    // record.
    if (!view() || (record.ChatType != EChatType::WheelWin && record.ChatType != EChatType::System))
        return;
    increaseNormalChannelCountWaterNo(
        view()->addSystemMessage(0, UIChat::EUIChatColorType::Yellow, record.TalkerName.view(),
                                 record.content.ContentText.view(), timeText(record.MessageTime)));
}

void CUIChat::addGuildSystemMessage(const Record& record)
{
    if (!view() || record.ChatType != EChatType::GuildNotice)
        return;
    increaseGuildChannelCountWaterNo(
        view()->addSystemMessage(1, UIChat::EUIChatColorType::Yellow, record.TalkerName.view(),
                                 record.content.ContentText.view(), timeText(record.MessageTime)));
}

// ---- Links and water numbers

int CUIChat::saveLink(int page, EUIChatTextLinkType type, std::int64_t targetId, const std::string& name)
{
    // 0 is the id for "no link", so a page without links gives a text that cannot be tapped.
    if (page < 0 || page > 2)
        return 0;
    const int id = nextLinkId_[page];
    // Added at the front, which keeps the oldest link at the back for increaseWaterNo. After a
    // wrap of the ids the search in onTouchLink would also meet the newest one first.
    links_[page].push_front({id, type, waterNo_[page], targetId, name});
    nextLinkId_[page] = id >= kWaterWrap ? 1 : id + 1;
    return id;
}

int CUIChat::saveNormalChannelTextLinkData(EUIChatTextLinkType type, std::int64_t targetId, const std::string& name)
{
    return saveLink(0, type, targetId, name);
}

int CUIChat::saveGuildChannelTextLinkData(EUIChatTextLinkType type, std::int64_t targetId, const std::string& name)
{
    return saveLink(1, type, targetId, name);
}

int CUIChat::saveWhisperChannelTextLinkData(EUIChatTextLinkType type, std::int64_t targetId, const std::string& name)
{
    return saveLink(2, type, targetId, name);
}

// How many rows waterNo lies behind the page's current number, across the wrap. With current 5 and
// waterNo 99,999,990 it is 5 - 99,999,990 + 99,999,999 = 14. An equal number counts as a whole
// turn, not as 0.
int CUIChat::distance(int page, int waterNo) const
{
    const int current = waterNo_[page];
    return current - waterNo + (waterNo >= current ? kWaterWrap : 0);
}

void CUIChat::increaseWaterNo(int page, int rows)
{
    if (page < 0 || page > 2)
        return;
    // Past the highest number the count goes on from 1: 99,999,998 plus 3 rows gives 100,000,001
    // and becomes 2. Since one subtraction is enough, rows must stay below a whole turn.
    waterNo_[page] += rows;
    if (waterNo_[page] > kWaterWrap)
        waterNo_[page] -= kWaterWrap;
    if (page == 0) {
        // Eggs live on the normal page only. At most one is dropped for each new row, and the
        // first egg that has no row or is still near ends the loop.
        for (int i = 0; i < rows && !eggs_.empty(); ++i) {
            const EggEntry& oldest = eggs_.front();
            if (oldest.waterNo == -1 || distance(0, oldest.waterNo) <= kLinkReach)
                break;
            eggs_.pop_front();
        }
    }
    auto& links = links_[page];
    // The links are ordered by age, so the loop can stop at the first one within reach. It also
    // runs when eggs were dropped, as each list is trimmed on its own.
    while (!links.empty() && distance(page, links.back().waterNo) > kLinkReach)
        links.pop_back();
}

void CUIChat::increaseNormalChannelCountWaterNo(int rows)
{
    increaseWaterNo(0, rows);
}

void CUIChat::increaseGuildChannelCountWaterNo(int rows)
{
    increaseWaterNo(1, rows);
}

void CUIChat::increaseWhisperChannelCountWaterNo(int rows)
{
    increaseWaterNo(2, rows);
}

void CUIChat::onTouchLink(int linkId)
{
    const int page = currentPage();
    // The test of the page guards the index below, because the other pages have no list of links.
    if (page > 2 || linkId == 0)
        return;
    const auto found = std::ranges::find(links_[page], linkId, &TextLinkData::linkId);
    if (found == links_[page].end())
        return;
    // A copy, since the calls below may change the list and leave the iterator without its
    // element.
    const TextLinkData link = *found;
    Player& player = GameObjs::player();
    switch (link.type) {
    case EUIChatTextLinkType::Player: RequestPlayerData(link.targetId); break;
    case EUIChatTextLinkType::Friend:
        // A tap on the player's own notice does nothing.
        if (link.targetId == player.GetGID())
            return;
        // Someone who is not a friend gets the ordinary card even during a battle. Only a friend
        // leads to the battle page, which is refused while a battle runs.
        if (!player.checkIsFriend(link.targetId))
            RequestPlayerData(link.targetId);
        else if (inBattleStage())
            showToast(ChatWord::NotInBattle);
        else {
            CUIFriend::getInstance()->openUI();
            CUIFriend::getInstance()->setFrame(CUIFriend::BattlePage);
            closeUI();
        }
        break;
    case EUIChatTextLinkType::CrusadeHelp: {
        if (inBattleStage())
            return showToast(ChatWord::NotInBattle);
        // Tested after the battle check, so a tap that was refused with a toast does not reach
        // this time limit.
        if (!checkOverLastTime(lastShowTime_, 1))
            return;
        // The constant is the id of a table record; the cost itself is read here and shown in both
        // dialogs.
        const int energy = GetCommonValueValueByTableID(kFarWarEnergyCost);
        switch (player.checkFarWarWhantAddOutHelp(link.targetId)) {
        case FarWarLendResult::Ok:
            // Stored before the dialog opens, because its answer brings back only yes or no.
            crusadeHelpTarget_ = link.targetId;
            cuimessage::CUIMessageBox::getInstance()->show(
                withPlayerText(composeUIWord(ChatWord::FarWarAskHelp, kPlayerText, energy), link.name), [](bool yes) {
                    if (CUIChat* chat = CUIChat::existing())
                        chat->onClickSendFarWarHelpEvent(yes);
                });
            break;
        case FarWarLendResult::PowerShort:
            cuimessage::CUIMessageBox::getInstance()->show(
                withPlayerText(composeUIWord(ChatWord::FarWarNoEnergy, kPlayerText, energy), link.name), [](bool yes) {
                    if (CUIChat* chat = CUIChat::existing())
                        chat->onClickBuyEnergyEvent(yes);
                });
            break;
        case FarWarLendResult::NoHelpHero: showToast(ChatWord::FarWarAlreadyHelps); break;
        default: break;
        }
        break;
    }
    default: break;
    }
}

void CUIChat::onClickSendFarWarHelpEvent(bool yes)
{
    if (yes)
        SEND_COMMAND(RequestFarWarWantAddHelp, crusadeHelpTarget_);
}

// Leads to the crystal page of the market and buys nothing itself. The request for help is not
// sent afterwards, so the link has to be tapped again.
void CUIChat::onClickBuyEnergyEvent(bool yes)
{
    if (!yes)
        return;
    CUIMarket::getInstance()->openUI(UIMarketPage::Crystal);
    closeUI();
}

} // namespace uicontroler
