#include "shell/shown_path.h"

#include "shell/utf8_text.h"

#include <vector>

std::string ShownPath(const std::string& path)
{
    // Character by character: a cut never splits a letter. Bytes that are
    // not UTF-8 count one each.
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < path.size();) {
        starts.push_back(at);
        char32_t code = 0;
        const std::size_t length = Utf8Sequence(path, at, code);
        at += length ? length : 1;
    }
    if (starts.size() <= kShownPathCharacters)
        return path;
    // The end holds the file's name: it gets the larger part.
    constexpr std::size_t head = kShownPathCharacters / 3;
    constexpr std::size_t tail = kShownPathCharacters - head - 1;
    return path.substr(0, starts[head]) + "…" + path.substr(starts[starts.size() - tail]);
}
