#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// The whole file, or nothing if it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// Makes `bytes` the file's content, creating its folder if need be. Whatever fails, and whenever the power goes, the
/// old content or the new one is there whole. With `keepOldAs`, the old file lives on under that name, and is found
/// only there for a moment.
[[nodiscard]] std::error_code replaceFile(const std::filesystem::path& file, std::string_view bytes,
                                          const std::filesystem::path& keepOldAs = {});

}  // namespace engine
