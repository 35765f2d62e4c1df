#pragma once
// The program's mouse-event port is fixed (10086), so every test program that
// takes it, or starts the program, runs in a network namespace of its own (the
// test rig runs as root): parallel runs never meet on the port. Included once
// per program; the switch happens before main, while the process has one thread,
// and the programs it starts inherit the namespace.

#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace mouse_effects {

inline bool enter_own_network() {
    if (unshare(CLONE_NEWNET) != 0) {
        std::perror("unshare(CLONE_NEWNET)");
        return false;
    }
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    ifreq ifr{};
    std::strncpy(ifr.ifr_name, "lo", IFNAMSIZ - 1);
    bool up = ioctl(fd, SIOCGIFFLAGS, &ifr) == 0;
    ifr.ifr_flags |= IFF_UP | IFF_RUNNING;
    up = up && ioctl(fd, SIOCSIFFLAGS, &ifr) == 0;
    close(fd);
    if (!up) std::perror("bringing lo up");
    return up;
}

inline const bool in_own_network = [] {
    if (!enter_own_network()) {
        std::fprintf(stderr, "cannot enter a network namespace of our own\n");
        std::exit(1);
    }
    return true;
}();

}  // namespace mouse_effects
