// kpio_file.h - the file layer: file handles, lines, names and backups, conditional copies, folder creation and path splitting.
//
// This is the one place where a path the program holds becomes a native
// path (VR_NativePath): "\" becomes "/", and a drive path ("C:\...") goes
// through the drive map (VR_SetDriveMap) or counts as not found.
#pragma once

#include <cstdint>
#include <string>

// ---- native paths ----------------------------------------------------------------------------
// The native form of a path: "\" read as "/"; "X:" replaced by its mapped folder. A drive
// without a mapping gives the empty text (the file is then not found).
std::string VR_NativePath(const std::string& path);
// Maps drive letter (e.g. 'C') to a native folder; an empty folder removes the mapping.
void VR_SetDriveMap(char drive, const std::string& folder);
void VR_ClearDriveMap();

// ---- file handles ----------------------------------------------------------------------------
using VR_HANDLE = long;                       // a file descriptor; -1 (and 0) count as no file
inline constexpr VR_HANDLE VR_INVALID_HANDLE = -1;

// Open modes (the framework's file-open flags and one of our own).
inline constexpr unsigned VR_OPEN_READ = 0x0000;
inline constexpr unsigned VR_OPEN_WRITE = 0x0001;
inline constexpr unsigned VR_OPEN_READWRITE = 0x0002;
inline constexpr unsigned VR_SHARE_EXCLUSIVE = 0x0010;
inline constexpr unsigned VR_SHARE_DENYWRITE = 0x0020;
inline constexpr unsigned VR_SHARE_DENYREAD = 0x0030;
inline constexpr unsigned VR_SHARE_DENYNONE = 0x0040;
inline constexpr unsigned VR_OPEN_CREATE = 0x1000;
inline constexpr unsigned VR_OPEN_APPEND = 0x80000000u;

// The part of the Windows open-file structure the callers look at: its error code (2 = file not found).
struct VR_OFSTRUCT {
    uint8_t cBytes = 0;
    uint8_t fFixedDisk = 0;
    uint16_t nErrCode = 0;
};

// Create (0x1000): read/write, truncated; append (bit 31): write at the end, created when
// missing; otherwise mode & 3: 0 read, 1 write, 2 read and write, the file must exist.
// The sharing bits are accepted and have no effect. -1 on failure (ofs->nErrCode = 2 when missing).
VR_HANDLE VR_OpenFile(const char* name, VR_OFSTRUCT* ofs, unsigned mode);
bool VR_CloseFile(VR_HANDLE handle);
bool VR_IsValidHandle(VR_HANDLE handle);
// Bytes read; 0 at the end of the file or on failure.
uint32_t VR_ReadFile(VR_HANDLE handle, void* buffer, uint32_t count);
// count when every byte was written, otherwise 0.
uint32_t VR_WriteFile(VR_HANDLE handle, const void* buffer, uint32_t count);
// method 0 begin, 1 current, 2 end. The new position (low 32 bits), or 0xFFFFFFFF on failure.
uint32_t VR_SetFilePointer(VR_HANDLE handle, int32_t distance, int method);
int64_t VR_Seek64(VR_HANDLE handle, int64_t offset, int method);
bool VR_SetFileSize(VR_HANDLE handle, int64_t size);
// The size (low 32 bits), -1 when the file cannot be opened.
int32_t VR_GetFileSize(const char* name);
// Reads one line (up to "\n"; a "\r" before it is dropped) into buffer (size bytes, always
// terminated). Returns the length of the text, 0 for an empty line, -1 at the end of the file
// with nothing read. A line longer than size - 1 is cut: with skipRest the rest of it is
// dropped, otherwise it is returned by the next call.
int VR_ReadLine(VR_HANDLE handle, char* buffer, int size, bool skipRest);

