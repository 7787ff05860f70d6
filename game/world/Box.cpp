#include "game/world/Box.h"

#include "engine/physics/Rigidbody.h"

namespace Game {

void Box::LoadObjectSelf() {
    // Put back at rest: the push it had when Norix died is not carried through the continue.
    if (rb && !rb->isKinematic()) {
        rb->SetVelocity({0, 0, 0});
        rb->SetAngularVelocity({0, 0, 0});
    }
}

} // namespace Game
