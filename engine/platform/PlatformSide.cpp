/*
 * Plays a device whose classes, methods, fields and permissions are scripted by its user. The
 * define, on and set methods fill a table per class; findClass, callStatic, getStatic, call and
 * getField log each request in calls_ and then look it up there, throwing PlatformError when the
 * class is unknown or a failure is scripted. Permission requests and object messages are not
 * answered at once but wait for deliver().
 */
#include "engine/platform/PlatformSide.h"

#include <fmt/format.h>


namespace engine {

const char* resultKindName(ResultKind kind) {
    switch (kind) {
        case ResultKind::Void: return "void";
        case ResultKind::Bool: return "bool";
        case ResultKind::Int: return "int";
        case ResultKind::Long: return "long";
        case ResultKind::Double: return "double";
        case ResultKind::Text: return "text";
        case ResultKind::Object: return "object";
    }
    return "?";
}

// The match is exact, with no conversion between number types: an int32_t value is an Int but not
// a Long. Void is matched by monostate alone.
bool valueHasKind(const DeviceValue& v, ResultKind kind) {
    switch (kind) {
        case ResultKind::Void: return std::holds_alternative<std::monostate>(v);
        case ResultKind::Bool: return std::holds_alternative<bool>(v);
        case ResultKind::Int: return std::holds_alternative<int32_t>(v);
        case ResultKind::Long: return std::holds_alternative<int64_t>(v);
        case ResultKind::Double: return std::holds_alternative<double>(v);
        case ResultKind::Text: return std::holds_alternative<std::string>(v);
        case ResultKind::Object: return std::holds_alternative<DeviceObject>(v);
    }
    return false;
}

// The lookup by itself creates an empty entry, and an existing script is left as it is.
void ScriptedPlatformSide::defineClass(const std::string& className) { classes_[className]; }
// Objects of this class made earlier stay usable as values, but calls on them then throw "class
// not found".
void ScriptedPlatformSide::removeClass(const std::string& className) { classes_.erase(className); }

void ScriptedPlatformSide::onStatic(const std::string& c, const std::string& m, Handler h) {
    // Creates the class when it is missing, so defineClass is not needed first. A later handler
    // for the same name replaces the earlier one.
    classes_[c].statics[m] = std::move(h);
}
void ScriptedPlatformSide::setStaticResult(const std::string& c, const std::string& m, DeviceValue v) {
    // The handler holds its own copy of the value and returns it whatever the arguments are.
    onStatic(c, m, [v](const std::vector<DeviceValue>&) { return v; });
}
void ScriptedPlatformSide::setStaticField(const std::string& c, const std::string& f, DeviceValue v) {
    classes_[c].staticFields[f] = std::move(v);
}
void ScriptedPlatformSide::onInstance(const std::string& c, const std::string& m, Handler h) {
    classes_[c].instances[m] = std::move(h);
}
void ScriptedPlatformSide::setInstanceResult(const std::string& c, const std::string& m, DeviceValue v) {
    onInstance(c, m, [v](const std::vector<DeviceValue>&) { return v; });
}
void ScriptedPlatformSide::setInstanceField(const std::string& c, const std::string& f, DeviceValue v) {
    classes_[c].instanceFields[f] = std::move(v);
}
void ScriptedPlatformSide::failWith(const std::string& c, const std::string& member, const std::string& message) {
    // Failures are kept by name alone, so one entry hits a static method, an instance method and
    // both kinds of field of that name.
    classes_[c].failures[member] = message;
}
void ScriptedPlatformSide::clearFailure(const std::string& c, const std::string& member) {
    // Uses find and not [], so clearing a failure does not define a class by accident.
    if (auto it = classes_.find(c); it != classes_.end()) it->second.failures.erase(member);
}
void ScriptedPlatformSide::setDefault(ResultKind kind, DeviceValue value) { defaults_[kind] = std::move(value); }

DeviceObject ScriptedPlatformSide::newObject(const std::string& className) {
    // Defines the class too, so that calls on the new object find it.
    classes_[className];
    return DeviceObject{nextHandle_++, className};
}

DeviceValue ScriptedPlatformSide::defaultOf(ResultKind kind) const {
    // A default set through setDefault goes before the built-in zero, false or empty value of that
    // kind.
    if (auto it = defaults_.find(kind); it != defaults_.end()) return it->second;
    switch (kind) {
        case ResultKind::Void: return std::monostate{};
        case ResultKind::Bool: return false;
        case ResultKind::Int: return int32_t{0};
        case ResultKind::Long: return int64_t{0};
        case ResultKind::Double: return 0.0;
        case ResultKind::Text: return std::string();
        case ResultKind::Object: return DeviceObject{};
    }
    return std::monostate{};
}

ScriptedPlatformSide::ClassScript& ScriptedPlatformSide::requireClass(const std::string& c, const std::string& what) {
    auto it = classes_.find(c);
    if (it == classes_.end()) throw PlatformError(fmt::format("class not found: {} ({})", c, what));
    return it->second;
}

// Shared by static and instance calls, which pass their own handler table. The order matters: a
// scripted failure wins over a handler, and a missing handler is an error only when strict is set,
// else the default for the kind is returned.
DeviceValue ScriptedPlatformSide::run(ClassScript& cls, const std::string& c, const std::string& member,
                                      std::map<std::string, Handler>& handlers, ResultKind kind,
                                      const std::vector<DeviceValue>& args) {
    if (auto f = cls.failures.find(member); f != cls.failures.end()) throw PlatformError(f->second);
    auto h = handlers.find(member);
    if (h == handlers.end()) {
        if (strict) throw PlatformError(fmt::format("method not found: {}.{}", c, member));
        return defaultOf(kind);
    }
    Handler handler = h->second;  // a handler may script the side again
    DeviceValue v = handler(args);
    // Comes before the kind check, so the handler of a void call may return anything; its value is
    // dropped.
    if (kind == ResultKind::Void) return std::monostate{};
    // A handler that returns int32_t{5} for a call asking for Long ends here with "expected a long
    // result".
    if (!valueHasKind(v, kind))
        throw PlatformError(fmt::format("{}.{}: expected a {} result", c, member, resultKindName(kind)));
    return v;
}

// Follows the same order as run(): scripted failure, then missing member, then kind check. The
// caller gets a copy of the stored value.
DeviceValue ScriptedPlatformSide::readField(ClassScript& cls, const std::string& c, const std::string& field,
                                            std::map<std::string, DeviceValue>& fields, ResultKind kind) {
    if (auto f = cls.failures.find(field); f != cls.failures.end()) throw PlatformError(f->second);
    auto it = fields.find(field);
    if (it == fields.end()) {
        if (strict) throw PlatformError(fmt::format("field not found: {}.{}", c, field));
        return defaultOf(kind);
    }
    if (!valueHasKind(it->second, kind))
        throw PlatformError(fmt::format("{}.{}: field is not a {}", c, field, resultKindName(kind)));
    return it->second;
}

DeviceObject ScriptedPlatformSide::findClass(const std::string& c) {
    // Logged before the class is looked up, so requests that end in an exception appear in the log
    // as well; the calls below do the same.
    calls_.push_back({DeviceCall::Kind::FindClass, c, "", {}, 0});
    requireClass(c, "find");
    return DeviceObject{-1, c};  // class handles are never null
}

DeviceValue ScriptedPlatformSide::callStatic(const std::string& c, const std::string& m, ResultKind kind,
                                             const std::vector<DeviceValue>& args) {
    calls_.push_back({DeviceCall::Kind::Static, c, m, args, 0});
    ClassScript& cls = requireClass(c, m);
    return run(cls, c, m, cls.statics, kind, args);
}

DeviceValue ScriptedPlatformSide::getStatic(const std::string& c, const std::string& f, ResultKind kind) {
    calls_.push_back({DeviceCall::Kind::StaticField, c, f, {}, 0});
    ClassScript& cls = requireClass(c, f);
    return readField(cls, c, f, cls.staticFields, kind);
}

DeviceValue ScriptedPlatformSide::call(const DeviceObject& o, const std::string& m, ResultKind kind,
                                       const std::vector<DeviceValue>& args) {
    calls_.push_back({DeviceCall::Kind::Instance, o.className, m, args, o.handle});
    // Tested after logging but before the class lookup, so a null object gets its own message and
    // not "class not found".
    if (!o) throw PlatformError(fmt::format("call of {} on a null object", m));
    ClassScript& cls = requireClass(o.className, m);
    return run(cls, o.className, m, cls.instances, kind, args);
}

DeviceValue ScriptedPlatformSide::getField(const DeviceObject& o, const std::string& f, ResultKind kind) {
    calls_.push_back({DeviceCall::Kind::Field, o.className, f, {}, o.handle});
    if (!o) throw PlatformError(fmt::format("field {} of a null object", f));
    ClassScript& cls = requireClass(o.className, f);
    return readField(cls, o.className, f, cls.instanceFields, kind);
}

void ScriptedPlatformSide::grantPermission(const std::string& p) { granted_.insert(p); }
void ScriptedPlatformSide::setPermissionAnswer(const std::string& p, PermissionAnswer a) { answers_[p] = a; }
void ScriptedPlatformSide::setPermissionListener(std::function<void(const std::string&, PermissionAnswer)> l) {
    permissionListener_ = std::move(l);
}

bool ScriptedPlatformSide::hasPermission(const std::string& p) {
    // The permission name is logged as the member, with an empty class name, so callsTo("", name)
    // finds both checks and requests of it.
    calls_.push_back({DeviceCall::Kind::HasPermission, "", p, {}, 0});
    return granted_.count(p) > 0;
}

void ScriptedPlatformSide::requestPermission(const std::string& p) {
    calls_.push_back({DeviceCall::Kind::RequestPermission, "", p, {}, 0});
    // Only queued; the answer comes with the next deliver(), even for a permission already
    // granted.
    pendingRequests_.push_back(p);
}

void ScriptedPlatformSide::openUrl(const std::string& url) {
    calls_.push_back({DeviceCall::Kind::OpenUrl, "", url, {}, 0});
    urls_.push_back(url);
}

std::string ScriptedPlatformSide::clipboard() {
    calls_.push_back({DeviceCall::Kind::GetClipboard, "", "", {}, 0});
    return clipboard_;
}

void ScriptedPlatformSide::setClipboard(const std::string& text) {
    // The new text takes the member's place in the log entry, as the URL does in openUrl.
    calls_.push_back({DeviceCall::Kind::SetClipboard, "", text, {}, 0});
    clipboard_ = text;
}

void ScriptedPlatformSide::sendObjectMessage(const std::string& o, const std::string& m, const std::string& t) {
    // The lock covers the message list alone, the one member that deliver() also reads under it.
    std::lock_guard lock(messageMutex_);
    messages_.push_back({o, m, t});
}

void ScriptedPlatformSide::deliver(const std::function<void(const ObjectMessage&)>& sink) {
    // Taken out first, so a request made by the permission listener waits for the next deliver()
    // and does not change the list being walked.
    auto requests = std::move(pendingRequests_);
    pendingRequests_.clear();
    for (const std::string& p : requests) {
        PermissionAnswer a = PermissionAnswer::Denied;
        // An earlier grant wins over a lasting denial, and both win over the scripted answer.
        // Without any of them the answer is Denied.
        if (granted_.count(p)) a = PermissionAnswer::Granted;
        else if (deniedForGood_.count(p)) a = PermissionAnswer::DeniedForGood;
        else if (auto it = answers_.find(p); it != answers_.end()) a = it->second;
        // A granted or lasting answer is remembered: after DeniedForGood, a later
        // setPermissionAnswer changes nothing, while grantPermission still does.
        if (a == PermissionAnswer::Granted) granted_.insert(p);
        if (a == PermissionAnswer::DeniedForGood) deniedForGood_.insert(p);
        if (permissionListener_) permissionListener_(p, a);
    }
    std::vector<ObjectMessage> messages;
    {
        std::lock_guard lock(messageMutex_);
        // Swapped out after the permission answers, so messages the listener sent go out in this
        // same round. The lock is released before the sink runs, so the sink may send messages
        // itself; those wait for the next round.
        messages.swap(messages_);
    }
    for (const ObjectMessage& m : messages) {
        if (sink) sink(m);
    }
}

std::vector<DeviceCall> ScriptedPlatformSide::callsTo(const std::string& c, const std::string& member) const {
    std::vector<DeviceCall> out;
    for (const DeviceCall& call : calls_)
        if (call.className == c && call.member == member) out.push_back(call);
    // Copies in the order the calls were made, static, instance and field access mixed; an empty
    // list means there were none.
    return out;
}

}  // namespace engine
