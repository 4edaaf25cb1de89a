package com.brightleaf.swingberry2.nearme.gamecenter;

public class Application {
    public static native String nativeGetParseServerInfo(String key);

    public static String ask(String key) {
        return nativeGetParseServerInfo(key);
    }
}
