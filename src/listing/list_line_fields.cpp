#include "listing/list_line_fields.h"

#include "platform/code_page.h"

#include <utility>

namespace vellumo {

namespace {

// The texts that stand between the fields of a list line, code page 936 bytes.
struct ListLineLabels {
    std::string gap = "  "; // behind title, author and publisher
    std::string listPrice = Utf8ToCp936(" 市场价：");
    std::string storePrice = Utf8ToCp936(" 卓越价：");
    std::string stock = Utf8ToCp936(" 存货：");
    std::string id = Utf8ToCp936("  ID：");
};

const ListLineLabels& Labels() {
    static const ListLineLabels labels;
    return labels;
}

// Takes the field behind the last `label` in `rest` and shortens `rest` to the text before
// that label. False when `rest` holds no `label`.
bool TakeLastField(std::string_view& rest, std::string_view label, std::string_view& field) {
    const size_t at = rest.rfind(label);
    if (at == std::string_view::npos) {
        return false;
    }
    field = rest.substr(at + label.size());
    rest = rest.substr(0, at);
    return true;
}

} // namespace

std::string JoinListLine(const ProductFields& product) {
    const ListLineLabels& labels = Labels();
    // Each field with the text that follows it in the line.
    const std::pair<std::string_view, std::string_view> pieces[] = {
        {product.title, labels.gap},
        {product.author, labels.gap},
        {product.publisher, labels.gap},
        {product.pubDate, labels.listPrice},
        {product.listPrice, labels.storePrice},
        {product.storePrice, labels.stock},
        {product.stock, labels.id},
        {product.id, ""},
    };
    size_t length = 0;
    for (const auto& [field, behind] : pieces) {
        length += field.size() + behind.size();
    }
    std::string line;
    line.reserve(length);
    for (const auto& [field, behind] : pieces) {
        line += field;
        line += behind;
    }
    return line;
}

std::optional<ProductFields> SplitListLine(std::string_view line) {
    const ListLineLabels& labels = Labels();
    ProductFields fields;
    std::string_view rest = line;
    const bool split = TakeLastField(rest, labels.id, fields.id) &&
                       TakeLastField(rest, labels.stock, fields.stock) &&
                       TakeLastField(rest, labels.storePrice, fields.storePrice) &&
                       TakeLastField(rest, labels.listPrice, fields.listPrice) &&
                       TakeLastField(rest, labels.gap, fields.pubDate) &&
                       TakeLastField(rest, labels.gap, fields.publisher) &&
                       TakeLastField(rest, labels.gap, fields.author);
    if (!split) {
        return std::nullopt;
    }
    fields.title = rest;
    return fields;
}

} // namespace vellumo
