// kpio_atomic.h - files replaced whole: a unique temporary file beside the target, synced, renamed over it.
#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

// One replacement of a file.  Open removes the temporaries that killed saves of the target left behind
// (VR_RemoveStaleTemporaries) and makes "<target>.tmp<pid>.XXXXXX" in the target's folder (mkstemp: unique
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

    // target is a native path.  The new file takes the mode of the old one, else 0666 less the umask.  A
    // target that is a symbolic link stays one: the file it points to (through every link of the chain) is
    // the one replaced, its temporary made in that file's folder.
    bool Open(const std::string& target);
    std::FILE* File() const { return m_file; }
    // The file that Commit replaces (the target, or the end of its chain of links).
    const std::string& Target() const { return m_target; }
    const std::string& TempName() const { return m_temp; }
    bool Commit();
    void Abort();

private:
    std::string m_target, m_temp;
    std::FILE* m_file = nullptr;
};

// Writes data as the whole new content of target (VR_AtomicFile).  False, with the old file as it was, on failure.
bool VR_WriteFileAtomic(const std::string& target, std::string_view data);

// The file a path names once its symbolic links are followed (the path itself when it is no link; a link
// to a missing file gives the missing file's path).  At most 40 links are followed.
std::string VR_FollowLinks(const std::string& path);

// Whether path (native) names an existing regular file, through its links, that is read-only: not writable
// for this user, or without any write bit (the read-only mark, which holds for the superuser too). Such a file
// is not replaced by the program's writers that honour the mark (project saves, the unattended run's outputs).
bool VR_IsReadOnlyFile(const std::string& path);

// Removes the temporaries of target that a killed process left behind: "<target>.tmp<pid>" and
// "<target>.tmp<pid>.XXXXXX" of this layer, and "<target>.~<pid>.tmp" of the project saves of earlier
// releases, whose process no longer runs.  Returns how many were removed.
int VR_RemoveStaleTemporaries(const std::string& target);

// Test hook: called before every write of a replacement's bytes with the number written so far; returning
// true makes that write fail as a full disk would (ENOSPC).  Empty: no hook.
void VR_SetAtomicWriteFailureHook(std::function<bool(std::size_t geschreven)> hook);
// Consulted by writers that stream into VR_AtomicFile::File() (the binary archive).
bool VR_AtomicWriteShouldFail(std::size_t geschreven);
