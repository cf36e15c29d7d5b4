#pragma once
// The device side: what the app reaches through the native bridge (classes by
// name, static methods and fields, instance calls on returned objects,
// permissions, URLs, the clipboard). IPlatformSide is the interface;
// ScriptedPlatformSide is the headless stand-in that tests script.
//
// Every call names the kind of result it expects (int, long, double, bool,
// text, void, object). Failures of the device side (a missing class or method,
// an error thrown there, a result of another kind) reach the caller as
// PlatformError, unchanged. Answers the device sends later arrive as object
// messages (object name, method, text) delivered at the next frame start.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A device object; handle 0 is null.
struct DeviceObject {
    int64_t handle = 0;
    std::string className;
    explicit operator bool() const { return handle != 0; }
    friend bool operator==(const DeviceObject&, const DeviceObject&) = default;
};

using DeviceValue = std::variant<std::monostate, bool, int32_t, int64_t, double, std::string, DeviceObject,
                                 std::vector<int32_t>, std::vector<int64_t>, std::vector<std::string>>;

enum class ResultKind { Void, Bool, Int, Long, Double, Text, Object };
const char* resultKindName(ResultKind kind);
bool valueHasKind(const DeviceValue& v, ResultKind kind);

enum class PermissionAnswer { Granted, Denied, DeniedForGood };

struct ObjectMessage {
    std::string objectName;
    std::string method;
    std::string text;
};

class IPlatformSide {
public:
    virtual ~IPlatformSide() = default;
    virtual DeviceObject findClass(const std::string& className) = 0;
    virtual DeviceValue callStatic(const std::string& className, const std::string& method, ResultKind kind,
                                   const std::vector<DeviceValue>& args) = 0;
    virtual DeviceValue getStatic(const std::string& className, const std::string& field, ResultKind kind) = 0;
    virtual DeviceValue call(const DeviceObject& object, const std::string& method, ResultKind kind,
                             const std::vector<DeviceValue>& args) = 0;
    virtual DeviceValue getField(const DeviceObject& object, const std::string& field, ResultKind kind) = 0;

    virtual bool hasPermission(const std::string& permission) = 0;
    // The answer comes later through the permission listener (next frame start).
    virtual void requestPermission(const std::string& permission) = 0;
    virtual void openUrl(const std::string& url) = 0;
    virtual std::string clipboard() = 0;
    virtual void setClipboard(const std::string& text) = 0;
};

// Typed helpers over any side.
template <class T>
T expectValue(const DeviceValue& v, const std::string& what) {
    if (auto* p = std::get_if<T>(&v)) return *p;
    throw PlatformError(what + ": result of another kind");
}
inline int32_t callStaticInt(IPlatformSide& s, const std::string& c, const std::string& m, const std::vector<DeviceValue>& a = {}) {
    return expectValue<int32_t>(s.callStatic(c, m, ResultKind::Int, a), c + "." + m);
}
inline int64_t callStaticLong(IPlatformSide& s, const std::string& c, const std::string& m, const std::vector<DeviceValue>& a = {}) {
    return expectValue<int64_t>(s.callStatic(c, m, ResultKind::Long, a), c + "." + m);
}
inline bool callStaticBool(IPlatformSide& s, const std::string& c, const std::string& m, const std::vector<DeviceValue>& a = {}) {
    return expectValue<bool>(s.callStatic(c, m, ResultKind::Bool, a), c + "." + m);
}
inline double callStaticDouble(IPlatformSide& s, const std::string& c, const std::string& m, const std::vector<DeviceValue>& a = {}) {
    return expectValue<double>(s.callStatic(c, m, ResultKind::Double, a), c + "." + m);
}
inline std::string callStaticText(IPlatformSide& s, const std::string& c, const std::string& m, const std::vector<DeviceValue>& a = {}) {
    return expectValue<std::string>(s.callStatic(c, m, ResultKind::Text, a), c + "." + m);
}
inline void callStaticVoid(IPlatformSide& s, const std::string& c, const std::string& m, const std::vector<DeviceValue>& a = {}) {
    s.callStatic(c, m, ResultKind::Void, a);
}
inline DeviceObject callStaticObject(IPlatformSide& s, const std::string& c, const std::string& m, const std::vector<DeviceValue>& a = {}) {
    return expectValue<DeviceObject>(s.callStatic(c, m, ResultKind::Object, a), c + "." + m);
}

