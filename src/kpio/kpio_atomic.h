// kpio_atomic.h - files replaced whole: a unique temporary file beside the target, synced, renamed over it.
#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

// One replacement of a file.  Open makes "<target>.tmp<pid>.XXXXXX" in the target's folder (mkstemp: unique
// for every process and every save); Commit writes what stdio holds, fsyncs the file, renames it over the
// target and fsyncs the folder.  Until the rename the target is untouched, and a reader sees either the old or
// the new file whole.  A target that exists and is no regular file (folder, device, pipe, socket) is refused
// by Open and again by Commit (errno EISDIR for a folder, EINVAL otherwise).  Any failure (or Abort, or
// destruction without Commit) removes the temporary file.
class VR_AtomicFile {
public:
    VR_AtomicFile() = default;
    VR_AtomicFile(const VR_AtomicFile&) = delete;
    VR_AtomicFile& operator=(const VR_AtomicFile&) = delete;
    ~VR_AtomicFile() { Abort(); }

    // target is a native path.  The new file takes the mode of the old one, else 0666 less the umask.
    bool Open(const std::string& target);
    std::FILE* File() const { return m_file; }
    const std::string& TempName() const { return m_temp; }
    bool Commit();
    void Abort();

private:
    std::string m_target, m_temp;
    std::FILE* m_file = nullptr;
};

// Writes data as the whole new content of target (VR_AtomicFile).  False, with the old file as it was, on failure.
bool VR_WriteFileAtomic(const std::string& target, std::string_view data);

// Removes the temporaries of target that a killed process left behind ("<target>.tmp<pid>" and
// "<target>.tmp<pid>.XXXXXX" whose process no longer runs).  Returns how many were removed.
int VR_RemoveStaleTemporaries(const std::string& target);

// Test hook: called before every write of a replacement's bytes with the number written so far; returning
// true makes that write fail as a full disk would (ENOSPC).  Empty: no hook.
void VR_SetAtomicWriteFailureHook(std::function<bool(std::size_t geschreven)> hook);
// Consulted by writers that stream into VR_AtomicFile::File() (the binary archive).
bool VR_AtomicWriteShouldFail(std::size_t geschreven);
