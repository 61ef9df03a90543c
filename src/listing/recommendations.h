#pragma once

#include "listing/http_client.h"
#include "listing/store_settings.h"

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vellumo {

// The node whose bestsellers are shown when no node is chosen.
inline constexpr std::string_view kDefaultRecommendNode = "56109";

// Scans a downloaded browse page (raw bytes, code page 936) for its bestseller block:
// the heading "销售排行榜" searched from byte 100, the block ending at
// "<hr class=\"product-hr\">". For each "amazon" inside the block, the id between the
// next "prodid=" and "\">" gives one associate frame, in page order. Returns the frames
// joined (empty when the end marker is missing or the block holds no product), or nothing
// when the heading is missing. An id that is empty or holds anything but ASCII letters,
// digits, "-" and "_" is skipped, so a downloaded page cannot put markup into ours. The
// scan always ends: it stops when a marker it needs is missing.
std::optional<std::string> ScanBestsellerFrames(std::string_view page,
                                                const StoreSettings& settings);

// "<br><a href=" forum address ">岚石论坛</a>", code page 936.
std::string FallbackNotice(const StoreSettings& settings);

// "<htm><base target=_Blank><body>" + frames + notice + "</body></htm>".
std::string ComposeRecommendationsPage(std::string_view frames, std::string_view notice);

// The recommendations panel's data: the bestseller download, the scan, the notice, the
// composed page file and the cache RecommendFrames. The files live in the folder "tmp" of
// the program folder: "tmp/web.htm" (the downloaded browse page) and "tmp/tmp.htm" (the
// composed page). Makes no GUI calls.
class Recommendations {
public:
    Recommendations(HttpClient& client, StoreSettings settings,
                    std::filesystem::path programFolder);

    // BuildRecommendFrames: downloads the bestseller browse page of `nodeId` (or of
    // kDefaultRecommendNode when empty) to tmp/web.htm (a failed download leaves the old
    // file as it was and is not reported), reads it and scans it. When the heading is found
    // the cache is replaced by the frames found (possibly none); otherwise, and when no
    // download ever arrived (there is no tmp/web.htm), it is left as it was. Returns the
    // frames found. Throws std::runtime_error when tmp/web.htm exists but cannot be read or
    // the folder "tmp" cannot be created. A raised `cancel` flag abandons the download like
    // a failed one.
    std::string BuildRecommendFrames(std::string_view nodeId,
                                     const std::atomic<bool>* cancel = nullptr);

    // FetchNotice: "<br>" and the text of the notice page's body (NoticeAsText), so that
    // nothing the notice site sends is markup in our page; FallbackNotice on any failure (a
    // cancelled fetch included).
    std::string FetchNotice(const std::atomic<bool>* cancel = nullptr);

    // The data side of ShowRecommendations: when the cache is empty, builds the frames,
    // fetches the notice, writes the composed page to tmp/tmp.htm and returns true (the
    // panel should show PagePath() anew). When the cache already holds frames, does nothing
    // and returns false. Throws std::runtime_error when a file cannot be read or written.
    // `cancel` reaches both requests, so a stalled store cannot hold the caller.
    bool UpdatePage(std::string_view nodeId, const std::atomic<bool>* cancel = nullptr);

    // RecommendFrames: the frames of the last build that found the heading; empty at first.
    const std::string& RecommendFrames() const { return recommendFrames_; }

    // Full path of tmp/tmp.htm, the page the panel shows.
    std::filesystem::path PagePath() const;
    // Full path of tmp/web.htm, the last downloaded browse page.
    std::filesystem::path DownloadPath() const;

private:
    HttpClient& client_;
    StoreSettings settings_;
    std::filesystem::path programFolder_;
    std::string recommendFrames_;
};

} // namespace vellumo
