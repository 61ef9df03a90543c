#pragma once

#include <string>
#include <string_view>

namespace vellumo {

// The notice page as it may go into our local page: its text only, so that nothing fetched
// from the network is markup there. Tags are dropped, with the whole contents of script and
// style elements and of comments; a tag that is never closed drops the rest of the body. A
// tag of a line break or a block (br, p, div, li, tr, td, hr, h1 to h6, table) leaves one blank
// so that its words stay apart. In the text that remains, "<", ">" and "\"" become "&lt;",
// "&gt;" and "&quot;", and "&" becomes "&amp;" unless it starts a character reference ("&amp;",
// "&#20013;", "&#x4E2D;"), which is kept so that the page shows the character the notice
// meant. Bytes are code page 936; no trail byte of that code page is one of these characters,
// so the scan works byte by byte.
std::string NoticeAsText(std::string_view body);

} // namespace vellumo