// ---- names and existence -----------------------------------------------------------------------
bool VR_FileExists(const char* path);
// Appends a separator unless the text ends in "\" or "/": "/" when the text holds a "/" (or starts
// with one), else "\"; an empty text becomes "\".
void VR_AddBackslash(std::string& text);
void VR_AddBackslash(char* buffer, int size = 260);
void VR_RemoveBackslash(std::string& text);
void VR_RemoveBackslash(char* buffer);
// Pointer to the text after the last "\" or "/" (the whole path when there is none).
const char* VR_GetFileNamePart(const char* path);
bool VR_SplitFileName(const char* path, char* folder, int folderSize, char* name, int nameSize);
// Replaces or adds the extension; false when the new one is too long (see kpio_file.cpp).
bool VR_SetExtension(char* name, int size, const char* extension);
// kind 1: ".bak" replaces the extension; kind 2: ".bak" after the whole name (when it fits).
bool VR_BackupName(char* name, int size, int kind);
bool VR_MakeBackup(const char* file, int kind);
void VR_QuoteIfSpaces(char* text, int size);
void VR_ReplaceInvalidFileChars(char* name, const char* replacement);
// True when a was written later than b (a missing b counts as written at time zero).
bool VR_IsFileNewer(const char* a, const char* b);
// "Version" (or "Versie" when that is below 0.0001) of section "Info", rounded to three decimals.
// The settings store installs the reader of those values (VR_SetSettingsDoubleReader); without it the version is 0.
double VR_GetFileVersionNr(const char* settingsFile);
void VR_SetSettingsDoubleReader(double (*read)(const char* file, const char* section, const char* key, double def));
bool VR_IsVersionNewer(const char* a, const char* b);

// ---- copying ---------------------------------------------------------------------------------
inline constexpr int VR_COPY_IFMISSING = 0x1;
inline constexpr int VR_COPY_IFNEWER = 0x4;
inline constexpr int VR_COPY_BACKUP = 0x8;
inline constexpr int VR_COPY_ALWAYS = 0x10;
inline constexpr int VR_COPY_IFNEWERVERSION = 0x20;

bool VR_CopyFileIf(const char* fileName, const char* source, const char* target, int flags);
bool VR_CopyFileIfEx(const char* fileName, const char* source, const char* target, int flags,
                     const char* const* search, const char* const* replace, int pairs, bool ignoreCase);
// Copies a text file line by line, replacing in each line the first occurrence of each search
// text; every line is written with "\r\n". True when every line was written.
bool VR_CopyTextFileReplace(const char* source, const char* target, const char* const* search,
                            const char* const* replace, int pairs, bool ignoreCase);

// The notice shown when flag 0x20 replaces an existing file: line 1 of "TXT_KPIO_TEKSTEN" (text
// with the target and source names) and line 0 (caption). The common library installs the
// function that shows it; without one it is written to standard error.
void VR_SetCopyNoticeHandler(void (*show)(const char* targetFile, const char* sourceFile));

// ---- error texts -------------------------------------------------------------------------------
// The system's text of the last error (errno). The message box of VR_ShowLastError is in kplib_folders.h.
std::string VR_GetLastErrorText();
void VR_GetLastErrorText(void* ignored, char* buffer, int size);

// ---- paths -----------------------------------------------------------------------------------
bool VR_IsValidPathPart(const char* text);
// Makes a relative path absolute against the current folder ("..\" steps go up); true when its parts are valid.
bool VR_MakeAbsolutePath(std::string& path);
bool VR_NormaliseFolderPath(std::string& path);
// Creates every missing folder of path; false only for an empty or invalid path.
bool VR_CreateDirectories(const char* path);
bool VR_IsFolderPath(const char* path);
inline bool VR_IsDirectoryPath(const char* path) { return VR_IsFolderPath(path); }
bool VR_HasFileName(const char* path);
// True when the extension of the path's file name is "xml" without regard to case (a folder named
// "x.xml" does not count).
bool IsXmlBestandsnaam(const char* path);
void VR_SplitPathParts(const std::string& path, std::string& drive, std::string& folder, std::string& name,
                       std::string& extension);
void VR_SplitPath(const char* path, void* ignored, char* drive, int driveSize, char* folder, int folderSize,
                  char* name, int nameSize, char* extension, int extensionSize);
// The IO library's release number 1.92 and its compiler generation 17.
float Rel_Info_KPIO();
int KPIO_MSVS_CheckVersie();

// Removes a folder with all its contents; true when it is gone.
bool VR_RemoveDirectoryTree(const std::string& folder);
