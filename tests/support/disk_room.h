#pragma once
// A disk that runs out of room part-way, on any machine and without privileges: while it lives,
// no file of this process grows past the given size, and a write past it fails with EFBIG as a
// write onto a full disk fails with ENOSPC.
#include <csignal>
#include <sys/resource.h>

class DiskRoom {
  public:
    explicit DiskRoom(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN); // else the process is killed
        rlimit limited = before_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~DiskRoom() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, previous_);
    }
    DiskRoom(const DiskRoom&) = delete;
    DiskRoom& operator=(const DiskRoom&) = delete;

  private:
    rlimit before_{};
    void (*previous_)(int) = SIG_DFL;
};
