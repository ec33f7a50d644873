/*
 * Checks how the goods and friendship mailboxes take in, order, show and forget mail. Added mail
 * waits until OpenMailBox() or one of the LoadRemain calls turns it into rows, while its id is
 * known at once so that duplicates can be recognised. The tests move the clock with pass() and
 * compare row order, known ids and the finished texts.
 */
#include "data/player/MailInfoMgr.h"
#include "tests/data/player/PlayerFixture.h"

using testing::ElementsAre;

namespace {

class MailBoxes : public PlayerFixture {
protected:
    MailBoxes() { tables.word(1, "Rank %s1"); }

    // A mail's id is also the seconds that it has left.
    static MAILINFO_BASICTYPE letter(int seconds, bool isNew = false)
    {
        return {.mailId = seconds, .isNew = isNew, .expiry = static_cast<int32_t>(kStart + seconds), .textWord = 1};
    }

    std::vector<int> rows() const
    {
        std::vector<int> indexes;
        // Reading stops at the first null, which the mailbox returns for a position past its last
        // row.
        for (int position = 0; const auto* row = mail.GetMailInfoByIndex(position); ++position)
            indexes.push_back(row->mailIndex);
        return indexes;
    }

    MailInfoMgr& mail = model.mail();
};

TEST_F(MailBoxes, ListByExpiryWithNewMailLastAndKeepShownRowsInPlace)
{
    for (const auto& record : {letter(300), letter(50, true), letter(100), letter(200)})
        mail.AddMailInfo(record);
    EXPECT_EQ(mail.newGoodsMailCount(), 1);
    mail.OpenMailBox();
    // New mail goes last even though 50 expires first. Opening also ends its new state, so the
    // next full sort puts it in its place by expiry.
    EXPECT_THAT(rows(), ElementsAre(100, 200, 300, 50));
    EXPECT_EQ(mail.newGoodsMailCount(), 0);

    mail.AddMailInfo(letter(20));
    mail.AddMailInfo(letter(10));
    mail.LoadRemainGoodsMail();
    // Loading the rest sorts only the added rows among themselves and appends them, so rows on
    // screen do not jump.
    EXPECT_THAT(rows(), ElementsAre(100, 200, 300, 50, 10, 20));
    mail.OpenMailBox();
    EXPECT_THAT(rows(), ElementsAre(10, 20, 50, 100, 200, 300));
}

TEST_F(MailBoxes, ForgetMailThatExpiresOrIsTaken)
{
    // Mail with no seconds left is refused at once: an expiry equal to the current time already
    // counts as expired.
    EXPECT_FALSE(mail.AddMailInfo(letter(0)));
    for (const auto& record : {letter(10), letter(20), letter(30), letter(40, true)})
        mail.AddMailInfo(record);
    // Mail can be taken before it has become a row, so it has to leave the waiting list too.
    mail.DelMailInfo(40);
    pass(10);
    mail.OpenMailBox();
    mail.DelMailInfo(30);
    EXPECT_THAT(rows(), ElementsAre(20));
    EXPECT_THAT(mail.goodsBox().known, ElementsAre(20));
}

TEST_F(MailBoxes, KnowMailThatBringsItsOwnText)
{
    // The id is wider than 32 bits, but rows and lookups use its low half: 0x100000007 becomes 7.
    // The text fills all 150 characters without a terminator, and the row keeps 149 to leave space
    // for one.
    mail.AddExtMailInfo({.mailId = 0x100000007,
                         .text = FixedText<150>::unterminated(std::string(150, 'x')),
                         .expiry = static_cast<int32_t>(kStart + 5)});
    EXPECT_TRUE(mail.CheckSameMailItemInfo(7));
    mail.OpenMailBox();
    MailItemInfo row;
    ASSERT_TRUE(mail.GetMailInfoByMailIndex(7, row));
    EXPECT_EQ(row.text.view().size(), 149u);
}

TEST_F(MailBoxes, PutTheParameterIntoGoodsTextsAndSenderLines)
{
    tables.word(564, "From %s1");
    auto record = letter(10);
    record.parameter = "Ida";
    mail.AddMailInfo(record);
    mail.AddFriendShipInfo(record);
    mail.OpenMailBox();
    // Goods mail puts the parameter into its text. Friendship mail puts it into the sender line,
    // built from word 564, and leaves the marker in its text as it is.
    EXPECT_EQ(mail.GetMailInfoByIndex(0)->text.view(), "Rank Ida");
    EXPECT_EQ(mail.GetFriendShipInfoByIndex(0)->senderText.view(), "From Ida");
    EXPECT_EQ(mail.GetFriendShipInfoByIndex(0)->text.view(), "Rank %s1");
    EXPECT_EQ(mail.GetFriendShipInfoByIndex(-1), nullptr);
}

TEST_F(MailBoxes, KeepATwiceAddedMailTwiceButKnowItOnce)
{
    mail.AddMailInfo(letter(10));
    mail.AddMailInfo(letter(10, true));
    EXPECT_THAT(mail.goodsBox().known, ElementsAre(10));
    mail.OpenMailBox();
    EXPECT_THAT(rows(), ElementsAre(10, 10));
    // One call removes one row but forgets the id completely, so the second row stays while the
    // mail no longer counts as known.
    mail.DelMailInfo(10);
    EXPECT_THAT(rows(), ElementsAre(10));
    EXPECT_FALSE(mail.CheckSameMailItemInfo(10));
}

TEST_F(MailBoxes, TakeAnExpiryWithItsTopBitSetForOneLongPast)
{
    auto record = letter(10);
    // As a signed number this is negative and so lies before any current time. Neither box may
    // remember the id of mail it refused.
    record.expiry = static_cast<int32_t>(0x80000000u);
    EXPECT_FALSE(mail.AddMailInfo(record));
    EXPECT_FALSE(mail.AddFriendShipInfo(record));
    EXPECT_FALSE(mail.CheckSameMailItemInfo(10) || mail.CheckSameFriendShipItemInfo(10));
}

TEST_F(MailBoxes, LeaveAWordWithoutItsMarkerAsItIs)
{
    tables.word(2, "Your reward");
    auto record = letter(10);
    record.textWord = 2;
    record.parameter = "Ida";
    mail.AddMailInfo(record);
    mail.OpenMailBox();
    // With no marker to replace, the parameter is dropped and not appended.
    EXPECT_EQ(mail.GetMailInfoByIndex(0)->text.view(), "Your reward");
}

TEST_F(MailBoxes, FillTheFriendshipBoxByTheSameRules)
{
    tables.word(564, "From %s1");
    for (const auto& record : {letter(300), letter(50, true), letter(100), letter(200)})
        mail.AddFriendShipInfo(record);
    const auto friendRows = [this] {
        std::vector<int> indexes;
        for (int position = 0; const auto* row = mail.GetFriendShipInfoByIndex(position); ++position)
            indexes.push_back(row->mailIndex);
        return indexes;
    };
    mail.OpenMailBox();
    EXPECT_THAT(friendRows(), ElementsAre(100, 200, 300, 50));

    mail.AddFriendShipInfo(letter(400));
    mail.AddFriendShipInfo(letter(150));
    // At 160 seconds the shown mails 50 and 100 have expired as well. Loading the rest checks only
    // the waiting mail, so just 150 is dropped.
    pass(160);
    mail.LoadRemainFriendShip();
    EXPECT_THAT(friendRows(), ElementsAre(100, 200, 300, 50, 400)) << "shown rows stay; the expired one is dropped";
    EXPECT_FALSE(mail.CheckSameFriendShipItemInfo(150));
    mail.DelFriendShipInfo(300);
    MailFriendShipInfo row;
    EXPECT_FALSE(mail.GetFriendShipInfoByMailIndex(300, row));
    ASSERT_TRUE(mail.GetFriendShipInfoByMailIndex(400, row));
    // An empty parameter still replaces the marker, leaving only the text around it.
    EXPECT_EQ(row.senderText.view(), "From ");
}

} // namespace
