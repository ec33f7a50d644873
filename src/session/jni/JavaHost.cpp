/*
 * Calls static methods of two Java classes by name and hands their results back as C++ values. The
 * constructor looks up both classes and keeps them, with the JavaVM, for the object's life. The
 * public methods give a Java name and their arguments to call, which derives the JNI signature
 * from the C++ types, converts the arguments and reads the result. When the thread is not
 * attached, the class or method is not found, or Java throws, the caller gets false, 0 or an empty
 * text and no error.
 */
#include "session/jni/JavaHost.h"

#include <array>
#include <type_traits>

namespace {

// Indexed by the numeric value of Task, as is the next table. A new task needs an entry at the
// same position in both; the same bond ties the two tables below to Page and OfferWall.
constexpr const char* kFinishMethods[] = {"isLoginFinish", "isBindFinish", "isSwitchFinish"};
constexpr const char* kSuccessMethods[] = {"isLoginSuccess", "isBindSuccess", "isSwitchSuccess"};
constexpr const char* kPageMethods[] = {"forum", "liveChat", "paymentLiveChat", "service", "market"};
constexpr const char* kOfferWallMethods[] = {"openTapjoyAdsWall", "openMetapsAdsWall"};

// Whatever is not void, bool or int counts as a Java String. Another type, such as a 64-bit
// number, needs its own code here, its own toJava and its own branch in call.
template <class T>
constexpr const char* kTypeCode = std::is_void_v<T>         ? "V"
                                  : std::is_same_v<T, bool> ? "Z"
                                  : std::is_same_v<T, int>  ? "I"
                                                            : "Ljava/lang/String;";

/// Frees the local references made during one call, and drops its exception, which would poison the next.
class CallScope {
public:
    // The frame matters on native threads that never return to Java, where local references would
    // otherwise pile up. If it cannot be pushed, there is nothing to pop.
    explicit CallScope(JNIEnv& env) : env_(env), hasFrame_(env.PushLocalFrame(16) == JNI_OK) {}
    ~CallScope()
    {
        env_.ExceptionClear();
        if (hasFrame_)
            env_.PopLocalFrame(nullptr);
    }

private:
    JNIEnv& env_;
    bool hasFrame_;
};

// FindClass gives a local reference that dies with the scope, so a global one is made to keep. A
// class that is not found yields null, which call checks for.
jclass holdClass(JNIEnv& env, const char* name)
{
    const CallScope scope(env);
    const jclass found = env.FindClass(name);
    return found ? static_cast<jclass>(env.NewGlobalRef(found)) : nullptr;
}

jvalue toJava(JNIEnv&, bool flag)
{
    return {.z = flag};
}

jvalue toJava(JNIEnv&, int number)
{
    return {.i = number};
}

// Texts cross as bytes. JNI's own "UTF" is not UTF-8: it misreads an emoji, and a phone aborts on a damaged text.
jvalue toJava(JNIEnv& env, const std::string& text)
{
    // The length is passed explicitly, so a zero byte inside the text does not cut it short. Pass
    // call a std::string, not a literal: a literal would pick the bool overload, as a pointer
    // converts to bool first.
    const auto size = static_cast<jsize>(text.size());
    const jbyteArray bytes = env.NewByteArray(size);
    env.SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    const jclass string = env.FindClass("java/lang/String");
    const jmethodID decode = env.GetMethodID(string, "<init>", "([BLjava/lang/String;)V");
    return {.l = env.NewObject(string, decode, bytes, env.NewStringUTF("UTF-8"))};
}

std::string fromJava(JNIEnv& env, jobject string)
{
    // Looked at first because JNI forbids most calls while an exception is pending. A null String,
    // a thrown exception and an empty text all come out as an empty string.
    if (env.ExceptionCheck() || !string)
        return {};
    const jmethodID encode = env.GetMethodID(env.GetObjectClass(string), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(env.CallObjectMethod(string, encode, env.NewStringUTF("UTF-8")));
    // After a throw there is no array to measure.
    if (env.ExceptionCheck())
        return {};
    std::string text(env.GetArrayLength(bytes), '\0');
    env.GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(text.data()));
    return text;
}

} // namespace

JavaHost::JavaHost(JNIEnv& env, const char* helperClass, const char* activityClass, PlatformSettings settings)
    : helper_(holdClass(env, helperClass)), activity_(holdClass(env, activityClass)), settings_(std::move(settings))
{
    // A JNIEnv belongs to one thread, so the JavaVM is stored and each call asks it for the
    // current thread's env.
    env.GetJavaVM(&machine_);
}

JavaHost::~JavaHost()
{
    if (JNIEnv* env = attachedEnv()) {
        env->DeleteGlobalRef(helper_);
        env->DeleteGlobalRef(activity_);
    }
}

