// The native methods the Java host calls: its deployment configuration and the vendor channel.
#include "host/JniHost.h"

#if SWINGBERRY_HAS_JNI

#include "host/Config.h"
#include "host/HostBridge.h"
#include "host/ModifiedUtf8.h"

namespace {

jstring answer(JNIEnv* env, jstring key, host::ConfigTable (*table)()) {
    // The table is built anew for each lookup, and a missing key gives "", so Java gets an empty
    // string rather than null. NewStringUTF reads modified UTF-8, which encodes characters beyond
    // U+FFFF differently from plain UTF-8, hence the conversion.
    std::string value = host::lookUp(table(), host::utf8FromJava(env, key));
    // A null result leaves the JVM's OutOfMemoryError pending for the caller.
    return env->NewStringUTF(host::toModifiedUtf8(value).c_str());
}

}  // namespace

// Every store build finds its lookups under its own package.
#define SWINGBERRY_CONFIG_EXPORTS(package)                                                      \
    extern "C" JNIEXPORT jstring JNICALL Java_##package##_ADDefaultId_nativeGetADDefaultId(     \
        JNIEnv* env, jobject, jstring key) {                                                    \
        return answer(env, key, host::adDefaultIdTable);                                        \
    }                                                                                           \
    extern "C" JNIEXPORT jstring JNICALL Java_##package##_Application_nativeGetParseServerInfo( \
        JNIEnv* env, jobject, jstring key) {                                                    \
        return answer(env, key, host::parseServerTable);                                        \
    }

// The JVM finds these functions by exported name, with each '.' of the package written as '_': the
// next line serves com.brightleaf.swingberry2.gopy. A build under another package needs its own
// line here, or its first lookup throws UnsatisfiedLinkError.
SWINGBERRY_CONFIG_EXPORTS(com_brightleaf_swingberry2)
SWINGBERRY_CONFIG_EXPORTS(com_brightleaf_swingberry2_gopy)
SWINGBERRY_CONFIG_EXPORTS(com_brightleaf_swingberry2_mi)
SWINGBERRY_CONFIG_EXPORTS(com_brightleaf_swingberry2_nearme_gamecenter)
SWINGBERRY_CONFIG_EXPORTS(com_brightleaf_swingberry2_opp)
SWINGBERRY_CONFIG_EXPORTS(com_brightleaf_swingberry2_samsun)
SWINGBERRY_CONFIG_EXPORTS(com_brightleaf_swingberry2_tstor)
SWINGBERRY_CONFIG_EXPORTS(com_brightleaf_swingberry2_vivo)

extern "C" JNIEXPORT jint JNICALL Java_com_brightleaf_swingberry2_EngineActivity_nativeGetVendor(JNIEnv*,
                                                                                                 jobject) {
    // Java receives the character code, 81 for 'Q'.
    return static_cast<jint>(host::vendorChannel());
}

// The JVM runs this while loading the library, before the game can choose a host; the stored VM is
// what makes useJniHostIfAttached() succeed.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    host::setJavaVM(vm);
    return JNI_VERSION_1_6;
}

#endif
