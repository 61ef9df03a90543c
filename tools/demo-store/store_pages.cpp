/*
 * Builds the demo store's pages as HTML strings. Most pages open with PageHead, which holds the
 * doctype, the charset meta, the style sheet, the search form and the navigation. The listing page
 * adds sort links, a category sidebar built once from the program's catalogue tables, product
 * blocks from PageOf and a footer. Pages are assembled in UTF-8; BestsellerPage and NoticeFragment
 * convert the finished text to code page 936. Product fields go in as stored, and only the search
 * word passes through EscapeMarkup.
 */
#include "store_pages.h"

#include "app/catalogue.h"
#include "platform/code_page.h"

namespace vellumo::demo {

namespace {

// The charset named here must match the caller's final bytes. ListingPage, DetailPage and
// SearchPage pass utf-8. BestsellerPage builds its page in UTF-8, passes gb2312 and converts the
// whole page afterwards.
std::string PageHead(std::string_view title, std::string_view charset) {
    std::string head = "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\">\n"
                       "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; "
                       "charset=";
    head += charset;
    head += "\">\n<title>";
    head += title;
    head += " - 卓越亚马逊（演示）</title>\n"
            "<style type=\"text/css\">\n"
            "body { font-family: SimSun, sans-serif; font-size: 12px; margin: 0; }\n"
            "#header { background: #fff; border-bottom: 2px solid #f90; padding: 6px; }\n"
            "#nav a { margin-right: 12px; color: #039; text-decoration: none; }\n"
            "#product { border-bottom: 1px dashed #ccc; padding: 8px 0; overflow: hidden; }\n"
            "#product-pic { float: left; width: 90px; }\n"
            "#product-info { margin-left: 100px; }\n"
            ".medium { font-size: 14px; font-weight: bold; color: #039; }\n"
            ".author, .ProductCom, .PubDate { color: #666; }\n"
            ".price { color: #c00; font-weight: bold; }\n"
            "s { color: #999; }\n"
            ".pager a { margin: 0 4px; }\n"
            "</style>\n</head>\n<body>\n"
            "<div id=\"header\">\n"
            "  <a href=\"/\"><img src=\"/images/logo.gif\" alt=\"卓越亚马逊\"></a>\n"
            "  <form action=\"/search/search.asp\" method=\"get\">\n"
            "    <input type=\"hidden\" name=\"source\" value=\"vantrel\">\n"
            "    <input type=\"text\" name=\"searchWord\" size=\"30\">\n"
            "    <input type=\"submit\" value=\"搜索\">\n"
            "  </form>\n"
            "  <div id=\"nav\">\n"
            "    <a href=\"/\">首页</a>\n"
            "    <a href=\"/browse/browse.asp?source=vantrel&nodeid=56109\">图书</a>\n"
            "    <a href=\"/\">音像</a>\n"
            "    <a href=\"/\">软件</a>\n"
            "    <a href=\"/\">礼品</a>\n"
            "  </div>\n"
            "</div>\n";
    return head;
}

// The picture and the title both link to the detail page. The picture address "/images/<id>.jpg"
// is answered by StorePicture with a cover. Author, publisher, date and price sit in spans whose
// class names are the markers read from listing pages.
void AppendProductBlock(const DemoProduct& p, std::string& page) {
    const std::string detail = "/detail/product.asp?source=vantrel&prodid=" + p.id;
    page += "<div id=\"product\">\n  <div id=\"product-pic\"><a href=\"" + detail +
            "\"><img src=\"/images/" + p.id + ".jpg\" width=\"75\" alt=\"\"></a></div>\n" +
            "  <div id=\"product-info\">\n    <a href=\"" + detail +
            "\" class=\"medium\">\n      " + p.title + "\n    </a><br>\n" +
            "    <span class=\"author\">" + p.author + "</span> / <span class=\"ProductCom\">" +
            p.publisher + "</span> / <span class=\"PubDate\">" + p.pubDate + "</span><br>\n" +
            "    市场价：<s>￥" + FormatPrice(p.listCents) +
            "</s> 卓越价：<span class=\"price\">￥" + FormatPrice(p.storeCents) +
            "</span>\n    <div>" + p.stock + "</div>\n" +
            "    <div class=\"buttons\"><a href=\"/cart/add.asp?source=vantrel&prodid=" + p.id +
            "\"><img src=\"/images/btn-cart.gif\" alt=\"加入购物车\"></a> "
            "<a href=\"/wishlist/add.asp?source=vantrel&prodid=" +
            p.id + "\">加入心愿单</a></div>\n  </div>\n</div>\n";
}

// The store's left column: every top category of the catalogue with a link to its node.
const std::string& CategorySidebar() {
    // Built on the first call and kept in a function-local static, so the catalogue tables are
    // read only once. For each category from 1 to kCategoryCount, the first entry of its name
    // slice gives both the label and, through LookupNodeId, the node. The slice must not be empty,
    // because front() is taken. Labels come from the tables in code page 936 and are converted,
    // because the listing page is UTF-8.
    static const std::string sidebar = [] {
        std::string html = "<div id=\"sidebar\">\n<h4>图书分类</h4>\n<ul>\n";
        for (int category = 1; category <= vellumo::kCategoryCount; ++category) {
            const auto entries = SliceEntries(CategorySlice(NameTable(), category));
            const std::string node = LookupNodeId(NodeTable(), category, entries.front());
            html +=
                "  <li><a href=\"/browse/browse.asp?source=vantrel&sortType=market&nodeID=" + node +
                "&pageNow=1\">" + Cp936ToUtf8(entries.front()) + "</a></li>\n";
        }
        return html + "</ul>\n</div>\n";
    }();
    return sidebar;
}

constexpr const char* kPageFooter =
    "<div id=\"footer\">\n"
    "  <a href=\"/help/shipping.asp\">配送方式</a> | <a href=\"/help/payment.asp\">支付方式</a> | "
    "<a href=\"/help/return.asp\">退换货政策</a> | <a href=\"/help/faq.asp\">常见问题</a> | "
    "<a href=\"/about/\">关于我们</a> | <a href=\"/jobs/\">诚聘英才</a>\n"
    "  <p>演示商店：书目、价格与库存均为程序生成，仅供测试。</p>\n"
    "</div>\n";

} // namespace

// Works byte by byte. Bytes of UTF-8 multibyte characters are all 0x80 or above, so those
// characters pass unchanged. The single quote is not escaped. For example, "a<b & c" becomes
// "a&lt;b &amp; c".
std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '&':
            escaped += "&amp;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string ListingPage(std::string_view node, int sortType, int page) {
    // Index sort-1 gives each link's sortType word. main.cpp's SortTypeOf maps "time", "price" and
    // "dprice" back to 2, 3 and 4, and "market" falls to its default of 1.
    static const char* kSortNames[] = {"market", "time", "price", "dprice"};
    std::string html = PageHead("图书浏览 " + std::string(node), "utf-8");
    html += "<div id=\"sort\">排序：";
    for (int sort = 1; sort <= 4; ++sort) {
        html += std::string("<a href=\"/browse/browse.asp?source=vantrel&sortType=") +
                kSortNames[sort - 1] + "&nodeID=" + std::string(node) + "&pageNow=1\">" +
                (sort == 1   ? "销售排行"
                 : sort == 2 ? "上架时间"
                 : sort == 3 ? "价格降序"
                             : "价格升序") +
                "</a> ";
    }
    html += "</div>\n" + CategorySidebar() + "<div id=\"list\">\n";
    // PageOf gives nothing for pages before the first. Past the last page it gives either nothing
    // or the last page again, by the node's PastTheEnd, so this list may be empty.
    for (const DemoProduct& product : PageOf(node, sortType, page)) {
        AppendProductBlock(product, html);
    }
    // The pager prints the requested page as given. pageNow=70 on a 60-page node therefore reads
    // as page 70 of 60.
    html += "</div>\n<div class=\"pager\">第 " + std::to_string(page) + " 页，共 " +
            std::to_string(ShapeOf(node).pages) + " 页</div>\n" + kPageFooter +
            "</body>\n</html>\n";
    return html;
}

