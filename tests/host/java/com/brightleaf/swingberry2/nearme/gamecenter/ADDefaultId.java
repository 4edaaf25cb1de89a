package com.brightleaf.swingberry2.nearme.gamecenter;

public class ADDefaultId {
    public static native String nativeGetADDefaultId(String key);

    public static String ask(String key) {
        return nativeGetADDefaultId(key);
    }
}
