package com.brightleaf.swingberry2.store.with.a.name.that.is.much.longer.than.any.lookup.path.buffer.of.one.hundred.and.twenty.eight.bytes;

import com.brightleaf.swingberry2.CallLog;

// A build whose package name is longer than 115 characters (the file stays in a short folder).
public class AppActivity {
    public static int hasGS(int code) {
        CallLog.add("long.hasGS(" + code + ")");
        return 115;
    }
}
