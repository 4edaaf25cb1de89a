package com.brightleaf.swingberry2;

public class ADManager {
    public static int geneADAnswer = 0;

    public static int geneAD(int code) {
        CallLog.add("geneAD(" + code + ")");
        if (code < 0) throw new IllegalArgumentException("no such request");
        return geneADAnswer;
    }
}
