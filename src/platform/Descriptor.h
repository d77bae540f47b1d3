#pragma once

#include <unistd.h>

#include <utility>

namespace platform {

// A file descriptor of the system (a file, a folder, a socket), closed on every way out unless it
// is released to a longer-lived owner.
class TDescriptor {
public:
    explicit TDescriptor(int fd) : FFd(fd) {}
    ~TDescriptor() {
        if (FFd >= 0) {
            ::close(FFd);
        }
    }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    TDescriptor(TDescriptor&& other) noexcept : FFd(other.Release()) {}
    // The descriptor this one held goes to the other, which closes it.
    TDescriptor& operator=(TDescriptor&& other) noexcept {
        std::swap(FFd, other.FFd);
        return *this;
    }

    int Get() const { return FFd; }
    int Release() { return std::exchange(FFd, -1); }

private:
    int FFd;
};

}  // namespace platform