std::string BestsellerPage(std::string_view node) {
    std::string html = PageHead("图书 " + std::string(node), "gb2312");
    html += "<div id=\"bestsellers\">\n<h3>销售排行榜</h3>\n<ol>\n";
    // Sort type 1 is the sales ranking, so the first ten products, or fewer if the node has fewer,
    // are its bestsellers.
    const auto products = ProductsOf(node, 1);
    for (size_t i = 0; i < products.size() && i < 10; ++i) {
        html += "  <li><a href=\"/detail/product.asp?ref=amazon-top&prodid=" + products[i].id +
                "\">" + products[i].title + "</a></li>\n";
    }
    html +=
        "</ol>\n<hr class=\"product-hr\">\n</div>\n<p>更多图书请浏览分类。</p>\n</body>\n</html>\n";
    // The page is converted as a whole, so the fixed text and the product fields reach code page
    // 936 together. This matches the gb2312 head and the gbk charset that main.cpp sends.
    return Utf8ToCp936(html);
}

std::string DetailPage(const DemoProduct& p) {
    return PageHead(p.title, "utf-8") + "<h1>" + p.title + "</h1>\n<p>作者：" + p.author +
           "</p>\n<p>出版社：" + p.publisher + "</p>\n<p>出版日期：" + p.pubDate +
           "</p>\n<p>市场价：<s>￥" + FormatPrice(p.listCents) + "</s> 卓越价：<b>￥" +
           FormatPrice(p.storeCents) + "</b></p>\n<p>" + p.stock + "</p>\n</body>\n</html>\n";
}

