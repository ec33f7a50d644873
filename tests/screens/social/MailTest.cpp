/*
 * Feeds server replies straight to their handlers and checks what the mail model, the mail screen
 * and the player's bag make of them. Most tests deliver pages with receive(), open the box or the
 * screen, and then answer takes with answerTake(). Results are read back from shared instances:
 * holds() asks the model, held() counts items in the bag, and mail() tells the hint and the state
 * of a claim-all run. The tests that open the screen also tap buttons and wait between steps, so
 * that rows and masks have time to follow the model.
 */
#include "data/player/Player.h"
#include "data/time/GameTime.h"
#include "engine/base/Clock.h"
#include "replies/Replies.h"
#include "screens/social/community/CUICommunity.h"
#include "screens/social/mail/CUIMail.h"
#include "screens/social/mail/UIMailCom.h"
#include "screens/social/notice/UINotice.h"
#include "session/GameLogic.h"
#include "tests/ui/PackedUi.h"
#include "ui/dialogs/CUITeamLvUp.h"

using uicontroler::CUIMail;
using Result = eTEST_ADD_ITEM_RESULT;

namespace {

// These ids get their table rows from the fixture. All three share one name word, so the item kind
// is what sets the hero card apart from the others.
constexpr int kPlain = 1901, kOther = 1902, kHeroCard = 1903;
constexpr u16 kGiftWord = 565;

class Mail : public PackedUi {
protected:
    // A fixed noon, so that no mail runs out and no countdown ticks on while a test runs.
    Mail()
    {
        // The engine clock counts in milliseconds while the converted time is in seconds, hence
        // the factor.
        engine::clock::set(ConvertGlobalTimeToTimeT(GlobalTime::of(25, 6, 11, 12)) * 1000);
        for (const auto& [itemId, kind] : {std::pair{kPlain, TABLES::ItemKind::Sundry},
                                           {kOther, TABLES::ItemKind::Sundry},
                                           {kHeroCard, TABLES::ItemKind::HeroCard}})
            tables.item(itemId, kind).nameWord = kGiftWord;
    }

    // The clock is global to the process, so a pinned noon would otherwise outlast this test and
    // reach the next one.
    ~Mail() override { engine::clock::followSystem(); }

    static MailInfoMgr& mails() { return GameObjs::GetPlayerInfoMgr().mail(); }
    static CUIMail& mail() { return *CUIMail::getInstance(); }
    static int held(int itemId) { return GameObjs::player().GetItemCount(itemId); }

    /// One page of the list, the final one, with these mails of one box.
    static void receive(eMAILSEND_TYPE box, std::initializer_list<std::pair<i64, int>> mailsAndItems, u8 isNew = 1)
    {
        // Entries beyond the given mails keep their defaults. The list is copied without a bounds
        // check, so it must fit into page.mails.
        GetMailInfoReply page;
        page.head.flag = 1;
        std::size_t i = 0;
        for (const auto& [mailId, itemId] : mailsAndItems)
            page.mails[i++] = {.mailId = mailId,
                               .boxKind = static_cast<int32_t>(box),
                               .isNew = isNew,
                               .itemId = static_cast<u16>(itemId),
                               .count = 2,
                               .expiry = static_cast<i32>(GetLocalGameTimeT() + 3600),
                               .textWord = kGiftWord};
        // Each mail carries two of its item, so a successful take shows as 2 in held() and two
        // takes of the same item show as 4.
        RespGetMailInfo(page);
    }
    // mailIndex is the id that receive() gave the mail, not its position in the list.
    static void answerTake(eMAILSEND_TYPE box, int mailIndex, Result result)
    {
        MailNoticeReply reply{.kind = MailNoticeReply::Kind::AttachmentTaken,
                              .result = static_cast<int32_t>(result),
                              .box = box,
                              .mailIndex = mailIndex};
        reply.head.flag = 1;
        RespMailNotice(reply);
    }
    // The caller doesn't say which box the mail is in, so both are searched. The details that the
    // lookups fill in are dropped, since presence is all that counts here.
    static bool holds(int mailIndex)
    {
        MailItemInfo goods;
        MailFriendShipInfo friendShip;
        return mails().GetMailInfoByMailIndex(mailIndex, goods) ||
               mails().GetFriendShipInfoByMailIndex(mailIndex, friendShip);
    }
};

} // namespace

TEST_F(Mail, CountsDownInDaysHoursAndMinutesAndKeepsItsTextInTheLastMinute)
{
    // A unit is used only when more than one whole unit of it remains: 86401 s gives "1 d", but
    // exactly 86400 s is still "24 h". In the same way 3600 s reads "60 min", and at 60 s there is
    // no count-down text at all, which the empty optional stands for.
    const std::pair<long long, std::optional<std::string>> cases[] = {
        {86401, "1 d"}, {86400, "24 h"}, {3601, "1 h"}, {3600, "60 min"}, {61, "1 min"}, {60, std::nullopt},
    };
    for (const auto& [remaining, text] : cases)
        EXPECT_EQ(remainingTimeText(remaining), text) << remaining;
}

