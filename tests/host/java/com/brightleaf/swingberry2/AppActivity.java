package com.brightleaf.swingberry2;

public class AppActivity {
    public static int hasGSAnswer = 0;

    public static void openURL(String url) {
        if (url.equals("throw")) throw new IllegalStateException("refused");
        CallLog.add("openURL(" + url + ")");
    }

    public static void trackEvent(String category, String action, String name, float value) {
        CallLog.add("trackEvent(" + category + "|" + action + "|" + name + "|" + value + ")");
    }

    public static void trackScreen(String first, String second) {
        CallLog.add("trackScreen(" + first + "|" + second + ")");
    }

    public static void shareME() {
        CallLog.add("shareME()");
    }

    public static int hasGS(int code) {
        CallLog.add("hasGS(" + code + ")");
        if (code < 0) throw new IllegalArgumentException("no such query");
        return hasGSAnswer;
    }
}
