#pragma once

#include <string>
#include <string_view>

namespace quillimer {

// Replaces the file at path with bytes, or leaves it exactly as it was: the
// bytes go to a new file beside it, which is renamed over it only once
// completely written. A link is followed, and an existing file keeps its
// permissions. Refuses a path that is not a regular file or that the user may
// not write. True when the new content is in place.
bool ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace quillimer
