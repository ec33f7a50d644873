// Named timers that end with their owner: every node has a set, and anything else may keep one as a member.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;

/// In seconds of scheduler time, or of real time. A timer fires at most once a frame.
struct Timing {
    static constexpr int kEndless = -1;

    float interval = 0;     // 0 is every frame
    int repeats = kEndless; // runs after the first: n gives n + 1 in all
    float delay = 0;        // when above 0, the first run comes after this and not after one interval
    bool early = false;     // ahead of the frame's other timers
    bool realTime = false;  // deaf to the time scale, as a clock on the wall
};

/// The callback of a timer, with or without the seconds since it last ran.
class TimerCallback {
public:
    template <std::invocable<float> Function>
    TimerCallback(Function function) : function_(std::move(function))
    {}
    template <std::invocable<> Function>
    TimerCallback(Function function) : function_([function = std::move(function)](float) mutable { function(); })
    {}

    void operator()(float seconds) const { function_(seconds); }

private:
    std::function<void(float)> function_;
};

class Timers {
public:
    /// The timers of a node stand still while it is paused or outside the running scene.
    explicit Timers(Node* node = nullptr) : node_(node) {}
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;
    ~Timers() { cancelAll(); }

    /// When the name is in use, that timer keeps its callback and its progress and only takes the new interval.
    void start(std::string_view name, Timing timing, TimerCallback callback);
    void every(std::string_view name, float interval, TimerCallback callback);
    void once(std::string_view name, float delay, TimerCallback callback);

    /// False during a timer's last run, so that the callback can start it anew.
    bool isScheduled(std::string_view name) const { return find(name); }
    void cancel(std::string_view name);
    void cancelAll();

private:
    friend class Scheduler;

    struct Timer {
        std::string name;
        Timing timing;
        TimerCallback callback;
        Node* node;
        float waited = 0;
        float sinceLastRun = 0;
        bool over = false;

        void advance(float seconds);
    };

    Timer* find(std::string_view name) const;

    Node* node_;
    std::vector<std::shared_ptr<Timer>> timers_;
};

} // namespace engine