TEST_F(Mail, HoldsEachMailOnceAndPointsOnlyAtNewOnes)
{
    receive(eMAILSEND_TYPE::Goods, {{1, kPlain}, {2, kPlain}, {3, kOther}});
    // Mail 3 is repeated and the ids 0 and -4 name no real mail, so this page adds nothing and the
    // total stays at three.
    receive(eMAILSEND_TYPE::Goods, {{3, kOther}, {0, kPlain}, {-4, kPlain}});
    EXPECT_EQ(mail().totalGoodsMailCount(), 3);
    EXPECT_TRUE(mail().needUpdate());

    // The pages above raised the hint. It has to be down before the next two arrive, or the check
    // below couldn't tell whether they raise it again.
    mail().setGoodsHint(false);
    receive(eMAILSEND_TYPE::Goods, {{1, kPlain}});
    receive(eMAILSEND_TYPE::FriendShip, {{5, kPlain}}, 0);
    EXPECT_FALSE(mail().needUpdate()) << "a mail held already, and an old one";
    EXPECT_EQ(mail().totalFriendShipCount(), 1);
}

TEST_F(Mail, HoldsAMailThatBringsItsOwnTextOnceWhenTheWholeListComesAgain)
{
    const auto expiry = static_cast<i32>(GetLocalGameTimeT() + 3600);
    ExtMailInfoReply page;
    page.head.flag = 1;
    // These mails bring a text of their own instead of a word id, and name no box; they are
    // counted as goods. Only mail 8 is marked new.
    page.mails[0] = {.mailId = 8, .isNew = 1, .itemId = kPlain, .count = 1, .text = "Thanks", .expiry = expiry};
    page.mails[1] = {.mailId = 9, .itemId = kOther, .count = 3, .text = "A gift", .expiry = expiry};
    RespExtMailInfo(page);
    mails().OpenMailBox();
    mail().setGoodsHint(false);

    RespExtMailInfo(page); // as after a new-mail notice or a reconnection

    EXPECT_EQ(mail().totalGoodsMailCount(), 2);
    EXPECT_FALSE(mail().needUpdate()) << "nothing new has come";
}

TEST_F(Mail, TakesAllFriendshipMailsUpToTheFirstEmptyEntry)
{
    receive(eMAILSEND_TYPE::FriendShip, {{1, kPlain}, {2, kPlain}, {3, kPlain}, {4, kPlain}});
    mails().OpenMailBox();
    GetAllMailReply reply{.box = eMAILSEND_TYPE::FriendShip};
    reply.head.flag = 1;
    // Read in step with the reply's two arrays: mail 1 is taken and gives its two items, mail 2 is
    // removed without giving any, and -9 matches no mail. The 0 ends the list, so the Ok for mail
    // 4 behind it must have no effect, and mail 3 isn't named at all.
    const std::pair<i64, Result> entries[] = {
        {1, Result::Ok}, {2, Result::MailGone}, {-9, Result::Ok}, {0, Result::Ok}, {4, Result::Ok}};
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        reply.mailIds[i] = entries[i].first;
        reply.results[i] = static_cast<int32_t>(entries[i].second);
    }
    RespGetAllMail(reply);
    EXPECT_EQ(held(kPlain), 2) << "only the first mail's item";
    EXPECT_FALSE(holds(1));
    EXPECT_FALSE(holds(2)) << "gone on the server";
    EXPECT_TRUE(holds(3));
    EXPECT_TRUE(holds(4)) << "after the end of the list";
}

TEST_F(Mail, AGoodsRunGoesOnPastARefusalAndLeavesHeroItems)
{
    receive(eMAILSEND_TYPE::Goods, {{1, kPlain}, {2, kHeroCard}, {3, kOther}, {4, kPlain}});
    mails().OpenMailBox();
    // The run must be started before the answers come, because it is each answer that moves it on
    // to the next mail. Mail 2 holds a hero card and is passed over, so the answers expected are
    // for 1, 3 and 4, in that order.
    mail().startRecvAllGoodsMail();
    ASSERT_TRUE(mail().isRecvAllRunning());

    answerTake(eMAILSEND_TYPE::Goods, 1, Result::Ok);
    answerTake(eMAILSEND_TYPE::Goods, 3, Result::BagFull); // the server's refusal, not the model's
    EXPECT_TRUE(mail().isRecvAllRunning()) << "the run has asked for the next mail";
    answerTake(eMAILSEND_TYPE::Goods, 4, Result::Ok);

    EXPECT_FALSE(mail().isRecvAllRunning());
    // Mails 1 and 4 gave two each. The refused mail 3 gave nothing and stays in the box.
    EXPECT_EQ(held(kPlain), 4);
    EXPECT_EQ(held(kOther), 0);
    EXPECT_EQ(held(kHeroCard), 0);
    EXPECT_TRUE(holds(2));
    EXPECT_TRUE(holds(3));
    EXPECT_FALSE(holds(4));
}

