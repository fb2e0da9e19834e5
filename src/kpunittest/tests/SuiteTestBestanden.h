// The file helpers the self-test's tests share: a file read whole, and an empty folder of the test's own.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A folder of that name in the temporary folder, emptied; with a trailing separator.
inline std::string Folder(const char* name)
{
    const std::string dir = (std::filesystem::temp_directory_path() / name).string() + "/";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