JNIEnv* JavaHost::attachedEnv() const
{
    void* env = nullptr;
    // Only asks and does not attach: on a thread unknown to Java this gives null.
    return machine_->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

template <class Result, class... Arguments>
Result JavaHost::call(jclass owner, const char* method, const Arguments&... arguments)
{
    JNIEnv* env = attachedEnv();
    if (!env || !owner)
        return Result();
    // Lives until the result has been copied into a C++ value, so no local reference leaves this
    // function.
    const CallScope scope(*env);
    // For deviceEmail this builds "(I)Ljava/lang/String;". The Java method must match it exactly,
    // or the lookup below finds nothing.
    const std::string signature = (std::string("(") + ... + kTypeCode<Arguments>)+")" + kTypeCode<Result>;
    const jmethodID id = env->GetStaticMethodID(owner, method, signature.c_str());
    if (!id)
        return Result();

    const std::array<jvalue, sizeof...(Arguments)> values{toJava(*env, arguments)...};
    if constexpr (std::is_void_v<Result>) {
        env->CallStaticVoidMethodA(owner, id, values.data());
    } else if constexpr (std::is_same_v<Result, bool>) {
        // After a throw the returned value means nothing, so the exception is checked once the
        // call is done.
        return env->CallStaticBooleanMethodA(owner, id, values.data()) && !env->ExceptionCheck();
    } else if constexpr (std::is_same_v<Result, int>) {
        const int number = env->CallStaticIntMethodA(owner, id, values.data());
        return env->ExceptionCheck() ? 0 : number;
    } else {
        return fromJava(*env, env->CallStaticObjectMethodA(owner, id, values.data()));
    }
}

std::string JavaHost::versionName()
{
    return call<std::string>(helper_, "getVersionName");
}

std::string JavaHost::accountId()
{
    return call<std::string>(helper_, "getQevID");
}

std::string JavaHost::accessKey()
{
    return call<std::string>(helper_, "getAccessKey");
}

int JavaHost::loginType()
{
    return call<int>(helper_, "getLoginType");
}

bool JavaHost::isAccountBound()
{
    return call<bool>(helper_, "isHasBind");
}

std::string JavaHost::email()
{
    return call<std::string>(helper_, "getEmail");
}

int JavaHost::deviceEmailCount()
{
    return call<int>(helper_, "getLocalRegisteredEmailsCount");
}

std::string JavaHost::deviceEmail(int index)
{
    // The index goes to Java unchecked; if Java throws for it, the result is an empty text.
    return call<std::string>(helper_, "getLocalRegisteredEmails", index);
}

void JavaHost::login()
{
    call(helper_, "login");
}

void JavaHost::bindAccount(const std::string& kind)
{
    call(helper_, "bindAccount", kind);
}

void JavaHost::switchAccount(const std::string& kind)
{
    call(helper_, "switchAccount", kind);
}

bool JavaHost::isFinished(Task task)
{
    // False also stands for a call that could not be made, so waiting for true needs an end of its
    // own.
    return call<bool>(helper_, kFinishMethods[static_cast<int>(task)]);
}

bool JavaHost::hasSucceeded(Task task)
{
    return call<bool>(helper_, kSuccessMethods[static_cast<int>(task)]);
}

std::string JavaHost::addressOf(Page page)
{
    return call<std::string>(helper_, kPageMethods[static_cast<int>(page)]);
}

void JavaHost::openURL(const std::string& address)
{
    call(helper_, "openURL", address);
}

void JavaHost::openWebView(const std::string& address, Area area)
{
    // Sent first so that the area is known before the page opens. The two calls are independent:
    // the page is still requested if this one fails.
    call(helper_, "setWebView", area.x, area.y, area.width, area.height);
    call(helper_, "openWebView", address);
}

void JavaHost::webViewGoBack(bool close)
{
    call(helper_, "webViewGoBack", close);
}

void JavaHost::sendEmail(const std::string& subject)
{
    call(helper_, "sendEmail", subject);
}

void JavaHost::openOfferWall(OfferWall wall)
{
    call(helper_, kOfferWallMethods[static_cast<int>(wall)]);
}

void JavaHost::showLocalNotification(const std::string& text, int delaySeconds, int id)
{
    // Goes to the activity class, not the helper, as does the cancelling below.
    call(activity_, "showLocalNotification", text, delaySeconds, id);
}

void JavaHost::cancelLocalNotification(int id)
{
    call(activity_, "cancelLocalNotification", id);
}

void JavaHost::restart()
{
    call(helper_, "restart");
}

void JavaHost::resetSession()
{
    call(helper_, "resetSession");
}
