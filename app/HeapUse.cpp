/*
 * Replaces the global new and delete so that heap use in bytes, current and peak, can be read at
 * any moment. The forms of new defined here go through Allocate and those of delete through
 * Release, which keep two shared atomic counters up to date. Memory taken straight from malloc is
 * not counted.
 */
#include "HeapUse.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

// The program-wide operator new and delete count what they hand out; the count is exact because both
// ask the allocator for the block's usable size.
namespace {

std::atomic<size_t> inUse{0};
std::atomic<size_t> highest{0};

void Count(void* p) {
    size_t now = inUse.fetch_add(malloc_usable_size(p), std::memory_order_relaxed) + malloc_usable_size(p);
    size_t seen = highest.load(std::memory_order_relaxed);
    // A failed exchange reloads seen: with now 120 and seen 100, another thread storing 130 ends
    // the loop and the higher peak stays.
    while (now > seen && !highest.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
    }
}

void* Allocate(size_t size, size_t alignment) {
    // malloc(0) may return null, which here would read as out of memory.
    if (size == 0) size = 1;
    for (;;) {
        // aligned_alloc gets a multiple of the alignment: 100 bytes at 64 become 128.
        void* p = alignment <= alignof(std::max_align_t)
                      ? std::malloc(size)
                      : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
        if (p) {
            Count(p);
            return p;
        }
        std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        // The handler may free memory, so the loop tries again; it can also leave by throwing.
        handler();
    }
}

void Release(void* p) noexcept {
    if (!p) return;
    // The size must be read while the block is still allocated.
    inUse.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
    std::free(p);
}

} // namespace

size_t HeapUse::current() {
    return inUse.load(std::memory_order_relaxed);
}

size_t HeapUse::peak() {
    return highest.load(std::memory_order_relaxed);
}

void* operator new(size_t size) {
    return Allocate(size, 0);
}
void* operator new[](size_t size) {
    return Allocate(size, 0);
}
void* operator new(size_t size, std::align_val_t a) {
    return Allocate(size, static_cast<size_t>(a));
}
void* operator new[](size_t size, std::align_val_t a) {
    return Allocate(size, static_cast<size_t>(a));
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size, 0);
    } catch (...) {
        // Covers whatever a new handler throws too, since this form reports failure as null.
        return nullptr;
    }
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size, 0);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
void operator delete(void* p, size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, size_t) noexcept {
    Release(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    Release(p);
}
void operator delete(void* p, size_t, std::align_val_t) noexcept {
    Release(p);
}
void operator delete[](void* p, size_t, std::align_val_t) noexcept {
    Release(p);
}
