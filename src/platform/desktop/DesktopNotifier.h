#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace platform {
class MainThreadQueue;
}

namespace platform::desktop {

/// Shows notifications through the desktop's notification service on the session bus. The bus is
/// spoken to on a worker thread, so a slow or absent service never holds a frame; what it answers
/// is logged from the main thread. Without a session bus or a service on it, each notification is
/// only logged.
class DesktopNotifier {
public:
    DesktopNotifier(MainThreadQueue& mainThread, std::string applicationName);
    ~DesktopNotifier();
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;

    void Show(int id, const std::string& title, const std::string& text);
    void Withdraw(int id);

private:
    void Run();
    void Post(std::function<void()> job);
    /// On the worker: connects once; false (logged once) when there is no service to talk to.
    bool Connect();
    void ShowNow(int id, const std::string& title, const std::string& text);
    void WithdrawNow(int id);
    void Report(bool warning, std::string line);

    MainThreadQueue& _mainThread;
    std::string _applicationName;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    bool _stopping = false;
    // Worker-only state.
    enum class Connection { Unknown, Ready, Absent } _connection = Connection::Unknown;
    struct Shown;
    Shown* _shown = nullptr;
    std::thread _worker;
};

}  // namespace platform::desktop
