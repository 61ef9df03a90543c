#include "listing/notice_text.h"

#include "text/ascii.h"

#include <algorithm>
#include <array>

namespace vellumo {

namespace {

constexpr size_t kLongestReferenceName = 32;

// The position of the first `marker` at or after `from`, ignoring ASCII case,
// or npos.
size_t FindIgnoringCase(std::string_view text, size_t from, std::string_view marker) {
    for (size_t at = from; at < text.size(); ++at) {
        if (StartsWithIgnoringCase(text.substr(at), marker)) {
            return at;
        }
    }
    return std::string_view::npos;
}

// The length of the character reference that starts with the "&" at `at`, or 0 when the "&"
// starts none.
size_t ReferenceLength(std::string_view text, size_t at) {
    size_t end = at + 1;
    if (end < text.size() && text[end] == '#') {
        ++end;
        const bool hex = end < text.size() && (text[end] == 'x' || text[end] == 'X');
        end += hex ? 1 : 0;
        const size_t digitsStart = end;
        while (end < text.size() && end - digitsStart < 8 &&
               (hex ? IsHexDigit(text[end]) : IsAsciiDigit(text[end]))) {
            ++end;
        }
        if (end == digitsStart) {
            return 0;
        }
    } else {
        if (end >= text.size() || !IsAsciiLetter(text[end])) {
            return 0;
        }
        const size_t nameStart = end;
        while (end < text.size() && end - nameStart < kLongestReferenceName &&
               (IsAsciiLetter(text[end]) || IsAsciiDigit(text[end]))) {
            ++end;
        }
    }
    return end < text.size() && text[end] == ';' ? end + 1 - at : 0;
}

// The tag name behind "<" or "</" at `at`, in lower case.
std::string TagName(std::string_view text, size_t at) {
    size_t start = at + 1;
    if (start < text.size() && text[start] == '/') {
        ++start;
    }
    std::string name;
    for (size_t i = start; i < text.size() && (IsAsciiLetter(text[i]) || IsAsciiDigit(text[i]));
         ++i) {
        name.push_back(AsciiLower(text[i]));
    }
    return name;
}

bool SeparatesWords(const std::string& tagName) {
    static constexpr std::array<std::string_view, 14> kBlockTags = {
        "br", "p", "div", "li", "tr", "td", "hr", "h1", "h2", "h3", "h4", "h5", "h6", "table"};
    return std::find(kBlockTags.begin(), kBlockTags.end(), tagName) != kBlockTags.end();
}

// Whether the "<" at `at` opens a tag, a closing tag, a comment or a declaration; any other
// "<" is text.
bool OpensMarkup(std::string_view text, size_t at) {
    if (at + 1 >= text.size()) {
        return false;
    }
    const char next = text[at + 1];
    return IsAsciiLetter(next) || next == '/' || next == '!' || next == '?';
}

// The position just behind the markup that starts with the "<" at `at`: behind "-->" for a
// comment, behind the closing tag for a script or style element, behind ">" for any other
// tag; the end of the text when that is missing.
size_t SkipMarkup(std::string_view text, size_t at, const std::string& tagName) {
    auto behind = [&](size_t found, size_t length) {
        return found == std::string_view::npos ? text.size() : found + length;
    };
    if (text.substr(at, 4) == "<!--") {
        return behind(text.find("-->", at + 4), 3);
    }
    size_t tagEnd = behind(text.find('>', at), 1);
    const bool opensRawText = text[at + 1] != '/' && (tagName == "script" || tagName == "style");
    if (opensRawText && tagEnd < text.size()) {
        const size_t closing = FindIgnoringCase(text, tagEnd, "</" + tagName);
        tagEnd =
            closing == std::string_view::npos ? text.size() : behind(text.find('>', closing), 1);
    }
    return tagEnd;
}

void AppendEscaped(std::string& out, std::string_view text, size_t at) {
    switch (text[at]) {
    case '<':
        out += "&lt;";
        break;
    case '>':
        out += "&gt;";
        break;
    case '"':
        out += "&quot;";
        break;
    case '&':
        out += ReferenceLength(text, at) > 0 ? "&" : "&amp;";
        break;
    default:
        out.push_back(text[at]);
    }
}

} // namespace

std::string NoticeAsText(std::string_view body) {
    std::string text;
    size_t at = 0;
    while (at < body.size()) {
        if (body[at] == '<' && OpensMarkup(body, at)) {
            const std::string name = TagName(body, at);
            if (SeparatesWords(name) && !text.empty() && text.back() != ' ') {
                text.push_back(' ');
            }
            at = SkipMarkup(body, at, name);
            continue;
        }
        AppendEscaped(text, body, at);
        ++at;
    }
    return text;
}

} // namespace vellumo
