/*
 * Carries the game's host calls into static Java methods. Each call gets the JNIEnv of its thread,
 * builds the class path from the package name, looks the method up, converts the arguments, calls,
 * and clears any Java exception. A failure on the way drops a void call, gives "" for the package
 * name and 1 for an int call. The VM must be stored by setJavaVM() before useJniHostIfAttached()
 * can install this host. Without jni.h, a stub that answers false takes the place of it all.
 */
#include "host/JniHost.h"

#if SWINGBERRY_HAS_JNI

#include <vector>

#include "host/HostBridge.h"
#include "host/ModifiedUtf8.h"

namespace host {
namespace {

// The answer of an int call whose method cannot be found (or fails).
constexpr int kNoAnswer = 1;

JavaVM*& javaVM() {
    static JavaVM* vm = nullptr;
    return vm;
}

// Most JNI functions must not be called while an exception is pending, so each failure is cleared
// before the next step. The result tells whether there was one.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// A local reference, released when it goes out of scope.
class LocalRef {
  public:
    LocalRef(JNIEnv* env, jobject object) : env_(env), object_(object) {}
    ~LocalRef() {
        // The JVM frees local references by itself when native code returns to Java; a game loop
        // that stays in native code would pile them up until then.
        if (object_) env_->DeleteLocalRef(object_);
    }
    // A copy would delete the same reference twice.
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    jobject get() const { return object_; }

  private:
    JNIEnv* env_;
    jobject object_;
};

// A static Java method looked up by class path, name and signature.
class StaticMethod {
  public:
    StaticMethod(JNIEnv* env, const std::string& classPath, const char* name, const char* signature)
        : class_(env, env->FindClass(classPath.c_str())) {
        if (!class_.get()) {
            // A failed FindClass leaves an exception pending as well as returning null; method_
            // stays null, so found() answers false.
            clearException(env);
            return;
        }
        method_ = env->GetStaticMethodID(javaClass(), name, signature);
        if (!method_) clearException(env);
    }
    bool found() const { return method_ != nullptr; }
    jclass javaClass() const { return static_cast<jclass>(class_.get()); }
    jmethodID id() const { return method_; }

  private:
    // Kept as long as the method ID, because the call needs both.
    LocalRef class_;
    jmethodID method_ = nullptr;
};

// The arguments of one call, in order; the Java strings are released afterwards.
class Arguments {
  public:
    explicit Arguments(JNIEnv* env) : env_(env) {}
    ~Arguments() {
        for (jstring text : strings_) env_->DeleteLocalRef(text);
    }
    Arguments(const Arguments&) = delete;
    Arguments& operator=(const Arguments&) = delete;

    Arguments& text(const std::string& value) {
        jstring converted = env_->NewStringUTF(toModifiedUtf8(value).c_str());
        if (!converted) {
            clearException(env_);
            // The null still takes its place in the list so that later arguments keep their
            // positions, but callVoid() checks complete() and does not make the call.
            complete_ = false;
        }
        strings_.push_back(converted);
        jvalue argument;
        argument.l = converted;
        values_.push_back(argument);
        return *this;
    }
    Arguments& number(float value) {
        jvalue argument;
        // The field set must match the signature letter, here F: the call reads the union by
        // signature and cannot detect a mismatch.
        argument.f = value;
        values_.push_back(argument);
        return *this;
    }
    Arguments& number(int value) {
        jvalue argument;
        argument.i = value;
        values_.push_back(argument);
        return *this;
    }
    bool complete() const { return complete_; }
    // The pointer is valid until another argument is added; a call without arguments, such as
    // shareME, passes null.
    const jvalue* values() const { return values_.empty() ? nullptr : values_.data(); }

  private:
    JNIEnv* env_;
    std::vector<jstring> strings_;
    std::vector<jvalue> values_;
    bool complete_ = true;
};

class JniHost : public HostBridge {
  public:
    explicit JniHost(JavaVM* vm) : vm_(vm) {}

