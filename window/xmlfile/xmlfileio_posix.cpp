// Native stand-in of the file calls, for the sanitizer tests and fuzzers.
#include "window/xmlfile/xmlfileio.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace {

void* FromFd(int fd) { return fd < 0 ? nullptr : reinterpret_cast<void*>(static_cast<intptr_t>(fd) + 1); }

int ToFd(void* file) { return static_cast<int>(reinterpret_cast<intptr_t>(file) - 1); }

}  // namespace

namespace XmlFileIo {

void* OpenRead(const char* name) { return FromFd(open(name, O_RDONLY | O_CLOEXEC)); }

void* OpenReadWrite(const char* name, bool create)
{
    return FromFd(open(name, O_RDWR | O_CLOEXEC | (create ? O_CREAT : 0), 0644));
}

void* CreateNew(const char* name) { return FromFd(open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)); }

long long Size(void* file)
{
    struct stat st;
    if (!file || fstat(ToFd(file), &st) != 0) return -1;
    return static_cast<long long>(st.st_size);
}

int Read(void* file, char* buffer, int n)
{
    if (!file || n < 0) return -1;
    int total = 0;
    while (total < n)
    {
        ssize_t got = read(ToFd(file), buffer + total, static_cast<size_t>(n - total));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return -1;
        if (got == 0) break;
        total += static_cast<int>(got);
    }
    return total;
}

bool Write(void* file, const char* data, int n)
{
    if (!file || n < 0) return false;
    int total = 0;
    while (total < n)
    {
        ssize_t done = write(ToFd(file), data + total, static_cast<size_t>(n - total));
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) return false;
        total += static_cast<int>(done);
    }
    return true;
}

bool Rewind(void* file) { return file && lseek(ToFd(file), 0, SEEK_SET) == 0; }

bool Truncate(void* file)
{
    if (!file) return false;
    off_t here = lseek(ToFd(file), 0, SEEK_CUR);
    return here >= 0 && ftruncate(ToFd(file), here) == 0;
}

void Close(void* file)
{
    if (file) close(ToFd(file));
}

}  // namespace XmlFileIo
