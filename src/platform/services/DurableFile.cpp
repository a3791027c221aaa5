/*
 * Writes files through a temporary neighbour and a rename, flushing at each stage. The order
 * carries the guarantee: content reaches the disk before the rename, and the folder is flushed
 * after it. Failures come back as false with a text in error.
 */
#include "platform/services/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace platform {

namespace {

// Reads errno, so it must run straight after the failed call, before a close can overwrite it.
std::string Reason(const char* step, const std::filesystem::path& path) {
    return std::string(step) + " " + path.string() + ": " + std::strerror(errno);
}

// Writes all bytes and flushes them to the disk; a file it created and could not finish is removed.
bool WriteAndFlush(const std::filesystem::path& path, const std::string& content, std::string& error) {
    // O_TRUNC empties a temporary file left by an interrupted run; 0600 lets only the owner read
    // and write a new one.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = Reason("cannot create", path);
        return false;
    }
    // Declared after the open succeeded, so each later early return removes the unfinished file.
    struct RemoveUnlessDone {
        const std::filesystem::path& path;
        bool done = false;
        ~RemoveUnlessDone() {
            std::error_code ignored;
            if (!done) std::filesystem::remove(path, ignored);
        }
    } cleanup{path};
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        // One write may take only part of the data: if 4096 of 10000 bytes go out, the loop
        // continues with the remaining 5904. A call interrupted by a signal is repeated.
        const auto n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = Reason("cannot write", path);
            ::close(fd);
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        error = Reason("cannot flush", path);
        ::close(fd);
        return false;
    }
    // A close can still report a write error, so the file counts as done only after it.
    if (::close(fd) != 0) {
        error = Reason("cannot close", path);
        return false;
    }
    cleanup.done = true;
    return true;
}

// Makes a rename inside the folder durable.
bool FlushFolder(const std::filesystem::path& folder, std::string& error) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = Reason("cannot open the folder", folder);
        return false;
    }
    const bool flushed = ::fsync(fd) == 0;
    if (!flushed) error = Reason("cannot flush the folder", folder);
    ::close(fd);
    return flushed;
}

}  // namespace

bool ReplaceFileDurably(const std::filesystem::path& file, const std::string& content, std::string& error) {
    const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    auto temp = file;
    // Appends to the file name, "save.dat" becoming "save.dat.tmp", which keeps both in one folder
    // for the rename.
    temp += ".tmp";
    if (!WriteAndFlush(temp, content, error)) return false;
    if (RenameFileDurably(temp, file, error)) return true;
    // A rename that failed leaves the temporary file; a folder that cannot be flushed has moved it.
    std::filesystem::remove(temp, ec);
    return false;
}

bool RenameFileDurably(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) {
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    if (ec) {
        error = "cannot rename " + from.string() + " to " + to.string() + ": " + ec.message();
        return false;
    }
    return FlushFolder(to.has_parent_path() ? to.parent_path() : std::filesystem::path("."), error);
}

}  // namespace platform
