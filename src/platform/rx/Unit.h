// The payload of streams that carry no value: signals and "done" replies.
#pragma once

namespace platform {

struct Unit {
    friend bool operator==(Unit, Unit) { return true; }
};

}  // namespace platform
