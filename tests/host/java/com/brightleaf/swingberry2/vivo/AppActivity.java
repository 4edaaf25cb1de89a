package com.brightleaf.swingberry2.vivo;

import com.brightleaf.swingberry2.CallLog;

// Every method under its name with the wrong signature, or not static; this build has no ADManager.
public class AppActivity {
    public static void openURL(int url) {
        CallLog.add("vivo.openURL");
    }

    public static void trackEvent(String category, String action, String name, double value) {
        CallLog.add("vivo.trackEvent");
    }

    public static void trackScreen(String only) {
        CallLog.add("vivo.trackScreen");
    }

    public void shareME() {
        CallLog.add("vivo.shareME");
    }

    public static void hasGS(int code) {
        CallLog.add("vivo.hasGS");
    }
}