TEST_F(Mail, AddsAGrantedItemAlsoWhenThePageIsGone)
{
    receive(eMAILSEND_TYPE::Goods, {{1, kPlain}, {2, kPlain}});
    receive(eMAILSEND_TYPE::FriendShip, {{3, kOther}});
    mails().OpenMailBox();
    // The mail screen is never opened in this test, so the items have to reach the bag through the
    // reply handler and the model alone. Mail 2 leaves the box too, but brings no item.
    answerTake(eMAILSEND_TYPE::Goods, 1, Result::Ok);
    answerTake(eMAILSEND_TYPE::Goods, 2, Result::MailGone);
    answerTake(eMAILSEND_TYPE::FriendShip, 3, Result::Ok);
    EXPECT_EQ(held(kPlain), 2);
    EXPECT_EQ(held(kOther), 2);
    EXPECT_FALSE(holds(1));
    EXPECT_FALSE(holds(2));
    EXPECT_FALSE(holds(3));
}

TEST_F(Mail, CountsDownToTheEndOfMaintenanceWithoutCappingTheHours)
{
    // 3723 s is 1 * 3600 + 2 * 60 + 3. The leading space belongs to the text. 360000 s makes 100
    // hours, which aren't turned into days or cut to two digits.
    EXPECT_EQ(maintenanceCountDown(3723), " 01:02:03");
    EXPECT_EQ(maintenanceCountDown(360000), " 100:00:00");
    EXPECT_EQ(maintenanceCountDown(0), " 00:00:00");
}

TEST_F(Mail, WritesTheInvitationCodeInBaseThirtySix)
{
    // The word is looked up rather than written out, so the test doesn't depend on its wording.
    // After it come the digits 0-9 and A-Z: 35 is "Z", 36 carries over to "10", and 0 adds no
    // digit.
    const std::string word = ToWordString(52616);
    EXPECT_EQ(invitationCode(36), word + "10");
    EXPECT_EQ(invitationCode(35), word + "Z");
    EXPECT_EQ(invitationCode(0), word);
}

TEST_F(Mail, ClaimingAllOverHeroItemsAloneSendsNothingAndLeavesTheListFree)
{
    receive(eMAILSEND_TYPE::Goods, {{1, kHeroCard}, {2, kHeroCard}});
    ASSERT_TRUE(mail().openUI());
    wait(1); // the claim button comes with the first count-down pass over the rows
    ASSERT_TRUE(shown("MailRow2"));
    // Counted after the screen has opened, so that commands queued by the opening aren't put down
    // to the tap.
    const std::size_t before = GameLogic::Instance().pendingCommandCount();

    tap("Button_052");
    wait(0.5f);
    EXPECT_FALSE(mail().isRecvAllRunning());
    EXPECT_EQ(GameLogic::Instance().pendingCommandCount(), before);
    EXPECT_TRUE(shown("MailRow1")) << "the rows are built again, hero items and all";
    EXPECT_TRUE(shown("MailRow2"));
    EXPECT_FALSE(shown("TouchMask")) << "the list takes touches again";
}

TEST_F(Mail, LookingAtTheGoodsTabClearsTheTownsPointWhileFriendshipMailsWait)
{
    receive(eMAILSEND_TYPE::FriendShip, {{1, kPlain}});
    receive(eMAILSEND_TYPE::Goods, {{2, kPlain}});
    ASSERT_TRUE(mail().needUpdate());
    ASSERT_TRUE(mail().openUI());
    wait(0.5f);
    // Only the goods tab has been looked at, and friendship mail 1 still waits; the hint must go
    // down all the same. A row's name ends in its mail's id, so MailRow2 below proves that the
    // goods tab is the one on show.
    EXPECT_FALSE(mail().needUpdate());
    EXPECT_TRUE(shown("MailRow2"));
}