std::string SearchPage(std::string_view word) {
    std::string html = PageHead("搜索", "utf-8");
    html += "<h2>搜索“" + EscapeMarkup(word) + "”的结果</h2>\n<ul>\n";
    int found = 0;
    for (const std::string& node : CatalogueNodes()) {
        // An empty word returns no results before any scan, since find with an empty needle would
        // match every product. The limit of 50 is checked both here and in the inner loop, so the
        // scan ends as soon as it is reached.
        if (word.empty() || found >= 50) {
            break;
        }
        for (const DemoProduct& p : ProductsOf(node, 1)) {
            // A plain, case-sensitive byte search on the UTF-8 fields. Results come in catalogue
            // node order, and in sales-ranking order within a node.
            if (p.title.find(word) == std::string::npos &&
                p.author.find(word) == std::string::npos &&
                p.publisher.find(word) == std::string::npos) {
                continue;
            }
            html += "<li><a href=\"/detail/product.asp?source=vantrel&prodid=" + p.id + "\">" +
                    p.title + "</a> " + p.author + "</li>\n";
            if (++found >= 50) {
                break;
            }
        }
    }
    html += "</ul>\n<p>共 " + std::to_string(found) + " 项</p>\n</body>\n</html>\n";
    return html;
}

// A standalone fragment without PageHead. Its link opens the detail page in a new window, and its
// picture is the product's cover.
std::string AssociateFramePage(const DemoProduct& p) {
    return "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"
           "</head><body style=\"font-size:12px;margin:2px\">\n<a href=\"/detail/product.asp?"
           "source=vantrel&prodid=" +
           p.id + "\" target=\"_blank\"><img src=\"/images/" + p.id +
           ".jpg\" width=\"90\" alt=\"\"><br>" + p.title + "</a><br>\n" + p.author +
           "<br>\n卓越价：<span style=\"color:#c00\">￥" + FormatPrice(p.storeCents) +
           "</span>\n</body></html>\n";
}

std::string NoticeFragment() {
    // Converted to code page 936, which main.cpp serves under charset gbk.
    return Utf8ToCp936("<br><b>青藤阅览公告：</b>演示商店运行中，书目与价格均为虚构。");
}

} // namespace vellumo::demo
