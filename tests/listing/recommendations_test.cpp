/*
 * Tests the bestseller recommendations. ScanBestsellerFrames finds product links between a heading
 * and an end marker in a code page 936 browse page and turns each id into an associate frame.
 * Recommendations downloads that page to tmp/web.htm, fetches a notice page, and writes the frames
 * plus the notice into tmp/tmp.htm. The fixture runs a LoopbackServer that answers scripted
 * responses in order for both the store and the notice host, with a TempFolder as the program
 * folder. The cases cover failed, stalled and cancelled downloads, falling back to an earlier
 * saved page and to a fixed forum link, and reducing a fetched notice to text.
 */
#include "listing/recommendations.h"

#include "loopback_server.h"
#include "platform/code_page.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace vellumo {
namespace {

using testing::LoopbackServer;
using testing::ReadFile;
using testing::Respond;
using testing::Script;
using testing::TempFolder;
using testing::WriteFile;

// The three addresses are the store host, the notice host and the forum link, in that order,
// matching how FallbackNotice and the store settings tests use them.
const StoreSettings kStore{"http://127.0.0.1:8001", "http://127.0.0.1:8002",
                           "http://127.0.0.1:8003"};

std::string Cp(const std::string& utf8) {
    return Utf8ToCp936(utf8);
}

std::string Link(const std::string& id) {
    // This is the link form the scanner looks for: the class marker, then the id after "prodid=",
    // ended by a quote.
    return "<a class=\"amazon\" href=\"/detail/product.asp?prodid=" + id + "\">x</a>\n";
}

// A browse page with the bestseller block holding links to `ids`, in code page 936.
std::string BrowsePage(const std::vector<std::string>& ids) {
    // The 200 blanks keep the heading away from the start of the page, where it would not be
    // found. The link after the end marker never appears in the result.
    std::string page = std::string(200, ' ') + Cp("<h2>销售排行榜</h2>\n");
    for (const std::string& id : ids) {
        page += Link(id);
    }
    return page + "<hr class=\"product-hr\">\n" + Link("AFTER");
}

std::string Frames(const std::vector<std::string>& ids) {
    std::string frames;
    for (const std::string& id : ids) {
        frames += kStore.AssociateFrame(id);
    }
    return frames;
}

TEST(ScanBestsellerFramesTest, OneFramePerOccurrenceInPageOrder) {
    // Duplicates are kept; each occurrence gives its own frame.
    EXPECT_EQ(ScanBestsellerFrames(BrowsePage({"B3", "A1", "B3"}), kStore),
              Frames({"B3", "A1", "B3"}));
}

TEST(ScanBestsellerFramesTest, AHeadingInTheFirst100BytesIsNotFound) {
    const std::string page =
        Cp("<h2>销售排行榜</h2>") + Link("X") + "<hr class=\"product-hr\">" + std::string(300, ' ');
    // nullopt means no heading was found. The cases below return an empty string instead when the
    // heading exists but yields no frames.
    EXPECT_EQ(ScanBestsellerFrames(page, kStore), std::nullopt);
    EXPECT_EQ(ScanBestsellerFrames("", kStore), std::nullopt);
}

TEST(ScanBestsellerFramesTest, SkipsIdsThatCouldCarryMarkup) {
    const std::string page =
        BrowsePage({"ok-1_A", "\"><script>alert(1)</script", "a b", "", "<b>", "fine2"});
    EXPECT_EQ(ScanBestsellerFrames(page, kStore), Frames({"ok-1_A", "fine2"}));
}

TEST(ScanBestsellerFramesTest, EndsWhenAMarkerItNeedsIsMissing) {
    const std::string head = std::string(200, ' ') + Cp("销售排行榜");
    const std::string end = "<hr class=\"product-hr\">";
    // Case by case: without a class marker or an id, nothing is produced. An id with no closing
    // quote adds nothing after K1. An id search started before the end marker reaches past it, so
    // LATE is taken. Without the end marker no frame is returned, not even K1.
    struct Case {
        std::string page;
        std::string frames;
    } cases[] = {
        {head + "no links at all" + end, ""},
        {head + "amazon but no id" + end, ""},
        {head + Link("K1") + "amazon prodid=unclosed" + end, Frames({"K1"})},
        {head + Link("K1") + "amazon tail" + end + "prodid=LATE\">", Frames({"K1", "LATE"})},
        {head + Link("K1"), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScanBestsellerFrames(c.page, kStore), c.frames) << c.page;
    }
}

TEST(RecommendationsPageTest, ComposesFramesAndNotice) {
    // The frames and the notice are joined with nothing between them, inside fixed page markup.
    EXPECT_EQ(ComposeRecommendationsPage("F", "N"),
              "<htm><base target=_Blank><body>FN</body></htm>");
    EXPECT_EQ(FallbackNotice(kStore), Cp("<br><a href=http://127.0.0.1:8003>岚石论坛</a>"));
}

// home_ is a fresh folder for each test, and client_ is shared by every Recommendations built in
// that test.
class RecommendationsTest : public ::testing::Test {
protected:
    TempFolder home_;
    HttpClient client_;