TEST_F(Mail, ASingleTakeThatRaisesTheTeamLevelShowsTheRise)
{
    constexpr int kExpBook = 1904;
    // The value is large enough for one mail to lift the player by at least a level. That is
    // asserted first, since without a rise the popup has no reason to appear.
    tables.item(kExpBook, TABLES::ItemKind::PlayerExp, 100000).nameWord = kGiftWord;
    const int level = GameObjs::player().GetLv();
    receive(eMAILSEND_TYPE::Goods, {{1, kExpBook}});
    ASSERT_TRUE(mail().openUI());
    wait(0.5f);

    // The row's button asks for the take, and the reply after it plays the server's part.
    tap("FrameBtn_054", 0.1f);
    answerTake(eMAILSEND_TYPE::Goods, 1, Result::Ok);
    wait(1);
    ASSERT_GT(GameObjs::player().GetLv(), level);
    EXPECT_TRUE(uicontroler::CUITeamLvUp::getInstance()->isVisible());
    EXPECT_FALSE(shown("MailRow1"));
}

TEST_F(Mail, ARowsButtonTakesOneTouchASecond)
{
    ASSERT_TRUE(mail().openUI()); // for the page's pictures
    wait(0.5f);
    engine::Node* list = engine::make<engine::Node>();
    // The row hangs high above the mail page, so that the taps land on its button and not on
    // something of the page.
    engine::director().runningScene()->addChild(list, 2000);
    auto* row = engine::make<UIMailCom>(list);
    row->setInfo("A gift.", "Goblet", kPlain, 1, GetLocalGameTimeT() + 3600);
    row->setPosition({30, 300});
    int touches = 0;
    row->setTouchComEvent([&](int, int, UIMailCom::MailComType) { ++touches; }, 7);
    frames(1);

    tap("FrameBtn_054");
    tap("FrameBtn_054");
    EXPECT_EQ(touches, 1) << "within the same second";
    // The pinned clock is moved on by hand, by one full second, after which the button accepts a
    // touch again.
    engine::clock::advance(1000);
    tap("FrameBtn_054");
    EXPECT_EQ(touches, 2);
}

// The message is the row's caption: it grows upwards from its foot, and the row's plate stays below it. The plate's
// picture leaves a clear margin round the plate.
TEST_F(Mail, ARowsMessageStandsAboveItsPlate)
{
    constexpr float kPlateMargin = 11;
    ASSERT_TRUE(mail().openUI()); // for the page's pictures
    wait(0.5f);
    engine::Node* list = engine::make<engine::Node>();
    engine::director().runningScene()->addChild(list, 2000);
    // One message is short and the other much longer. The foot must stand at the same height for
    // both, whatever the text's own height.
    for (const std::string message :
         {"A parcel.", "A parcel from the harbour master, who found it in the hold of a ship that came in late."}) {
        auto* row = engine::make<UIMailCom>(list);
        row->setInfo(message, "Goblet", kPlain, 1, GetLocalGameTimeT() + 3600);
        const engine::Node* text = row->getChildByName("Message");
        const engine::Node* plate = row->getChildByName("Frame_050");
        ASSERT_TRUE(text && plate);
        const engine::Rect box = text->getBoundingBox();
        // The picture's box includes the clear margin, so the visible edge lies 11 below its top:
        // a box ending at 100 puts the plate's edge at 89, and the text's foot must lie between 89
        // and 90. Text and plate are both children of the row, so their boxes can be compared
        // directly.
        const float plateTop = plate->getBoundingBox().top() - kPlateMargin;
        EXPECT_GE(box.bottom(), plateTop) << message;
        EXPECT_LE(box.bottom(), plateTop + 1) << message; // and stands on it
        EXPECT_LE(box.top(), row->getContentSize().height) << message;
        row->removeFromParent();
    }
}

TEST_F(Mail, AMailArrivingDuringAClaimAllWaitsUnderTheMaskUntilTheRunEnds)
{
    receive(eMAILSEND_TYPE::Goods, {{1, kPlain}, {2, kPlain}});
    ASSERT_TRUE(mail().openUI());
    wait(1);
    tap("Button_052");
    wait(0.2f);
    ASSERT_TRUE(mail().isRecvAllRunning());
    // This mail comes after the run has begun. Two answers, for mails 1 and 2, are enough to end
    // the run; mail 3 isn't claimed by it and gets its row once the mask is gone.
    receive(eMAILSEND_TYPE::Goods, {{3, kOther}});
    wait(0.5f);
    EXPECT_TRUE(shown("TouchMask")) << "its row would take a touch that the run would answer";
    answerTake(eMAILSEND_TYPE::Goods, 1, Result::Ok);
    answerTake(eMAILSEND_TYPE::Goods, 2, Result::Ok);
    wait(0.5f);
    EXPECT_FALSE(mail().isRecvAllRunning());
    EXPECT_TRUE(shown("MailRow3"));
    EXPECT_FALSE(shown("MailRow1"));
    EXPECT_FALSE(shown("TouchMask"));
}
