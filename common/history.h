#pragma once
// Undo and redo over whole snapshots of a program's model. A step runs from
// begin() to commit(); only steps that changed something are kept. UndoSteps
// says where the user's steps begin and end; each program supplies its model.

#include <cstddef>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

// NaN read from a file equals itself here, so an untouched model stays unchanged.
inline bool sameFloat(float a, float b) {
    return a == b || (a != a && b != b);
}

// Two lists alike element by element, as `same` compares them.
template <class T, class Same>
bool sameList(const std::vector<T>& a, const std::vector<T>& b, Same same) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!same(a[i], b[i])) return false;
    return true;
}

constexpr std::size_t historyDepth = 1000; // steps kept for undo

template <class State> class History {
  public:
    using Same = bool (*)(const State&, const State&);

    explicit History(Same same, std::size_t depth = historyDepth) : same_(same), depth_(depth) {}

    // Opens a step from the state before it; a step already open stays as it is.
    void begin(const State& before) {
        if (!open_) open_ = before;
    }
    bool isOpen() const { return open_.has_value(); }

    // Closes the open step. A step that changed nothing leaves no trace; any
    // other drops the steps that were undone.
    void commit(const State& after) {
        if (!open_) return;
        State before = std::move(*open_);
        open_.reset();
        if (same_(before, after)) return;
        done_.push_back(std::move(before));
        undone_.clear();
        if (done_.size() > depth_) done_.pop_front();
    }

    // The state to restore, given the current one (kept for the way back);
    // nothing when there is no step. An open step is dropped first: callers
    // commit it before.
    std::optional<State> undo(State current) { return swap(done_, undone_, std::move(current)); }
    std::optional<State> redo(State current) { return swap(undone_, done_, std::move(current)); }

    std::size_t undoCount() const { return done_.size(); }
    std::size_t redoCount() const { return undone_.size(); }

    void clear() {
        done_.clear();
        undone_.clear();
        open_.reset();
    }

  private:
    std::optional<State> swap(std::deque<State>& from, std::deque<State>& to, State current) {
        open_.reset();
        if (from.empty()) return std::nullopt;
        State target = std::move(from.back());
        from.pop_back();
        to.push_back(std::move(current));
        if (to.size() > depth_) to.pop_front();
        return target;
    }

    Same same_;
    std::size_t depth_;
    std::optional<State> open_;
    std::deque<State> done_;   // states before each kept step, oldest first
    std::deque<State> undone_; // states after each undone step, latest undo last
};

// One step is one user action: a press to its release (begin, end), one action,
// or a run of like actions (Run: what is typed or turned, and where) that any
// other action ends. While a button is held, actions and runs join its step.
template <class State, class Run> class UndoSteps {
  public:
    using Current = State (*)();
    using Restore = void (*)(State);

    UndoSteps(Current current, Restore restore, typename History<State>::Same same)
        : current_(current), restore_(restore), history_(same) {}

    // A step starts from the model as it is; a step already open stays open.
    void begin() {
        if (history_.isOpen()) return;
        run_.reset();
        history_.begin(current_());
    }
    // Closes the open step, kept when it changed the model.
    void end() {
        run_.reset();
        history_.commit(current_());
    }

    bool pressOpen() const { return history_.isOpen() && !run_; }

    template <class Action> void one(Action&& action) {
        if (pressOpen()) return action();
        end();
        begin();
        action();
        end();
    }

    void continueRun(const Run& next) {
        if (history_.isOpen() && (!run_ || *run_ == next)) return;
        end();
        begin();
        run_ = next;
    }

    // Closes any open step, then restores the model before the last step
    // (after the last undone one). False when there is none.
    bool undo() {
        end();
        return restore(history_.undo(current_()));
    }
    bool redo() {
        end();
        return restore(history_.redo(current_()));
    }

    void clear() {
        history_.clear();
        run_.reset();
    }
    std::size_t undoCount() const { return history_.undoCount(); }
    std::size_t redoCount() const { return history_.redoCount(); }

  private:
    bool restore(std::optional<State> state) {
        if (!state) return false;
        restore_(std::move(*state));
        return true;
    }

    Current current_;
    Restore restore_;
    History<State> history_;
    std::optional<Run> run_; // the run the open step belongs to
};
