// The phone's side of the platform bridge: static methods of the app's Java classes, called through JNI.
#pragma once

#include "session/platform/PlatformHost.h"

#include <jni.h>

/// Main thread only, and that thread must be attached to the virtual machine. A method that is missing or that throws
/// answers with an empty text, 0 or false.
class JavaHost : public PlatformHost {
public:
    /// The classes are named as JNI has it: "org/example/InvokeHelper". Create the host where the app's class loader
    /// is in reach, as it is in JNI_OnLoad.
    JavaHost(JNIEnv& env, const char* helperClass, const char* activityClass, PlatformSettings settings);
    ~JavaHost() override;
    JavaHost(const JavaHost&) = delete;
    JavaHost& operator=(const JavaHost&) = delete;

    PlatformSettings settings() override { return settings_; }
    std::string versionName() override;

    std::string accountId() override;
    std::string accessKey() override;
    int loginType() override;
    bool isAccountBound() override;
    std::string email() override;
    int deviceEmailCount() override;
    std::string deviceEmail(int index) override;

    void login() override;
    void bindAccount(const std::string& kind) override;
    void switchAccount(const std::string& kind) override;
    bool isFinished(Task task) override;
    bool hasSucceeded(Task task) override;

    std::string addressOf(Page page) override;
    void openURL(const std::string& address) override;
    void openWebView(const std::string& address, Area area) override;
    void webViewGoBack(bool close) override;
    void sendEmail(const std::string& subject) override;
    void openOfferWall(OfferWall wall) override;

    void showLocalNotification(const std::string& text, int delaySeconds, int id) override;
    void cancelLocalNotification(int id) override;

    void restart() override;
    void resetSession() override;

private:
    /// The method's signature follows from the C++ types.
    template <class Result = void, class... Arguments>
    Result call(jclass owner, const char* method, const Arguments&... arguments);
    JNIEnv* attachedEnv() const;

    JavaVM* machine_ = nullptr;
    jclass helper_;
    jclass activity_;
    PlatformSettings settings_;
};
