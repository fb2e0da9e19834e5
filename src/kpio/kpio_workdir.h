// kpio_workdir.h - per-process work folders: their names, the owner lock each live process holds, and the clean-up of stale ones.
//
// A work folder is <base><package id>/~<process id>/. Its process holds an
// exclusive lock on the file "~owner.lock" inside it for as long as it runs.
// The clean-up removes a "~" folder only when it can take that lock itself
// and no process of the same executable runs under the folder's number, so a
// live folder is never removed, whatever program owns it. The caller of the
// clean-up holds the cross-process lock "VrWorkClear" (kplib_locks.h).
#pragma once

#include <ctime>
#include <string>
#include <vector>

// The owner lock file inside every work folder.
inline constexpr const char* kVrWorkMapLockFile = "~owner.lock";

// base + pakketId + "/~" + pid + "/" (with "\" when the base uses "\"); the base gets a separator when it lacks one.
std::string VR_FormatWerkDir(const std::string& base, const std::string& pakketId, unsigned pid);
// The folder of the work folders: base + pakketId + separator.
std::string VR_FormatWerkDirParent(const std::string& base, const std::string& pakketId);

// Takes the owner lock of this process on its work folder (creating the folder
// when missing) and keeps it until the process ends. True when held.
bool VR_HoldWorkMapLock(const std::string& folder);
// True when some live process holds the owner lock of the folder.
bool VR_IsWorkMapLocked(const std::string& folder);
// Lets go of this process's owner lock on the folder (before the process removes its own folder).
// False when this process did not hold it.
bool VR_ReleaseWorkMapLock(const std::string& folder);

// The first non-zero run of decimal digits in the last component of path; 0 when none.
unsigned VR_WorkMapProcessId(const std::string& path);
// True when the process that the folder name names still runs under this program's executable name.
bool VR_IsWorkMapOwnerRunning(const std::string& path);
// True when a process with that id runs and, unless name is empty, its executable name equals name ignoring case.
bool VR_IsProcessRunning(unsigned pid, const std::string& exeName);
// The executable file name (without folder) of this process; empty when not found.
const char* VR_GetOwnExeName();

// One stale folder of the clean-up.
struct VrStaleWorkMap {
    double ageDays = 0.0;
    std::string path;
};
// The clean-up rule: oldest first; folders younger than one day always stay; all
// older than seven days go, and beyond that the oldest until at most 15 remain.
// Returns the folders to remove, oldest first.
std::vector<std::string> VR_SelectStaleWorkMaps(std::vector<VrStaleWorkMap> candidates);
// The "~" folders of parent that are stale: a directory named "~...", its owner lock free,
// its process not running. Ages are taken against now (seconds since 1970).
std::vector<VrStaleWorkMap> VR_FindStaleWorkMaps(const std::string& parent, std::time_t now);
// Scans parent and removes the stale folders the rule selects (each under its own
// owner lock, taken again just before removal). Returns the number removed. A folder
// that cannot be removed is skipped.
int VR_ClearStaleWorkMapsIn(const std::string& parent, std::time_t now);

// Deletes the regular files of folder whose extension is exactly one of extensions (case as
// written; e.g. ".wmf", ".wmfovz"). Errors go to the trace function when one is given.
void VR_ClearWorkMetafilesIn(const std::string& folder, const std::vector<std::string>& extensions,
                             void (*trace)(const char* text) = nullptr);
