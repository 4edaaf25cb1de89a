package com.brightleaf.swingberry2;

// Stands in for the engine's activity: names the package and loads the game's library.
public class EngineActivity {
    public static String packageName = "com.brightleaf.swingberry2";

    public static String getAppPackageName() {
        return packageName;
    }

    public static native int nativeGetVendor();

    public static int askVendor() {
        return nativeGetVendor();
    }

    public static void loadGame(String path) {
        System.load(path);
    }
}
