#pragma once

#include <QString>
#include <signal.h>
#include <sys/resource.h>

// Writes that really fail, below the program's own code: a file size limit, and a small disk that is full.

// While it lives, a write into any file past `bytes` fails with "File too large" (EFBIG): the process's soft
// file size limit, with SIGXFSZ ignored so that the write reports the failure instead of ending the
// process. Programs started meanwhile keep the limit.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit() { lift(); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool holds() const { return holds_; }
    // Back to the limit and signal handling from before.
    void lift();

private:
    rlimit previous_{};
    struct sigaction previousAction_ {};
    bool holds_ = false;
};

// A small tmpfs mounted over a folder while it lives. Mounting needs privileges (root); mounted() tells
// whether it worked and error() why not. The process's current directory, when it is the folder, moves
// onto the disk and back.
class SmallDisk {
public:
    explicit SmallDisk(const QString& folder, qint64 bytes = 1024 * 1024);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    QString error() const { return error_; }

    // The bytes still free for files.
    qint64 room() const;
    // Fills the disk up so that `bytes`, rounded down to whole pages, stay free; false when it could not.
    // The filler lies in a folder of its own at the top of the disk.
    bool leaveRoom(qint64 bytes);
    // Takes the filler away again.
    void freeRoom();
    // Mounts the disk again read-only, with what it holds; false when it could not.
    bool makeReadOnly();

    static constexpr const char* kFillerFolder = "filler";

private:
    QString folder_;
    bool mounted_ = false;
    QString error_;
};
