#pragma once
// Facts about the running app and its folders, and the app events (pause,
// focus, quit) that the frame loop fans out to component hooks.
//
// Folders live under one sandbox folder (configurable; tests point it at a
// temporary folder): "data", "persistent", "streaming", "temp" and "external".
// Events posted from anywhere are queued and delivered to the listeners on the
// main thread at the next frame start (Platform::beginFrame), in post order.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

enum class Reachability { NotReachable, ViaCarrier, ViaLocalArea };

struct AppEvent {
    enum class Kind { Pause, Focus, Quit };
    Kind kind;
    bool value = false;  // paused / focused; unused for Quit
};

class App {
public:
    App();

    std::string platform = "android";
    bool isEditor = false;
    std::string version = "1.0.0";
    std::string packageName = "com.hall.client";
    std::string culture = "en-US";
    int targetFrameRate = 60;
    bool multiTouch = true;
    int sleepTimeout = -2;  // -1 never sleep, -2 the device setting, else seconds
    Reachability reachability = Reachability::ViaLocalArea;
    bool runInBackground = false;

    // Makes the five folders below root (created when missing).
    void setSandbox(const std::filesystem::path& root);
    // The sandbox every later App starts with (a platform reset included);
    // test programs give each process its own so that side-by-side runs never
    // share stored settings.
    static void setDefaultSandbox(const std::filesystem::path& root);
    const std::filesystem::path& sandbox() const { return root_; }
    std::filesystem::path dataFolder() const { return root_ / "data"; }
    std::filesystem::path persistentFolder() const { return root_ / "persistent"; }
    std::filesystem::path streamingFolder() const { return root_ / "streaming"; }
    std::filesystem::path temporaryFolder() const { return root_ / "temp"; }
    std::filesystem::path externalFolder() const { return root_ / "external"; }

    // Sets the quit flag, runs the quit hooks at once (in order; prefs save
    // there) and queues a Quit event. A second quit does nothing.
    void quit();
    bool quitRequested() const { return quitRequested_; }
    int addQuitHook(std::function<void()> hook);
    void removeQuitHook(int id);

    // Thread-safe.
    void postPause(bool paused);
    void postFocus(bool focused);

    int addListener(std::function<void(const AppEvent&)> listener);
    void removeListener(int id);
    // Delivers queued events (the frame start calls this). Returns how many.
    size_t deliverEvents();

private:
    void post(AppEvent e);
    std::filesystem::path root_;
    bool quitRequested_ = false;
    std::vector<std::pair<int, std::function<void()>>> quitHooks_;
    std::vector<std::pair<int, std::function<void(const AppEvent&)>>> listeners_;
    int nextId_ = 1;
    std::mutex queueMutex_;
    std::vector<AppEvent> queue_;
};

}  // namespace engine