    std::string packageName() override {
        JNIEnv* env = environment();
        if (!env) return "";
        // Uses the fixed engine class, not makeUpJNIPath(): that path is built from this very
        // answer, so using it here would recurse without end.
        StaticMethod method(env, kEngineActivityClass, kPackageNameMethod, "()Ljava/lang/String;");
        if (!method.found()) return "";
        LocalRef name(env, env->CallStaticObjectMethod(method.javaClass(), method.id()));
        // Checked before the result is used, since after an exception it holds no name.
        if (clearException(env)) return "";
        return utf8FromJava(env, static_cast<jstring>(name.get()));
    }

    void openURL(const std::string& url) override {
        // Building the path asks Java for the package name first, so each of these calls makes two
        // trips into Java.
        callVoid(makeUpJNIPath(), "openURL", "(Ljava/lang/String;)V", [&](Arguments& a) { a.text(url); });
    }
    void trackEvent(const std::string& category, const std::string& action, const std::string& name,
                    float value) override {
        callVoid(makeUpJNIPath(), "trackEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;F)V",
                 [&](Arguments& a) { a.text(category).text(action).text(name).number(value); });
    }
    void trackScreen(const std::string& first, const std::string& second) override {
        callVoid(makeUpJNIPath(), "trackScreen", "(Ljava/lang/String;Ljava/lang/String;)V",
                 [&](Arguments& a) { a.text(first).text(second); });
    }
    void shareME() override {
        callVoid(makeUpJNIPath(), "shareME", "()V", [](Arguments&) {});
    }
    int hasGS(int code) override { return callInt(makeUpJNIPath(), "hasGS", code); }
    int geneAD(int code) override { return callInt(makeUpADPath(), "geneAD", code); }

  private:
    JNIEnv* environment() {
        JNIEnv* env = nullptr;
        // A JNIEnv belongs to one thread, so it is fetched for each call rather than stored. A
        // thread the VM does not know yet is attached first; any other failure gives null.
        jint status = vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
        if (status == JNI_EDETACHED) {
            status = vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
        }
        return status == JNI_OK ? env : nullptr;
    }

    template <typename Fill>
    void callVoid(const std::string& classPath, const char* name, const char* signature, Fill fill) {
        JNIEnv* env = environment();
        if (!env) return;
        StaticMethod method(env, classPath, name, signature);
        if (!method.found()) return;
        Arguments arguments(env);
        // Runs after the lookup, so no Java strings are made for a method that does not exist.
        fill(arguments);
        if (!arguments.complete()) return;
        env->CallStaticVoidMethodA(method.javaClass(), method.id(), arguments.values());
        clearException(env);
    }

    int callInt(const std::string& classPath, const char* name, int code) {
        JNIEnv* env = environment();
        if (!env) return kNoAnswer;
        StaticMethod method(env, classPath, name, "(I)I");
        if (!method.found()) return kNoAnswer;
        jint answer = env->CallStaticIntMethod(method.javaClass(), method.id(), static_cast<jint>(code));
        // The returned number means nothing once an exception was thrown, so it is replaced.
        return clearException(env) ? kNoAnswer : answer;
    }

    JavaVM* vm_;
};

}  // namespace

std::string utf8FromJava(JNIEnv* env, jstring text) {
    if (!text) return "";
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) {
        clearException(env);
        return "";
    }
    // Copied before the release, which makes the characters invalid.
    std::string copy(chars);
    env->ReleaseStringUTFChars(text, chars);
    return copy;
}

void setJavaVM(JavaVM* vm) {
    javaVM() = vm;
}
JavaVM* attachedJavaVM() {
    return javaVM();
}
void useJniHost(JavaVM* vm) {
    installHost(std::make_unique<JniHost>(vm));
}

bool useJniHostIfAttached() {
    if (!javaVM()) return false;
    useJniHost(javaVM());
    return true;
}

}  // namespace host

#else

namespace host {

// Lets start-up code call this without testing for JNI itself.
bool useJniHostIfAttached() {
    return false;
}

}  // namespace host

#endif
