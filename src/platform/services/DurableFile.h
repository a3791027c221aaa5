// Replaces a file so that it survives a killed process and a power cut alike: the content goes to a
// temporary file beside it, is flushed to the disk, is renamed over the old file, and the folder is
// flushed so the rename itself is on the disk. A reader sees the old file or the new one, never half.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

// False, with the reason in error, when any step failed; the old file is then untouched and the
// temporary file removed. The folder is created when missing.
bool ReplaceFileDurably(const std::filesystem::path& file, const std::string& content, std::string& error);

// Renames a finished file over another in its folder and flushes the folder, so the rename survives a
// power cut. False, with the reason in error, when the rename failed (nothing moved) or the folder
// could not be flushed (the rename is done but less sure).
bool RenameFileDurably(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error);

}  // namespace platform
