/*
 * Builds the recommendations page. It downloads a bestseller browse page, scans it for product
 * ids, turns each id into an associate frame, adds a notice line and writes the result to
 * tmp/tmp.htm under the program folder. UpdatePage sets the order: first BuildRecommendFrames
 * (download, then scan whatever tmp/web.htm holds), then FetchNotice, then the write. Network
 * failures are swallowed at each step and fall back to the older file or a fixed link; only folder
 * and file errors come out, as std::runtime_error.
 */
#include "listing/recommendations.h"

#include "listing/notice_text.h"
#include "platform/code_page.h"
#include "platform/file_io.h"
#include "text/marker.h"

#include <algorithm>
#include <stdexcept>

namespace vellumo {

namespace {

constexpr int32_t kHeadingSearchOffset = 100;
constexpr std::string_view kBlockEnd = "<hr class=\"product-hr\">";
constexpr std::string_view kOccurrence = "amazon";
constexpr std::string_view kIdStart = "prodid=";
constexpr std::string_view kIdEnd = "\">";

// Checked because the id is pasted into an iframe address inside our page, where a quote or angle
// bracket would end the attribute.
bool IsSafeProductId(std::string_view id) {
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_';
    });
}

void CreateFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw std::runtime_error("cannot create the folder " + folder.string() + ": " +
                                 error.message());
    }
}

} // namespace

std::optional<std::string> ScanBestsellerFrames(std::string_view page,
                                                const StoreSettings& settings) {
    // Converted once and kept, since the page is matched as raw code page 936 bytes.
    static const std::string heading = Utf8ToCp936("销售排行榜");
    const int32_t start = FindMarker(heading, page, kHeadingSearchOffset);
    if (start < 0) {
        return std::nullopt;
    }
    const int32_t end = FindMarker(kBlockEnd, page, start);
    std::string frames;
    if (end < 0) {
        return frames;
    }
    // Each search starts at or after the previous match, so the loop always advances, and an
    // occurrence at or past the block end stops it. Example: heading at 500, end at 3000 and
    // occurrences at 800 and 3100 give one frame, from the id after the "prodid=" that follows
    // 800.
    for (int32_t at = FindMarker(kOccurrence, page, start); at >= 0 && at < end;) {
        const int32_t idStart = FindMarker(kIdStart, page, at);
        if (idStart < 0) {
            break;
        }
        const int32_t afterStart = idStart + static_cast<int32_t>(kIdStart.size());
        const int32_t idEnd = FindMarker(kIdEnd, page, afterStart);
        if (idEnd < 0) {
            break;
        }
        const std::string_view id = page.substr(afterStart, idEnd - afterStart);
        if (IsSafeProductId(id)) {
            frames += settings.AssociateFrame(id);
        }
        at = FindMarker(kOccurrence, page, idEnd);
    }
    return frames;
}

std::string FallbackNotice(const StoreSettings& settings) {
    return "<br><a href=" + settings.forumAddress + Utf8ToCp936(">岚石论坛</a>");
}

std::string ComposeRecommendationsPage(std::string_view frames, std::string_view notice) {
    std::string page = "<htm><base target=_Blank><body>";
    page += frames;
    page += notice;
    page += "</body></htm>";
    return page;
}

Recommendations::Recommendations(HttpClient& client, StoreSettings settings,
                                 std::filesystem::path programFolder)
    : client_(client), settings_(std::move(settings)), programFolder_(std::move(programFolder)) {}

std::filesystem::path Recommendations::PagePath() const {
    return programFolder_ / "tmp" / "tmp.htm";
}

std::filesystem::path Recommendations::DownloadPath() const {
    return programFolder_ / "tmp" / "web.htm";
}

std::string Recommendations::BuildRecommendFrames(std::string_view nodeId,
                                                  const std::atomic<bool>* cancel) {
    const std::string_view node = nodeId.empty() ? kDefaultRecommendNode : nodeId;
    // Made before the download so ReplaceFileContents has a folder to write into; a failure here
    // is thrown, unlike a network failure.
    CreateFolder(DownloadPath().parent_path());
    try {
        ReplaceFileContents(DownloadPath(),
                            client_.Get(settings_.BestsellerBrowseAddress(node), cancel));
    } catch (const HttpError&) {
        // A failed download is not reported: the file of an earlier build, if any, is
        // scanned instead.
    }
    // Without any browse page (no download ever arrived: offline, a new program folder)
    // there are no bestsellers to show; the page is built all the same.
    if (!std::filesystem::exists(DownloadPath())) {
        return {};
    }
    const std::optional<std::string> frames =
        ScanBestsellerFrames(ReadWholeFile(DownloadPath()), settings_);
    if (!frames) {
        return {};
    }
    // Only reached when the heading was found, so an empty frame list still replaces the cache.
    recommendFrames_ = *frames;
    return *frames;
}

std::string Recommendations::FetchNotice(const std::atomic<bool>* cancel) {
    try {
        return "<br>" + NoticeAsText(client_.Get(settings_.NoticePageAddress(), cancel));
    } catch (const HttpError&) {
        // Any failure of the notice site gives the fallback link, without a report.
        return FallbackNotice(settings_);
    }
}

bool Recommendations::UpdatePage(std::string_view nodeId, const std::atomic<bool>* cancel) {
    // An empty build leaves the cache empty, so the next call downloads and rewrites the page
    // again; only a non-empty cache skips the work.
    if (!recommendFrames_.empty()) {
        return false;
    }
    const std::string frames = BuildRecommendFrames(nodeId, cancel);
    const std::string page = ComposeRecommendationsPage(frames, FetchNotice(cancel));
    CreateFolder(PagePath().parent_path());
    ReplaceFileContents(PagePath(), page);
    return true;
}

} // namespace vellumo
