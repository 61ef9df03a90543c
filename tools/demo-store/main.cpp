// vellumo-demo-store: a deterministic book store on 127.0.0.1 for demos and tests, serving
// listing pages for every node of the built-in catalogue, the bestseller browse pages,
// product detail, site search, associate frames, the maker's notice and the pictures.
#include "demo_catalogue.h"
#include "store_pages.h"
#include "store_pictures.h"

#include "platform/code_page.h"

#include <httplib.h>

#include <charconv>
#include <cstring>
#include <iostream>
#include <string>

namespace {

using namespace vellumo::demo;

constexpr const char* kUtf8Html = "text/html; charset=utf-8";
constexpr const char* kGbkHtml = "text/html; charset=gbk";

int SortTypeOf(const std::string& suffix) {
    if (suffix == "time") {
        return 2;
    }
    if (suffix == "price") {
        return 3;
    }
    if (suffix == "dprice") {
        return 4;
    }
    return 1;
}

int NumberOr(const std::string& text, int fallback) {
    int value = fallback;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

void NotFound(httplib::Response& response) {
    response.status = 404;
    response.set_content("<html><body>404 not found</body></html>", kUtf8Html);
}

// A request without cookies gets the store's session cookie, so a client has one to send back.
void SetSession(const httplib::Request& request, httplib::Response& response) {
    if (!request.has_header("Cookie")) {
        response.set_header("Set-Cookie", "session-id=demo-0001; path=/");
    }
}

void Browse(const httplib::Request& request, httplib::Response& response) {
    // The listing uses "nodeID", the bestseller page "nodeid": the keys are case-sensitive.
    if (request.has_param("nodeID")) {
        const std::string node = request.get_param_value("nodeID");
        if (!IsCatalogueNode(node)) {
            return NotFound(response);
        }
        const int sortType = SortTypeOf(request.get_param_value("sortType"));
        const int page = NumberOr(request.get_param_value("pageNow"), 1);
        response.set_content(ListingPage(node, sortType, page), kUtf8Html);
    } else if (request.has_param("nodeid")) {
        const std::string node = request.get_param_value("nodeid");
        if (!IsCatalogueNode(node)) {
            return NotFound(response);
        }
        response.set_content(BestsellerPage(node), kGbkHtml);
    } else {
        NotFound(response);
    }
}

void WithProduct(const httplib::Request& request, httplib::Response& response,
                 std::string (*render)(const DemoProduct&)) {
    const auto product = ProductById(request.get_param_value("prodid"));
    if (!product) {
        return NotFound(response);
    }
    response.set_content(render(*product), kUtf8Html);
}

int Usage() {
    std::cerr << "usage: vellumo-demo-store --port P\n"
                 "Serves the demo store on http://127.0.0.1:P/ (P 0 picks a free port). The\n"
                 "first line on stdout names the address once the store accepts requests.\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 || std::strcmp(argv[1], "--port") != 0) {
        return Usage();
    }
    const int port = NumberOr(argv[2], -1);
    if (port < 0 || port > 65535) {
        return Usage();
    }

    httplib::Server server;
    server.Get("/browse/browse.asp", Browse);
    server.Get("/detail/product.asp", [](const auto& request, auto& response) {
        WithProduct(request, response, DetailPage);
    });
    server.Get("/union/asso_product.asp", [](const auto& request, auto& response) {
        WithProduct(request, response, AssociateFramePage);
    });
    server.Get("/search/search.asp", [](const auto& request, auto& response) {
        // Browsers send the search word as code page 936 bytes, as the program typed it.
        const std::string word = vellumo::Cp936ToUtf8(request.get_param_value("searchWord"));
        response.set_content(SearchPage(word), kUtf8Html);
    });
    server.Get("/download/soft/ziv_udozuz.htm", [](const auto&, auto& response) {
        response.set_content(NoticeFragment(), kGbkHtml);
    });
    server.Get(R"(/images/([^/]+))", [](const auto& request, auto& response) {
        const auto picture = StorePicture(request.matches[1].str());
        if (!picture) {
            return NotFound(response);
        }
        response.set_content(*picture, "image/svg+xml");
    });
    server.set_post_routing_handler(SetSession);
    // A whole listing run of 50 pages goes over one kept-alive connection.
    server.set_keep_alive_max_count(1000);
    // Headers and body go out in separate writes: without this each response waits for
    // the client's delayed acknowledgement.
    server.set_tcp_nodelay(true);

    const int bound = port == 0 ? server.bind_to_any_port("127.0.0.1")
                                : (server.bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound < 0) {
        std::cerr << "vellumo-demo-store: cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    std::cout << "vellumo-demo-store listening on http://127.0.0.1:" << bound << std::endl;
    return server.listen_after_bind() ? 0 : 1;
}
