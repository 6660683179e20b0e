/*
 * Queues notification requests from the game and carries them out one by one on a worker thread
 * that alone talks to the notification service. Show and Withdraw wrap their arguments in a job,
 * Post hands it over under the mutex, and Run executes the jobs in the order they came. The
 * connection is tried when the first notification is shown, and its outcome is kept. Log lines
 * travel back through the main thread's queue, which must outlive this object.
 */
#include "platform/desktop/DesktopNotifier.h"

#include <libnotify/notify.h>
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "platform/MainThreadQueue.h"

namespace platform::desktop {

/// The notifications on screen, by id; each holds a reference that is dropped when it is replaced,
/// withdrawn or the notifier ends.
struct DesktopNotifier::Shown {
    std::map<int, NotifyNotification*> ById;
};

DesktopNotifier::DesktopNotifier(MainThreadQueue& mainThread, std::string applicationName)
    : _mainThread(mainThread), _applicationName(std::move(applicationName)), _shown(new Shown) {
    // Started in the body, once every other member is ready, because Run uses them at once.
    _worker = std::thread([this] { Run(); });
}

DesktopNotifier::~DesktopNotifier() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    // Once the worker has ended, its state can be used here without a lock. A job already running
    // is waited for, so a slow service can delay this line.
    _worker.join();
    for (auto& [id, notification] : _shown->ById) g_object_unref(notification);
    if (_connection == Connection::Ready) notify_uninit();
    delete _shown;
}

void DesktopNotifier::Show(int id, const std::string& title, const std::string& text) {
    // The strings are captured by value, since the job runs after the caller's references may have
    // ended.
    Post([this, id, title, text] { ShowNow(id, title, text); });
}

void DesktopNotifier::Withdraw(int id) {
    Post([this, id] { WithdrawNow(id); });
}

void DesktopNotifier::Post(std::function<void()> job) {
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

void DesktopNotifier::Run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            // Whatever is still waiting at the end is dropped: the game is closing.
            if (_stopping) return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        // Runs with the mutex released, so Show and Withdraw need not wait for the bus.
        job();
    }
}

bool DesktopNotifier::Connect() {
    if (_connection != Connection::Unknown) return _connection == Connection::Ready;
    // Set before the checks so that each early return leaves Absent behind; later calls then
    // answer false at once, without trying or logging again.
    _connection = Connection::Absent;
    // Without an address or the usual socket, the bus library would try to launch a bus of its
    // own; the game only uses one that is already there.
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    // With XDG_RUNTIME_DIR at /run/user/1000 this looks for /run/user/1000/bus. The error_code
    // form reports a failed look-up as false instead of throwing on the worker.
    const bool socket = runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", error);
    if ((!bus || !*bus) && !socket) {
        Report(false, "[Notifications] no session bus; notifications are only logged");
        return false;
    }
    if (!notify_init(_applicationName.c_str())) {
        Report(false, "[Notifications] no notification service on the session bus; notifications are only logged");
        return false;
    }
    char* name = nullptr;
    // A successful notify_init does not prove that a service is there; asking for its name does.
    // On failure the init is undone here, because the destructor does so only for Ready.
    if (!notify_get_server_info(&name, nullptr, nullptr, nullptr)) {
        notify_uninit();
        Report(false, "[Notifications] no notification service on the session bus; notifications are only logged");
        return false;
    }
    Report(false, fmt::format("[Notifications] shown through the desktop's notification service \"{}\"", name ? name : ""));
    g_free(name);
    _connection = Connection::Ready;
    return true;
}

void DesktopNotifier::ShowNow(int id, const std::string& title, const std::string& text) {
    if (!Connect()) {
        Report(false, fmt::format("[Notifications] {} \"{}\": {}", id, title, text));
        return;
    }
    // An id stands for at most one notification, so the earlier one is closed first. It stays gone
    // even if the service refuses the new one.
    WithdrawNow(id);
    NotifyNotification* notification = notify_notification_new(title.c_str(), text.c_str(), nullptr);
    GError* error = nullptr;
    if (!notify_notification_show(notification, &error)) {
        Report(true, fmt::format("[Notifications] the notification service refused {} \"{}\": {}", id, title,
                                 error ? error->message : "no reason given"));
        if (error) g_error_free(error);
        g_object_unref(notification);
        return;
    }
    // The map takes over the reference from notify_notification_new; WithdrawNow or the destructor
    // drops it.
    _shown->ById[id] = notification;
    Report(false, fmt::format("[Notifications] shown {} \"{}\"", id, title));
}

// An id that is not on screen is ignored, which also covers a withdrawal before any connection was
// made.
void DesktopNotifier::WithdrawNow(int id) {
    auto found = _shown->ById.find(id);
    if (found == _shown->ById.end()) return;
    // Closing one the player already dismissed fails harmlessly.
    notify_notification_close(found->second, nullptr);
    g_object_unref(found->second);
    _shown->ById.erase(found);
}

void DesktopNotifier::Report(bool warning, std::string line) {
    _mainThread.Post([warning, line = std::move(line)] {
        if (warning)
            spdlog::warn("{}", line);
        else
            spdlog::info("{}", line);
    });
}

}  // namespace platform::desktop
