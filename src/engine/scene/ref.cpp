/*
 * Gives each Referable a counter whose value a Ref remembers; Expire raises it, which empties
 * older Refs, and frees it for reuse.
 */
#include "engine/scene/ref.h"

#include <deque>
#include <utility>
#include <vector>

namespace vorlis {
namespace {

struct SlotPool {
    // A deque keeps its elements in place as it grows, and Refs hold their addresses.
    std::deque<std::uint32_t> slots;
    std::vector<std::uint32_t*> free;
};

SlotPool& Pool() {
    static SlotPool pool;
    return pool;
}

}  // namespace

std::uint32_t* Referable::TakeSlot() {
    SlotPool& pool = Pool();
    if (pool.free.empty()) return &pool.slots.emplace_back(0);
    std::uint32_t* reused = pool.free.back();
    pool.free.pop_back();
    return reused;
}

void Referable::Expire() {
    if (!slot) return;
    // A Ref made at 4 now finds 5, also after reuse.
    ++*slot;
    Pool().free.push_back(std::exchange(slot, nullptr));
}

}  // namespace vorlis
