#pragma once
// A real disk of a few KiB: a tmpfs mounted on a fresh folder while it lives. Mounting takes
// privileges; without them mounted() is false, and a test on it skips.
#include "support/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/mount.h>
#include <sys/statvfs.h>

class SmallDisk {
  public:
    explicit SmallDisk(int kib) {
        const std::string options = "size=" + std::to_string(kib) + "k";
        mounted_ = ::mount("tmpfs", dir_.path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                           options.c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted_)
            ::umount2(dir_.path().c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::filesystem::path& path() const { return dir_.path(); }
    std::string str() const { return dir_.str(); }

    // Fills the disk with the file "filler" until no more than bytes are left free.
    void leaveFree(unsigned long bytes) const {
        struct statvfs disk {};
        if (::statvfs(dir_.path().c_str(), &disk) != 0)
            return;
        const unsigned long free = disk.f_bavail * disk.f_frsize;
        if (free > bytes)
            std::ofstream(dir_.path() / "filler", std::ios::binary)
                << std::string(free - bytes, '\0');
    }

  private:
    TempDir dir_;
    bool mounted_ = false;
};