// One recorded call.
struct DeviceCall {
    enum class Kind { FindClass, Static, StaticField, Instance, Field, HasPermission, RequestPermission, OpenUrl, GetClipboard, SetClipboard };
    Kind kind;
    std::string className;  // of the class or of the object called
    std::string member;     // method, field, permission, URL or clipboard text
    std::vector<DeviceValue> args;
    int64_t handle = 0;     // the object of an instance call
};

class ScriptedPlatformSide : public IPlatformSide {
public:
    using Handler = std::function<DeviceValue(const std::vector<DeviceValue>& args)>;

    // ---- scripting ----
    void defineClass(const std::string& className);
    void removeClass(const std::string& className);
    // Static methods and fields of a class (defined on first use).
    void onStatic(const std::string& className, const std::string& method, Handler handler);
    void setStaticResult(const std::string& className, const std::string& method, DeviceValue value);
    void setStaticField(const std::string& className, const std::string& field, DeviceValue value);
    // Instance methods and fields, by the object's class.
    void onInstance(const std::string& className, const std::string& method, Handler handler);
    void setInstanceResult(const std::string& className, const std::string& method, DeviceValue value);
    void setInstanceField(const std::string& className, const std::string& field, DeviceValue value);
    // The next calls of this member (static or instance) throw PlatformError with message.
    void failWith(const std::string& className, const std::string& member, const std::string& message);
    void clearFailure(const std::string& className, const std::string& member);
    // A member of a defined class that is not scripted: the default of the
    // asked kind (0, false, "", null), or "method not found" when strict.
    bool strict = false;
    void setDefault(ResultKind kind, DeviceValue value);
    // A new object of a class (for handlers that return objects).
    DeviceObject newObject(const std::string& className);

    // Permissions: granted ones answer has = true; a request is answered at the
    // next frame start with the scripted answer (Denied unless set). After
    // DeniedForGood the system shows nothing more: later requests answer
    // DeniedForGood again.
    void grantPermission(const std::string& permission);
    void setPermissionAnswer(const std::string& permission, PermissionAnswer answer);
    void setPermissionListener(std::function<void(const std::string&, PermissionAnswer)> listener);

    // The device answering later: queued, delivered at the next frame start.
    void sendObjectMessage(const std::string& objectName, const std::string& method, const std::string& text);
    // Frame start: permission answers, then object messages (to the sink).
    void deliver(const std::function<void(const ObjectMessage&)>& sink);

    const std::vector<DeviceCall>& calls() const { return calls_; }
    std::vector<DeviceCall> callsTo(const std::string& className, const std::string& member) const;
    void clearCalls() { calls_.clear(); }
    const std::vector<std::string>& openedUrls() const { return urls_; }

    // ---- IPlatformSide ----
    DeviceObject findClass(const std::string& className) override;
    DeviceValue callStatic(const std::string& className, const std::string& method, ResultKind kind,
                           const std::vector<DeviceValue>& args) override;
    DeviceValue getStatic(const std::string& className, const std::string& field, ResultKind kind) override;
    DeviceValue call(const DeviceObject& object, const std::string& method, ResultKind kind,
                     const std::vector<DeviceValue>& args) override;
    DeviceValue getField(const DeviceObject& object, const std::string& field, ResultKind kind) override;
    bool hasPermission(const std::string& permission) override;
    void requestPermission(const std::string& permission) override;
    void openUrl(const std::string& url) override;
    std::string clipboard() override;
    void setClipboard(const std::string& text) override;

private:
    struct ClassScript {
        std::map<std::string, Handler> statics, instances;
        std::map<std::string, DeviceValue> staticFields, instanceFields;
        std::map<std::string, std::string> failures;
    };
    ClassScript& requireClass(const std::string& className, const std::string& what);
    DeviceValue run(ClassScript& cls, const std::string& className, const std::string& member,
                    std::map<std::string, Handler>& handlers, ResultKind kind, const std::vector<DeviceValue>& args);
    DeviceValue readField(ClassScript& cls, const std::string& className, const std::string& field,
                          std::map<std::string, DeviceValue>& fields, ResultKind kind);
    DeviceValue defaultOf(ResultKind kind) const;

    std::map<std::string, ClassScript> classes_;
    std::map<ResultKind, DeviceValue> defaults_;
    std::vector<DeviceCall> calls_;
    std::vector<std::string> urls_;
    std::string clipboard_;
    int64_t nextHandle_ = 1;
    std::set<std::string> granted_, deniedForGood_;
    std::map<std::string, PermissionAnswer> answers_;
    std::vector<std::string> pendingRequests_;
    std::function<void(const std::string&, PermissionAnswer)> permissionListener_;
    std::mutex messageMutex_;  // the device may answer from another thread
    std::vector<ObjectMessage> messages_;
};

}  // namespace engine
