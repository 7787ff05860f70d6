// The creature that spits a gob: the gob tells it when it has burst, so the next spit can begin.
#pragma once

namespace Game {

class ISaliva {
  public:
    virtual ~ISaliva() = default;
    // Ends the present spit and starts the next cycle; isPlayEatSound: the gob was caught, not burst.
    virtual void CloseMouth(bool isPlayEatSound) = 0;
};

} // namespace Game
