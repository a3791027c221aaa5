// A random index over n items that changes on every call (varied sounds and lights): each Next moves
// on by a random step from 1 to n - 2, so with n >= 4 it never repeats the previous index nor gives
// the one just before it, and is uniform over the other n - 2. With n = 3 the step is always 1 (the
// indices cycle forward), with 2 they alternate, with 1 it is always 0; n below 1 throws
// std::invalid_argument. The hidden start is drawn at construction. Draws from the engine's
// generator; O(1) per call. Main thread only.
#pragma once

namespace game {

class RandomRobin {
public:
    explicit RandomRobin(int n);

    // The next index, in 0 to n - 1.
    int Next();

private:
    int _n;
    int _i;
};

}  // namespace game
