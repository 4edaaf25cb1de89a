/*
 * Starts one Java VM inside the test process when it is first needed and lets tests reach static
 * fields and methods of Java classes through JNI. The class helpers run their work through
 * inFrame, which supplies the env, a frame for local references and a check for escaped
 * exceptions. Two records build up between calls: text the VM prints, gathered here by a hook, and
 * the log kept by the Java class CallLog. Taking either one gives the test what came in since the
 * last take.
 */
#include "TestJvm.h"

#if defined(SWINGBERRY_TEST_CLASSPATH)

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>

// The Java VM keeps allocations it never frees, and a process cannot destroy and recreate it.
extern "C" const char* __lsan_default_suppressions() {
    // Each entry names a library; LeakSanitizer ignores a leak when a frame of its allocation
    // stack matches.
    return "leak:libjvm.so\nleak:libjava.so\nleak:libjli.so\nleak:libzip.so\nleak:libnio.so\nleak:libnet."
           "so\n";
}

namespace testing_host {
namespace {

// A function-local static is built on first use, so the string exists by the time the VM prints
// its first line.
std::string& printed() {
    static std::string text;
    return text;
}

// Has the signature the VM expects of its vfprintf hook. A message over 1023 bytes is cut to fit
// the buffer, while the returned length is still that of the whole message, as vfprintf would
// give.
jint JNICALL capturePrint(FILE*, const char* format, va_list args) {
    char line[1024];
    int length = std::vsnprintf(line, sizeof line, format, args);
    printed() += line;
    return length;
}

JavaVM* createVm() {
    std::string classPath = std::string("-Djava.class.path=") + SWINGBERRY_TEST_CLASSPATH;
    JavaVMOption options[3];
    // The option only points at the characters, so classPath must stay alive until
    // JNI_CreateJavaVM returns.
    options[0].optionString = const_cast<char*>(classPath.c_str());
    options[1].optionString = const_cast<char*>("-Xcheck:jni");
    // This option has no value in its text; the VM takes the hook from extraInfo.
    options[2].optionString = const_cast<char*>("vfprintf");
    options[2].extraInfo = reinterpret_cast<void*>(&capturePrint);
    JavaVMInitArgs arguments{};
    arguments.version = JNI_VERSION_1_8;
    arguments.nOptions = 3;
    arguments.options = options;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) return nullptr;
    return vm;
}

jclass findClass(JNIEnv* env, const char* classPath) {
    jclass found = env->FindClass(classPath);
    EXPECT_NE(found, nullptr) << classPath;
    return found;
}

// A pending exception and a Java null both come back as "<null>". The exception is left pending
// here so that inFrame can still report it.
std::string copyString(JNIEnv* env, jstring text) {
    if (env->ExceptionCheck() || !text) return "<null>";
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string copy(chars);
    env->ReleaseStringUTFChars(text, chars);
    return copy;
}

// Runs `body` inside a local frame so that the test's own references never pile up.
template <typename Body>
auto inFrame(Body body) {
    JNIEnv* env = testEnv();
    env->PushLocalFrame(16);
    auto result = body(env);
    if (env->ExceptionCheck()) {
        // Besides printing the stack trace this clears the exception, so the next JNI call does
        // not start with one pending.
        env->ExceptionDescribe();
        ADD_FAILURE() << "a Java exception escaped";
    }
    // Passing nullptr carries no reference out of the frame, so a body has to return a plain value
    // such as an int or a std::string.
    env->PopLocalFrame(nullptr);
    return result;
}

}  // namespace

JavaVM* testVm() {
    // Runs createVm once; a null from a failed start is kept and not tried again.
    static JavaVM* vm = createVm();
    return vm;
}

// GetEnv finds an env only for a thread attached to the VM. The thread that makes the first call
// is attached by creating the VM.
JNIEnv* testEnv() {
    JNIEnv* env = nullptr;
    testVm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    return env;
}

std::string takeVmOutput() {
    std::string text;
    // The swap hands over the text and leaves the shared string empty, so no line is returned
    // twice.
    text.swap(printed());
    return text;
}

std::string takeCalls() {
    return inFrame([&](JNIEnv* env) {
        jclass owner = findClass(env, "com/brightleaf/swingberry2/CallLog");
        jmethodID id = env->GetStaticMethodID(owner, "take", "()Ljava/lang/String;");
        return copyString(env, static_cast<jstring>(env->CallStaticObjectMethod(owner, id)));
    });
}

void setStaticInt(const char* classPath, const char* field, int value) {
    inFrame([&](JNIEnv* env) {
        jclass owner = findClass(env, classPath);
        env->SetStaticIntField(owner, env->GetStaticFieldID(owner, field, "I"), value);
        // inFrame keeps the body's result in a variable, so even a setter has to return something.
        return 0;
    });
}

void setStaticString(const char* classPath, const char* field, const char* value) {
    inFrame([&](JNIEnv* env) {
        jclass owner = findClass(env, classPath);
        jstring text = value ? env->NewStringUTF(value) : nullptr;
        env->SetStaticObjectField(owner, env->GetStaticFieldID(owner, field, "Ljava/lang/String;"), text);
        return 0;
    });
}

std::string callStaticString(const char* classPath, const char* method, const char* argument) {
    return inFrame([&](JNIEnv* env) {
        jclass owner = findClass(env, classPath);
        jmethodID id = env->GetStaticMethodID(owner, method, "(Ljava/lang/String;)Ljava/lang/String;");
        jstring text = argument ? env->NewStringUTF(argument) : nullptr;
        return copyString(env, static_cast<jstring>(env->CallStaticObjectMethod(owner, id, text)));
    });
}

int callStaticInt(const char* classPath, const char* method) {
    return inFrame([&](JNIEnv* env) {
        jclass owner = findClass(env, classPath);
        return static_cast<int>(
            env->CallStaticIntMethod(owner, env->GetStaticMethodID(owner, method, "()I")));
    });
}

void callStaticVoid(const char* classPath, const char* method, const char* argument) {
    inFrame([&](JNIEnv* env) {
        jclass owner = findClass(env, classPath);
        jmethodID id = env->GetStaticMethodID(owner, method, "(Ljava/lang/String;)V");
        env->CallStaticVoidMethod(owner, id, env->NewStringUTF(argument));
        return 0;
    });
}

}  // namespace testing_host

#endif
