// kplib_folders.h - per-user folders (XDG, redirected by KPLMT_HOME), the package, user, library, project and work-folder getters, path macros.
//
// Where the program keeps things (all folder results end in a separator):
//   settings ("roaming application data")  $XDG_CONFIG_HOME or ~/.config
//   libraries                              $XDG_DATA_HOME   or ~/.local/share
//   work folders ("local application data") $XDG_CACHE_HOME  or ~/.cache
//   lock files                             $XDG_RUNTIME_DIR or /tmp/kplmt-<uid>
//   projects ("documents")                 $XDG_DOCUMENTS_DIR or ~/Documents
// each followed by "Korvane Structural Analysis/" where the getters below say
// so. When KPLMT_HOME is set, all of them lie below it instead:
// $KPLMT_HOME/config, /data, /cache, /runtime and /Documents, and the home
// folder is $KPLMT_HOME itself. The tests always set it.
//
// The installation: the program folder is the folder of the running
// executable; the base folder is read from the registry file ("VrBaseDir"),
// else the program folder's parent when it holds "vrwin_master.xml", else the
// program folder when it does, else the program folder's parent.
#pragma once

#include <string>

// The package folder name of the ordinary families.
inline constexpr const char* kVrPakketNaam = "Korvane Structural Analysis";

namespace kplib {

std::string HomeDir();
std::string ConfigHome();
std::string DataHome();
std::string CacheHome();
std::string RuntimeDir();     // created with mode 0700 when missing
std::string DocumentsDir();
// Folder of the running executable (ends in "/").
std::string ProgramDir();
// Replaces the program folder (tests and tools that run from elsewhere); empty restores the real one.
void SetProgramDirForTests(const std::string& folder);
// Forgets every cached folder (tests: after changing KPLMT_HOME or settings).
void ResetFolderCache();

}  // namespace kplib

// ---- shell folders ------------------------------------------------------------------------
const char* VR_GetAppDataDir();
const char* VR_GetLocalAppDataDir();
const char* VR_GetMyDocumentsDir();
const char* VR_GetProgramFilesDir();
// The library data folder (XDG data home), where the profile and load libraries live.
const char* VR_GetLibraryDataDir();

// ---- installation and settings files ------------------------------------------------------
const char* VR_GetBaseDir();
const char* VR_GetMasterXmlFile();
// The user settings file; created from the master settings file on first use.
const char* VR_GetVrWinXmlFile();
// A value of the master settings file (read only).
std::string GetVrWinXmlMasterEntry(const char* section, const char* key, const char* def);

// ---- package, user, work, project and library folders -------------------------------------
void VR_AppendPakketSubDir(std::string& buffer, const char* subDir);
const char* VR_GetProductProgramDir(const char* subDir);
const char* VR_GetPakketDir(const char* subDir);
const char* VR_GetUserSubDir(const char* subDir);
const char* VR_GetUserDir(const char* subDir);
const char* VR_GetDefaultWerkDir();
const char* VR_GetWerkDirBase();
const char* VR_GetProjectsDir();
const char* VR_GetProjektDir();
const char* VR_GetDefaultBibliotheekDirProfiel();
const char* VR_GetBibliotheekDirProfiel();
const char* VR_GetLibraryRootDir();
const char* VR_GetLibrarySubDir(const char* subDir);
const char* VR_GetBibliotheekDir(const char* subDir);
const char* VR_GetBibliotheekDirLoads();
const char* VR_GetBibliotheekDirBelasting();
const char* VR_GetVexoTestIniFile();
const char* VR_GetStandaardMateriaalFile();

// A string setting of the current settings group of the user settings file.
std::string VR_GetGroupSetting(const char* key, const char* def);

// ---- path macros ---------------------------------------------------------------------------
// Expands %NAME% environment variables (%APPDATA%, %LOCALAPPDATA%, %USERPROFILE%,
// %PROGRAMFILES%, %SYSTEMDRIVE% name our folders), "%SRC_DIR%\" and "%USER%".
std::string VR_ExpandPathString(const std::string& path);
const char* VR_ExpandPath(const char* path, int size = 260);
// The reverse: the home folder becomes %USERPROFILE%, the source base "%SRC_DIR%\", a
// path component equal to the user name "%USER%" (whole components only).
std::string VR_UnexpandPathString(const std::string& path);
const char* VR_UnexpandPath(const char* path, int size = 260);
// Expands path in place when key is a folder key or path holds a system macro (the text is cut to
// size - 1 characters).
void VR_GetSymbolicPath_Handler(const char* key, char* path, int size);

// The computer user's login name; the source base folder of the user (%SRC_DIR%).
const char* KPLIB_GetComputerUserName();
const char* KPLIB_GetVRUserSourceBaseDir(const char* shortUserName);
const char* KPLIB_GetVRUserNameShort();

// ---- checks ---------------------------------------------------------------------------------
bool VR_IsVrWinXmlWritable();
bool VR_IsPakketXmlWritable(const char* file);
bool VR_IsLimitedSizeRoamingProfile();
// A message box (information icon) with the system's text of the last error, preceded by
// firstLine and a line break when one is given.
void VR_ShowLastError(void* owner, const char* caption, const char* firstLine);
// Creates the folder or shows message (one "%s" for the folder); true when it exists afterwards.
bool EnsureExistenceOfDirectory(const char* folder, const char* message);

// ---- per-process work folder ----------------------------------------------------------------
// The id that groups the work folders of this package ("Kplmt").
const char* KPLIB_GetWorkMapPakketId();
// Whether every process gets its own work folder (default true).
bool KPLIB_IsProcessDependentWorkMap();
void KPLIB_SetProcessDependentWorkMap(bool on);
// This process's work folder: <work-folder base><package id>/~<pid>/, created on first use and
// locked by this process for its whole life; the base itself when work folders are not per
// process or the base is 244 characters or longer.
const char* VR_GetWerkDir();
// The temporary folder of this process (<temp>/<package id>/~<pid>/) into buffer; returns the
// length of the system temporary folder's name.
int GetCurrentProcessIdTempPath(int size, char* buffer);
// Removes stale work folders of dead processes under the lock "VrWorkClear" (one short try:
// when another process is cleaning, nothing happens). Returns the number removed.
int VR_ClearStaleWorkMaps();
// Removes this process's own work folder (made by VR_GetWerkDir) with everything in it, its owner
// lock let go first. For runs without a user, which leave nothing to restore: called as they end.
// True when a folder was removed.
bool VR_RemoveOwnWorkMap();
// Deletes the metafiles (".wmf", ".wmfovz") of this process's work folder.
void VR_ClearWorkMetafiles();

// ---- library copies --------------------------------------------------------------------------
bool VR_CopyBelastingBibliotheek(const char* sourceFolder, const char* targetFolder, int flags);
bool VR_UpdateProfielBibliotheek(const char* programFolder, const char* targetFolder, int flags);
inline bool VR_KopieerBelastingBibliotheek(const char* s, const char* t, int f) { return VR_CopyBelastingBibliotheek(s, t, f); }
inline bool VR_KopieerProfielDatabase(const char* p, const char* t, int f) { return VR_UpdateProfielBibliotheek(p, t, f); }
