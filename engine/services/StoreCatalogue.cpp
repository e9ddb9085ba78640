/*
 * Turns the desktop store's JSON product file into a StoreCatalogue and looks things up in it.
 * Load reads the whole file and gives its text to Parse, which treats two kinds of trouble
 * differently: a document of the wrong shape ends the parse with `error`, while a faulty product
 * adds a line to `problems` and the others carry on. Localised picks one text from the maps that
 * Parse filled.
 */
#include "engine/services/StoreCatalogue.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace stackora {

namespace {

using Json = nlohmann::json;

// Only text values count; anything else in the object is ignored.
StoreCatalogue::LocalisedText ReadLocalised(const Json& owner, const char* key) {
    StoreCatalogue::LocalisedText text;
    auto it = owner.find(key);
    if (it == owner.end() || !it->is_object()) return text;
    for (const auto& [locale, value] : it->items())
        if (value.is_string()) text[locale] = value.get<std::string>();
    return text;
}

}  // namespace

std::optional<StoreCatalogue> StoreCatalogue::Parse(const std::string& text, std::string& error,
                                                    std::vector<std::string>& problems) {
    // The `false` turns exceptions off: broken JSON comes back as a discarded value, which the
    // next check catches.
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    auto list = doc.find("products");
    if (list == doc.end() || !list->is_array()) {
        error = "no \"products\" list";
        return std::nullopt;
    }
    StoreCatalogue catalogue;
    if (auto texts = doc.find("texts"); texts != doc.end() && texts->is_object()) {
        catalogue.confirm = ReadLocalised(*texts, "confirm");
        catalogue.buy = ReadLocalised(*texts, "buy");
        catalogue.cancel = ReadLocalised(*texts, "cancel");
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        // Counted from 1 for the reader of the message: index 0 is "product 1".
        std::string where = "product " + std::to_string(i + 1);
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string() ||
            entry["id"].get<std::string>().empty()) {
            problems.push_back(where + ": no \"id\"");
            continue;
        }
        Product product;
        product.id = entry["id"].get<std::string>();
        // Without "available" the product keeps its default, true. A value of another type, such
        // as 1 or "yes", makes it false, but the product stays in the list.
        if (auto available = entry.find("available"); available != entry.end()) {
            product.available = available->is_boolean() && available->get<bool>();
            if (!available->is_boolean())
                problems.push_back(where + " (" + product.id + "): \"available\" is not true or false; not for sale");
        }
        product.title = ReadLocalised(entry, "title");
        product.price = ReadLocalised(entry, "price");
        // Also empty when "price" is an object without a single text value, since ReadLocalised
        // skips the rest. A missing title is accepted.
        if (product.price.empty()) {
            problems.push_back(where + " (" + product.id + "): no \"price\"");
            continue;
        }
        catalogue.products.push_back(std::move(product));
    }
    return catalogue;
}

std::optional<StoreCatalogue> StoreCatalogue::Load(const std::string& path, std::string& error,
                                                   std::vector<std::string>& problems) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path.empty() ? std::string("there is no product file") : "can't read " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto catalogue = Parse(text.str(), error, problems);
    if (!catalogue) error = path + ": " + error;
    return catalogue;
}

// The first match wins if two products share an id. The pointer leads into `products`, so it holds
// until that vector changes.
const StoreCatalogue::Product* StoreCatalogue::Find(const std::string& id) const {
    for (const Product& product : products)
        if (product.id == id) return &product;
    return nullptr;
}

std::string StoreCatalogue::Localised(const LocalisedText& text, const std::string& locale) {
    // "pt_BR" gives "pt". Without an underscore the whole locale is taken, and the same key is
    // simply tried twice.
    std::string language = locale.substr(0, locale.find('_'));
    for (const std::string& key : {locale, language, std::string("en")})
        if (auto it = text.find(key); it != text.end()) return it->second;
    // The map is sorted by key, so of "fr" and "de" the last resort is "de", whatever their order
    // in the file.
    return text.empty() ? std::string() : text.begin()->second;
}

}  // namespace stackora
