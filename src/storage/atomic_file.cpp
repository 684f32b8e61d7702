/*
 * Replaces files whole and reads them whole over raw POSIX descriptors. writeFileAtomically asks
 * temporaryTemplateBeside for a hidden temporary beside the target and gives it the mode
 * fileModeFor picks. It then writes, fsyncs, closes and renames the temporary over the target, and
 * fsyncs the folder; a failure before the rename unlinks the temporary. Before each stage,
 * injected consults one process-wide hook that can fail that stage with errno set. FdCloser closes
 * a descriptor on every early return unless release hands it off first.
 */
#include "atomic_file.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace lukana {
namespace {

// A function-local static, so the hook exists on first use whatever the order of static
// initialisation. setWriteFaultHook replaces it without any locking.
WriteFaultHook& faultHook() {
    static WriteFaultHook hook;
    return hook;
}

bool injected(WriteStage stage) {
    const auto& hook = faultHook();
    if (hook && hook(stage)) {
        // errno is set as the real call would leave it, so callers read it the same way: ENOSPC
        // for a write and EIO for any other stage.
        errno = stage == WriteStage::Write ? ENOSPC : EIO;
        return true;
    }
    return false;
}

Status failed(const std::string& what, const std::string& path, int err) {
    return systemFailure(what, path, err);
}

class FdCloser {
  public:
    explicit FdCloser(int fd) : fd_(fd) {}
    ~FdCloser() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // Leaves -1 behind so the destructor skips close; used where the result of close must be
    // checked.
    int release() { return std::exchange(fd_, -1); }

  private:
    int fd_;
};

} // namespace

void setWriteFaultHook(WriteFaultHook hook) {
    faultHook() = std::move(hook);
}

namespace {
// Linux tells the umask in /proc; setting it to read it is the fallback, put back at once, since
// a file created by another thread in between would get the wrong mode.
mode_t currentUmask() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("Umask:", 0) == 0)
            return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}
} // namespace

unsigned fileModeFor(const std::string& path) {
    struct stat st {};
    // Examples: an existing regular file of mode 0640 keeps 0640. A missing file under umask 022
    // gets 0666 & ~022 = 0644. A folder or other non-regular file is treated as new.
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        return st.st_mode & 0777;
    return 0666 & ~currentUmask();
}

std::string temporaryTemplateBeside(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    fs::path dir = target.parent_path();
    if (dir.empty())
        dir = ".";
    constexpr std::string_view kSuffix = ".tmp-XXXXXX";
    std::string name = target.filename().string();
    // Room left after the leading dot and the 11-byte suffix; with NAME_MAX 255 that is 243 bytes
    // of the name.
    const size_t room = NAME_MAX - 1 - kSuffix.size();
    if (name.size() > room) {
        name.resize(room);
        // Continuation bytes (10xxxxxx) left at the cut are dropped first. Then the lead byte they
        // belonged to is dropped, so the name ends on a character boundary.
        while (!name.empty() && (static_cast<unsigned char>(name.back()) & 0xC0) == 0x80)
            name.pop_back(); // no character cut in half
        if (!name.empty() && static_cast<unsigned char>(name.back()) >= 0xC0)
            name.pop_back();
    }
    return (dir / ("." + name + std::string(kSuffix))).string();
}

Status writeFileAtomically(const std::string& path, std::string_view bytes) {
    namespace fs = std::filesystem;
    fs::path dir = fs::path(path).parent_path();
    if (dir.empty())
        dir = ".";
    std::string tmpl = temporaryTemplateBeside(path);

    // mkstemp replaces the X's in place, so tmpl then names the created file.
    int fd = injected(WriteStage::Create) ? -1 : ::mkstemp(tmpl.data());
    if (fd < 0)
        return failed("ファイルを作成できません", path, errno);
    FdCloser closer(fd);
    auto discard = [&](const char* what) {
        // errno is saved before unlink can overwrite it, so the reported cause is the failed
        // step's.
        int err = errno;
        ::unlink(tmpl.c_str());
        return failed(what, path, err);
    };
    ::fchmod(fd, fileModeFor(path));

    const char* p = bytes.data();
    size_t left = bytes.size();
    // write may take fewer bytes than asked; the loop advances by what it took. EINTR retries
    // without advancing.
    while (left > 0) {
        if (injected(WriteStage::Write))
            return discard("ファイルに書き込めません");
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return discard("ファイルに書き込めません");
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (injected(WriteStage::Sync) || ::fsync(fd) != 0)
        return discard("ファイルをディスクに書き出せません");
    // release comes first so the destructor cannot close the descriptor a second time.
    if (::close(closer.release()) != 0)
        return discard("ファイルを閉じられません");
    if (injected(WriteStage::Rename) || ::rename(tmpl.c_str(), path.c_str()) != 0)
        return discard("ファイルを置き換えられません");

    // The rename is durable only once the folder entry is on disk.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    // A folder that cannot be opened is not reported. A failed folder fsync is reported, but
    // nothing is unlinked, since the new content is already in place.
    if (dfd >= 0) {
        bool syncFailed = injected(WriteStage::DirSync) || ::fsync(dfd) != 0;
        int err = errno;
        ::close(dfd);
        if (syncFailed)
            return failed("フォルダーをディスクに書き出せません", path, err);
    }
    return {};
}

Status readWholeFile(const std::string& path, std::string& bytes) {
    int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return failed("ファイルを開けません", path, errno);
    FdCloser closer(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return failed("ファイルを読めません", path, errno);
    // A folder opens read-only without error, so it is refused here with EISDIR.
    if (S_ISDIR(st.st_mode))
        return failed("ファイルを読めません", path, EISDIR);
    // bytes is cleared only after open and fstat succeed. A read error later leaves it partly
    // filled.
    bytes.clear();
    // The size only sizes the reservation; reading goes on to end of file, so a file reporting
    // size 0 is still read whole.
    if (st.st_size > 0)
        bytes.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return failed("ファイルを読めません", path, errno);
        }
        if (n == 0)
            break;
        bytes.append(buf, static_cast<size_t>(n));
    }
    return {};
}

} // namespace lukana
