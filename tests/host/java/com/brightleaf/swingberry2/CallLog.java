package com.brightleaf.swingberry2;

// What the native side called, one line per call, for the test to read back.
public final class CallLog {
    private static final StringBuilder calls = new StringBuilder();

    public static synchronized void add(String call) {
        calls.append(call).append('\n');
    }

    public static synchronized String take() {
        String all = calls.toString();
        calls.setLength(0);
        return all;
    }
}
