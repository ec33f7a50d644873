/*
 * Runs the C++ side of the Java bridge against a real virtual machine and the test's own Java
 * classes. A call on PlatformImpl goes to the bound JavaHost, which calls static-looking names on
 * a helper class; the helper notes what it was asked, and the tests read those notes back as text.
 * The machine is created once and shared, while the host is made anew for each test.
 */
#include "session/jni/JavaHost.h"
#include "session/platform/PlatformImpl.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

/// A process can have only one virtual machine. It checks every JNI call and aborts on a wrong one.
JNIEnv& java()
{
    // A static local, so the machine is created by the first call and later calls get the same
    // environment. A JNIEnv belongs to the thread that created it, so tests must stay on that
    // thread.
    static JNIEnv* const env = [] {
        char classPath[] = "-Djava.class.path=" JAVA_CLASSES;
        char checking[] = "-Xcheck:jni";
        JavaVMOption options[] = {{classPath}, {checking}};
        // JNI_FALSE makes creation fail on an option that the machine does not know, rather than
        // run without it.
        JavaVMInitArgs arguments{JNI_VERSION_1_6, 2, options, JNI_FALSE};
        JavaVM* machine = nullptr;
        void* created = nullptr;
        if (JNI_CreateJavaVM(&machine, &created, &arguments) != JNI_OK)
            std::abort();
        return static_cast<JNIEnv*>(created);
    }();
    return *env;
}

class JavaBridge : public testing::Test {
protected:
    JavaBridge() { useHelper("InvokeHelper"); }
    // Unbinds before the host member is destroyed, so the platform is not left with a dangling
    // pointer.
    ~JavaBridge() override { PlatformHost::bind(nullptr); }

    void useHelper(const char* name)
    {
        PlatformHost::bind(&host.emplace(java(), name, "Activity", PlatformSettings{}));
    }
    // The test's helper answers the e-mail question with its notes since the last time, so every
    // take starts a fresh list.
    std::string takeCalls() { return platform.getEmail(); }

    std::optional<JavaHost> host;
    PlatformImpl& platform = PlatformImpl::getInstance();
};

TEST_F(JavaBridge, AsksTheHelperClass)
{
    EXPECT_EQ(platform.accountId(), 258u);
    EXPECT_EQ(platform.getVersionName(), "1.2.3");
    EXPECT_EQ(host->loginType(), 4);
    EXPECT_EQ(platform.getLoginType(), 0);
    EXPECT_EQ(platform.getLocalRegisteredEmailsCount(), 2);
    EXPECT_EQ(platform.getLocalRegisteredEmails(0), "a@x");
    EXPECT_EQ(platform.getForumURL() + platform.getLiveChatURL() + platform.getPaymentLiveChatURL() +
                  platform.getServiceURL() + platform.getMarketURL(),
              "forumchatpaymentservicemarket");
    // && asks from left to right and stops at the first false, so the seven notes below also prove
    // that each question was put.
    EXPECT_TRUE(platform.isHasBind() && platform.isLoginFinish() && platform.isLoginSuccess() &&
                platform.isBindFinish() && platform.isBindSuccess() && platform.isSwitchFinish() &&
                platform.isSwitchSuccess());
    EXPECT_EQ(takeCalls(), "bound?;login?;login!;bind?;bind!;switch?;switch!;");
}

TEST_F(JavaBridge, TellsTheHelperClassAndTheActivity)
{
    platform.login();
    platform.bindAccount("a@x");
    platform.switchAccount("b@x");
    platform.resetSession(false);
    platform.resetSession(true);
    platform.restart();
    // Two resets were called for, but the notes hold one.
    EXPECT_EQ(takeCalls(), "login;bind a@x;switch b@x;reset;restart;");

    platform.openURL("http://a/{gid}/{signed_key}");
    platform.openWebView("http://b/", {1, 2, 3, 4});
    platform.webViewGoBack(true);
    platform.openTapjoyAdsWall();
    platform.openMetapsAdsWall();
    // The view's place is sent before its address, and the browser's address arrives with id and
    // key filled in.
    EXPECT_EQ(takeCalls(), "browser http://a/258/key;place 1 2 3 4;view http://b/;back true;first wall;second wall;");

    platform.showLocalNotification("Full", 350, 3000);
    platform.cancelLocalNotification(3010);
    EXPECT_EQ(takeCalls(), "Full 350 3000;cancel 3010;");
}

TEST_F(JavaBridge, TextsCrossWholeAndADamagedOneDoesNoHarm)
{
    platform.sendEmail("é\U0001F600");
    platform.sendEmail("\xff");
    // The number counts characters: é and the emoji make 2, though the emoji takes two UTF-16
    // units. The byte 0xff is no valid UTF-8 and arrives as one replacement character.
    EXPECT_EQ(takeCalls(), "mail é\U0001F600 2;mail \uFFFD 1;");
}

TEST_F(JavaBridge, WhatIsMissingNullOrThrowsAnswersWithNothing)
{
    EXPECT_EQ(platform.getLocalRegisteredEmails(1), "");
    EXPECT_EQ(platform.getLocalRegisteredEmails(7), "");
    // The first is the class that otherwise serves as the activity, so it exists but is no helper;
    // the second does not exist at all.
    for (const char* helper : {"Activity", "NoSuchClass"}) {
        useHelper(helper);
        platform.login();
        EXPECT_EQ(platform.getQevID(), "");
        EXPECT_EQ(platform.getLocalRegisteredEmailsCount(), 0);
        EXPECT_FALSE(platform.isLoginFinish());
        // A Java exception left pending would spoil the next JNI call, far from its cause.
        EXPECT_FALSE(java().ExceptionCheck());
    }
}

} // namespace
