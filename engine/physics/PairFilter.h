// Which pairs of colliders may touch: at least one belongs to a body, not both to the same one, their
// layers collide in the project's matrix and the pair is not ignored. Asked by Bullet's callbacks and
// again when contacts are read, so that a change between steps never lets a stale pair through.
#pragma once
#include <array>
#include <cstdint>
#include <set>
#include <utility>

namespace engine {

class Collider;
struct ColliderEntry;

class PairFilter {
  public:
    using Matrix = std::array<uint32_t, 32>;

    const Matrix& matrix() const { return matrix_; }
    void SetMatrix(const Matrix& m) { matrix_ = m; }

    // Ignoring lasts for the two colliders' lives, across deactivation.
    void Ignore(const Collider& a, const Collider& b, bool ignore);
    bool Ignored(const Collider& a, const Collider& b) const;
    // The collider is being destroyed: drop its ignored pairs.
    void Forget(const Collider& c);

    bool MayTouch(const ColliderEntry& a, const ColliderEntry& b) const;

  private:
    using Key = std::pair<uint64_t, uint64_t>;
    static uint64_t Identity(const Collider& c);
    static Key MakeKey(const Collider& a, const Collider& b);

    Matrix matrix_{};
    std::set<Key> ignored_;
};

} // namespace engine
