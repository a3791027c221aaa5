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

}  // namespace platform
