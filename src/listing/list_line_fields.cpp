#include "listing/list_line_fields.h"

#include "platform/code_page.h"

namespace vellumo {

namespace {

// Takes the field behind the last `label` in `rest` and shortens `rest` to the text before
// that label. False when `rest` holds no `label`.
bool TakeLastField(std::string_view& rest, std::string_view label, std::string& field) {
    const size_t at = rest.rfind(label);
    if (at == std::string_view::npos) {
        return false;
    }
    field = rest.substr(at + label.size());
    rest = rest.substr(0, at);
    return true;
}

} // namespace

const ListLineLabels& ListLabels() {
    static const ListLineLabels labels{"  ", Utf8ToCp936(" 市场价："), Utf8ToCp936(" 卓越价："),
                                       Utf8ToCp936(" 存货："), Utf8ToCp936("  ID：")};
    return labels;
}

std::optional<ListLineFields> SplitListLine(std::string_view line) {
    const ListLineLabels& labels = ListLabels();
    ListLineFields fields;
    std::string_view rest = line;
    const bool split = TakeLastField(rest, labels.id, fields.id) &&
                       TakeLastField(rest, labels.stock, fields.stock) &&
                       TakeLastField(rest, labels.storePrice, fields.price) &&
                       TakeLastField(rest, labels.listPrice, fields.listPrice) &&
                       TakeLastField(rest, labels.gap, fields.date) &&
                       TakeLastField(rest, labels.gap, fields.publisher) &&
                       TakeLastField(rest, labels.gap, fields.author);
    if (!split) {
        return std::nullopt;
    }
    fields.title = rest;
    return fields;
}

} // namespace vellumo