    // A store serving the browse page and a notice site, one server for both hosts.
    std::unique_ptr<LoopbackServer> Serve(std::vector<testing::RawResponse> responses) {
        return std::make_unique<LoopbackServer>(Script(std::move(responses)));
    }
    StoreSettings SettingsFor(const LoopbackServer& server, bool noticeReachable) {
        // Port 1 on the loopback address is used as a host no request reaches, so the notice falls
        // back to the forum link.
        return {server.Origin(), noticeReachable ? server.Origin() : "http://127.0.0.1:1",
                "http://127.0.0.1:8003"};
    }
};

TEST_F(RecommendationsTest, BuildsThePageOnceAndKeepsItWhileItHasFrames) {
    auto server = Serve(
        {Respond("200 OK", BrowsePage({"A1", "B2", "C3"})), Respond("200 OK", "<p>notice</p>")});
    const StoreSettings settings = SettingsFor(*server, true);
    Recommendations recommendations(client_, settings, home_.Path());
    // Building fetches the browse page for node 1160, then the notice, and returns true because it
    // wrote the page.
    EXPECT_TRUE(recommendations.UpdatePage("1160"));
    EXPECT_EQ(server->Targets(),
              (std::vector<std::string>{"/browse/browse.asp?source=vantrel&nodeid=1160",
                                        "/download/soft/ziv_udozuz.htm"}));
    std::string frames;
    for (const char* id : {"A1", "B2", "C3"}) {
        frames += settings.AssociateFrame(id);
    }
    EXPECT_EQ(recommendations.RecommendFrames(), frames);
    EXPECT_EQ(recommendations.PagePath(), home_.Path() / "tmp" / "tmp.htm");
    EXPECT_EQ(ReadFile(recommendations.PagePath()),
              "<htm><base target=_Blank><body>" + frames + "<br>notice </body></htm>");
    // The downloaded browse page is kept byte for byte in tmp/web.htm.
    EXPECT_EQ(ReadFile(home_.Path() / "tmp" / "web.htm"), BrowsePage({"A1", "B2", "C3"}));

    // Overwriting the page shows that the second call leaves it alone: frames already exist, so it
    // returns false with no request and no write.
    WriteFile(recommendations.PagePath(), "unchanged");
    EXPECT_FALSE(recommendations.UpdatePage("1161"));
    EXPECT_EQ(ReadFile(recommendations.PagePath()), "unchanged");
    EXPECT_EQ(server->Requests().size(), 2u);
}

TEST_F(RecommendationsTest, WithoutFramesTheNextCallBuildsAgainWithTheDefaultNode) {
    auto server =
        Serve({Respond("200 OK", "no heading here"), Respond("200 OK", BrowsePage({"Z9"}))});
    Recommendations recommendations(client_, SettingsFor(*server, false), home_.Path());
    // With no heading the frames are empty, and with the notice unreachable the page holds the
    // fallback link alone.
    EXPECT_TRUE(recommendations.UpdatePage(""));
    EXPECT_EQ(ReadFile(recommendations.PagePath()),
              "<htm><base target=_Blank><body>" + FallbackNotice(SettingsFor(*server, false)) +
                  "</body></htm>");
    EXPECT_TRUE(recommendations.RecommendFrames().empty());
    // Empty frames make the next call build again, and the empty node id is sent as node 56109
    // both times.
    EXPECT_TRUE(recommendations.UpdatePage(""));
    EXPECT_EQ(recommendations.RecommendFrames(), SettingsFor(*server, false).AssociateFrame("Z9"));
    EXPECT_EQ(server->Targets(),
              std::vector<std::string>(2, "/browse/browse.asp?source=vantrel&nodeid=56109"));
}

// The notice site's answer goes into the page as text: whatever it holds, the page gets no
// element, attribute or address from it, and its words stay readable.
TEST_F(RecommendationsTest, TheNoticeBecomesTextInThePage) {
    // The expected texts show the rules. Tags, comments, and script and style contents vanish, and
    // some tags leave a blank. A bare "&", "<", ">" or quote is escaped, while entities already in
    // the text stay as written. An unclosed tag at the end is dropped along with what follows it.
    struct Case {
        std::string body;
        std::string readable;
    } cases[] = {
        {"<script>window.open(\"file:///etc/passwd\")</script>News", "News"},
        {"<SCRIPT type=text/javascript>document.write('<b>x</b>')</SCRIPT >After", "After"},
        {"<style>body{background:url(javascript:alert(1))}</style>Styled", "Styled"},
        {"<p onclick=\"alert(1)\" onmouseover='alert(2)'>Click</p>", "Click"},
        {"<a href=\"javascript:alert(1)\">Forum</a> <a href=file:///etc/passwd>Files</a>",
         "Forum Files"},
        {"<img src=x onerror=\"window.open('file:///etc/passwd')\">Picture", "Picture"},
        {"Before<!-- <script>alert(1)</script> -->After", "BeforeAfter"},
        {"Line one<br>Line two<div>Three</div>", "Line one Line two Three"},
        {"Tom &amp; Jerry &#20013; AT&T 1 < 2 &lt;b&gt;",
         "Tom &amp; Jerry &#20013; AT&amp;T 1 &lt; 2 &lt;b&gt;"},
        {"Kept \"quoted\" > text", "Kept &quot;quoted&quot; &gt; text"},
        {Cp("公告<b>新版本</b>") + "<a href=\"http://127.0.0.1/\" onclick=\"steal()\"",
         Cp("公告新版本")},
        {"Text<script>alert(1)", "Text"},
    };
    // Each case gets a fresh folder and server, so no earlier page or saved download carries over.
    for (const Case& c : cases) {
        TempFolder home;
        auto server = Serve({Respond("200 OK", BrowsePage({"A1"})), Respond("200 OK", c.body)});
        const StoreSettings settings = SettingsFor(*server, true);
        Recommendations recommendations(client_, settings, home.Path());
        ASSERT_TRUE(recommendations.UpdatePage("56109")) << c.body;
        const std::string page = ReadFile(recommendations.PagePath());
        // A fetched notice follows the frames after a "<br>", so what lies between head and tail
        // is the notice text alone.
        const std::string head =
            "<htm><base target=_Blank><body>" + settings.AssociateFrame("A1") + "<br>";
        const std::string tail = "</body></htm>";
        ASSERT_EQ(page.substr(0, head.size()), head) << c.body;
        ASSERT_EQ(page.substr(page.size() - tail.size()), tail) << c.body;
        const std::string notice =
            page.substr(head.size(), page.size() - head.size() - tail.size());
        EXPECT_EQ(notice.find_first_of("<>\""), std::string::npos) << c.body << " -> " << notice;
        for (const char* active :
             {"<script", "<img", "<a", "href=", "onclick=", "onerror=", "onmouseover="}) {
            EXPECT_EQ(notice.find(active), std::string::npos) << c.body << " -> " << notice;
        }
        EXPECT_NE(notice.find(c.readable), std::string::npos) << c.body << " -> " << notice;
    }
}

// Our own fallback link is markup, unlike anything fetched.
TEST_F(RecommendationsTest, TheFallbackNoticeStaysALink) {
    // A 404 for the notice gives the fallback link, which stays markup.
    auto server = Serve({Respond("200 OK", BrowsePage({"A1"})), Respond("404 Not Found", "")});
    const StoreSettings settings = SettingsFor(*server, true);
    Recommendations recommendations(client_, settings, home_.Path());
    ASSERT_TRUE(recommendations.UpdatePage("56109"));
    EXPECT_EQ(ReadFile(recommendations.PagePath()),
              ComposeRecommendationsPage(settings.AssociateFrame("A1"),
                                         Cp("<br><a href=http://127.0.0.1:8003>岚石论坛</a>")));
}

TEST_F(RecommendationsTest, AFailedDownloadScansTheEarlierFile) {
    auto server = Serve({Respond("404 Not Found", "error page")});
    // An earlier browse page is placed where a previous download would have left it. The 404 makes
    // BuildRecommendFrames scan that file, and the error body does not replace it.
    std::filesystem::create_directories(home_.Path() / "tmp");
    WriteFile(home_.Path() / "tmp" / "web.htm", BrowsePage({"OLD1"}));
    Recommendations recommendations(client_, SettingsFor(*server, false), home_.Path());
    EXPECT_EQ(recommendations.BuildRecommendFrames("56109"),
              SettingsFor(*server, false).AssociateFrame("OLD1"));
    EXPECT_EQ(ReadFile(home_.Path() / "tmp" / "web.htm"), BrowsePage({"OLD1"}));
}

// Offline on a new program folder: the page holds the fallback notice alone, and the next
// call tries the download again.
TEST_F(RecommendationsTest, WithoutAnyDownloadThePageHasNoBestsellers) {
    // Both hosts are on port 1, so neither request succeeds; the forum address "x" only appears in
    // the fallback link.
    const StoreSettings offline{"http://127.0.0.1:1", "http://127.0.0.1:1", "x"};
    Recommendations recommendations(client_, offline, home_.Path());
    EXPECT_TRUE(recommendations.UpdatePage("56109"));
    EXPECT_EQ(ReadFile(recommendations.PagePath()),
              ComposeRecommendationsPage("", FallbackNotice(offline)));
    // A failed download creates no saved browse page, so there is nothing to scan and the frames
    // stay empty, which makes the next call build again.
    EXPECT_FALSE(std::filesystem::exists(recommendations.DownloadPath()));
    EXPECT_TRUE(recommendations.UpdatePage("56109"));
}

TEST_F(RecommendationsTest, FailsWhenTheBrowsePageCannotBeRead) {
    // With a folder where web.htm should be, the browse page can't be read, so UpdatePage throws
    // and no page is written.
    std::filesystem::create_directories(home_.Path() / "tmp" / "web.htm");
    Recommendations recommendations(client_, {"http://127.0.0.1:1", "http://127.0.0.1:1", "x"},
                                    home_.Path());
    EXPECT_THROW(recommendations.UpdatePage("56109"), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(recommendations.PagePath()));
}

TEST_F(RecommendationsTest, CancelEndsStalledDownloadAndNoticeLikeFailures) {
    // Both the browse page and the notice never answer; the earlier browse page is scanned
    // and the notice falls back, as after failed requests.
    auto server =
        Serve({testing::RawResponse{"", false, true}, testing::RawResponse{"", false, true}});
    std::filesystem::create_directories(home_.Path() / "tmp");
    WriteFile(home_.Path() / "tmp" / "web.htm", BrowsePage({"OLD1"}));
    const StoreSettings settings = SettingsFor(*server, true);
    Recommendations recommendations(client_, settings, home_.Path());
    std::atomic<bool> cancel{false};
    // After 200 ms the flag is raised from another thread. UpdatePage must give up on both stalled
    // requests and still return true, using the earlier page and the fallback notice.
    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        cancel = true;
    });
    const auto started = std::chrono::steady_clock::now();
    EXPECT_TRUE(recommendations.UpdatePage("56109", &cancel));
    canceller.join();
    // The 10-second bound tells ending on the flag apart from waiting on the stalled server.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    EXPECT_EQ(
        ReadFile(recommendations.PagePath()),
        ComposeRecommendationsPage(settings.AssociateFrame("OLD1"), FallbackNotice(settings)));
}

TEST_F(RecommendationsTest, FailsWhenTheTmpFolderIsAFile) {
    // A file named tmp blocks creating the folder, so UpdatePage throws and leaves the file as it
    // was.
    WriteFile(home_.Path() / "tmp", "not a folder");
    Recommendations recommendations(client_, {"http://127.0.0.1:1", "http://127.0.0.1:1", "x"},
                                    home_.Path());
    EXPECT_THROW(recommendations.UpdatePage("56109"), std::runtime_error);
    EXPECT_EQ(ReadFile(home_.Path() / "tmp"), "not a folder");
}

} // namespace
} // namespace vellumo
