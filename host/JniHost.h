#pragma once

#include <string>

#if __has_include(<jni.h>)
#include <jni.h>
#define SWINGBERRY_HAS_JNI 1
#else
#define SWINGBERRY_HAS_JNI 0
#endif

namespace host {

// The engine's Java activity: fixed by the engine, whatever the store package of the build. Its static
// method answers the application's package name, from which the host's class paths are built.
constexpr const char* kEngineActivityClass = "com/brightleaf/swingberry2/EngineActivity";
constexpr const char* kPackageNameMethod = "getAppPackageName";

// Installs the Java host when the game's library was loaded into a Java VM; false otherwise.
bool useJniHostIfAttached();

#if SWINGBERRY_HAS_JNI
// The VM the game's library was loaded into (JNI_OnLoad), or null.
void setJavaVM(JavaVM* vm);
JavaVM* attachedJavaVM();
// Installs the host whose calls are static Java methods in `vm`.
void useJniHost(JavaVM* vm);
// The characters of a Java string (null and failures give "").
std::string utf8FromJava(JNIEnv* env, jstring text);
#endif

}  // namespace host
