/*
 * Shows desktop notifications by calling Notify on the session bus through libdbus and waiting for
 * the answer. Show checks its texts, then has Connect open and register a private connection,
 * which later calls reuse and the destructor closes. While there is no connection each Show tries
 * again, but a failed connection and a failed call share one flag, so just the first of them
 * reaches the log.
 */
#include "engine/dbus/DbusNotifier.h"

#include <dbus/dbus.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/Log.h"

namespace engine::dbus {

namespace {

constexpr const char* SERVICE = "org.freedesktop.Notifications";
constexpr const char* PATH = "/org/freedesktop/Notifications";
constexpr int REPLY_TIMEOUT_MS = 2000;  // a service that does not answer in time is as good as none
constexpr std::int32_t EXPIRE_DEFAULT = -1;

// Owns a DBusError: libdbus needs it initialised before a call can fill it, and freeing it
// releases the message, which is why text() returns a copy.
struct ErrorHolder {
    DBusError error;
    ErrorHolder() { dbus_error_init(&error); }
    ~ErrorHolder() { dbus_error_free(&error); }
    bool set() const { return dbus_error_is_set(&error); }
    std::string text() const { return set() ? std::string(error.message) : std::string("no reply"); }
};

struct MessageUnref {
    void operator()(DBusMessage* m) const { dbus_message_unref(m); }
};
using Message = std::unique_ptr<DBusMessage, MessageUnref>;

// The arguments of Notify: app name, replaced id, icon, summary, body, actions, hints, timeout.
bool AppendNotify(DBusMessage* m, const std::string& app, const std::string& icon,
                  const LocalNotification& n) {
    DBusMessageIter args, actions, hints;
    // libdbus takes a basic value by its address, and for a string that means the address of a
    // char pointer, hence these named locals.
    const char* appName = app.c_str();
    const char* iconName = icon.c_str();
    const char* summary = n.title.c_str();
    const char* body = n.message.c_str();
    // Zero replaces no earlier notification, so each call asks for a new one.
    const dbus_uint32_t replaces = 0;
    const dbus_int32_t expire = EXPIRE_DEFAULT;
    dbus_message_iter_init_append(m, &args);
    bool ok = dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &appName) &&
              dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replaces) &&
              dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &iconName) &&
              dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &summary) &&
              dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &body);
    // Actions and hints are sent as empty arrays because the signature of Notify includes both;
    // the element types still have to be named. Once an append fails, the chain of `ok &&` skips
    // the rest.
    ok = ok && dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &actions) &&
         dbus_message_iter_close_container(&args, &actions);
    ok = ok && dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints) &&
         dbus_message_iter_close_container(&args, &hints);
    return ok && dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &expire);
}

// Texts that are not valid UTF-8 would make libdbus abort the process rather than fail.
bool ValidUtf8(const std::string& text) { return dbus_validate_utf8(text.c_str(), nullptr); }

}  // namespace

DbusNotifier::DbusNotifier(std::string appName, std::string icon)
    : appName_(std::move(appName)), icon_(std::move(icon)) {}

DbusNotifier::~DbusNotifier() {
    if (connection_ == nullptr) return;
    // libdbus wants a private connection closed before its last reference is dropped.
    dbus_connection_close(connection_);
    dbus_connection_unref(connection_);
}

std::string DbusNotifier::SessionBusAddress() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address != nullptr && *address != '\0')
        return address;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0') return {};
    std::error_code error;
    const std::filesystem::path socket = std::filesystem::path(runtime) / "bus";
    // With the error_code overload a missing path gives false instead of an exception. If
    // XDG_RUNTIME_DIR is /run/user/1000 and the socket exists, the result is
    // unix:path=/run/user/1000/bus.
    if (!std::filesystem::is_socket(socket, error)) return {};
    return "unix:path=" + socket.string();
}

void DbusNotifier::ReportOnce(const std::string& why) {
    if (reported_) return;
    reported_ = true;
    Log::Line("NOTIFICATIONS - no desktop notification service: " + why);
}

bool DbusNotifier::Connect() {
    if (connection_ != nullptr) return true;
    const std::string address = SessionBusAddress();
    if (address.empty()) {
        ReportOnce("no session bus");
        return false;
    }
    ErrorHolder error;
    // A private connection: ours to close, and the library's shared one stays untouched.
    connection_ = dbus_connection_open_private(address.c_str(), &error.error);
    if (connection_ != nullptr) {
        // Keeps libdbus from ending the whole process when the bus goes away.
        dbus_connection_set_exit_on_disconnect(connection_, FALSE);
        // The bus accepts method calls only from a registered connection. If registering fails,
        // the pointer goes back to null so that the next Show starts afresh.
        if (dbus_bus_register(connection_, &error.error)) return true;
        dbus_connection_close(connection_);
        dbus_connection_unref(connection_);
        connection_ = nullptr;
    }
    ReportOnce(error.text());
    return false;
}

// Blocks the caller for up to REPLY_TIMEOUT_MS while the service answers. The UTF-8 check has to
// come before AppendNotify, and it logs every time, unlike ReportOnce.
bool DbusNotifier::Show(const LocalNotification& notification) {
    if (!ValidUtf8(notification.title) || !ValidUtf8(notification.message) || !ValidUtf8(appName_) ||
        !ValidUtf8(icon_)) {
        Log::Line("NOTIFICATIONS - a notification text is not UTF-8; not shown");
        return false;
    }
    if (!Connect()) return false;
    Message call(dbus_message_new_method_call(SERVICE, PATH, SERVICE, "Notify"));
    if (!call || !AppendNotify(call.get(), appName_, icon_, notification)) return false;
    ErrorHolder error;
    Message reply(
        dbus_connection_send_with_reply_and_block(connection_, call.get(), REPLY_TIMEOUT_MS, &error.error));
    if (!reply) {
        ReportOnce(error.text());
        return false;
    }
    return true;
}

}  // namespace engine::dbus
