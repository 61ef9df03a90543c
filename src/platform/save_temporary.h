#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace vellumo {

// The temporary files that ReplaceFileContents writes beside the file it replaces. Their
// names are short and of one length, whatever the length of the replaced file's name, so
// they fit every folder that can hold that file; and they carry the writer's process id,
// so that a later save can tell the leftovers of a killed writer from a save in progress.

// ".vellumo-save-PPPPPPPPPP-RRRRRRRR": the writer's process id in ten decimal digits and
// eight hexadecimal digits of chance.
std::string SaveTemporaryName(pid_t writer, uint32_t chance);

// The writer's process id when `name` is the name of a save temporary.
std::optional<pid_t> SaveTemporaryWriter(std::string_view name);

// A save writes its temporary from start to end and renames it straight after, so a
// temporary nobody has written to for this long is a leftover, even when its writer's id
// has since been given to another process.
inline constexpr std::chrono::hours kSaveTemporaryLifetime{1};

// Whether a save temporary is a leftover: its writer process is gone, or it is older than
// kSaveTemporaryLifetime.
bool IsStaleSaveTemporary(bool writerRunning, std::chrono::seconds sinceLastWrite);

// Removes the stale save temporaries (regular files only) from `folder`. What cannot be
// listed or removed is left as it is: tidying must never stop a save.
void RemoveStaleSaveTemporaries(const std::filesystem::path& folder);

} // namespace vellumo
