// A level hazard that hunts the player for the whole level (the chasing wall, following dark mud,
// rising big water, bosses): Norix stops each at his death and a new Norix resumes the bosses.
#pragma once

namespace Game {

class IChaser {
  public:
    virtual ~IChaser() = default;
    // Stops every routine that moves or attacks; the object stays where it is.
    virtual void Stop() = 0;
    // Starts the hunt again after a continue; a second call must not start a second set of routines.
    virtual void Resume() = 0;
};

} // namespace Game
