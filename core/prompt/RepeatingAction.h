#pragma once
// A control that repeats its action by itself while the user holds it down
// (a held scroll-bar arrow or trough) runs each action inside a
// RepeatingAction::Scope, and every prompt ends that repeat before it shows
// a box. Otherwise the repeat goes on firing behind the box: each firing
// raises the box again, and a real (modal) box also takes the mouse release
// that would have ended the repeat, so the boxes never stop coming. Ended
// first, a refusal or question raised by a step is shown once.

namespace quarvex {

class RepeatingAction {
public:
    // Ends the repeat and the press that started it.
    virtual void stopRepeating() = 0;

    // Marks the action as running while it lives; scopes nest.
    class Scope {
    public:
        explicit Scope(RepeatingAction& action);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        RepeatingAction* outer_;
    };

protected:
    ~RepeatingAction() = default;
};

// Every prompt calls this before it shows (or records) a box.
void StopRepeatingAction();

}  // namespace quarvex
