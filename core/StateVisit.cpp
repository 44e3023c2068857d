#include "core/StateVisit.h"

#include <utility>

#include "platform/Component.h"

namespace tavik {

TaskHandle StateVisit::later(Component& owner, double seconds, std::function<void()> call) {
    const std::uint64_t visit = current_;
    if (visit == 0) return {}; // made outside the state: there is nothing it could belong to
    return owner.delayedCall(seconds, [this, visit, call = std::move(call)] {
        if (current_ == visit && call) call();
    });
}

} // namespace tavik
