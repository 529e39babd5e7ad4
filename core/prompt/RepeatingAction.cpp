#include "core/prompt/RepeatingAction.h"

namespace quarvex {
namespace {

// Boxes and the controls that raise them live on one thread; each thread
// keeps its own so that a prompt of a worker never ends another's press.
thread_local RepeatingAction* running = nullptr;

}  // namespace

RepeatingAction::Scope::Scope(RepeatingAction& action) : outer_(running) { running = &action; }

RepeatingAction::Scope::~Scope() { running = outer_; }

void StopRepeatingAction()
{
    if (running)
        running->stopRepeating();
}

}  // namespace quarvex
