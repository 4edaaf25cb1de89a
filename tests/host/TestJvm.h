#pragma once

// The JNI tests run only where the build found a JDK.
#if defined(SWINGBERRY_TEST_CLASSPATH)

#include <jni.h>

#include <string>

namespace testing_host {

// The test process's one Java VM (a process can create only one), with the test classes and -Xcheck:jni.
JavaVM* testVm();
JNIEnv* testEnv();

// What the test classes recorded since the last take, one call a line.
std::string takeCalls();
// What the VM printed since the last take, -Xcheck:jni complaints included.
std::string takeVmOutput();

void setStaticInt(const char* classPath, const char* field, int value);
// A null value sets the field to null.
void setStaticString(const char* classPath, const char* field, const char* value);
// Calls a static String method(String) of a test class; `argument` null passes null.
std::string callStaticString(const char* classPath, const char* method, const char* argument);
int callStaticInt(const char* classPath, const char* method);
void callStaticVoid(const char* classPath, const char* method, const char* argument);

}  // namespace testing_host

#endif
