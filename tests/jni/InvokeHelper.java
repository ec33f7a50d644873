/** Plays the app's helper class: it writes down each call, and hands the notes out as its mail address. */
public class InvokeHelper {
    static final StringBuilder calls = new StringBuilder();

    static void note(Object... words) {
        for (Object word : words)
            calls.append(word).append(' ');
        calls.setCharAt(calls.length() - 1, ';');
    }

    public static String getEmail() {
        String notes = calls.toString();
        calls.setLength(0);
        return notes;
    }

    public static String getQevID() { return "258"; }
    public static String getAccessKey() { return "key"; }
    public static String getVersionName() { return "1.2.3"; }
    public static int getLoginType() { return 4; }
    public static int getLocalRegisteredEmailsCount() { return 2; }
    public static String getLocalRegisteredEmails(int index) { return new String[] {"a@x", null}[index]; }
    public static String forum() { return "forum"; }
    public static String liveChat() { return "chat"; }
    public static String paymentLiveChat() { return "payment"; }
    public static String service() { return "service"; }
    public static String market() { return "market"; }

    static boolean poll(String name) { note(name); return true; }
    public static boolean isHasBind() { return poll("bound?"); }
    public static boolean isLoginFinish() { return poll("login?"); }
    public static boolean isLoginSuccess() { return poll("login!"); }
    public static boolean isBindFinish() { return poll("bind?"); }
    public static boolean isBindSuccess() { return poll("bind!"); }
    public static boolean isSwitchFinish() { return poll("switch?"); }
    public static boolean isSwitchSuccess() { return poll("switch!"); }

    public static void login() { note("login"); }
    public static void bindAccount(String kind) { note("bind", kind); }
    public static void switchAccount(String kind) { note("switch", kind); }
    public static void openURL(String address) { note("browser", address); }
    public static void setWebView(int x, int y, int width, int height) { note("place", x, y, width, height); }
    public static void openWebView(String address) { note("view", address); }
    public static void webViewGoBack(boolean close) { note("back", close); }
    public static void sendEmail(String subject) { note("mail", subject, subject.codePoints().count()); }
    public static void openTapjoyAdsWall() { note("first wall"); }
    public static void openMetapsAdsWall() { note("second wall"); }
    public static void restart() { note("restart"); }
    public static void resetSession() { note("reset"); }
}

/** Plays the activity, and so also a helper class that lacks every method. */
class Activity {
    public static void showLocalNotification(String text, int delay, int id) { InvokeHelper.note(text, delay, id); }
    public static void cancelLocalNotification(int id) { InvokeHelper.note("cancel", id); }
}
